#include "model/files/NewFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

#include "model/files/FileErrors.h"

namespace {

constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t PermissionBits = 0777;

std::mt19937_64 NameSource() {
    uint64_t entropy = 0;
    try {
        entropy = std::random_device{}();
    } catch (const std::exception&) {
        // The clock and the process number alone still make names that rarely meet.
    }
    std::seed_seq seed{static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
                       static_cast<uint64_t>(::getpid()), entropy};
    return std::mt19937_64(seed);
}

// Opens `name` as a new file, exclusively: never a file or a link that was there before, never
// followed.
int OpenExclusive(const std::string& name, int access, mode_t mode) {
    return ::open(name.c_str(), access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

// Opens a file under a new name beside `target` (its name with a suffix of its own), exclusively:
// never a file or a link that was there before.
bool OpenNewBeside(const std::string& target, int access, mode_t mode, TemporaryFile& temporary,
                   std::error_code& error) {
    std::string name;
    temporary.File = OpenNewNamed(target, NewName::SuffixedAlways, access, mode, name, error);
    if (!temporary.File) return false;
    temporary.Path = name;
    temporary.Target = target;
    return true;
}

}  // namespace

SuffixedNames::SuffixedNames(std::string base) : base_(std::move(base)), source_(NameSource()) {}

std::string SuffixedNames::Next() {
    constexpr std::string_view Letters = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = base_ + ".~";
    for (int i = 0; i < 6; ++i) name += Letters[source_() % Letters.size()];
    return name;
}

FileDescriptor OpenNewNamed(const std::string& base, NewName choice, int access, mode_t mode, std::string& name,
                            std::error_code& error) {
    SuffixedNames names(base);
    for (int attempt = 0; attempt < MaxNameTries; ++attempt) {
        name = choice == NewName::BaseFirst && attempt == 0 ? base : names.Next();
        FileDescriptor descriptor(OpenExclusive(name, access, mode));
        if (descriptor) return descriptor;
        if (errno != EEXIST) {
            error = LastError();
            return {};
        }
    }
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

FileDescriptor OpenNameless(const std::string& folder, int access, mode_t mode, const CommitCalls& calls) {
#ifdef O_TMPFILE
    FileDescriptor descriptor(calls.OpenNameless(folder.c_str(), O_TMPFILE | access | O_CLOEXEC, mode));
    if (!descriptor) return descriptor;
    // The file is named, and opened again, through the process's own list of open files: without
    // it, neither could be.
    struct stat status {};
    if (::stat(DescriptorLink(descriptor.get()).c_str(), &status) == 0) return descriptor;
#else
    (void)folder, (void)access, (void)mode, (void)calls;
#endif
    return {};
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : File(std::move(other.File)), Path(std::exchange(other.Path, {})), Target(std::move(other.Target)) {}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
    if (this != &other) {
        Discard(*this);
        File = std::move(other.File);
        Path = std::exchange(other.Path, {});
        Target = std::move(other.Target);
    }
    return *this;
}

TemporaryFile::~TemporaryFile() { Discard(*this); }

void Discard(TemporaryFile& temporary) {
    temporary.File.Close();
    if (!temporary.Path.empty()) ::unlink(temporary.Path.c_str());
    temporary.Path.clear();
}

bool Close(TemporaryFile& temporary, const CommitCalls& calls, std::error_code& error) {
    errno = 0;
    const bool closed = calls.Close(temporary.File.Release()) == 0;
    if (!closed) error = LastError();
    return closed;
}

FileDescriptor OpenAgainForReading(const TemporaryFile& temporary, std::error_code& error) {
    struct stat written {}, opened {};
    if (!temporary.File || ::fstat(temporary.File.get(), &written) != 0) {
        error = temporary.File ? LastError() : std::make_error_code(std::errc::bad_file_descriptor);
        return {};
    }
    const bool named = !temporary.Path.empty();
    const std::string name = named ? temporary.Path : DescriptorLink(temporary.File.get());
    errno = 0;
    FileDescriptor reading(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (named ? O_NOFOLLOW : 0)));
    if (!reading || ::fstat(reading.get(), &opened) != 0) {
        error = LastError();
        return {};
    }
    // Another file put under the name meanwhile is never read in its place.
    if (opened.st_dev != written.st_dev || opened.st_ino != written.st_ino) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return {};
    }
    return reading;
}

bool GiveMode(const CommitCalls& calls, int descriptor, mode_t mode, std::error_code& error) {
    errno = 0;
    if (calls.ChangeMode(descriptor, mode) == 0) return true;
    if (errno == ENOSYS || errno == EPERM || errno == EOPNOTSUPP) return true;
    error = LastError();
    return false;
}

bool CreateBeside(const LinkEnd& end, const CommitCalls& calls, TemporaryFile& temporary, std::error_code& error) {
    // Made with the target's own bits (the umask can only take some away), so that it is never
    // looser than the file it replaces, and still has them where the file system refuses a mode
    // change; they are given exactly before any byte is written. A new file gets the bits any new
    // file gets.
    const mode_t createMode = end.Exists ? (end.Status.st_mode & PermissionBits) : 0666;
    // Without a name until it is committed where the file system allows it, under a new name else.
    // A nameless one is open for reading too, so that it can be copied where it cannot be named.
    if (FileDescriptor nameless = OpenNameless(FolderOf(end.Name), O_RDWR, createMode, calls)) {
        temporary.Target = end.Name.string();
        temporary.File = std::move(nameless);
    } else if (!OpenNewBeside(end.Name.string(), O_WRONLY, createMode, temporary, error)) {
        return false;
    }
    if (end.Exists && !GiveMode(calls, temporary.File.get(), end.Status.st_mode & PermissionBits, error)) {
        Discard(temporary);
        return false;
    }
    return true;
}

bool CreateScratchBeside(const std::string& path, TemporaryFile& scratch, std::error_code& error,
                         const CommitCalls& calls) {
    Discard(scratch);
    LinkEnd end;
    if (!FollowPath(path, end, error)) return false;
    if (FileDescriptor nameless = OpenNameless(FolderOf(end.Name), O_RDWR, OwnerOnly, calls)) {
        scratch.Target = end.Name.string();
        scratch.File = std::move(nameless);
        return true;
    }
    // It keeps its name while it is open: Discard closes it and then removes that name.
    return OpenNewBeside(end.Name.string(), O_RDWR, OwnerOnly, scratch, error);
}
