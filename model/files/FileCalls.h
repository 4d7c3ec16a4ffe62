#pragma once
// The system calls the file code makes to put a file on the disk that a file system, a security
// profile or a colleague may refuse, as one table. The code calls through the table it is given;
// SystemCalls is the system's own, and a test gives a table of its own to bring about a refusal
// where the system would not give it.
#include <cstddef>
#include <functional>

#include <sys/types.h>

struct CommitCalls {
    // Gives the open nameless file `descriptor` the name `name`, only where that name is free
    // (linkat through /proc/self/fd); -1 with errno set when it could not.
    std::function<int(int descriptor, const char* name)> Link;
    std::function<int(const char* from, const char* to)> Rename;
    std::function<int(int descriptor, mode_t mode)> ChangeMode;
    // Opens a file without a name in `folder` (open with O_TMPFILE).
    std::function<int(const char* folder, int flags, mode_t mode)> OpenNameless;
    // Renames `from` to `to` only where `to` is free (renameat2 with RENAME_NOREPLACE).
    std::function<int(const char* from, const char* to)> RenameWhereFree;
    // Gives the file named `from` the further name `to` (link).
    std::function<int(const char* from, const char* to)> LinkNamed;
    // Writes up to `size` bytes of a new file's text at its position (write).
    std::function<ssize_t(int descriptor, const void* bytes, size_t size)> Write;
    // Puts the text written to a new file, open as `descriptor`, on the disk (fsync).
    std::function<int(int descriptor)> Sync;
    // Puts the names `folder` holds on the disk once a file took its name there (fsync of a
    // descriptor opened on it).
    std::function<int(const char* folder)> SyncFolder;
    // Closes a new file whose text is whole, before it takes its name (close). The descriptor is
    // closed even where a failure is reported.
    std::function<int(int descriptor)> Close;

private:
    // Every table starts as a copy of the system's, so that none lacks a call.
    CommitCalls() = default;
    friend const CommitCalls& SystemCalls();
};

// The system's own calls.
const CommitCalls& SystemCalls();
