#include "engine/store/WalCheckpointer.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/Debug.h"

namespace engine {

WalCheckpointer::WalCheckpointer(std::filesystem::path database, Options options)
    : database_(std::move(database)), options_(options) {
    thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
    Stop();
}

void WalCheckpointer::Committed(int frames) {
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The thread times the quiet span itself; it needs waking for the first commit after a
        // checkpoint and for a log grown long.
        wake = commits_ == covered_ || frames >= options_.maxFrames;
        ++commits_;
        frames_ = frames;
    }
    if (wake) wake_.notify_one();
}

void WalCheckpointer::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

uint64_t WalCheckpointer::checkpoints() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return checkpoints_;
}

bool WalCheckpointer::WaitCaughtUp(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait_for(lock, timeout, [&] { return covered_ >= commits_ || finished_; });
    return covered_ >= commits_;
}

bool WalCheckpointer::CheckpointNow(int mode) {
    if (!db_) return false;
    int log = 0, copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, mode, &log, &copied);
    // Busy: a reader holds the log's end; the next quiet moment tries again.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
        Debug::LogErrorf("Preference store: checkpoint of {} failed: {}", database_.string(), sqlite3_errmsg(db_));
        return false;
    }
    return rc == SQLITE_OK && log >= 0 && copied >= log;
}

void WalCheckpointer::Run() {
    if (sqlite3_open_v2(database_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        Debug::LogErrorf("Preference store: no checkpoint connection to {}: {}", database_.string(),
                         db_ ? sqlite3_errmsg(db_) : "cannot open");
        sqlite3_close(db_);
        db_ = nullptr;
    } else {
        sqlite3_busy_timeout(db_, 2000);
        // A connection learns the file is in WAL mode on its first read; until then a checkpoint
        // is a silent no-op.
        if (sqlite3_exec(db_, "PRAGMA wal_autocheckpoint=0; PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            Debug::LogErrorf("Preference store: checkpoint connection to {}: {}", database_.string(),
                             sqlite3_errmsg(db_));
    }
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stop_ || commits_ > covered_; });
        if (stop_) break;
        // Quiet: a whole span with no commit, unless the log is already long.
        uint64_t seen = commits_;
        while (frames_ < options_.maxFrames) {
            if (wake_.wait_for(lock, options_.quiet, [&] { return stop_ || frames_ >= options_.maxFrames; }))
                break;
            if (commits_ == seen) break;
            seen = commits_;
        }
        if (stop_) break;
        const uint64_t target = commits_;
        lock.unlock();
        const bool whole = CheckpointNow(SQLITE_CHECKPOINT_PASSIVE);
        lock.lock();
        ++checkpoints_;
        if (whole) {
            covered_ = std::max(covered_, target);
            if (commits_ == target) frames_ = 0;
        } else {
            // A reader held the log's end: try again after a quiet span rather than spin.
            wake_.wait_for(lock, options_.quiet, [&] { return stop_; });
        }
        done_.notify_all();
    }
    const uint64_t target = commits_;
    lock.unlock();
    // At exit the log is folded in and emptied, so the next launch starts from the main file.
    CheckpointNow(SQLITE_CHECKPOINT_TRUNCATE);
    sqlite3_close(db_);
    db_ = nullptr;
    lock.lock();
    ++checkpoints_;
    covered_ = std::max(covered_, target);
    finished_ = true;
    done_.notify_all();
}

}  // namespace engine
