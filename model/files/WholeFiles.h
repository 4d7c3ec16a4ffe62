#pragma once
// Reading and writing files in one piece: every file the program reads or writes goes through here.
//
// How a file comes to stand on the disk. Every call in parentheses goes through the table of
// system calls the caller gives (FileCalls.h), the system's own unless a test stands in for it.
//
// A replacement (ReplaceWholeFiles; a save, a drawing and its list, a picture, the settings, the
// recent files, the slab-design input):
//  1. Each target is followed to the end of its links and checked: a deck's data file or a section
//     archive is refused (see WrittenFileRefusal), known by its name as a FAT stick keeps it
//     (letter case and trailing dots aside), by where its links end, or by its first lines (the
//     file at the end opened read-only without following a link, at most 512 bytes read; one with
//     other names judged by its name alone); so are a folder, a device, a read-only file, a
//     locked file or folder and another user's file in a sticky folder; no two targets may be one
//     file, as a stick keeps the names. Nothing is written for a commit a target refuses.
//  2. The new file is made beside its target: without a name (open with O_TMPFILE) where the file
//     system makes such files, else under a new name of its own, `TARGET.~xxxxxx` (open with
//     O_CREAT|O_EXCL|O_NOFOLLOW), never a file or link that was there; it takes the target's
//     permission bits (fchmod; a file system that refuses them is left to its own).
//  3. Its text is written (write) and put on the disk (fsync).
//  4. The targets are followed and checked again as they stand now. A nameless file takes a name
//     of its own beside its target (linkat through /proc/self/fd); where that link is refused for
//     another cause than a taken name, a named copy of it does (open, copy, fsync). It is closed
//     (close).
//  5. Each takes its target's name (rename), one after the other, the old targets held open
//     meanwhile; a link stays a link and the file it ends at is replaced.
//  6. Each folder that took a name is put on the disk (fsync of the folder); a refusal is tolerated.
// A failure before step 5 leaves every target as it was and nothing beside it. A rename refused
// after the first leaves the files before it replaced, and the commit says how many.
//
// A file created where its name is free (CreateFileWhereFree; the section archive copied beside a
// deck saved into another folder, which never takes the place of anything): the text is written
// (write) to a nameless file and put on the disk (fsync), which takes the name only where it is free
// (linkat); else it is written to a named temporary file (the same steps, then close), which takes
// the name by an exclusive rename (renameat2 with RENAME_NOREPLACE), else by a link (link) and the
// removal of the temporary name, else, where the file system has neither (a FAT stick through
// FUSE), by a rename (rename) once the name was found free. The folder is then put on the disk.
//
// A new file under a name nothing had (WriteNewFile; the export's copy of the document): made
// exclusively (open with O_CREAT|O_EXCL|O_NOFOLLOW), written, put on the disk and closed; removed
// where any of that failed.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "model/files/DeckFiles.h"
#include "model/files/FileCalls.h"
#include "model/files/FileErrors.h"
#include "model/files/FileWrites.h"
#include "model/files/NewFiles.h"
#include "model/files/ReplacementChecks.h"

// Reads a whole file into `text`; false when it cannot be opened or read, or is larger than any
// deck could be.
bool ReadWholeFile(const std::string& path, std::string& text);

// Replaces `path` by a file holding `text` (see the replacement above), for a writer that
// involves `decks`. False, with the reason in `reason`, when anything failed; the old file is then
// untouched and nothing is left beside it.
bool ReplaceWholeFile(const std::string& path, const std::string& text, std::string& reason,
                      const InvolvedDecks& decks = {});

// Writes `text` to a new file named `path` (see the new file above): when anything stands there
// already (a file, a link, a folder), a new name beside it, `path` with a suffix of its own, is made
// instead. `created` is the name made. False, with the cause, when it could not be written; nothing
// is left then.
bool WriteNewFile(const std::string& path, std::string_view text, std::string& created, std::error_code& error);
// As above, with the new name chosen as `choice` says.
bool WriteNewFileAs(const std::string& path, NewName choice, std::string_view text, std::string& created,
                    std::error_code& error, const CommitCalls& calls = SystemCalls());

// One file's new text, as pieces, or written into the new file by `Write` when it is given (false,
// with the cause, when it could not write).
struct WholeFileText {
    std::string Path;
    std::span<const std::string_view> Pieces;
    std::function<bool(FileOut& out, std::error_code& error)> Write = nullptr;
    // A deck's data file may take the place of another deck; any other file none (see
    // WrittenFileRefusal).
    WrittenFile Written = WrittenFile::AnyFile;
};
// How a commit of several files ended.
struct WholeFilesCommit {
    std::error_code Error;            // the cause, when it failed
    FileStep Step = FileStep::Check;  // the step the cause stopped
    size_t Failed = 0;                // the index of the file the cause concerns
    size_t Replaced = 0;              // how many files, from the first on, took their new text
};
// Replaces the files together (see the replacement above), for a writer that involves `decks`.
// False, with the cause in `commit`, when one could not be written: none of them has changed then,
// short of a rename refused after the first ones, which `Replaced` tells. `readOnly` says whether a
// read-only target may be replaced (by a file read-only in turn).
bool ReplaceWholeFiles(std::span<const WholeFileText> files, WholeFilesCommit& commit,
                       const CommitCalls& calls = SystemCalls(), ReadOnlyTarget readOnly = ReadOnlyTarget::Refused,
                       const InvolvedDecks& decks = {});
