#pragma once
// Bytes written to an open file and put on the disk: the one write loop of the file code, through
// the table of system calls it is given.
#include <cstdint>
#include <memory>
#include <string_view>
#include <system_error>

#include "model/files/FileCalls.h"

// Writes every byte of `bytes` at the current position of `descriptor`, however few each write
// takes. False, with the cause, when one failed.
bool WriteAll(const CommitCalls& calls, int descriptor, std::string_view bytes, std::error_code& error);
// Copies the first `size` bytes of the file open as `from` to the current position of `to` inside
// the system, the bytes never passing through the process: by a range copy where the file systems
// offer one, else by the kernel's plain copy. False, with the cause, when it failed.
bool CopyBytes(int from, int to, uint64_t size, std::error_code& error);
// Puts what was written to `descriptor` on the disk.
bool PutOnDisk(const CommitCalls& calls, int descriptor, std::error_code& error);

// A new file's text on its way to the file open as `descriptor`: small pieces gather in a buffer,
// which goes out in large writes; a large piece goes straight out.
class FileOut {
public:
    FileOut(int descriptor, const CommitCalls& calls);
    FileOut(const FileOut&) = delete;
    FileOut& operator=(const FileOut&) = delete;

    // Writes `bytes` after what was written before. False, with the cause, when a write failed.
    bool Write(std::string_view bytes, std::error_code& error);
    // Writes what the buffer still holds: the file then holds every byte given.
    bool Flush(std::error_code& error);
    // The file written, for a copy into it once it is flushed.
    int Descriptor() const { return descriptor_; }

private:
    static constexpr size_t BufferBytes = size_t{1} << 16;
    int descriptor_;
    const CommitCalls& calls_;
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
};
