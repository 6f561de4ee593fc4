/*
 * Answers the game's backend calls inside the game process, from a local SQLite database instead
 * of over a network. A call-style method wraps its rules in a lambda and hands it to Call, which
 * checks reachability and the session, runs the lambda at once inside one transaction, writes a
 * journal line, and passes the outcome to Deliver, which schedules the callback on the current
 * World. Lambdas report refusals by returning a BackendError and failed writes through
 * storage_failed_; either one rolls the whole call back. The signed-in state is the ticket in
 * session_, which changes only when a sign-in's answer is delivered, so calls that need a session
 * must wait for that answer. Tickets, provider tokens and custom ids are stored and looked up by
 * digest, so their plain values cannot be read back from the database.
 */
#include "platform/backend/EmbeddedBackend.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/AppPaths.h"
#include "engine/Debug.h"
#include "engine/Notice.h"
#include "engine/World.h"
#include "platform/Reachability.h"

namespace platform {
namespace {

// The LL suffix keeps the product in 64 bits. The statistic weeks divide tick counts by this to
// get whole days.
constexpr int64_t kTicksPerDay = 86400LL * engine::kTicksPerSecond;
constexpr const char* kEntityType = "title_player_account";

// Writes the high four bits of each byte first, so 0x4F becomes "4F" or "4f" and n bytes give 2n
// characters.
std::string Hex(const unsigned char* bytes, size_t n, bool upper) {
    static const char* lower = "0123456789abcdef";
    static const char* up = "0123456789ABCDEF";
    const char* digits = upper ? up : lower;
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// The result has twice as many characters as bytes asked for: 8 bytes with upper set give the 16
// digits that ValidPlayerId accepts, and 16 bytes give the 32-character tickets and tokens.
std::string RandomHex(size_t bytes, bool upper) {
    std::vector<unsigned char> buf(bytes);
    randombytes_buf(buf.data(), buf.size());
    return Hex(buf.data(), buf.size(), upper);
}

// Keyed-free digest used to keep tickets, tokens and custom ids out of the database in the clear.
std::string Digest(const std::string& value) {
    // Equal input gives equal text, which is what lets rows be found by comparing digests.
    // Changing the algorithm, length or letter case would leave stored sessions, tokens and custom
    // ids impossible to match.
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(value.data()), value.size(),
                       nullptr, 0);
    return Hex(out, sizeof out, false);
}

// Must accept exactly what RandomHex(8, true) produces; lower-case hex digits are refused.
bool ValidPlayerId(const std::string& id) {
    return id.size() == 16 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

// The key becomes a file name in ReadTitleData. Letting through only letters, digits, '_' and '-'
// leaves out dots and path separators, so a key cannot name a file outside the title data
// directory.
bool ValidTitleKey(const std::string& key) {
    return !key.empty() && key.size() <= 128 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

bool ValidEmail(const std::string& e) {
    auto at = e.find('@');
    if (at == std::string::npos || at == 0 || at != e.rfind('@') || e.size() > 254) return false;
    auto dot = e.find('.', at);
    if (dot == std::string::npos || dot == at + 1 || dot + 1 >= e.size()) return false;
    return std::none_of(e.begin(), e.end(), [](unsigned char c) { return std::isspace(c) || c < 0x20; });
}

// Empty is accepted because the user name is optional; AddUsernamePassword then stores NULL for
// it.
bool ValidUsername(const std::string& u) {
    if (u.empty()) return true;
    return u.size() >= 3 && u.size() <= 20 &&
           std::all_of(u.begin(), u.end(), [](unsigned char c) { return std::isalnum(c); });
}

// Accepts two lower-case letters such as "en", or a pair with a two-letter region such as "pt-BR".
// The region may be in either case. The size tests come before the indexing, so lowerPair does not
// read past the end.
bool ValidLanguage(const std::string& l) {
    auto lowerPair = [&](size_t i) {
        return std::islower(static_cast<unsigned char>(l[i])) &&
               std::islower(static_cast<unsigned char>(l[i + 1]));
    };
    if (l.size() == 2) return lowerPair(0);
    return l.size() == 5 && lowerPair(0) && l[2] == '-' && std::isalpha(static_cast<unsigned char>(l[3])) &&
           std::isalpha(static_cast<unsigned char>(l[4]));
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives code points: "é"
// is the bytes C3 A9 and counts as 1. A letter followed by a separate combining accent counts as
// 2.
size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, so each char goes through unsigned char first.
    // Bytes outside ASCII are left to the current C locale.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// These strings are stored in the kind columns of identities and provider_tokens, and the Unlink
// calls repeat them as literals. Renaming one here alone would cut existing rows off from their
// lookups.
const char* KindOf(IdentityProvider p) {
    switch (p) {
        case IdentityProvider::Social:
            return "social";
        case IdentityProvider::GamesService:
            return "games";
        case IdentityProvider::Apple:
            return "apple";
    }
    return "unknown";
}

BackendError Err(int code, std::string message, std::string details = {}) {
    return MakeBackendError(code, std::move(message), std::move(details));
}

}  // namespace

// Builds the report from the other fields. Code 1007 with details "custom" gives "Error 1007: No
// such identity on this account (custom)"; empty details drop the brackets. The text goes to log
// lines, so callers must keep secrets out of both message and details.
BackendError MakeBackendError(int code, std::string message, std::string details) {
    BackendError e;
    e.code = code;
    e.message = std::move(message);
    e.details = std::move(details);
    e.report = "Error " + std::to_string(code) + ": " + e.message;
    if (!e.details.empty()) e.report += " (" + e.details + ")";
    return e;
}

// session_ is a shared pointer so that a pending answer can hold it weakly and notice that the
// client has gone. libsodium is initialised before anything asks it for random bytes or hashes,
// and both paths are settled before OpenDatabase uses db_path_.
EmbeddedBackend::EmbeddedBackend(EmbeddedBackendSettings settings)
    : settings_(std::move(settings)), session_(std::make_shared<engine::Secret>()) {
    if (sodium_init() < 0) engine::Debug::LogError("Backend: libsodium could not be initialised");
    db_path_ =
        settings_.databasePath.empty() ? engine::AppPaths::dataDir() / "backend.db" : settings_.databasePath;
    journal_.SetPath(settings_.journalPath.empty() ? engine::AppPaths::stateDir() / "backend-journal.jsonl"
                                                   : settings_.journalPath);
    OpenDatabase();
}

EmbeddedBackend::~EmbeddedBackend() = default;

// Ends in one of three states: the existing file open, a fresh file open after a damaged one was
// moved aside, or db_ closed. In the closed state Call answers with kServiceError and the helpers
// that test isOpen return early.
void EmbeddedBackend::OpenDatabase() {
    std::error_code ec;
    std::filesystem::create_directories(db_path_.parent_path(), ec);
    if (db_.Open(db_path_) && CreateSchema()) return;
    // The reason and the damage flag are read before Close, while the failed connection still
    // holds them.
    std::string reason = db_.error();
    bool damaged = db_.damaged();
    if (db_.isOpen()) {  // opened, but the tables could not be made
        // The low byte of an SQLite result is its primary code. An extended code such as
        // SQLITE_CORRUPT_VTAB (267) becomes 267 & 255 = 11, which is SQLITE_CORRUPT, so the
        // variants of damage are recognised too.
        const int code = sqlite3_errcode(db_.handle()) & 0xff;
        damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    }
    // The connection has to be closed before the files are renamed, or it would go on holding them
    // under their new names.
    db_.Close();
    if (!damaged) {
        // A full disk or a missing permission: the file may be sound, so it stays where it is and
        // the backend answers nothing until the next start.
        engine::Debug::LogError("Backend: the database " + db_path_.string() + " cannot be opened (" + reason +
                                "); nothing set aside");
        engine::Notice::Tell("the game's database " + db_path_.string() + " cannot be opened (" + reason + ")");
        return;
    }
    std::string stamp = std::to_string(NowTicks());
    std::filesystem::path aside = db_path_;
    aside += ".damaged-" + stamp;
    // SQLite finds the "-wal" and "-shm" files by the database's name, so the three move together.
    // "backend.db-wal" becomes "backend.db.damaged-<ticks>-wal", which still pairs with the file
    // set aside, and the fresh database does not meet an old log.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path from = db_path_;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    }
    engine::Debug::LogWarning("Backend: the database " + db_path_.string() + " is damaged (" + reason +
                              "); set aside as " + aside.string() + ", opening a fresh one");
    engine::Notice::Tell("the game's database " + db_path_.string() + " was damaged; it is kept as " +
                         aside.string() + " and a fresh one started");
    // This second attempt normally finds no file at the path and creates one. If it fails too, the
    // database stays closed and no further recovery is tried.
    if (db_.Open(db_path_) && CreateSchema()) return;
    engine::Debug::LogError("Backend: could not open a fresh database at " + db_path_.string() + ": " +
                            db_.error());
    engine::Notice::Tell("the game's database " + db_path_.string() + " cannot be opened (" + db_.error() + ")");
    db_.Close();
}

// Runs at each start, so each statement has to tolerate existing tables. IF NOT EXISTS does not
// alter a table that is already there: a new column needs its own migration. The keys carry rules
// that other methods build on: an identity has one owner, a player has one row per data key,
// currency and statistic week, and one push registration. The upserts name these keys in their ON
// CONFLICT clauses.
bool EmbeddedBackend::CreateSchema() {
    return db_.Exec(
        "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, entity_id TEXT NOT NULL UNIQUE,"
        " created INTEGER NOT NULL, display_name TEXT, avatar_url TEXT, language TEXT, country TEXT,"
        " email TEXT UNIQUE, username TEXT UNIQUE, password TEXT);"
        "CREATE TABLE IF NOT EXISTS identities(kind TEXT NOT NULL, key TEXT NOT NULL, player_id TEXT NOT "
        "NULL,"
        " PRIMARY KEY(kind, key));"
        "CREATE INDEX IF NOT EXISTS identities_player ON identities(player_id, kind);"
        "CREATE TABLE IF NOT EXISTS provider_tokens(token_hash TEXT PRIMARY KEY, kind TEXT NOT NULL,"
        " subject TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS sessions(ticket_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL,"
        " created INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS user_data(player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT "
        "NULL,"
        " updated INTEGER NOT NULL, PRIMARY KEY(player_id, key));"
        "CREATE TABLE IF NOT EXISTS currencies(player_id TEXT NOT NULL, code TEXT NOT NULL,"
        " balance INTEGER NOT NULL, PRIMARY KEY(player_id, code));"
        "CREATE TABLE IF NOT EXISTS statistics(player_id TEXT NOT NULL, name TEXT NOT NULL,"
        " version INTEGER NOT NULL, value INTEGER NOT NULL, updated INTEGER NOT NULL,"
        " PRIMARY KEY(player_id, name, version));"
        "CREATE TABLE IF NOT EXISTS friends(player_id TEXT NOT NULL, friend_id TEXT NOT NULL,"
        " PRIMARY KEY(player_id, friend_id));"
        "CREATE TABLE IF NOT EXISTS push(player_id TEXT PRIMARY KEY, token_hash TEXT NOT NULL,"
        " message TEXT NOT NULL, confirm INTEGER NOT NULL);");
}

// The injected clock comes first, then the current World's, then a wall clock for use when no
// World exists. Row timestamps, journal times and the weekly statistic versions all come from
// here, so replacing the clock moves them together.
int64_t EmbeddedBackend::NowTicks() const {
    if (settings_.clock) return settings_.clock->UtcTicks();
    if (engine::World* w = engine::World::current()) return w->clock().UtcTicks();
    static engine::WallClock wall;
    return wall.UtcTicks();
}

// Remembers a failed write in storage_failed_, so a lambda may ignore the return value and carry
// on. Call checks the flag afterwards, rolls back and answers with kServiceError.
bool EmbeddedBackend::Exec(SqliteStatement& stmt) {
    if (!stmt.Run()) {
        storage_failed_ = true;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Call plumbing

template <class T>
void EmbeddedBackend::Call(const char* op, bool needsSession,
                           const std::function<Outcome<T>(const std::string&)>& work, OnResult<T> ok,
                           OnError err, bool setsSession) {
    // The work runs before Call returns, which is why the callers' lambdas may capture their
    // arguments by reference. Only the outcome and the two callbacks outlive the call, and those
    // are moved into the delivery.
    std::string player;
    Outcome<T> out = [&]() -> Outcome<T> {
        // The order decides which error wins: offline first, then a forced error, then a closed
        // database. In these three cases no transaction is opened and the work does not run. They
        // are still journaled and delivered like other answers.
        if (Reachability::offline())
            return Err(BackendErrorCode::kNetwork, "Cannot reach the backend service", "offline");
        // Keyed by the op name given to Call, so that string has to match the key used in the
        // settings.
        if (auto it = settings_.forcedErrors.find(op); it != settings_.forcedErrors.end())
            return Err(it->second, "Forced error", op);
        if (!db_.isOpen())
            return Err(BackendErrorCode::kServiceError, "The backend database is not available");
        // Cleared for each call, so that a failed write in an earlier one does not fail this one.
        storage_failed_ = false;
        // IMMEDIATE takes SQLite's write lock at the start. No other connection can then write
        // between a check in the work, such as "is this e-mail taken", and the write that relies
        // on it. Calls that look like reads need it too, as a leaderboard request may store the
        // statistic epoch.
        if (!db_.Exec("BEGIN IMMEDIATE"))
            return Err(BackendErrorCode::kServiceError, "Storage failure", "begin");
        if (needsSession) {
            // An empty ticket is refused without a lookup. A ticket set through SetSessionTicket
            // gets the same check here as one from a sign-in, since only its digest in the
            // sessions table counts.
            auto p = session_->empty() ? std::nullopt : PlayerForTicket(*session_);
            if (!p) {
                db_.Exec("ROLLBACK");
                return Err(BackendErrorCode::kNotAuthenticated, "Must be signed in to call this method");
            }
            player = *p;
        }
        Outcome<T> r = work(player);
        // A refusal also rolls back. When the third entry of a batch is invalid, the writes for
        // the first two are undone, so a call takes effect completely or not at all.
        if (std::holds_alternative<BackendError>(r) || storage_failed_) {
            db_.Exec("ROLLBACK");
            // An error returned by the work is kept as it is, because it says more. The general
            // storage failure is used only when the work believed it had succeeded.
            if (storage_failed_ && !std::holds_alternative<BackendError>(r))
                return Err(BackendErrorCode::kServiceError, "Storage failure");
            return r;
        }
        // SQLite can leave the transaction open when COMMIT fails, for example when the database
        // is busy. The ROLLBACK closes it, or the next call's BEGIN would fail.
        if (!db_.Exec("COMMIT")) {
            db_.Exec("ROLLBACK");
            return Err(BackendErrorCode::kServiceError, "Storage failure", "commit");
        }
        return r;
    }();

    // Points into out, so it may only be used until out is moved into the delivery below.
    const BackendError* e = std::get_if<BackendError>(&out);
    // A sign-in starts without a player. Its id is known only from the result and is taken from
    // there, so the journal line can name the account.
    if constexpr (std::is_same_v<T, LoginResult>) {
        if (!e) player = std::get<LoginResult>(out).playerId;
    }
    // The journal records failures as well as successes, but not the arguments, so no password or
    // token reaches it. It is written when the call is handled, before the answer is delivered.
    nlohmann::ordered_json line;
    line["t"] = NowTicks();
    line["op"] = op;
    line["player"] = player;
    line["ok"] = e == nullptr;
    if (e) line["code"] = e->code;
    journal_.Append(line);

    // Held weakly because the client may be destroyed before the answer is due. In that case the
    // ticket is dropped, while the game's callback still runs.
    std::weak_ptr<engine::Secret> session = session_;
    Deliver([out = std::move(out), ok = std::move(ok), err = std::move(err), session, setsSession]() {
        if (const BackendError* e = std::get_if<BackendError>(&out)) {
            if (err) err(*e);
            return;
        }
        // The ticket is put in place before ok runs, so the callback can make calls that need a
        // session straight away. Until this moment the old ticket applies: with none kept,
        // LoginWithCustomId followed at once by GetUserInventory answers kNotAuthenticated for the
        // second call.
        if constexpr (std::is_same_v<T, LoginResult>) {
            if (setsSession)
                if (auto s = session.lock()) *s = std::get<LoginResult>(out).sessionTicket;
        }
        if (ok) ok(std::get<T>(out));
    });
}

// Schedules an answer on the World's unscaled time, so slowing or pausing the game's scaled time
// does not hold it back.
void EmbeddedBackend::Deliver(std::function<void()> fn) {
    engine::World* w = engine::World::current();
    if (!w) {
        engine::Debug::LogError("Backend: no world to deliver an answer to; dropped");
        return;
    }
    // last_due_ is a time on one World's clock and means nothing on another's, so it starts again
    // from 0 when the World changes.
    if (w != last_world_) {
        last_world_ = w;
        last_due_ = 0;
    }
    // An answer is not scheduled earlier than the one before it. With now = 10.0, a latency of 0.2
    // and last_due_ = 10.5, due becomes 10.5 and the delay 0.5 instead of 0.2. A negative latency
    // counts as 0.
    double now = w->unscaledTime();
    double due = std::max(now + std::max(0.0, settings_.latencySeconds), last_due_);
    last_due_ = due;
    w->PostAfterRealtime(due - now, std::move(fn));
}

// ---------------------------------------------------------------------------------------------
// Lookups

std::optional<std::string> EmbeddedBackend::PlayerForTicket(const engine::Secret& ticket) {
    // The table holds digests only, so the presented ticket is hashed the same way before the
    // lookup.
    auto s = db_.Prepare("SELECT player_id FROM sessions WHERE ticket_hash = ?1");
    s.Bind(1, Digest(ticket.reveal()));
    if (s.Step()) return s.Text(0);
    return std::nullopt;
}

std::optional<std::string> EmbeddedBackend::PlayerForIdentity(const std::string& kind,
                                                              const std::string& key) {
    // The key has a different form for each kind: for "custom" it is the digest of the id, for the
    // provider kinds it is the subject as recorded by IssueIdentityToken. Callers have to pass the
    // matching form.
    auto s = db_.Prepare("SELECT player_id FROM identities WHERE kind = ?1 AND key = ?2");
    s.Bind(1, kind).Bind(2, key);
    if (s.Step()) return s.Text(0);
    return std::nullopt;
}

// Gives one key of that kind without a defined order. That is enough for kinds held once per
// account; a player may have several "custom" rows, and this would return just one of them.
std::optional<std::string> EmbeddedBackend::IdentityOf(const std::string& player, const std::string& kind) {
    auto s = db_.Prepare("SELECT key FROM identities WHERE player_id = ?1 AND kind = ?2");
    s.Bind(1, player).Bind(2, kind);
    if (s.Step()) return s.Text(0);
    return std::nullopt;
}

std::optional<std::pair<std::string, std::string>> EmbeddedBackend::ResolveToken(
    const engine::Secret& token) {
    // Returns the kind along with the subject, since the lookup goes by token alone. The callers
    // must compare the kind with the provider they serve. The row is not removed, so the same
    // token resolves again on a later call.
    auto s = db_.Prepare("SELECT kind, subject FROM provider_tokens WHERE token_hash = ?1");
    s.Bind(1, Digest(token.reveal()));
    if (s.Step()) return std::make_pair(s.Text(0), s.Text(1));
    return std::nullopt;
}

bool EmbeddedBackend::PlayerExists(const std::string& player) {
    auto s = db_.Prepare("SELECT 1 FROM players WHERE id = ?1");
    s.Bind(1, player);
    return s.Step();
}

// Draws ids until one is unused. If the insert fails the id is still returned, but storage_failed_
// is set and Call throws the result away, so this must run inside Call's work.
std::string EmbeddedBackend::CreatePlayer() {
    for (;;) {
        std::string id = RandomHex(8, true);
        if (PlayerExists(id)) continue;
        auto s = db_.Prepare("INSERT INTO players(id, entity_id, created, country) VALUES(?1, ?2, ?3, ?4)");
        s.Bind(1, id).Bind(2, RandomHex(8, true)).Bind(3, NowTicks()).Bind(4, settings_.countryCode);
        Exec(s);
        return id;
    }
}

// Stands in for the provider's side: it records which kind and subject a new token stands for, and
// ResolveToken later reads that back. It runs outside Call, so it tests the database itself and
// uses Run directly instead of Exec. An empty Secret means that nothing was recorded.
engine::Secret EmbeddedBackend::IssueIdentityToken(IdentityProvider provider, const std::string& subject) {
    if (!db_.isOpen() || subject.empty()) return {};
    engine::Secret token(RandomHex(16, false));
    auto s = db_.Prepare("INSERT INTO provider_tokens(token_hash, kind, subject) VALUES(?1, ?2, ?3)");
    // Only the digest is stored. The returned Secret is the one copy of the token.
    s.Bind(1, Digest(token.reveal())).Bind(2, KindOf(provider)).Bind(3, subject);
    if (!s.Run()) {
        engine::Debug::LogError("Backend: could not record a provider token");
        return {};
    }
    return token;
}

// ---------------------------------------------------------------------------------------------
// Sign-in

EmbeddedBackend::Outcome<EmbeddedBackend::PlayerPick> EmbeddedBackend::FindOrCreate(const std::string& kind,
                                                                                    const std::string& key,
                                                                                    bool create) {
    // The flag in the pair becomes newlyCreated in the sign-in answer: false for an account that
    // was found, true for one made here.
    if (auto p = PlayerForIdentity(kind, key)) return PlayerPick{*p, false};
    if (!create) return Err(BackendErrorCode::kAccountNotFound, "User not found", kind);
    // The player row and its identity row are written in the same transaction, so a failure cannot
    // leave an account that no identity leads to.
    std::string id = CreatePlayer();
    auto s = db_.Prepare("INSERT INTO identities(kind, key, player_id) VALUES(?1, ?2, ?3)");
    s.Bind(1, kind).Bind(2, key).Bind(3, id);
    Exec(s);
    return PlayerPick{id, true};
}

// Shared last step of the sign-ins. It opens a session for the chosen player and gathers the
// extras asked for. The new ticket is only returned here; Call puts it into session_ on delivery.
EmbeddedBackend::Outcome<LoginResult> EmbeddedBackend::SignIn(const PlayerPick& pick,
                                                              const InfoRequestParams& info) {
    LoginResult r;
    r.playerId = pick.first;
    r.newlyCreated = pick.second;
    r.sessionTicket = engine::Secret(RandomHex(16, false));
    // Adds a row and leaves the player's earlier sessions alone, so tickets from previous sign-ins
    // continue to work.
    auto s = db_.Prepare("INSERT INTO sessions(ticket_hash, player_id, created) VALUES(?1, ?2, ?3)");
    s.Bind(1, Digest(r.sessionTicket.reveal())).Bind(2, r.playerId).Bind(3, NowTicks());
    Exec(s);
    auto e = db_.Prepare("SELECT entity_id FROM players WHERE id = ?1");
    e.Bind(1, r.playerId);
    if (e.Step()) r.entityToken.entity = EntityKey{e.Text(0), kEntityType};
    // Handed out like the hosted service's entity token; no call of this service asks for it.
    r.entityToken.token = engine::Secret(RandomHex(16, false));
    if (info.getPlayerProfile)
        r.infoResultPayload.playerProfile = ProfileOf(
            r.playerId, ProfileConstraints{info.showDisplayName, info.showLocations, info.showAvatarUrl});
    // Unlike GetTitleData, this path does not check the keys beforehand. ReadTitleData skips an
    // invalid one, so a bad key does not make the sign-in fail.
    if (info.getTitleData) r.infoResultPayload.titleData = ReadTitleData(info.titleDataKeys);
    // The empty key list asks for the player's whole user data.
    if (info.getUserData) r.infoResultPayload.userData = ReadUserData(r.playerId, {});
    if (info.getUserVirtualCurrency) r.infoResultPayload.userVirtualCurrency = ReadCurrencies(r.playerId);
    return r;
}

void EmbeddedBackend::LoginWithCustomId(const engine::Secret& customId, bool createAccount,
                                        const InfoRequestParams& info, OnResult<LoginResult> ok,
                                        OnError err) {
    Call<LoginResult>(
        "LoginWithCustomId", false,
        [&](const std::string&) -> Outcome<LoginResult> {
            if (customId.empty()) return Err(BackendErrorCode::kInvalidParams, "Custom id is empty");
            // LinkCustomId and UnlinkCustomId digest the id in the same way, which is how an id
            // linked there is found at sign-in.
            auto pick = FindOrCreate("custom", Digest(customId.reveal()), createAccount);
            // The two Outcome types hold different results, so an error has to be taken out and
            // wrapped again before it can be returned.
            if (auto* e = std::get_if<BackendError>(&pick)) return *e;
            return SignIn(std::get<PlayerPick>(pick), info);
        },
        std::move(ok), std::move(err), true);
}

void EmbeddedBackend::LoginWithEmailAddress(const std::string& email, const engine::Secret& password,
                                            const InfoRequestParams& info, OnResult<LoginResult> ok,
                                            OnError err) {
    Call<LoginResult>(
        "LoginWithEmailAddress", false,
        [&](const std::string&) -> Outcome<LoginResult> {
            // A malformed address or an empty password is refused as bad input before the database
            // is asked.
            if (!ValidEmail(email) || password.empty())
                return Err(BackendErrorCode::kInvalidParams, "Invalid e-mail address or password");
            auto s = db_.Prepare("SELECT id, password FROM players WHERE email = ?1");
            s.Bind(1, Lower(email));
            bool found = s.Step();
            std::string stored = found ? s.Text(1) : std::string();
            // An unknown address, an account without a password and a wrong password give the same
            // code and text, so the answer does not tell which addresses have accounts.
            if (!found || stored.empty() ||
                crypto_pwhash_str_verify(stored.c_str(), password.reveal().data(),
                                         password.reveal().size()) != 0)
                return Err(BackendErrorCode::kInvalidCredentials, "Invalid e-mail address or password");
            // The statement has not been stepped again, so column 0 still holds the id of the
            // matching row. Signing in by e-mail does not create accounts, hence the false.
            return SignIn(PlayerPick{s.Text(0), false}, info);
        },
        std::move(ok), std::move(err), true);
}

EmbeddedBackend::Outcome<LoginResult> EmbeddedBackend::TokenSignIn(IdentityProvider provider,
                                                                   const engine::Secret& token, bool create,
                                                                   const InfoRequestParams& info) {
    auto subject = ResolveToken(token);
    // A token counts only for the provider it was issued for. An Apple token given to
    // LoginWithSocialToken resolves to kind "apple", which is not "social", and is answered with
    // kInvalidToken.
    if (!subject || subject->first != KindOf(provider))
        return Err(BackendErrorCode::kInvalidToken, "The identity token is not valid", KindOf(provider));
    // The account belongs to the subject, not to the token, so a new token for the same subject
    // leads to the same player.
    auto pick = FindOrCreate(subject->first, subject->second, create);
    if (auto* e = std::get_if<BackendError>(&pick)) return *e;
    return SignIn(std::get<PlayerPick>(pick), info);
}

void EmbeddedBackend::LoginWithSocialToken(const engine::Secret& accessToken, bool createAccount,
                                           const InfoRequestParams& info, OnResult<LoginResult> ok,
                                           OnError err) {
    Call<LoginResult>(
        "LoginWithSocialToken", false,
        [&](const std::string&) {
            return TokenSignIn(IdentityProvider::Social, accessToken, createAccount, info);
        },
        std::move(ok), std::move(err), true);
}

void EmbeddedBackend::LoginWithGamesServiceCode(const engine::Secret& serverAuthCode, bool createAccount,
                                                const InfoRequestParams& info, OnResult<LoginResult> ok,
                                                OnError err) {
    Call<LoginResult>(
        "LoginWithGamesServiceCode", false,
        [&](const std::string&) {
            return TokenSignIn(IdentityProvider::GamesService, serverAuthCode, createAccount, info);
        },
        std::move(ok), std::move(err), true);
}

void EmbeddedBackend::LoginWithApple(const engine::Secret& identityToken, bool createAccount,
                                     const InfoRequestParams& info, OnResult<LoginResult> ok, OnError err) {
    Call<LoginResult>(
        "LoginWithApple", false,
        [&](const std::string&) {
            return TokenSignIn(IdentityProvider::Apple, identityToken, createAccount, info);
        },
        std::move(ok), std::move(err), true);
}

// ---------------------------------------------------------------------------------------------
// Identities

EmbeddedBackend::Outcome<Empty> EmbeddedBackend::Link(const std::string& player, const std::string& kind,
                                                      const std::string& key, bool force, int elsewhereCode,
                                                      bool onePerAccount) {
    // Works through the cases in order: already ours is a success without a write, owned by
    // another needs force, and a second identity of a one-per-account kind needs force as well.
    // Suppose A owns "42", B holds "7", and B links "42" with force: the row for "7" is deleted
    // and the row for "42" changes from A to B, so A loses that identity.
    auto owner = PlayerForIdentity(kind, key);
    if (owner && *owner == player) return Empty{};
    if (owner && !force) return Err(elsewhereCode, "Linked account already claimed", kind);
    if (onePerAccount) {
        if (auto held = IdentityOf(player, kind)) {
            if (!force) return Err(BackendErrorCode::kAccountAlreadyLinked, "Account already linked", kind);
            // The old identity has to go before the new one is written. The table's key is (kind,
            // key) and would not stop a player from holding two of one kind.
            auto d = db_.Prepare("DELETE FROM identities WHERE kind = ?1 AND key = ?2");
            d.Bind(1, kind).Bind(2, *held);
            Exec(d);
        }
    }
    // A free key is inserted. A key with another owner, which gets this far only with force, has
    // its player_id changed in place.
    auto s = db_.Prepare(
        "INSERT INTO identities(kind, key, player_id) VALUES(?1, ?2, ?3)"
        " ON CONFLICT(kind, key) DO UPDATE SET player_id = excluded.player_id");
    s.Bind(1, kind).Bind(2, key).Bind(3, player);
    Exec(s);
    return Empty{};
}

EmbeddedBackend::Outcome<Empty> EmbeddedBackend::TokenLink(const std::string& player,
                                                           IdentityProvider provider,
                                                           const engine::Secret& token, bool force) {
    auto subject = ResolveToken(token);
    if (!subject || subject->first != KindOf(provider))
        return Err(BackendErrorCode::kInvalidToken, "The identity token is not valid", KindOf(provider));
    // Apple has its own code, 1184, for an identity held by another account; the other providers
    // answer 1012. Callers that offer a forced link need to handle both.
    int elsewhere = provider == IdentityProvider::Apple ? BackendErrorCode::kAppleLinkedElsewhere
                                                        : BackendErrorCode::kLinkedAccountAlreadyClaimed;
    // The final true limits the account to one identity of this kind.
    return Link(player, subject->first, subject->second, force, elsewhere, true);
}

EmbeddedBackend::Outcome<Empty> EmbeddedBackend::Unlink(const std::string& player, const std::string& kind) {
    // Deleting nothing counts as success in SQL, so the check comes first in order to answer
    // kNotLinked when there is nothing to remove.
    if (!IdentityOf(player, kind))
        return Err(BackendErrorCode::kNotLinked, "No such identity on this account", kind);
    auto d = db_.Prepare("DELETE FROM identities WHERE player_id = ?1 AND kind = ?2");
    d.Bind(1, player).Bind(2, kind);
    Exec(d);
    return Empty{};
}

void EmbeddedBackend::LinkCustomId(const engine::Secret& customId, bool forceLink, OnResult<Empty> ok,
                                   OnError err) {
    // An account may hold several custom ids: one per device, and the remember-me ids.
    Call<Empty>(
        "LinkCustomId", true,
        [&](const std::string& player) -> Outcome<Empty> {
            if (customId.empty()) return Err(BackendErrorCode::kInvalidParams, "Custom id is empty");
            return Link(player, "custom", Digest(customId.reveal()), forceLink,
                        BackendErrorCode::kLinkedAccountAlreadyClaimed, false);
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::UnlinkCustomId(const engine::Secret& customId, OnResult<Empty> ok, OnError err) {
    Call<Empty>(
        "UnlinkCustomId", true,
        [&](const std::string& player) -> Outcome<Empty> {
            auto d =
                db_.Prepare("DELETE FROM identities WHERE kind = 'custom' AND key = ?1 AND player_id = ?2");
            // The player is part of the condition, so an id linked to another account matches no
            // row and answers kNotLinked.
            d.Bind(1, Digest(customId.reveal())).Bind(2, player);
            // After a failed delete, sqlite3_changes would still describe an earlier statement, so
            // it is not consulted. The Empty returned here does not reach the game: Call sees
            // storage_failed_ and answers with a service error.
            if (!Exec(d)) return Empty{};
            // Has to be read right after the delete, as the next INSERT, UPDATE or DELETE on this
            // connection replaces the count.
            if (sqlite3_changes(db_.handle()) == 0)
                return Err(BackendErrorCode::kNotLinked, "No such identity on this account", "custom");
            return Empty{};
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::AddUsernamePassword(const std::string& username, const std::string& email,
                                          const engine::Secret& password, OnResult<std::string> ok,
                                          OnError err) {
    Call<std::string>(
        "AddUsernamePassword", true,
        [&](const std::string& player) -> Outcome<std::string> {
            if (!ValidEmail(email)) return Err(BackendErrorCode::kInvalidParams, "Invalid e-mail address");
            if (!ValidUsername(username)) return Err(BackendErrorCode::kInvalidParams, "Invalid user name");
            if (Utf8Length(password.reveal()) < 6 || password.reveal().size() > 100)
                return Err(BackendErrorCode::kInvalidParams, "Password must be 6 to 100 characters");
            // An account gets an e-mail address once. With one already set the call is refused, so
            // this cannot be used to change an address or password.
            auto mine = db_.Prepare("SELECT email FROM players WHERE id = ?1");
            mine.Bind(1, player);
            if (mine.Step() && !mine.IsNull(0))
                return Err(BackendErrorCode::kAccountAlreadyLinked, "Account already linked", "email");
            // Asked first even though the column is UNIQUE: a violated constraint would surface
            // only as a general storage failure, and only after the costly hashing.
            auto taken = db_.Prepare("SELECT 1 FROM players WHERE email = ?1");
            taken.Bind(1, Lower(email));
            if (taken.Step()) return Err(BackendErrorCode::kEmailTaken, "E-mail address not available");
            if (!username.empty()) {
                auto t = db_.Prepare("SELECT 1 FROM players WHERE username = ?1");
                // User names are compared as typed, without the case folding that e-mail addresses
                // get.
                t.Bind(1, username);
                if (t.Step()) return Err(BackendErrorCode::kUsernameTaken, "User name not available");
            }
            // The cost applies only when a hash is made. The resulting string records its own
            // algorithm, salt and limits, so hashes made at either setting can be verified later.
            // Hashing runs inside the call, on the caller's thread and with the transaction open.
            bool cheap = settings_.passwordCost == EmbeddedBackendSettings::PasswordCost::Minimum;
            char hash[crypto_pwhash_STRBYTES];
            if (crypto_pwhash_str_alg(
                    hash, password.reveal().data(), password.reveal().size(),
                    cheap ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                    cheap ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                    crypto_pwhash_ALG_ARGON2ID13) != 0)
                return Err(BackendErrorCode::kServiceError, "Password hashing failed");
            auto u = db_.Prepare("UPDATE players SET email = ?1, username = ?2, password = ?3 WHERE id = ?4");
            u.Bind(1, Lower(email));
            // NULL instead of an empty string, because a UNIQUE column accepts many NULLs but only
            // one "". With "" stored, the second account without a user name would fail.
            if (username.empty())
                u.BindNull(2);
            else
                u.Bind(2, username);
            u.Bind(3, std::string(hash)).Bind(4, player);
            // The text has already been copied into a string for Bind, so the stack buffer can be
            // wiped before the statement runs.
            sodium_memzero(hash, sizeof hash);
            Exec(u);
            return username;
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::LinkSocialAccount(const engine::Secret& accessToken, bool forceLink, OnResult<Empty> ok,
                                        OnError err) {
    Call<Empty>(
        "LinkSocialAccount", true,
        [&](const std::string& player) {
            return TokenLink(player, IdentityProvider::Social, accessToken, forceLink);
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::LinkGamesServiceAccount(const engine::Secret& serverAuthCode, bool forceLink,
                                              OnResult<Empty> ok, OnError err) {
    Call<Empty>(
        "LinkGamesServiceAccount", true,
        [&](const std::string& player) {
            return TokenLink(player, IdentityProvider::GamesService, serverAuthCode, forceLink);
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::LinkGameCenterAccount(const GameCenterIdentity&, bool, OnResult<Empty> ok,
                                            OnError err) {
    // There is no Game Center on this machine to verify the signature against; an unchecked
    // identity would let anyone claim an account, so the link is refused.
    Call<Empty>(
        "LinkGameCenterAccount", true,
        [&](const std::string&) -> Outcome<Empty> {
            engine::Debug::Log("Backend: Game Center identities cannot be verified here; link refused");
            return Err(BackendErrorCode::kNotSupported,
                       "Game Center identities are not supported by this service");
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::LinkApple(const engine::Secret& identityToken, bool forceLink, OnResult<Empty> ok,
                                OnError err) {
    Call<Empty>(
        "LinkApple", true,
        [&](const std::string& player) {
            return TokenLink(player, IdentityProvider::Apple, identityToken, forceLink);
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::UnlinkApple(OnResult<Empty> ok, OnError err) {
    Call<Empty>(
        "UnlinkApple", true, [&](const std::string& player) { return Unlink(player, "apple"); },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::UnlinkGamesServiceAccount(OnResult<Empty> ok, OnError err) {
    Call<Empty>(
        "UnlinkGamesServiceAccount", true, [&](const std::string& player) { return Unlink(player, "games"); },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::UnlinkSocialAccount(OnResult<Empty> ok, OnError err) {
    Call<Empty>(
        "UnlinkSocialAccount", true, [&](const std::string& player) { return Unlink(player, "social"); },
        std::move(ok), std::move(err));
}

// ---------------------------------------------------------------------------------------------
// Profiles

PlayerProfile EmbeddedBackend::ProfileOf(const std::string& player, const ProfileConstraints& show) {
    PlayerProfile p;
    // Set even when no row is found, so an unknown player gives a profile with only the id.
    // Callers that need to tell the difference check PlayerExists first.
    p.playerId = player;
    auto s = db_.Prepare("SELECT display_name, avatar_url, country FROM players WHERE id = ?1");
    s.Bind(1, player);
    if (s.Step()) {
        // Fields that were not asked for stay empty, which the receiver cannot tell from a value
        // that was never set.
        if (show.showDisplayName) p.displayName = s.Text(0);
        if (show.showAvatarUrl) p.avatarUrl = s.Text(1);
        // Adds one entry even when the country is unknown. Receivers have to check countryCode,
        // not only whether the list has entries.
        if (show.showLocations) p.locations.push_back(PlayerLocation{s.Text(2)});
    }
    return p;
}

void EmbeddedBackend::GetPlayerProfile(const std::string& playerId, const ProfileConstraints& show,
                                       OnResult<PlayerProfile> ok, OnError err) {
    Call<PlayerProfile>(
        "GetPlayerProfile", true,
        [&](const std::string& player) -> Outcome<PlayerProfile> {
            // An empty id stands for the signed-in player. The format is checked before the
            // lookup, so a malformed id answers kInvalidParams and a well-formed unknown one
            // kAccountNotFound.
            std::string who = playerId.empty() ? player : playerId;
            if (!ValidPlayerId(who)) return Err(BackendErrorCode::kInvalidParams, "Invalid player id");
            if (!PlayerExists(who)) return Err(BackendErrorCode::kAccountNotFound, "User not found");
            return ProfileOf(who, show);
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::GetEntityProfile(const EntityKey& entity, OnResult<EntityProfile> ok, OnError err) {
    Call<EntityProfile>(
        "GetEntityProfile", true,
        [&](const std::string& player) -> Outcome<EntityProfile> {
            // The type may be left empty; a given one must be the single type used here.
            if (!entity.type.empty() && entity.type != kEntityType)
                return Err(BackendErrorCode::kInvalidParams, "Unknown entity type");
            // Both queries return the same columns and differ only in what ?1 means: the player id
            // when no entity was named, otherwise the entity id. The two ids are separate random
            // values, so one cannot be used in place of the other.
            auto s = entity.id.empty()
                         ? db_.Prepare("SELECT entity_id, display_name, language FROM players WHERE id = ?1")
                         : db_.Prepare(
                               "SELECT entity_id, display_name, language FROM players WHERE entity_id = ?1");
            s.Bind(1, entity.id.empty() ? player : entity.id);
            if (!s.Step()) return Err(BackendErrorCode::kAccountNotFound, "Entity not found");
            return EntityProfile{EntityKey{s.Text(0), kEntityType}, s.Text(1), s.Text(2)};
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::SetProfileLanguage(const EntityKey& entity, const std::string& language,
                                         OnResult<Empty> ok, OnError err) {
    Call<Empty>(
        "SetProfileLanguage", true,
        [&](const std::string& player) -> Outcome<Empty> {
            if (!ValidLanguage(language)) return Err(BackendErrorCode::kInvalidParams, "Invalid language");
            // The caller has to name its own entity id. Unlike in GetEntityProfile, an empty id is
            // not shorthand for the signed-in player: it does not equal the stored id and is
            // refused.
            auto s = db_.Prepare("SELECT entity_id FROM players WHERE id = ?1");
            s.Bind(1, player);
            if (!s.Step() || (entity.id != s.Text(0)) || (!entity.type.empty() && entity.type != kEntityType))
                return Err(BackendErrorCode::kInvalidParams,
                           "Only the signed-in player's own entity can be changed");
            auto u = db_.Prepare("UPDATE players SET language = ?1 WHERE id = ?2");
            u.Bind(1, language).Bind(2, player);
            Exec(u);
            return Empty{};
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::UpdateAvatarUrl(const std::string& url, OnResult<Empty> ok, OnError err) {
    Call<Empty>(
        "UpdateAvatarUrl", true,
        [&](const std::string& player) -> Outcome<Empty> {
            // The limit is in bytes. An empty address is accepted and stored, and has the effect
            // of clearing the avatar, since empty reads as not set.
            if (url.size() > 2048) return Err(BackendErrorCode::kInvalidParams, "Avatar address too long");
            auto u = db_.Prepare("UPDATE players SET avatar_url = ?1 WHERE id = ?2");
            u.Bind(1, url).Bind(2, player);
            Exec(u);
            return Empty{};
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::UpdateUserTitleDisplayName(const std::string& name, OnResult<std::string> ok,
                                                 OnError err) {
    Call<std::string>(
        "UpdateUserTitleDisplayName", true,
        [&](const std::string& player) -> Outcome<std::string> {
            // The limits count code points, not bytes, so 25 two-byte letters (50 bytes) still
            // fit. Names are not checked for uniqueness; two players may share one.
            size_t n = Utf8Length(name);
            if (n < 1 || n > 25)
                return Err(BackendErrorCode::kInvalidParams, "Display name must be 1 to 25 characters");
            auto u = db_.Prepare("UPDATE players SET display_name = ?1 WHERE id = ?2");
            u.Bind(1, name).Bind(2, player);
            Exec(u);
            return name;
        },
        std::move(ok), std::move(err));
}

// ---------------------------------------------------------------------------------------------
// Data

std::map<std::string, std::string> EmbeddedBackend::ReadTitleData(const std::vector<std::string>& keys) {
    // Each key is read from "<key>.json" in the title data directory on each call, so an edited
    // file shows up without a restart. Invalid keys and files that cannot be opened are left out
    // of the answer.
    std::map<std::string, std::string> out;
    for (const auto& key : keys) {
        if (!ValidTitleKey(key)) continue;
        std::filesystem::path file = settings_.titleDataDir / (key + ".json");
        // Binary mode hands the text over byte for byte, without line-end conversion on Windows.
        // The content is not parsed here.
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        out[key] = text.str();
    }
    return out;
}

void EmbeddedBackend::GetTitleData(const std::vector<std::string>& keys,
                                   OnResult<std::map<std::string, std::string>> ok, OnError err) {
    Call<std::map<std::string, std::string>>(
        "GetTitleData", true,
        [&](const std::string&) -> Outcome<std::map<std::string, std::string>> {
            // One invalid key refuses the whole request, while a valid key without a file is
            // merely absent from the answer.
            for (const auto& k : keys)
                if (!ValidTitleKey(k)) return Err(BackendErrorCode::kInvalidParams, "Invalid title data key");
            return ReadTitleData(keys);
        },
        std::move(ok), std::move(err));
}

std::map<std::string, UserDataRecord> EmbeddedBackend::ReadUserData(const std::string& player,
                                                                    const std::vector<std::string>& keys) {
    std::map<std::string, UserDataRecord> out;
    auto s = db_.Prepare("SELECT key, value, updated FROM user_data WHERE player_id = ?1");
    s.Bind(1, player);
    // The query returns all of the player's rows and the key filter is applied here. An empty list
    // means no filter, not an empty answer.
    while (s.Step()) {
        std::string key = s.Text(0);
        if (keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end())
            out[key] = UserDataRecord{s.Text(1), s.Int(2)};
    }
    return out;
}

void EmbeddedBackend::GetUserData(const std::string& playerId, const std::vector<std::string>& keys,
                                  OnResult<std::map<std::string, UserDataRecord>> ok, OnError err) {
    Call<std::map<std::string, UserDataRecord>>(
        "GetUserData", true,
        [&](const std::string& player) -> Outcome<std::map<std::string, UserDataRecord>> {
            // The player's own id given explicitly is treated like an empty one and returns the
            // full records.
            if (playerId.empty() || playerId == player) return ReadUserData(player, keys);
            if (!ValidPlayerId(playerId)) return Err(BackendErrorCode::kInvalidParams, "Invalid player id");
            if (!PlayerExists(playerId)) return Err(BackendErrorCode::kAccountNotFound, "User not found");
            // Only entries marked public are shown to others, and none are.
            return std::map<std::string, UserDataRecord>{};
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::UpdateUserData(const std::map<std::string, std::string>& data, OnResult<Empty> ok,
                                     OnError err) {
    Call<Empty>(
        "UpdateUserData", true,
        [&](const std::string& player) -> Outcome<Empty> {
            for (const auto& [k, v] : data)
                if (k.empty() || k.size() > 128)
                    return Err(BackendErrorCode::kInvalidParams, "Invalid user data key");
            // Taken once, so that all entries written by one call carry the same lastUpdatedTicks.
            int64_t now = NowTicks();
            // An empty map passes through without a write and is answered as a success.
            for (const auto& [k, v] : data) {
                auto s = db_.Prepare(
                    "INSERT INTO user_data(player_id, key, value, updated) VALUES(?1, ?2, ?3, ?4)"
                    " ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value, updated = "
                    "excluded.updated");
                s.Bind(1, player).Bind(2, k).Bind(3, v).Bind(4, now);
                Exec(s);
            }
            return Empty{};
        },
        std::move(ok), std::move(err));
}

std::map<std::string, int> EmbeddedBackend::ReadCurrencies(const std::string& player) {
    // Starts both currencies at 0, so a player without rows still gets a balance for each. The
    // codes must match those that ModifyCurrency accepts.
    std::map<std::string, int> out{{"CN", 0}, {"GM", 0}};
    auto s = db_.Prepare("SELECT code, balance FROM currencies WHERE player_id = ?1");
    s.Bind(1, player);
    while (s.Step()) out[s.Text(0)] = static_cast<int>(s.Int(1));
    return out;
}

void EmbeddedBackend::GetUserInventory(OnResult<std::map<std::string, int>> ok, OnError err) {
    Call<std::map<std::string, int>>(
        "GetUserInventory", true, [&](const std::string& player) { return ReadCurrencies(player); },
        std::move(ok), std::move(err));
}

EmbeddedBackend::Outcome<ModifyCurrencyResult> EmbeddedBackend::ModifyCurrency(const std::string& player,
                                                                               const std::string& code,
                                                                               int amount, int sign) {
    // Any other code is refused, so currencies gets no rows for codes the game does not use. The
    // direction comes from sign alone, which is why a negative amount is refused.
    if (code != "CN" && code != "GM")
        return Err(BackendErrorCode::kInvalidParams, "Unknown virtual currency");
    if (amount < 0) return Err(BackendErrorCode::kInvalidParams, "Amount must not be negative");
    int64_t balance = ReadCurrencies(player)[code];
    // Computed in 64 bits so that the range test sees the true value: 2147483647 plus 1 gives
    // 2147483648, which is refused instead of wrapping around. A balance of 30 with amount 50 and
    // sign -1 gives -20, which is allowed, and a balanceChange of -50. Nothing is clamped; out of
    // range leaves the balance as it was.
    int64_t next = balance + static_cast<int64_t>(sign) * amount;
    if (next > INT32_MAX || next < INT32_MIN)
        return Err(BackendErrorCode::kInvalidParams, "Balance out of range");
    auto s = db_.Prepare(
        "INSERT INTO currencies(player_id, code, balance) VALUES(?1, ?2, ?3)"
        " ON CONFLICT(player_id, code) DO UPDATE SET balance = excluded.balance");
    s.Bind(1, player).Bind(2, code).Bind(3, next);
    Exec(s);
    return ModifyCurrencyResult{code, static_cast<int>(next), sign * amount};
}

void EmbeddedBackend::AddUserVirtualCurrency(const std::string& code, int amount,
                                             OnResult<ModifyCurrencyResult> ok, OnError err) {
    Call<ModifyCurrencyResult>(
        "AddUserVirtualCurrency", true,
        [&](const std::string& player) { return ModifyCurrency(player, code, amount, 1); }, std::move(ok),
        std::move(err));
}

void EmbeddedBackend::SubtractUserVirtualCurrency(const std::string& code, int amount,
                                                  OnResult<ModifyCurrencyResult> ok, OnError err) {
    Call<ModifyCurrencyResult>(
        "SubtractUserVirtualCurrency", true,
        [&](const std::string& player) { return ModifyCurrency(player, code, amount, -1); }, std::move(ok),
        std::move(err));
}

// ---------------------------------------------------------------------------------------------
// Statistics

// 0001-01-01 was a Monday, so whole weeks of ticks start on Mondays 00:00 UTC.
int EmbeddedBackend::StatisticEpochDays() {
    // The epoch is the Monday of the week in which it was first needed. It is stored once and then
    // reused, because version numbers are counted from it: losing or changing the row would
    // renumber existing statistics.
    auto s = db_.Prepare("SELECT value FROM meta WHERE key = 'statistic_epoch_days'");
    if (s.Step()) return std::stoi(s.Text(0));
    int64_t days = std::max<int64_t>(0, NowTicks()) / kTicksPerDay;
    // Rounds down to a multiple of 7. Day 738000 leaves a remainder of 4, so the epoch becomes
    // 737996.
    int epoch = static_cast<int>(days - days % 7);
    auto i = db_.Prepare("INSERT INTO meta(key, value) VALUES('statistic_epoch_days', ?1)");
    i.Bind(1, std::to_string(epoch));
    // Inside a Call this insert belongs to the transaction, so a refused request takes it back and
    // the next one works it out again.
    Exec(i);
    return epoch;
}

// Versions count weeks from 1. With epoch 737996, day 738005 falls in the week starting 738003;
// that is (738003 - 737996) / 7 = 1 week on, so version 2. A clock set back before the epoch gives
// version 1, not zero or less.
int EmbeddedBackend::CurrentStatisticVersion() {
    if (!db_.isOpen()) return 1;
    int64_t days = std::max<int64_t>(0, NowTicks()) / kTicksPerDay;
    int64_t monday = days - days % 7;
    int64_t weeks = (monday - StatisticEpochDays()) / 7;
    return static_cast<int>(std::max<int64_t>(0, weeks)) + 1;
}

int64_t EmbeddedBackend::NextStatisticReset() {
    if (!db_.isOpen()) return 0;
    // The end of the current week: with epoch 737996 and version 2 it is day 737996 + 14 = 738010,
    // the Monday on which version 3 begins. The day count is widened before the multiplication
    // because ticks do not fit in an int.
    return (static_cast<int64_t>(StatisticEpochDays()) + 7LL * CurrentStatisticVersion()) * kTicksPerDay;
}

EmbeddedBackend::Outcome<int> EmbeddedBackend::CheckStatistic(const std::string& statistic,
                                                              std::optional<int> version) {
    // Only names listed in the settings exist. A name missing there is refused even if the table
    // holds rows for it.
    if (std::find(settings_.statistics.begin(), settings_.statistics.end(), statistic) ==
        settings_.statistics.end())
        return Err(BackendErrorCode::kUnknownStatistic, "Unknown statistic", statistic);
    int current = CurrentStatisticVersion();
    // No version means the current week. An explicit one may go back as far as 1 but not into the
    // future, and a valid week without entries gives an empty board, not an error.
    int v = version.value_or(current);
    if (v < 1 || v > current)
        return Err(BackendErrorCode::kStatisticVersionInvalid, "Statistic version not valid");
    return v;
}

void EmbeddedBackend::UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, OnResult<Empty> ok,
                                             OnError err) {
    Call<Empty>(
        "UpdatePlayerStatistics", true,
        [&](const std::string& player) -> Outcome<Empty> {
            int64_t now = NowTicks();
            for (const auto& u : updates) {
                // nullopt directs writes to the current week, so past weeks cannot be changed
                // through this call. A bad name anywhere in the list undoes the updates before it,
                // since Call rolls back.
                auto v = CheckStatistic(u.name, std::nullopt);
                if (auto* e = std::get_if<BackendError>(&v)) return *e;
                // The new value replaces the stored one even when it is lower; nothing is added up
                // and no best is kept. The time is renewed as well, and that affects the order
                // among equal values.
                auto s = db_.Prepare(
                    "INSERT INTO statistics(player_id, name, version, value, updated) VALUES(?1, ?2, ?3, ?4, "
                    "?5)"
                    " ON CONFLICT(player_id, name, version) DO UPDATE SET value = excluded.value,"
                    " updated = excluded.updated");
                s.Bind(1, player).Bind(2, u.name).Bind(3, static_cast<int64_t>(std::get<int>(v)));
                s.Bind(4, static_cast<int64_t>(u.value)).Bind(5, now);
                Exec(s);
            }
            return Empty{};
        },
        std::move(ok), std::move(err));
}

EmbeddedBackend::Outcome<LeaderboardResult> EmbeddedBackend::Board(const std::string& player,
                                                                   const std::string& statistic, int start,
                                                                   int max, std::optional<int> version,
                                                                   const ProfileConstraints& show,
                                                                   bool friendsOnly, bool aroundPlayer) {
    // The around-player calls have no start position and pass 0, so for them only max can fail
    // this test.
    if (start < 0 || max < 1 || max > 100)
        return Err(BackendErrorCode::kInvalidParams, "Invalid leaderboard range");
    auto v = CheckStatistic(statistic, version);
    if (auto* e = std::get_if<BackendError>(&v)) return *e;
    LeaderboardResult r;
    r.version = std::get<int>(v);
    r.nextResetTicks = NextStatisticReset();
    // ?3 = 0 switches the friend filter off. With 1, the board holds the player and those on the
    // player's own friend list; whether they added the player back does not matter. Among equal
    // values the one stored earlier ranks higher, and the id settles what remains, so pages keep
    // the same order between calls.
    auto s = db_.Prepare(
        "SELECT s.player_id, s.value, COALESCE(p.display_name, '') FROM statistics s"
        " JOIN players p ON p.id = s.player_id WHERE s.name = ?1 AND s.version = ?2"
        " AND (?3 = 0 OR s.player_id = ?4 OR s.player_id IN (SELECT friend_id FROM friends WHERE player_id = "
        "?4))"
        " ORDER BY s.value DESC, s.updated ASC, s.player_id ASC");
    s.Bind(1, statistic)
        .Bind(2, static_cast<int64_t>(r.version))
        .Bind(3, int64_t{friendsOnly ? 1 : 0})
        .Bind(4, player);
    std::vector<LeaderboardEntry> all;
    while (s.Step()) {
        LeaderboardEntry e;
        e.playerId = s.Text(0);
        e.statValue = static_cast<int>(s.Int(1));
        e.displayName = s.Text(2);
        // The position is the row number from 0 in this selection. Equal values get different
        // positions, and on a friend board it is the rank among friends, not the global one. This
        // is why all rows are read before the requested part is cut out.
        e.position = static_cast<int>(all.size());
        all.push_back(std::move(e));
    }
    int from = start;
    if (aroundPlayer) {
        auto it = std::find_if(all.begin(), all.end(),
                               [&](const LeaderboardEntry& e) { return e.playerId == player; });
        if (it == all.end()) return r;  // no entry for this player in that version
        int idx = static_cast<int>(it - all.begin());
        // Centres the window on the player and then moves it to stay inside the list. With 10
        // entries and max 5, index 8 wants to start at 6 but is held to 10 - 5 = 5, giving 5 to 9;
        // index 1 wants -1 and starts at 0. With fewer entries than max the upper limit is
        // negative and the start is 0 again.
        from = std::max(0, std::min(idx - (max - 1) / 2, static_cast<int>(all.size()) - max));
    }
    // A start beyond the last entry gives an empty list, not an error. The size test comes first,
    // so from + max is not computed for such a start and cannot overflow.
    for (int i = from; i < static_cast<int>(all.size()) && i < from + max; ++i) {
        LeaderboardEntry e = all[static_cast<size_t>(i)];
        // The display name is already in the entry, so the extra lookup per row is made only when
        // the avatar or the location is wanted.
        if (show.showAvatarUrl || show.showLocations) e.profile = ProfileOf(e.playerId, show);
        r.entries.push_back(std::move(e));
    }
    return r;
}

void EmbeddedBackend::GetLeaderboard(const std::string& statistic, int startPosition, int maxResults,
                                     std::optional<int> version, const ProfileConstraints& show,
                                     OnResult<LeaderboardResult> ok, OnError err) {
    Call<LeaderboardResult>(
        "GetLeaderboard", true,
        [&](const std::string& p) {
            return Board(p, statistic, startPosition, maxResults, version, show, false, false);
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::GetLeaderboardAroundPlayer(const std::string& statistic, int maxResults,
                                                 std::optional<int> version, const ProfileConstraints& show,
                                                 OnResult<LeaderboardResult> ok, OnError err) {
    Call<LeaderboardResult>(
        "GetLeaderboardAroundPlayer", true,
        [&](const std::string& p) { return Board(p, statistic, 0, maxResults, version, show, false, true); },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::GetFriendLeaderboard(const std::string& statistic, int startPosition, int maxResults,
                                           std::optional<int> version, const ProfileConstraints& show,
                                           OnResult<LeaderboardResult> ok, OnError err) {
    Call<LeaderboardResult>(
        "GetFriendLeaderboard", true,
        [&](const std::string& p) {
            return Board(p, statistic, startPosition, maxResults, version, show, true, false);
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::GetFriendLeaderboardAroundPlayer(const std::string& statistic, int maxResults,
                                                       std::optional<int> version,
                                                       const ProfileConstraints& show,
                                                       OnResult<LeaderboardResult> ok, OnError err) {
    Call<LeaderboardResult>(
        "GetFriendLeaderboardAroundPlayer", true,
        [&](const std::string& p) { return Board(p, statistic, 0, maxResults, version, show, true, true); },
        std::move(ok), std::move(err));
}

// ---------------------------------------------------------------------------------------------
// Social and push

void EmbeddedBackend::GetPlayerIdsFromSocialIds(const std::vector<std::string>& socialIds,
                                                OnResult<std::map<std::string, std::string>> ok,
                                                OnError err) {
    Call<std::map<std::string, std::string>>(
        "GetPlayerIdsFromSocialIds", true,
        [&](const std::string&) -> Outcome<std::map<std::string, std::string>> {
            std::map<std::string, std::string> out;
            // Works because social identities are stored under the plain subject, not a digest.
            // Ids asked for twice appear once, as the answer is a map.
            for (const auto& id : socialIds)
                if (auto p = PlayerForIdentity("social", id)) out[id] = *p;
            return out;
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::AddFriend(const std::string& friendPlayerId, OnResult<Empty> ok, OnError err) {
    Call<Empty>(
        "AddFriend", true,
        [&](const std::string& player) -> Outcome<Empty> {
            // The id format and adding oneself are checked before the database is asked whether
            // the player exists.
            if (!ValidPlayerId(friendPlayerId) || friendPlayerId == player)
                return Err(BackendErrorCode::kInvalidParams, "Invalid friend id");
            if (!PlayerExists(friendPlayerId))
                return Err(BackendErrorCode::kAccountNotFound, "User not found");
            // Adds one direction only: the other player's friend list is unchanged. Adding the
            // same friend again hits the primary key, is ignored and counts as a success.
            auto s = db_.Prepare("INSERT OR IGNORE INTO friends(player_id, friend_id) VALUES(?1, ?2)");
            s.Bind(1, player).Bind(2, friendPlayerId);
            Exec(s);
            return Empty{};
        },
        std::move(ok), std::move(err));
}

void EmbeddedBackend::AndroidDevicePushNotificationRegistration(const engine::Secret& deviceToken,
                                                                const std::string& confirmationMessage,
                                                                bool sendConfirmation, OnResult<Empty> ok,
                                                                OnError err) {
    Call<Empty>(
        "AndroidDevicePushNotificationRegistration", true,
        [&](const std::string& player) -> Outcome<Empty> {
            if (deviceToken.empty()) return Err(BackendErrorCode::kInvalidParams, "Device token is empty");
            // player_id is the table's key, so a player has one registration and a second device
            // replaces the first. The token is kept only as a digest, which can show that it
            // changed but cannot be used to send to the device.
            auto s = db_.Prepare(
                "INSERT INTO push(player_id, token_hash, message, confirm) VALUES(?1, ?2, ?3, ?4)"
                " ON CONFLICT(player_id) DO UPDATE SET token_hash = excluded.token_hash,"
                " message = excluded.message, confirm = excluded.confirm");
            s.Bind(1, player).Bind(2, Digest(deviceToken.reveal())).Bind(3, confirmationMessage);
            s.Bind(4, int64_t{sendConfirmation ? 1 : 0});
            Exec(s);
            if (sendConfirmation)
                engine::Debug::Log("Backend: push confirmations are not sent on this machine");
            return Empty{};
        },
        std::move(ok), std::move(err));
}

}  // namespace platform
