#pragma once
// The files decks are read from: each deck's data file and the section archive beside it, which
// every deck of that folder is read with. A drawing or a list written over one loses the deck; a
// deck saved over an archive loses every deck of its folder.
//
// A deck file is known three ways: by its name as a stick keeps it (StickNames.h: "FLOOR2.CRP." is
// FLOOR2.CRP on a FAT stick), by where its links end (the file an archive's name links to is that
// archive), or by its first lines (DeckFileSignature.h: a deck kept as FLOOR1.BAK is still a deck).
#include <string>
#include <system_error>
#include <vector>

#include "model/files/ReplacementChecks.h"

// Whether the name `path` ends in is, as a stick keeps it, a data file's (".CRP") or the section
// archive's ("ARCHIMPA.AI0"): letter case and trailing dots aside, since on a stick those spellings
// are one file.
bool IsDataFileName(const std::string& path);
bool IsArchiveName(const std::string& path);

// The decks a writer involves, whose files nothing it writes may take the place of.
struct InvolvedDecks {
    // Data files read or drawn, as given: each one, and the archive beside it as the load finds it.
    std::vector<std::string> DataFiles;
    // The folder the document's deck was read from, whose archive it is read with; empty while no
    // deck is loaded.
    std::string ArchiveFolder;
};

// What a writer writes: a deck's data file may stand where another deck's did, nothing else may.
enum class WrittenFile { AnyFile, DeckDataFile };

// Why the name `path` gives may not take a drawing, a list or a picture, given `end`, where its
// links end: the name given, a link on the way or the end is named as a data file or as a section
// archive; the file at `end` begins as either (see KindOfFileAt); `end` is one file with one of the
// decks involved; or it is where the links of the section archive's name end, in the folder of a
// name on the way, beside a deck involved or in the archive folder (a link to nothing included;
// nothing or a folder standing at the archive's name refuses nothing). Names are compared as a
// stick keeps them. WholeFileError::SectionArchive where an archive stands at `end`,
// WholeFileError::DeckDataFile where a deck does (a data file's name at `end` with something
// standing there, a deck's first lines, or a deck involved); WholeFileError::ArchiveName or
// WholeFileError::DataFileName where only a name refuses it (a plain file at the end of a link
// named as a data file included); empty where none of these holds.
std::error_code DeckFileRefusal(const std::string& path, const LinkEnd& end, const InvolvedDecks& decks = {});
// As above, the links of `path` followed as they stand now.
std::error_code DeckFileRefusal(const std::string& path, const InvolvedDecks& decks = {});

// Why the name `path` gives may not take a deck, given `end`, where its links end: a name on the way
// is named as a section archive, the file at `end` begins as one, or `end` is where the links of
// the section archive's name end, in the folder of a name on the way or in `archiveFolder` (see
// above).
// WholeFileError::SectionArchive or WholeFileError::ArchiveName, or empty.
std::error_code ArchiveRefusal(const std::string& path, const LinkEnd& end, const std::string& archiveFolder = {});
// As above, the links of `path` followed as they stand now.
std::error_code ArchiveRefusal(const std::string& path, const std::string& archiveFolder = {});

// The refusal of a writer that writes `written` for the decks it involves: every deck file for any
// file, only the archives for a data file, since a deck may be saved over another.
std::error_code WrittenFileRefusal(WrittenFile written, const std::string& path, const LinkEnd& end,
                                   const InvolvedDecks& decks);
// As above, the links of `path` followed as they stand now.
std::error_code WrittenFileRefusal(WrittenFile written, const std::string& path, const InvolvedDecks& decks = {});

// The first name on the way from `path` to the end of its links (the name given, a link passed, the
// end) that `isKept` says is kept (IsDataFileName, IsArchiveName): the name a refusal names; `path`
// where none is.
std::string KeptNameOnTheWay(const std::string& path, bool (*isKept)(const std::string&));
