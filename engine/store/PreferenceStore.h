#pragma once
// The device's preference store: one SQLite file in WAL mode, one row a key (key, type, value).
// Every write is its own committed transaction with synchronous=NORMAL, so a killed process
// leaves each key at a value that was written, and there is nothing to flush later. A write
// never checkpoints the log: a WalCheckpointer thread does, at quiet moments and on close.
//
// A key has one type. Reading it as another type answers "no value"; writing it as another type
// replaces it. Values may be large (about 1 MB of Base64 is expected).
//
// A file that is not a database or fails the quick check on open is moved aside to
// "<path>.damaged-<n>" (with its -wal/-shm files) and a fresh store is started, with an error log
// line; the game never stops over it. Not thread-safe: use it from the main thread.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class WalCheckpointer;

enum class PrefType { Int = 1, Float = 2, String = 3 };

class PreferenceStore {
public:
    // Opens or creates the file (and its folder). When even a fresh file cannot be opened the
    // store keeps its values in memory for this run, with an error log line. Never null.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& path);
    // quiet: how long the writes must pause before the log is checkpointed.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& path, std::chrono::milliseconds quiet);
    static std::unique_ptr<PreferenceStore> OpenInMemory();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // No value when the key is missing or holds another type.
    std::optional<int> GetInt(std::string_view key) const;
    std::optional<float> GetFloat(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<PrefType> TypeOf(std::string_view key) const;
    bool HasKey(std::string_view key) const { return TypeOf(key).has_value(); }

    // Each is committed before it returns; false (with an error log line) when it was not.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Writes between Begin and End are committed together, so a killed process leaves all of
    // them or none; a pair inside another joins the outer one. End is false (with an error line,
    // the writes rolled back) when the commit failed, or when Begin had failed.
    bool Begin();
    bool End();

    // Empty for a memory store.
    const std::filesystem::path& path() const { return path_; }
    // Where a damaged file was moved on open, if one was.
    const std::optional<std::filesystem::path>& setAside() const { return set_aside_; }
    // The thread checkpointing the file; nullptr for a memory store.
    WalCheckpointer* checkpointer() const { return checkpointer_.get(); }

private:
    PreferenceStore() = default;
    enum class OpenResult { Ok, Damaged, Failed };
    OpenResult TryOpen(const std::string& target, std::string* reason);
    void Close();
    // set_ with its value (?3) already bound.
    bool CommitSet(std::string_view key, PrefType type);
    // get_ stepped onto the key's row, or nullptr; the caller resets it.
    sqlite3_stmt* Find(std::string_view key) const;
    void Report(const char* what, std::string_view key) const;
    // Tells a watching test process (StoreWriteReport) how a write it was told of ended.
    void ReportOutcome(bool done) const;

    std::unique_ptr<WalCheckpointer> checkpointer_;  // stopped before db_ closes
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    std::filesystem::path path_;
    std::optional<std::filesystem::path> set_aside_;
    int batch_depth_ = 0;
    bool batch_failed_ = false;
};

}  // namespace engine
