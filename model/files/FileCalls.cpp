/*
 * Builds the table of system calls once, on first use, and hands every caller that same table;
 * each entry forwards straight to one system call, so a refusal comes back as that call's own -1
 * with errno set, as the file code expects.
 */
#include "model/files/FileCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "model/files/FileDescriptor.h"

const CommitCalls& SystemCalls() {
    // A function-local static set up by a lambda: built on the first call, once even with threads,
    // and never copied for a caller.
    static const CommitCalls calls = [] {
        CommitCalls system;
        system.Link = [](int descriptor, const char* name) {
            // AT_SYMLINK_FOLLOW makes linkat name the file the descriptor's link leads to rather
            // than the link itself; a taken name fails with EEXIST.
            return ::linkat(AT_FDCWD, DescriptorLink(descriptor).c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW);
        };
        system.Rename = [](const char* from, const char* to) { return ::rename(from, to); };
        system.ChangeMode = [](int descriptor, mode_t mode) { return ::fchmod(descriptor, mode); };
        system.OpenNameless = [](const char* folder, int flags, mode_t mode) { return ::open(folder, flags, mode); };
        system.RenameWhereFree = [](const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
            return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
            (void)from, (void)to;
            // ENOSYS tells TakeNameWhereFree that there is no exclusive rename, so it goes on to a
            // link instead.
            errno = ENOSYS;
            return -1;
#endif
        };
        system.LinkNamed = [](const char* from, const char* to) { return ::link(from, to); };
        system.Write = [](int descriptor, const void* bytes, size_t size) { return ::write(descriptor, bytes, size); };
        system.Sync = [](int descriptor) { return ::fsync(descriptor); };
        system.SyncFolder = [](const char* folder) {
            const FileDescriptor descriptor(::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            // -1 where the folder cannot be opened, errno left as open set it.
            return descriptor ? ::fsync(descriptor.get()) : -1;
        };
        system.Close = [](int descriptor) { return ::close(descriptor); };
        return system;
    }();
    return calls;
}
