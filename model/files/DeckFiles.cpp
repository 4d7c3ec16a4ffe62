#include "model/files/DeckFiles.h"

#include <filesystem>

#include "model/common/FilePaths.h"
#include "model/common/Helpers.h"
#include "model/files/ArchiveCopy.h"
#include "model/files/ArchiveReader.h"

namespace {

// Where the links of `path` end; `path` itself where they cannot be followed, which the write then
// finds out for itself.
LinkEnd EndOf(const std::string& path) {
    LinkEnd end;
    std::error_code error;
    if (!FollowPath(path, end, error)) end = {path, false, {}};
    return end;
}

}  // namespace

bool IsDataFileName(const std::string& path) {
    return AsciiLowerCase(std::filesystem::path(path).extension().string()) == ".crp";
}

bool IsArchiveName(const std::string& path) {
    return AsciiLowerCase(std::filesystem::path(path).filename().string()) == AsciiLowerCase(ArchiveFileName);
}

std::error_code DeckFileRefusal(const std::string& path, const LinkEnd& end, std::span<const std::string> decks) {
    if (const std::error_code refusal = ArchiveRefusal(path, end)) return refusal;
    if (IsDataFileName(path) || IsDataFileName(end.Name.string())) return WholeFileError::DeckDataFile;
    const std::string endName = end.Name.string();
    for (const std::string& deck : decks) {
        if (WouldBeOneFile(endName, deck)) return WholeFileError::DeckDataFile;
        // The archive a deck is read with lies beside the deck's name as given, as the load finds it.
        if (WouldBeOneFile(endName, ArchivePathIn(GetParentFolder(deck)))) return WholeFileError::SectionArchive;
    }
    return {};
}

std::error_code DeckFileRefusal(const std::string& path, std::span<const std::string> decks) {
    return DeckFileRefusal(path, EndOf(path), decks);
}

std::error_code ArchiveRefusal(const std::string& path, const LinkEnd& end) {
    if (IsArchiveName(path) || IsArchiveName(end.Name.string())) return WholeFileError::SectionArchive;
    return {};
}

std::error_code ArchiveRefusal(const std::string& path) { return ArchiveRefusal(path, EndOf(path)); }
