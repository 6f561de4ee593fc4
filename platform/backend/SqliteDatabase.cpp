/*
 * Opens a SQLite file with owner-only rights, checks it and sets up the connection, or closes it
 * again with a reason. Open must succeed before Exec or Prepare are of use; each failure after the
 * file is created goes through Fail, which leaves no connection behind.
 */
#include "platform/backend/SqliteDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

SqliteDatabase::~SqliteDatabase() {
    Close();
}

void SqliteDatabase::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteDatabase::Fail(const std::string& what) {
    // The mask reduces an extended code to its primary one, e.g. 267 & 0xff = 11, SQLITE_CORRUPT.
    // Code and message are read before Close, because they belong to the connection.
    const int code = db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_CANTOPEN;
    damaged_ = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    error_ = what + ": " + (db_ ? sqlite3_errmsg(db_) : "cannot open");
    Close();
}

bool SqliteDatabase::Open(const std::filesystem::path& path) {
    Close();
    path_ = path;
    error_.clear();
    damaged_ = false;
    // Create the file owner-only before SQLite does; SQLite gives its WAL files the same mode.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = "cannot create " + path.string();
        return false;
    }
    ::fchmod(fd, 0600);
    ::close(fd);
    // No create flag is needed: the file exists by now, and SQLite takes an empty file as a new
    // database.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        Fail("cannot open");
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    {
        SqliteStatement wal(db_, "PRAGMA journal_mode=WAL");
        if (!wal.Step() || wal.Text(0) != "wal") {
            Fail("not a usable database");
            return false;
        }
    }
    {
        SqliteStatement check(db_, "PRAGMA quick_check");
        const bool stepped = check.Step();
        if (!stepped || check.Text(0) != "ok") {
            // A check that runs and finds faults is damage whatever the last error code says.
            const bool found = stepped;
            Fail("integrity check failed");
            damaged_ = damaged_ || found;
            return false;
        }
    }
    Exec("PRAGMA synchronous=NORMAL");
    // SQLite keeps this setting per connection, so it must be repeated at each open.
    Exec("PRAGMA foreign_keys=ON");
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = path;
        side += suffix;
        ::chmod(side.c_str(), 0600);
    }
    return true;
}

bool SqliteDatabase::Exec(const char* constantSql) {
    char* msg = nullptr;
    if (!db_) return false;
    if (sqlite3_exec(db_, constantSql, nullptr, nullptr, &msg) != SQLITE_OK) {
        error_ = msg ? msg : "exec failed";
        sqlite3_free(msg);
        return false;
    }
    return true;
}

}  // namespace platform
