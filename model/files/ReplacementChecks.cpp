/*
 * Decides what name a replacement will write and whether anything refuses it. FollowPath walks
 * symbolic links one lstat at a time, keeping each link passed, and stops at the first name that
 * is no link or does not exist. RefusalAt then judges that end by its type, its write bits, the
 * immutable and append-only attributes of it and its folder, and the folder's sticky bit. OneName
 * and WouldBeOneFile compare two ends by stick name and by folder identity.
 */
#include "model/files/ReplacementChecks.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "model/common/Helpers.h"
#include "model/files/FileDescriptor.h"
#include "model/files/StickNames.h"

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up.
constexpr int MaxLinkHops = 40;
// The user whom no sticky folder refuses.
constexpr uid_t RootUser = 0;

// A missing name ends the walk with Exists false, so a link to nothing resolves to the name it
// points at. A relative link is joined to the folder of the link itself. The loop runs 41 times,
// so 40 links in a row resolve and 41 fail with too many levels.
bool FollowLinks(const fs::path& path, LinkEnd& end, std::error_code& error) {
    fs::path at = path;
    std::vector<fs::path> links;
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat status {};
        if (::lstat(at.c_str(), &status) != 0) {
            // Any cause other than a missing name, such as a folder that may not be searched,
            // stops the walk.
            if (errno != ENOENT) {
                error = LastError();
                return false;
            }
            end = {at, false, {}, std::move(links)};
            return true;
        }
        if (!S_ISLNK(status.st_mode)) {
            end = {at, true, status, std::move(links)};
            return true;
        }
        const fs::path link = fs::read_symlink(at, error);
        if (error) return false;
        links.push_back(at);
        at = link.is_absolute() ? link : at.parent_path() / link;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return false;
}

// What a name lock is looked up on.
enum class LockedThing { Folder, File };

// The attributes that keep a file or a folder from losing or changing a name.
struct NameLocks {
    bool Immutable = false;
    bool AppendOnly = false;
};

// The locks of `path` (a folder's links followed, a file's not), where the file system tells them.
NameLocks NameLocksOf(const std::string& path, LockedThing thing) {
    const bool folder = thing == LockedThing::Folder;
    constexpr uint64_t Locks = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    struct statx status {};
    // The statx answer counts only when its mask says both attributes are reported; otherwise the
    // open file's flags are asked.
    if (::statx(AT_FDCWD, path.c_str(), folder ? 0 : AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &status) == 0 &&
        (status.stx_attributes_mask & Locks) == Locks)
        return {(status.stx_attributes & STATX_ATTR_IMMUTABLE) != 0, (status.stx_attributes & STATX_ATTR_APPEND) != 0};
    // A file system that does not tell them with the status may still keep them as the open file's
    // flags.
    const FileDescriptor descriptor(
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (folder ? O_DIRECTORY : O_NOFOLLOW)));
    // A name that cannot be opened, or flags that the file system does not give, count as no
    // locks.
    if (!descriptor) return {};
    int flags = 0;
    if (::ioctl(descriptor.get(), FS_IOC_GETFLAGS, &flags) != 0) return {};
    return {(flags & FS_IMMUTABLE_FL) != 0, (flags & FS_APPEND_FL) != 0};
}

// Device and inode make two spellings of one folder match. Only when either folder cannot be
// stat'ed are the normalized paths compared as written.
bool SameFolder(const fs::path& first, const fs::path& second) {
    struct stat a {}, b {};
    if (::stat(FolderOf(first).c_str(), &a) != 0 || ::stat(FolderOf(second).c_str(), &b) != 0)
        return fs::path(FolderOf(first)).lexically_normal() == fs::path(FolderOf(second)).lexically_normal();
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool FollowPath(const std::string& path, LinkEnd& end, std::error_code& error) {
    error.clear();
    // Without this check, lstat of an empty name fails with ENOENT and the walk would report a
    // missing, empty end as success.
    if (path.empty()) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return false;
    }
    return FollowLinks(path, end, error);
}

std::string FolderOf(const fs::path& name) {
    const fs::path folder = name.parent_path();
    return folder.empty() ? "." : folder.string();
}

std::error_code RefusalAt(const LinkEnd& end, uid_t user, ReadOnlyTarget readOnly) {
    if (end.Exists) {
        if (S_ISDIR(end.Status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
        if (!S_ISREG(end.Status.st_mode)) return WholeFileError::NotARegularFile;
        // One write bit, for owner, group or others, keeps a file from counting as read-only.
        if ((end.Status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 && readOnly == ReadOnlyTarget::Refused)
            return WholeFileError::ReadOnly;
    }
    // The temporary file's name leaves the folder at its rename: neither lock lets it, even for a
    // target not there yet.
    const std::string folder = FolderOf(end.Name);
    const NameLocks folderLocks = NameLocksOf(folder, LockedThing::Folder);
    if (folderLocks.Immutable) return WholeFileError::ImmutableFolder;
    if (folderLocks.AppendOnly) return WholeFileError::AppendOnlyFolder;
    if (!end.Exists) return {};
    const NameLocks fileLocks = NameLocksOf(end.Name.string(), LockedThing::File);
    if (fileLocks.Immutable) return WholeFileError::ImmutableFile;
    if (fileLocks.AppendOnly) return WholeFileError::AppendOnlyFile;
    struct stat folderStatus {};
    // A sticky folder refuses a non-root user only when that user owns neither the folder nor the
    // file. A folder that cannot be stat'ed raises no sticky refusal.
    if (user != RootUser && ::stat(folder.c_str(), &folderStatus) == 0 && (folderStatus.st_mode & S_ISVTX) != 0 &&
        folderStatus.st_uid != user && end.Status.st_uid != user)
        return WholeFileError::StickyFolder;
    return {};
}

// For example, /m/FLOOR2.CRP. and /m/floor2.crp are one name.
bool OneName(const LinkEnd& a, const LinkEnd& b) {
    return StickName(a.Name) == StickName(b.Name) && SameFolder(a.Name, b.Name);
}

std::error_code ReplacementRefusal(const std::string& path, uid_t user, ReadOnlyTarget readOnly) {
    LinkEnd end;
    std::error_code error;
    if (!FollowPath(path, end, error)) return error;
    return RefusalAt(end, user, readOnly);
}

std::error_code ReplacementRefusal(const std::string& path, ReadOnlyTarget readOnly) {
    return ReplacementRefusal(path, ::geteuid(), readOnly);
}

std::string ReplacedFileName(const std::string& path) {
    LinkEnd end;
    std::error_code error;
    return FollowPath(path, end, error) ? end.Name.string() : path;
}

bool WouldBeOneFile(const std::string& first, const std::string& second) {
    LinkEnd a, b;
    std::error_code error;
    // A path that cannot be resolved makes the answer false.
    if (!FollowPath(first, a, error) || !FollowPath(second, b, error)) return false;
    return OneName(a, b);
}
