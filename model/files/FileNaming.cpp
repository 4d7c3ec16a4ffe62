#include "model/files/FileNaming.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "model/files/FileErrors.h"
#include "model/files/FileWrites.h"

namespace {

constexpr mode_t PermissionBits = 0777;

// Copies the whole of the file open as `from` into the file open as `to`, at its position.
bool CopyFile(int from, int to, std::error_code& error) {
    struct stat status {};
    if (::fstat(from, &status) == 0) return CopyBytes(from, to, static_cast<uint64_t>(status.st_size), error);
    error = LastError();
    return false;
}

// Gives a nameless temporary file, whole on the disk, a name where its links cannot: a new file
// under a new name beside its target holds a copy of it, put on the disk in turn, and takes its
// place.
bool NameThroughCopy(TemporaryFile& temporary, const CommitCalls& calls, std::error_code& error) {
    struct stat status {};
    if (::fstat(temporary.File.get(), &status) != 0) {
        error = LastError();
        return false;
    }
    TemporaryFile copy;
    std::string name;
    copy.File =
        OpenNewNamed(temporary.Target, NewName::SuffixedAlways, O_WRONLY, status.st_mode & PermissionBits, name, error);
    if (!copy.File) return false;
    copy.Path = name;
    copy.Target = temporary.Target;
    if (!GiveMode(calls, copy.File.get(), status.st_mode & PermissionBits, error)) return false;
    // Read as every written file is read back, through a descriptor of its own; where a target
    // nobody may read passed its bits on, through the one that wrote it, which reads right on the
    // local file systems that make nameless files.
    std::error_code unopened;
    const FileDescriptor reading = OpenAgainForReading(temporary, unopened);
    if (!reading && unopened != std::errc::permission_denied && unopened != std::errc::operation_not_permitted) {
        error = unopened;
        return false;
    }
    const int from = reading ? reading.get() : temporary.File.get();
    if (!CopyFile(from, copy.File.get(), error) || !PutOnDisk(calls, copy.File.get(), error)) return false;
    temporary = std::move(copy);
    return true;
}

// Where `name` is free: nothing stands there, not even a link to nothing.
bool NameIsFree(const std::string& name, std::error_code& error) {
    struct stat status {};
    if (::lstat(name.c_str(), &status) == 0) {
        error = std::make_error_code(std::errc::file_exists);
        return false;
    }
    if (errno == ENOENT) return true;
    error = LastError();
    return false;
}

// Whether a refused link says only that the file system makes none.
bool NoLinksHere(int cause) { return cause == EPERM || cause == ENOSYS || cause == EOPNOTSUPP; }

}  // namespace

bool GiveName(TemporaryFile& temporary, const CommitCalls& calls, std::error_code& error) {
    SuffixedNames names(temporary.Target);
    for (int attempt = 0; attempt < MaxNameTries; ++attempt) {
        const std::string name = names.Next();
        errno = 0;
        if (calls.Link(temporary.File.get(), name.c_str()) == 0) {
            temporary.Path = name;
            return true;
        }
        // A link refused for any other cause (a sandbox, a file system without such links) is no
        // reason to give up: a named copy does the same.
        if (errno != EEXIST) return NameThroughCopy(temporary, calls, error);
    }
    error = std::make_error_code(std::errc::file_exists);
    return false;
}

bool TakeNameWhereFree(const std::string& from, const std::string& to, const CommitCalls& calls,
                       std::error_code& error) {
    errno = 0;
    if (calls.RenameWhereFree(from.c_str(), to.c_str()) == 0) return true;
    // A file system without the exclusive rename may still make links only where a name is free.
    if (errno != EINVAL && errno != ENOSYS) {
        error = LastError();
        return false;
    }
    errno = 0;
    if (calls.LinkNamed(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (!NoLinksHere(errno)) {
        error = LastError();
        return false;
    }
    // Neither way exists here (FAT has no links): the name is checked free just before the rename.
    if (!NameIsFree(to, error)) return false;
    errno = 0;
    if (calls.Rename(from.c_str(), to.c_str()) == 0) return true;
    error = LastError();
    return false;
}
