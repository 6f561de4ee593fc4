/*
 * Keeps typed values in one SQLite table through four statements that TryOpen prepares and Close
 * finalizes. TryOpen's three-way result decides whether Open uses the file, moves it aside and
 * tries once more, or falls back to a memory database. A read goes through Find, which leaves get_
 * standing on a row until the getter resets it. A Set method binds the value, announces the write
 * and lets CommitSet run it. Begin and End nest by a counter, and only the outermost pair touches
 * the transaction.
 */
#include "engine/store/PreferenceStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <system_error>

#include "engine/Debug.h"
#include "engine/Notice.h"
#include "engine/store/StoreWriteReport.h"
#include "engine/store/WalCheckpointer.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool IsDamage(int rc) {
    // Extended result codes carry the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xff is 11, SQLITE_CORRUPT. TryOpen turns extended codes on, so comparing rc
    // itself would miss such variants.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// First free "<path>.damaged-<n>".
fs::path AsideName(const fs::path& path) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path candidate = path;
        candidate += fmt::format(".damaged-{}", n);
        // An error from exists also answers false, so the loop ends there and the rename that
        // follows decides. With "-1" and "-2" taken, the result ends in "-3".
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

// Moves the database and its side files aside; false when the main file could not be moved.
bool MoveAside(const fs::path& path, const fs::path& aside) {
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        Debug::LogErrorf("Could not move the damaged preference store {} aside: {}", path.string(),
                         ec.message());
        return false;
    }
    // The log can hold committed pages that the main file lacks, so it follows under the matching
    // name. Left behind, it would sit beside the fresh database created at the old path.
    for (const char* side : {"-wal", "-shm"}) {
        fs::path from = path;
        from += side;
        fs::path to = aside;
        to += side;
        std::error_code side_ec;
        if (fs::exists(from, side_ec)) fs::rename(from, to, side_ec);
    }
    return true;
}

// A null pointer would bind SQL NULL; an empty view may carry one.
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the view may die before the
    // statement runs.
    sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    std::string reason;
    // Even when this fails the store is returned: methods whose statement is still null answer "no
    // value" or false.
    if (store->TryOpen(":memory:", &reason) != OpenResult::Ok)
        Debug::LogErrorf("Could not open a memory preference store: {}", reason);
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const fs::path& path) {
    return Open(path, WalCheckpointer::Options{}.quiet);
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const fs::path& path, std::chrono::milliseconds quiet) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::string reason;
    OpenResult r = store->TryOpen(path.string(), &reason);
    if (r == OpenResult::Damaged) {
        // A failed TryOpen leaves db_ set, and perhaps some statements. They have to be released
        // before the file is renamed and before the second TryOpen assigns over them.
        store->Close();
        fs::path aside = AsideName(path);
        if (MoveAside(path, aside)) {
            Debug::LogErrorf("Preference store {} is damaged ({}); moved it to {} and started a fresh store",
                             path.string(), reason, aside.string());
            store->set_aside_ = aside;
            Notice::Tell(fmt::format("the saved game {} was damaged; it is kept as {} and a fresh one started",
                                     path.string(), aside.string()));
            // The second result is final: should it be Damaged again, the check below treats it
            // like any other failure and the store goes to memory.
            r = store->TryOpen(path.string(), &reason);
        } else {
            r = OpenResult::Failed;
        }
    }
    // On this route path_ and checkpointer_ stay unset, which is how callers recognise a memory
    // store. set_aside_ may still be filled, if the damaged file was moved but no fresh one could
    // be opened.
    if (r != OpenResult::Ok) {
        Debug::LogErrorf(
            "Could not open the preference store {} ({}); preferences are kept in memory for this run",
            path.string(), reason);
        Notice::Tell(fmt::format("the saved game {} cannot be opened ({}); nothing would be saved", path.string(),
                                 reason));
        store->Close();
        if (store->TryOpen(":memory:", &reason) != OpenResult::Ok)
            Debug::LogErrorf("Could not open a memory preference store: {}", reason);
        return store;
    }
    store->path_ = path;
    WalCheckpointer::Options options;
    options.quiet = quiet;
    store->checkpointer_ = std::make_unique<WalCheckpointer>(path, options);
    sqlite3_wal_hook(
        store->db_,
        [](void* checkpointer, sqlite3*, const char*, int frames) {
            static_cast<WalCheckpointer*>(checkpointer)->Committed(frames);
            return SQLITE_OK;
        },
        store->checkpointer_.get());
    return store;
}

PreferenceStore::~PreferenceStore() {
    Close();
}

