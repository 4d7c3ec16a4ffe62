#pragma once
// A table of system calls for the file code that counts every call, hands each to the system's own,
// and fails the Nth with EIO, as a disk that fails at one moment would: the way to bring each
// failure path of a save or an export about, one after the other. Its writes may also halt, as a
// slow file system's do, to show that no byte is lost where a write takes fewer than it was given.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "model/files/FileCalls.h"

// How the writes of the table take their bytes.
enum class Writes {
    Whole,    // as the system takes them: all at once on a local disk
    Halting,  // every other write interrupted by a signal (EINTR) before it wrote anything, the
              // others taking a few bytes each, as a pipe or a file system through FUSE may
};

class FaultAtCall {
public:
    // Fails call number `failing` (counted from 1; 0 fails none). Without `nameless`, the file
    // system makes no nameless files: every such open is refused, as on a FAT stick.
    explicit FaultAtCall(int failing, bool nameless = true, Writes writes = Writes::Whole)
        : state_(std::make_shared<State>()) {
        state_->failing = failing;
        const CommitCalls& system = SystemCalls();
        calls_.Link = Counted("Link", system.Link);
        calls_.Rename = Counted("Rename", system.Rename);
        calls_.ChangeMode = Counted("ChangeMode", system.ChangeMode);
        const std::function<int(const char*, int, mode_t)> none = [](const char*, int, mode_t) {
            errno = EOPNOTSUPP;
            return -1;
        };
        calls_.OpenNameless = Counted("OpenNameless", nameless ? system.OpenNameless : none);
        calls_.RenameWhereFree = Counted("RenameWhereFree", system.RenameWhereFree);
        calls_.LinkNamed = Counted("LinkNamed", system.LinkNamed);
        calls_.Write = Counted("Write", writes == Writes::Whole ? system.Write : Halting(system.Write));
        calls_.Sync = Counted("Sync", system.Sync);
        calls_.SyncFolder = Counted("SyncFolder", system.SyncFolder);
        // A close that reports a failure has let the descriptor go all the same.
        calls_.Close = [state = state_, close = system.Close](int descriptor) {
            const bool fails = state->Fails("Close");
            const int closed = close(descriptor);
            if (!fails) return closed;
            errno = EIO;
            return -1;
        };
    }

    const CommitCalls& Calls() const { return calls_; }
    // How many calls were made.
    int Count() const { return state_->count; }
    // The call that failed; empty while none did.
    std::string Failed() const {
        const std::lock_guard lock(state_->mutex);
        return state_->failed;
    }

private:
    struct State {
        std::atomic<int> count = 0;
        int failing = 0;
        mutable std::mutex mutex;
        std::string failed;
        // Counts a call to `name`; true where it is the one to fail.
        bool Fails(const char* name) {
            if (++count != failing) return false;
            const std::lock_guard lock(mutex);
            failed = name;
            return true;
        }
    };

    using WriteCall = decltype(CommitCalls::Write);
    // `write` interrupted every other time and taking 1 to 7 bytes else. The spools write from
    // threads of their own: the count is shared.
    static WriteCall Halting(WriteCall write) {
        return [write = std::move(write), writes = std::make_shared<std::atomic<size_t>>(0)](
                   int descriptor, const void* bytes, size_t size) -> ssize_t {
            const size_t n = ++*writes;
            if (n % 2 == 1) {
                errno = EINTR;
                return -1;
            }
            return write(descriptor, bytes, std::min(size, 1 + n % 7));
        };
    }

    template <typename Result, typename... Args>
    std::function<Result(Args...)> Counted(const char* name, std::function<Result(Args...)> system) {
        return [state = state_, name, system = std::move(system)](Args... args) -> Result {
            if (state->Fails(name)) {
                errno = EIO;
                return -1;
            }
            return system(args...);
        };
    }

    std::shared_ptr<State> state_;
    CommitCalls calls_ = SystemCalls();
};
