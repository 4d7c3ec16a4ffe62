#pragma once
// The files decks are read from: each deck's data file and the section archive beside it, which
// every deck of that folder is read with. A drawing or a list written over one loses the deck; a
// deck saved over an archive loses every deck of its folder.
#include <span>
#include <string>
#include <system_error>

#include "model/files/ReplacementChecks.h"

// Whether the name `path` ends in is a data file's (".CRP") or the section archive's
// ("ARCHIMPA.AI0"), letter case aside: on a FAT stick the spellings are one file.
bool IsDataFileName(const std::string& path);
bool IsArchiveName(const std::string& path);

// Why the name `path` gives may not take a drawing or a list, given `end`, where its links end:
// either is named as a data file or as a section archive, or `end` is one file with one of `decks`
// or with the archive beside one. WholeFileError::DeckDataFile or WholeFileError::SectionArchive;
// empty where none of these holds.
std::error_code DeckFileRefusal(const std::string& path, const LinkEnd& end, std::span<const std::string> decks);
// As above, the links of `path` followed as they stand now.
std::error_code DeckFileRefusal(const std::string& path, std::span<const std::string> decks);

// Why the name `path` gives may not take a deck, given `end`, where its links end: either is named
// as a section archive. WholeFileError::SectionArchive, or empty.
std::error_code ArchiveRefusal(const std::string& path, const LinkEnd& end);
// As above, the links of `path` followed as they stand now.
std::error_code ArchiveRefusal(const std::string& path);