// Works on a half-opened store and may run twice: null handles are skipped, and members are reset
// so that TryOpen can fill them again.
void PreferenceStore::Close() {
    // A batch still open here is committed, not dropped. One whose BEGIN failed has no transaction
    // to commit.
    if (db_ && batch_depth_ > 0 && !batch_failed_) {
        if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
            StoreWriteReport::Committed();
        else
            StoreWriteReport::RolledBack();
    }
    batch_depth_ = 0;
    if (db_) sqlite3_wal_hook(db_, nullptr, nullptr);
    checkpointer_.reset();
    // sqlite3_close refuses to close a connection that still has unfinalized statements, so these
    // go first.
    for (sqlite3_stmt** s : {&get_, &set_, &del_, &clear_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Fills db_ and the statements as it goes and does not undo them on failure, so a caller must
// Close before trying again. Every result other than Ok comes with a text in reason.
PreferenceStore::OpenResult PreferenceStore::TryOpen(const std::string& target, std::string* reason) {
    // Owner-only before SQLite creates it: it holds the player's account details. SQLite gives
    // its WAL files the same mode; an older store made readable by all is tightened.
    if (target != ":memory:") {
        // A file created empty here is fine, since SQLite takes a zero-length file for an empty
        // database. A failure is not reported at this point; the open below then gives the reason.
        const int fd = ::open(target.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::fchmod(fd, 0600);
            ::close(fd);
        }
        for (const char* suffix : {"-wal", "-shm"}) ::chmod((target + suffix).c_str(), 0600);
    }
    // SQLite normally hands back a handle even when opening fails, and the error text is read from
    // it. The handle is null only when it could not be allocated, hence the fallback to
    // sqlite3_errstr.
    int rc = sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        *reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    // A statement that meets another connection's lock retries for up to two seconds before it
    // fails with SQLITE_BUSY, and the calling thread waits meanwhile.
    sqlite3_busy_timeout(db_, 2000);

    // The first statements are where a foreign or damaged file shows itself.
    // secure_delete: a credential moved out to the secure store leaves no copy in freed pages.
    // No automatic checkpoint: its fsync would land inside whichever frame's write crossed the
    // threshold. The store's checkpointer thread does it instead.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA secure_delete=ON",
                               "PRAGMA wal_autocheckpoint=0"}) {
        rc = sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    // "ok", or one line per problem; the first few are enough for the log.
    std::string verdict;
    int lines = 0;
    // The loop runs through every row even after the third, so that rc ends as SQLITE_DONE or a
    // real error. Five problems give the first three, joined by "; ".
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (lines++ < 3) verdict += (verdict.empty() ? "" : "; ") + std::string(line ? line : "");
    }
    sqlite3_finalize(check);
    // An error while stepping is judged by its code: corruption sets the file aside, but a lock or
    // I/O error is Failed and leaves it in place.
    if (rc != SQLITE_DONE) return fail(rc);
    if (verdict != "ok") {
        *reason = "quick check: " + verdict;
        return OpenResult::Damaged;
    }

    // The value column has no declared type, so SQLite converts nothing and the string "12" stays
    // text. A "prefs" table that already exists passes here whatever its columns are; a wrong
    // shape shows only when the statements below are prepared.
    rc = sqlite3_exec(
        db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
        nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&get_, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&set_,
         "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&del_, "DELETE FROM prefs WHERE key = ?1"},
        {&clear_, "DELETE FROM prefs"},
    };
    for (auto& s : statements) {
        rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
        // A "prefs" table of another shape is a file we cannot use: set it aside like damage.
        if (rc != SQLITE_OK) {
            OpenResult r = fail(rc);
            // A missing column, for instance, gives plain SQLITE_ERROR, which IsDamage does not
            // count, so it is turned into Damaged here. Codes such as SQLITE_BUSY stay Failed.
            return r == OpenResult::Failed && (rc & 0xff) == SQLITE_ERROR ? OpenResult::Damaged : r;
        }
    }
    return OpenResult::Ok;
}

// The depth grows even when BEGIN fails, so every Begin needs its End whatever it returned. Inner
// calls only repeat the outer one's result.
bool PreferenceStore::Begin() {
    if (batch_depth_++ > 0) return !batch_failed_;
    // IMMEDIATE takes the write lock now, so a lock conflict shows here and not at the first write
    // of the batch.
    batch_failed_ = !db_ || sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK;
    if (batch_failed_) Report("starting a batch of", "");
    return !batch_failed_;
}

bool PreferenceStore::End() {
    if (batch_depth_ == 0) return false;
    // For Begin, Begin, End, End the depth goes 1, 2, 1, 0, and only the last End reaches COMMIT.
    if (--batch_depth_ > 0) return !batch_failed_;
    if (batch_failed_) return false;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Logged before ROLLBACK, which would replace the connection's error message.
        Report("committing a batch of", "");
        // A COMMIT that fails with SQLITE_BUSY leaves the transaction open, and the next BEGIN
        // would then fail.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        StoreWriteReport::RolledBack();
        return false;
    }
    StoreWriteReport::Committed();
    return true;
}

void PreferenceStore::ReportOutcome(bool done) const {
    // Outside a batch a write that went through is committed already; a failed write inside one
    // may have taken the whole batch with it.
    const bool autocommit = sqlite3_get_autocommit(db_) != 0;
    // Autocommit is off while a transaction is open. A write that succeeds inside one is not
    // reported here, because End or Close tells how the batch ended.
    if (done) {
        if (autocommit) StoreWriteReport::Committed();
    } else if (batch_depth_ > 0 && autocommit) {
        StoreWriteReport::RolledBack();
    } else {
        StoreWriteReport::Failed();
    }
}

