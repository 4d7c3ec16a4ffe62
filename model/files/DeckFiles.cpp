#include "model/files/DeckFiles.h"

#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "model/common/FilePaths.h"
#include "model/common/Helpers.h"
#include "model/files/ArchiveCopy.h"
#include "model/files/ArchiveReader.h"
#include "model/files/DeckFileSignature.h"
#include "model/files/StickNames.h"

namespace {

// Where the links of `path` end; `path` itself where they cannot be followed, which the write then
// finds out for itself.
LinkEnd EndOf(const std::string& path) {
    LinkEnd end;
    std::error_code error;
    if (!FollowPath(path, end, error)) end = {path, false, {}, {}};
    return end;
}

// Whether `end` is where the links of the section archive's name in `folder` end. Nothing, or a
// folder, standing at that name makes no archive of anything.
bool IsArchiveOf(const std::string& folder, const LinkEnd& end) {
    const std::string archive = ArchivePathIn(folder);
    struct stat name {};
    if (::lstat(archive.c_str(), &name) != 0) return false;
    LinkEnd archiveEnd;
    std::error_code error;
    if (!FollowPath(archive, archiveEnd, error)) return false;
    if (archiveEnd.Exists && S_ISDIR(archiveEnd.Status.st_mode)) return false;
    return OneName(end, archiveEnd);
}

// Whether anything stands at `end` as a stick keeps the names: there, the spellings are one file.
bool StandsThere(const LinkEnd& end) {
    if (end.Exists) return true;
    const std::string name = StickName(end.Name);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(FolderOf(end.Name), error), last; !error && entry != last;
         entry.increment(error)) {
        if (StickName(entry->path()) == name) return true;
    }
    return false;
}

// A file standing at `end` is an archive; a free name only bears the archive's name.
std::error_code ArchiveCause(const LinkEnd& end) {
    return StandsThere(end) ? WholeFileError::SectionArchive : WholeFileError::ArchiveName;
}

// Each name a write to `path` goes through: the name given, the links passed on the way, the end.
std::vector<std::string> NamesOnTheWay(const std::string& path, const LinkEnd& end) {
    std::vector<std::string> names{path};
    for (const std::filesystem::path& link : end.Links) names.push_back(link.string());
    names.push_back(end.Name.string());
    return names;
}

// The refusal of the archive's name on the way to `end`, and of the archives of the folders the way
// passes.
std::error_code NamedOrBesideArchive(const std::string& path, const LinkEnd& end) {
    const std::vector<std::string> names = NamesOnTheWay(path, end);
    for (const std::string& name : names)
        if (IsArchiveName(name)) return ArchiveCause(end);
    for (const std::string& name : names)
        if (IsArchiveOf(FolderOf(name), end)) return ArchiveCause(end);
    return {};
}

// ArchiveRefusal, with what the file at `end` is by its first lines already read.
std::error_code ArchiveRefusalOf(const std::string& path, const LinkEnd& end, const std::string& archiveFolder,
                                 FirstLinesKind kind) {
    if (kind == FirstLinesKind::SectionArchive) return WholeFileError::SectionArchive;
    if (const std::error_code refusal = NamedOrBesideArchive(path, end)) return refusal;
    if (!archiveFolder.empty() && IsArchiveOf(archiveFolder, end)) return ArchiveCause(end);
    return {};
}

// Whether a deck stands at `end`, by its own name or its first lines.
bool DeckStandsAt(const LinkEnd& end, FirstLinesKind kind) {
    return kind == FirstLinesKind::DeckDataFile || (IsDataFileName(end.Name.string()) && StandsThere(end));
}

// The refusal of the decks involved: `end` is one of them, or the archive one is read with.
std::error_code InvolvedDeckCause(const LinkEnd& end, const InvolvedDecks& decks) {
    for (const std::string& deck : decks.DataFiles) {
        LinkEnd deckEnd;
        std::error_code error;
        if (FollowPath(deck, deckEnd, error) && OneName(end, deckEnd)) return WholeFileError::DeckDataFile;
        // The archive a deck is read with lies beside the deck's name as given, as the load finds it.
        if (IsArchiveOf(GetParentFolder(deck), end)) return ArchiveCause(end);
    }
    return {};
}

}  // namespace

bool IsDataFileName(const std::string& path) {
    return std::filesystem::path(StickName(path)).extension() == ".crp";
}

bool IsArchiveName(const std::string& path) { return StickName(path) == AsciiLowerCase(ArchiveFileName); }

std::error_code DeckFileRefusal(const std::string& path, const LinkEnd& end, const InvolvedDecks& decks) {
    const FirstLinesKind kind = KindOfFileAt(end);
    if (const std::error_code refusal = ArchiveRefusalOf(path, end, decks.ArchiveFolder, kind)) return refusal;
    if (DeckStandsAt(end, kind)) return WholeFileError::DeckDataFile;
    if (const std::error_code refusal = InvolvedDeckCause(end, decks)) return refusal;
    // A data file's name on the way only keeps the name: a plain file stands at the end.
    for (const std::string& name : NamesOnTheWay(path, end))
        if (IsDataFileName(name)) return WholeFileError::DataFileName;
    return {};
}

std::error_code DeckFileRefusal(const std::string& path, const InvolvedDecks& decks) {
    return DeckFileRefusal(path, EndOf(path), decks);
}

std::error_code ArchiveRefusal(const std::string& path, const LinkEnd& end, const std::string& archiveFolder) {
    return ArchiveRefusalOf(path, end, archiveFolder, KindOfFileAt(end));
}

std::error_code ArchiveRefusal(const std::string& path, const std::string& archiveFolder) {
    return ArchiveRefusal(path, EndOf(path), archiveFolder);
}

std::error_code WrittenFileRefusal(WrittenFile written, const std::string& path, const LinkEnd& end,
                                   const InvolvedDecks& decks) {
    return written == WrittenFile::DeckDataFile ? ArchiveRefusal(path, end, decks.ArchiveFolder)
                                                : DeckFileRefusal(path, end, decks);
}

std::error_code WrittenFileRefusal(WrittenFile written, const std::string& path, const InvolvedDecks& decks) {
    return WrittenFileRefusal(written, path, EndOf(path), decks);
}

std::string KeptNameOnTheWay(const std::string& path, bool (*isKept)(const std::string&)) {
    for (const std::string& name : NamesOnTheWay(path, EndOf(path)))
        if (isKept(name)) return name;
    return path;
}
