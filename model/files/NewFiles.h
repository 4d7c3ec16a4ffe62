#pragma once
// New files beside the file they are for: without a name where the file system makes such files,
// else under a name of their own that nothing had before.
#include <random>
#include <string>
#include <system_error>

#include <sys/types.h>

#include "model/files/FileCalls.h"
#include "model/files/FileDescriptor.h"
#include "model/files/ReplacementChecks.h"

// A file without a name in `folder`, where the file system makes such files and the process's own
// list of open files can name it (to give it a name, or to open it again); none otherwise.
FileDescriptor OpenNameless(const std::string& folder, int access, mode_t mode,
                            const CommitCalls& calls = SystemCalls());

// New names beside `base`: `base` with a suffix of its own each time (`base.~xxxxxx`).
class SuffixedNames {
public:
    explicit SuffixedNames(std::string base);
    std::string Next();

private:
    std::string base_;
    std::mt19937_64 source_;
};
// New names tried before the folder is taken to refuse new files for another reason.
inline constexpr int MaxNameTries = 100;

// Which name a new named file tries first.
enum class NewName {
    BaseFirst,      // `base` itself where it is free, else `base` with a suffix of its own
    SuffixedAlways  // always `base` with a suffix of its own (`base.~xxxxxx`)
};
// Opens a new file under a name `choice` makes of `base`; `name` is the name made. Never a file or
// a link that was there before, never followed. None, with the cause, when it could not.
FileDescriptor OpenNewNamed(const std::string& base, NewName choice, int access, mode_t mode, std::string& name,
                            std::error_code& error);

// A new file, open for writing, beside the file it is to replace. Closed and removed when it goes
// out of scope without having been committed.
struct TemporaryFile {
    FileDescriptor File;
    std::string Path;    // its own name, in the folder of Target; empty while it has none
    std::string Target;  // the file it replaces: where the links of the name given end, never a link

    TemporaryFile() = default;
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&& other) noexcept;
    ~TemporaryFile();
};
// Closes the file and removes its name, if it has one.
void Discard(TemporaryFile& temporary);
// Closes the file, which keeps its name. False, with the cause, when the close reported a failure.
bool Close(TemporaryFile& temporary, const CommitCalls& calls, std::error_code& error);
// Opens the file of `temporary`, whose text is written, anew for reading: by its own name where it
// has one (never through a link, and only where that name still stands for it), else through the
// process's list of open files. A file system through FUSE (a FAT stick) has been seen to give
// back zeros for the end of what was written when it is read through the descriptor that wrote
// it; a new one reads it whole. None, with the cause, when it could not be opened.
FileDescriptor OpenAgainForReading(const TemporaryFile& temporary, std::error_code& error);

// Makes the temporary file of a replacement beside `end`, the end of the target's links, which may
// be replaced: see the contract at the top of WholeFiles.h.
bool CreateBeside(const LinkEnd& end, const CommitCalls& calls, TemporaryFile& temporary, std::error_code& error);
// A scratch file beside the file `path` names (following its links), for a large text kept out of
// memory until it is copied into that file (read through OpenAgainForReading): open for reading
// and writing, for the owner alone. Where the file system makes nameless files it has no name from
// the moment it exists (`Path` empty), so that it goes with the process however that ends.
// Elsewhere it keeps a name of its own until it goes out of scope and is removed by that name once
// closed: a file system that cannot keep a file without a name (FUSE hides one removed while open
// under a name of its own, which a FAT stick does not give back) would otherwise be left with it.
bool CreateScratchBeside(const std::string& path, TemporaryFile& scratch, std::error_code& error,
                         const CommitCalls& calls = SystemCalls());

// Gives the new file the permission bits of the file it replaces. Some file systems keep no bits
// of their own (a FAT stick through FUSE) and refuse them: the file then has what they give it.
bool GiveMode(const CommitCalls& calls, int descriptor, mode_t mode, std::error_code& error);
