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

  private:
    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::string error_;
};

}  // namespace platform
