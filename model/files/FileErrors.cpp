/*
 * Gives the file code's own refusal causes a category of their own, so that a code made from a
 * WholeFileError compares and prints apart from the system's errno codes, while LastError turns
 * errno into a generic-category code.
 */
#include "model/files/FileErrors.h"

#include <cerrno>
#include <string>

namespace {

class WholeFileCategoryImpl : public std::error_category {
public:
    const char* name() const noexcept override { return "whole file"; }
    std::string message(int value) const override {
        // Each enumerator has its text; any other number cast in falls through to the text below.
        switch (static_cast<WholeFileError>(value)) {
            case WholeFileError::ReadOnly: return "the file is read-only";
            case WholeFileError::NotARegularFile: return "not a regular file";
            case WholeFileError::OneFile: return "two of the files would be one file";
            case WholeFileError::StickyFolder: return "another user's file in a shared folder that is not yours";
            case WholeFileError::ImmutableFile: return "the file is immutable";
            case WholeFileError::AppendOnlyFile: return "the file is append-only";
            case WholeFileError::ImmutableFolder: return "its folder is immutable";
            case WholeFileError::AppendOnlyFolder: return "its folder is append-only";
            case WholeFileError::DeckDataFile: return "the file is a deck's data file";
            case WholeFileError::SectionArchive: return "the file is a section archive";
            case WholeFileError::DataFileName: return "the name is kept for the decks' data files";
            case WholeFileError::ArchiveName: return "the name is kept for the section archive";
        }
        return "unknown error";
    }
};

}  // namespace

// An errno of 0 would make an empty code, which reads as no error at all; EIO keeps a failure a
// failure.
std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

const std::error_category& WholeFileCategory() {
    // Codes compare their categories by address, so every WholeFileError code must point at this
    // one object.
    static const WholeFileCategoryImpl category;
    return category;
}

// Found by argument-dependent lookup when a WholeFileError is turned into a std::error_code, as
// the is_error_code_enum specialisation allows, e.g. returning WholeFileError::SectionArchive from
// a function returning std::error_code.
std::error_code make_error_code(WholeFileError error) { return {static_cast<int>(error), WholeFileCategory()}; }
