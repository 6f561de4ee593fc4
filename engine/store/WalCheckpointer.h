#pragma once
// Copies a WAL database's log back into the main file on a thread of its own, with its own
// connection, so that a write made inside a frame never waits for the checkpoint's fsync.
// The writer turns SQLite's automatic checkpoints off and reports each commit (Committed); the
// thread checkpoints once the writes have been quiet for `quiet`, or at once when the log has
// grown past `maxFrames` (a passive checkpoint never blocks the writer), and a last time when
// it is stopped. A crash loses nothing: every commit is already whole in the log.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

class WalCheckpointer {
public:
    struct Options {
        std::chrono::milliseconds quiet{100};
        int maxFrames = 4000;  // about 16 MB of 4 KB pages
    };

    WalCheckpointer(std::filesystem::path database, Options options);
    ~WalCheckpointer();  // Stop()
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // A commit left `frames` frames in the log (from the writer's WAL hook).
    void Committed(int frames);
    // The last checkpoint, then the thread ends. Idempotent.
    void Stop();
    // Checkpoints the thread has run so far (the one at Stop included).
    uint64_t checkpoints() const;
    // Waits until every commit reported so far is checkpointed, or until timeout; false on timeout.
    bool WaitCaughtUp(std::chrono::milliseconds timeout);

private:
    void Run();
    bool CheckpointNow(int mode);

    const std::filesystem::path database_;
    const Options options_;
    sqlite3* db_ = nullptr;  // used by the thread only
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    uint64_t commits_ = 0;  // commits reported
    uint64_t covered_ = 0;  // commits whose frames the last checkpoint copied
    int frames_ = 0;        // frames in the log after the last commit
    uint64_t checkpoints_ = 0;
    bool stop_ = false;
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace engine
