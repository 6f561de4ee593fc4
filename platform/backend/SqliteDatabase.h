#pragma once
// A thin owner of one SQLite connection. Values only ever reach SQL through bound parameters of
// prepared statements; Exec is for the service's own constant schema and pragma texts.
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/backend/SqliteStatement.h"

namespace platform {

class SqliteDatabase {
  public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens or creates the file owner-only (0600, also its WAL and shared-memory files), in WAL
    // mode. False when the file cannot be opened or is not a sound database; error() says why.
    bool Open(const std::filesystem::path& path);
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }

    bool Exec(const char* constantSql);
    SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(db_, sql); }
    const std::string& error() const { return error_; }
    // After a failed Open: true only when the file is there and is not a sound database. A full
    // disk, a missing permission or a folder in the way is no damage: nothing may be set aside.
    bool damaged() const { return damaged_; }

  private:
    // Records why the last step failed; damaged_ when SQLite found the file unsound.
    void Fail(const std::string& what);

    sqlite3* db_ = nullptr;
    bool damaged_ = false;
    std::filesystem::path path_;
    std::string error_;
};

}  // namespace platform
