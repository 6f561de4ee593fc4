#pragma once
// A thin owner of one SQLite connection. Values only ever reach SQL through bound parameters of
// prepared statements; Exec is for the service's own constant schema and pragma texts.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SqliteStatement {
  public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    // Parameters are numbered from 1.
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& BindNull(int index);
    // True while a row is ready; false when done or failed (see failed()).
    bool Step();
    // Runs to the end; false on failure.
    bool Run();
    bool failed() const { return failed_; }
    std::string Text(int column) const;
    int64_t Int(int column) const;
    bool IsNull(int column) const;

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};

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
