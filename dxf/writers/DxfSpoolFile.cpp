/*
 * Moves a spool's records between memory and its scratch file. Room and Commit fill the current
 * buffer. Drain swaps that buffer with a second one and writes the full one on an asynchronous
 * task while filling goes on. Because every drain first waits for the previous write, at most one
 * write is in flight. CopyTo and AppendTo wait for that write, then read the drained bytes back
 * from offset zero, followed by what is still buffered.
 */
#include "dxf/writers/DxfSpoolFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "model/files/FileDescriptor.h"
#include "model/files/FileErrors.h"
#include "model/files/FileWrites.h"

namespace {

// Reads the file from its start in chunks, handing each to `take`.
template <class Take>
bool ReadChunks(int descriptor, uint64_t size, std::error_code& error, Take take) {
    char chunk[1 << 16];
    for (uint64_t at = 0; at < size;) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(sizeof chunk, size - at));
        // pread takes an explicit offset, so the read does not depend on or move the descriptor's
        // position.
        const ssize_t got = ::pread(descriptor, chunk, want, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) continue;
        // A zero read before `size` bytes means the file holds less than was drained, which is
        // reported as an I/O error.
        if (got <= 0) {
            error = got == 0 ? std::make_error_code(std::errc::io_error) : LastError();
            return false;
        }
        // A `take` that returns false stops the read as a failure, leaving `error` as `take` left
        // it.
        if (!take(std::string_view(chunk, static_cast<size_t>(got)))) return false;
        at += static_cast<uint64_t>(got);
    }
    return true;
}

}  // namespace

void DxfSpoolFile::MakeRoom(size_t size) {
    // A group longer than the slack (a long text) gets a buffer of its own size; nothing else
    // ever moves the buffer.
    constexpr size_t Slack = size_t{1} << 16;
    // Draining first empties the current buffer and swaps in the other one, which may already be
    // large enough. For example, with 1 MiB to drain and 64 KiB of slack, a new buffer gets 1 MiB
    // + 64 KiB, so any group that reaches the drain threshold still fits; a 3 MiB text gets
    // exactly 3 MiB.
    Drain();
    if (capacity_ >= size) return;
    capacity_ = std::max(drainBytes_ + Slack, size);
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
}

void DxfSpoolFile::Append(std::string_view text) {
    char* at = Room(text.size());
    Commit(std::copy(text.begin(), text.end(), at));
}

void DxfSpoolFile::WaitForWriting() const {
    if (pendingWrite_.valid()) pendingWrite_.get();
}

void DxfSpoolFile::Drain() {
    // With nothing buffered, no scratch file is made and no write starts.
    if (used_ == 0) return;
    // The earlier write must finish before its buffer is swapped back in to be filled again.
    WaitForWriting();
    std::error_code error;
    if (!file_.File && !CreateScratchBeside(dxfPath_, file_, error, calls_))
        throw DxfSpoolError(error, FileStep::Create);
    // These are taken before the buffer is swapped away, so EndsLine can still see across the
    // boundary once `used_` is zero.
    drainedEndsLine_ = EndsLine();
    lastDrained_ = buffer_[used_ - 1];
    drained_ += used_;
    std::swap(buffer_, writing_);
    std::swap(capacity_, writingCapacity_);
    const std::string_view text(writing_.get(), used_);
    used_ = 0;
    // The view points into `writing_`, which nothing touches until the next Drain waits on this
    // future. An exception thrown in the task is stored in the future and rethrown by get() in
    // WaitForWriting.
    pendingWrite_ = std::async(std::launch::async, [this, descriptor = file_.File.get(), text] {
        std::error_code failure;
        errno = 0;
        if (!WriteAll(calls_, descriptor, text, failure)) throw DxfSpoolError(failure, FileStep::Write);
    });
}

bool DxfSpoolFile::EndsLine() const {
    if (used_ == 0) return drainedEndsLine_;
    // With a single byte buffered, the byte before it is the last one drained. For example,
    // drained text ending in '\r' plus a buffered "\n" ends a line.
    const char beforeLast = used_ >= 2 ? buffer_[used_ - 2] : lastDrained_;
    return beforeLast == '\r' && buffer_[used_ - 1] == '\n';
}

bool DxfSpoolFile::CopyTo(FileOut& out, std::error_code& error) const {
    try {
        WaitForWriting();
    } catch (const DxfSpoolError& failure) {
        error = failure.code();
        return false;
    }
    if (drained_ > 0) {
        // The flush is needed because CopyBytes writes to the descriptor directly, and the drained
        // bytes must follow what `out` still held in its buffer.
        if (!out.Flush(error)) return false;
        const int to = out.Descriptor();
        const FileDescriptor reading = OpenAgainForReading(file_, error);
        if (!reading || !CopyBytes(reading.get(), to, drained_, error)) return false;
        // The disk starts on the records copied while the rest is written, so that the commit's
        // flush waits less; only a hint, whose failure the flush itself reports.
        ::sync_file_range(to, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    // The bytes not yet drained follow the copied file bytes, through `out` itself.
    return out.Write(std::string_view(buffer_.get(), used_), error);
}

bool DxfSpoolFile::AppendTo(std::string& text, std::error_code& error) const {
    try {
        WaitForWriting();
    } catch (const DxfSpoolError& failure) {
        error = failure.code();
        return false;
    }
    // Size() counts drained plus buffered bytes, so the appends below grow the text without
    // reallocating.
    text.reserve(text.size() + static_cast<size_t>(Size()));
    if (drained_ > 0) {
        const FileDescriptor reading = OpenAgainForReading(file_, error);
        if (!reading || !ReadChunks(reading.get(), drained_, error, [&](std::string_view chunk) {
                text += chunk;
                return true;
            }))
            return false;
    }
    if (used_ > 0) text.append(buffer_.get(), used_);
    return true;
}

void AttachDxfSpoolFiles(DxfWriterState& state, DxfSpoolFile& entities, DxfSpoolFile& blocks) {
    // The state keeps only pointers, so both spools must outlive its use by the writers.
    state.EntitySpoolFile = &entities;
    state.BlockSpoolFile = &blocks;
}
