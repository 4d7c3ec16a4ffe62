#pragma once
// A table of system calls for the file code that counts every call, hands each to the system's own,
// and fails the Nth with EIO, as a disk that fails at one moment would: the way to bring each
// failure path of a save or an export about, one after the other.
#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "model/files/FileCalls.h"

class FaultAtCall {
public:
    // Fails call number `failing` (counted from 1; 0 fails none). Without `nameless`, the file
    // system makes no nameless files: every such open is refused, as on a FAT stick.
    explicit FaultAtCall(int failing, bool nameless = true) : state_(std::make_shared<State>()) {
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
        calls_.Write = Counted("Write", system.Write);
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
