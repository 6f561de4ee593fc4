#pragma once
// A copy of the player's data folder taken before a scripted run, put back when the script stops
// on a bad command: an unknown object or a hidden button is only found while the game runs, and
// by then the game may already have saved. The copy is removed when this object goes away.
#include <filesystem>

namespace app {

class ProgressRollback {
public:
    // Copies every file under dataDir (which need not exist yet). Stores must not be open.
    explicit ProgressRollback(std::filesystem::path dataDir);
    ~ProgressRollback();
    ProgressRollback(const ProgressRollback&) = delete;
    ProgressRollback& operator=(const ProgressRollback&) = delete;

    // Puts the folder back as it was (an absent folder is removed again). Every store on it must
    // be closed first. False, with a log line, when a file could not be restored.
    bool Restore();

private:
    std::filesystem::path data_;
    std::filesystem::path copy_;  // empty when the data folder did not exist
    bool existed_ = false;
};

}  // namespace app
