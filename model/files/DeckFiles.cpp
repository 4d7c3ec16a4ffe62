#include "model/files/DeckFiles.h"

#include <filesystem>

#include "model/common/FilePaths.h"
#include "model/common/Helpers.h"
#include "model/files/ArchiveCopy.h"
#include "model/files/ArchiveReader.h"

namespace {

std::string LowerCaseName(const std::filesystem::path& path) { return AsciiLowerCase(path.filename().string()); }

bool NamedAsArchive(const std::filesystem::path& path) {
    return LowerCaseName(path) == AsciiLowerCase(ArchiveFileName);
}

bool NamedAsDataFile(const std::filesystem::path& path) { return LowerCaseName(path).ends_with(".crp"); }

// Whether `end` is where the links of `path` end, letter case aside.
bool EndsAt(const LinkEnd& end, const std::string& path) {
    LinkEnd other;
    std::error_code error;
    return FollowPath(path, other, error) && OneName(end, other);
}

// Where the links of `path` end; `path` itself where they cannot be followed, which the write then
// finds out for itself.
LinkEnd EndOf(const std::string& path) {
    LinkEnd end;
    std::error_code error;
    if (!FollowPath(path, end, error)) end = {path, false, {}};
    return end;
}

}  // namespace

std::error_code DeckFileRefusal(const std::string& path, const LinkEnd& end, std::span<const std::string> decks) {
    if (const std::error_code refusal = ArchiveRefusal(path, end)) return refusal;
    if (NamedAsDataFile(path) || NamedAsDataFile(end.Name)) return WholeFileError::DeckDataFile;
    for (const std::string& deck : decks) {
        if (EndsAt(end, deck)) return WholeFileError::DeckDataFile;
        // The archive a deck is read with lies beside the deck's name as given, as the load finds it.
        if (EndsAt(end, ArchivePathIn(GetParentFolder(deck)))) return WholeFileError::SectionArchive;
    }
    return {};
}

std::error_code DeckFileRefusal(const std::string& path, std::span<const std::string> decks) {
    return DeckFileRefusal(path, EndOf(path), decks);
}

std::error_code ArchiveRefusal(const std::string& path, const LinkEnd& end) {
    if (NamedAsArchive(path) || NamedAsArchive(end.Name)) return WholeFileError::SectionArchive;
    return {};
}

std::error_code ArchiveRefusal(const std::string& path) { return ArchiveRefusal(path, EndOf(path)); }
