#pragma once
// A disk that fails on purpose, for store tests: while one lives, every SQLite connection opened
// afterwards goes through a file layer that passes each call to the real one, except the writes
// from the Nth on (counted from when it was armed), which fail as a full disk (SQLITE_FULL) or as
// an I/O error. Connections opened before it was made are not affected; one opened through it
// may be closed before or after it goes.
#include <cstdint>

struct sqlite3_vfs;

namespace testing_support {

class FailingDisk {
public:
    enum class Mode {
        Full,     // the disk is full: the Nth write and every one after it fail until Clear()
        OneWrite  // the Nth write fails, the ones after it pass again
    };

    FailingDisk();
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    // Counts writes from now; the nth (1-based) fails as mode says. n = 1: the next write.
    void FailFrom(int64_t n, Mode mode);
    void Clear();
    // Writes that reached the real file, and writes refused, since the last FailFrom/Clear.
    int64_t writes() const;
    int64_t refused() const;
};

}  // namespace testing_support