void PreferenceStore::Report(const char* what, std::string_view key) const {
    Debug::LogErrorf("Preference store: {} \"{}\" failed: {}", what, key,
                     db_ ? sqlite3_errmsg(db_) : "no database");
}

// A row left unreset keeps a read transaction open, which stops a checkpoint from restarting the
// log. Both paths that return nullptr have no row for the caller to reset.
sqlite3_stmt* PreferenceStore::Find(std::string_view key) const {
    if (!get_) return nullptr;
    // Parameters can only be bound on a statement that has been reset.
    sqlite3_reset(get_);
    BindText(get_, 1, key);
    int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW) return get_;
    if (rc != SQLITE_DONE) Report("reading", key);
    sqlite3_reset(get_);
    return nullptr;
}

std::optional<PrefType> PreferenceStore::TypeOf(std::string_view key) const {
    sqlite3_stmt* row = Find(key);
    if (!row) return std::nullopt;
    const int type = sqlite3_column_int(row, 0);
    sqlite3_reset(row);
    // A stored type outside 1 to 3 counts as no value, so HasKey is false for that row too.
    if (type < 1 || type > 3) return std::nullopt;
    return static_cast<PrefType>(type);
}

std::optional<int> PreferenceStore::GetInt(std::string_view key) const {
    sqlite3_stmt* row = Find(key);
    if (!row) return std::nullopt;
    std::optional<int> out;
    // The value is copied out before the reset, after which column data is no longer valid.
    if (sqlite3_column_int(row, 0) == static_cast<int>(PrefType::Int)) out = sqlite3_column_int(row, 1);
    sqlite3_reset(row);
    return out;
}

std::optional<float> PreferenceStore::GetFloat(std::string_view key) const {
    sqlite3_stmt* row = Find(key);
    if (!row) return std::nullopt;
    std::optional<float> out;
    if (sqlite3_column_int(row, 0) == static_cast<int>(PrefType::Float)) {
        // SQLite keeps a NaN as NULL.
        out = sqlite3_column_type(row, 1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                         : static_cast<float>(sqlite3_column_double(row, 1));
    }
    sqlite3_reset(row);
    return out;
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) const {
    sqlite3_stmt* row = Find(key);
    if (!row) return std::nullopt;
    std::optional<std::string> out;
    if (sqlite3_column_int(row, 0) == static_cast<int>(PrefType::String)) {
        // Asking for the blob first gives the bytes unconverted, and the byte count then matches
        // them. An empty value comes back as a null pointer.
        const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 1));
        out = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 1)));
    }
    sqlite3_reset(row);
    return out;
}

bool PreferenceStore::CommitSet(std::string_view key, PrefType type) {
    BindText(set_, 1, key);
    sqlite3_bind_int(set_, 2, static_cast<int>(type));
    const int rc = sqlite3_step(set_);
    // rc is kept from the step. Clearing the bindings then frees SQLite's copy of a possibly large
    // value.
    sqlite3_reset(set_);
    sqlite3_clear_bindings(set_);
    ReportOutcome(rc == SQLITE_DONE);
    if (rc != SQLITE_DONE) {
        Report("writing", key);
        return false;
    }
    return true;
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    if (!set_) return Report("writing", key), false;
    sqlite3_bind_int(set_, 3, value);
    // The text is built only when somebody listens. Begun comes before the step, so a process
    // killed during the write leaves an announcement without an outcome.
    if (StoreWriteReport::on()) StoreWriteReport::Begun(key, PrefType::Int, StoreWriteReport::IntText(value));
    return CommitSet(key, PrefType::Int);
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    if (!set_) return Report("writing", key), false;
    // Widening a float to double is exact, so GetFloat's cast back returns the same number: 0.1f
    // is stored as about 0.100000001490116.
    sqlite3_bind_double(set_, 3, static_cast<double>(value));
    if (StoreWriteReport::on())
        StoreWriteReport::Begun(key, PrefType::Float, StoreWriteReport::FloatText(value));
    return CommitSet(key, PrefType::Float);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!set_) return Report("writing", key), false;
    // Stored as text, length given, so embedded zero bytes survive.
    BindText(set_, 3, value);
    StoreWriteReport::Begun(key, PrefType::String, value);
    return CommitSet(key, PrefType::String);
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    if (!del_) return Report("deleting", key), false;
    BindText(del_, 1, key);
    StoreWriteReport::Deleted(key);
    // Deleting a key that is not there also ends in SQLITE_DONE, so it counts as success.
    const int rc = sqlite3_step(del_);
    sqlite3_reset(del_);
    ReportOutcome(rc == SQLITE_DONE);
    if (rc != SQLITE_DONE) {
        Report("deleting", key);
        return false;
    }
    return true;
}

bool PreferenceStore::DeleteAll() {
    if (!clear_) return Report("deleting", "every key"), false;
    StoreWriteReport::DeletedAll();
    const int rc = sqlite3_step(clear_);
    sqlite3_reset(clear_);
    ReportOutcome(rc == SQLITE_DONE);
    if (rc != SQLITE_DONE) {
        Report("deleting", "every key");
        return false;
    }
    return true;
}

}  // namespace engine
