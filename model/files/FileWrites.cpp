/*
 * Implements the header's write loop, in-kernel copy, sync and buffered writer. FileOut gathers
 * small pieces in a 64 KiB buffer and sends them out through WriteAll, the same loop a large piece
 * takes straight to the descriptor.
 */
#include "model/files/FileWrites.h"

#include <sys/sendfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "model/files/FileErrors.h"

bool WriteAll(const CommitCalls& calls, int descriptor, std::string_view bytes, std::error_code& error) {
    while (!bytes.empty()) {
        errno = 0;
        const ssize_t written = calls.Write(descriptor, bytes.data(), bytes.size());
        // An interrupted write retries the same bytes. A write that took nothing ends the loop as
        // a failure rather than being tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = LastError();
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool CopyBytes(int from, int to, uint64_t size, std::error_code& error) {
    bool bySendfile = false;
    // Both calls move `at` forward by what they copied, so a positive result only needs another
    // round until `at` reaches `size`.
    for (off_t at = 0; static_cast<uint64_t>(at) < size;) {
        const size_t left = static_cast<size_t>(size - static_cast<uint64_t>(at));
        errno = 0;
        const ssize_t copied =
            bySendfile ? ::sendfile(to, from, &at, left) : ::copy_file_range(from, &at, to, nullptr, left, 0);
        if (copied > 0) continue;
        if (copied < 0 && errno == EINTR) continue;
        // Where the kernel or the file systems have no range copy, the copy goes through the
        // kernel's plain one.
        if (copied < 0 && !bySendfile && (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP)) {
            bySendfile = true;
            continue;
        }
        // A copy of 0 bytes before `size` means the source ended early, and it is reported as an
        // I/O error.
        error = copied == 0 ? std::make_error_code(std::errc::io_error) : LastError();
        return false;
    }
    return true;
}

bool PutOnDisk(const CommitCalls& calls, int descriptor, std::error_code& error) {
    errno = 0;
    if (calls.Sync(descriptor) == 0) return true;
    error = LastError();
    return false;
}

FileOut::FileOut(int descriptor, const CommitCalls& calls)
    : descriptor_(descriptor), calls_(calls), buffer_(std::make_unique_for_overwrite<char[]>(BufferBytes)) {}

bool FileOut::Write(std::string_view bytes, std::error_code& error) {
    // Example: with 60000 bytes held, a 6000-byte piece would make 66000 > 65536, so the buffer is
    // flushed first and the piece then starts a fresh buffer.
    if (used_ + bytes.size() <= BufferBytes) {
        std::copy(bytes.begin(), bytes.end(), buffer_.get() + used_);
        used_ += bytes.size();
        return true;
    }
    if (!Flush(error)) return false;
    // The flush comes first, so a piece written straight to the file still lands after the bytes
    // that were buffered before it.
    if (bytes.size() >= BufferBytes) return WriteAll(calls_, descriptor_, bytes, error);
    std::copy(bytes.begin(), bytes.end(), buffer_.get());
    used_ = bytes.size();
    return true;
}

bool FileOut::Flush(std::error_code& error) {
    const std::string_view held(buffer_.get(), used_);
    // `used_` is zeroed before the write, so a failed flush does not keep the held bytes for
    // another try.
    used_ = 0;
    return WriteAll(calls_, descriptor_, held, error);
}
