#pragma once
// One prepared statement of a SqliteDatabase. Values reach the SQL only as bound parameters.
#include <sqlite3.h>

#include <cstdint>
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

}  // namespace platform
