#pragma once
// The backend service that runs inside the game on this machine: its own SQLite database in the
// data folder, libsodium for password hashes, tickets and token digests. Each call runs in one
// transaction when it is made; its answer is delivered through the engine's dispatcher
// (World::PostAfterRealtime) after the configured latency, never in the calling frame, always in
// call order. Calls and outcomes go to a JSON-lines journal without bodies or secrets.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Clock.h"
#include "platform/Journal.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/SqliteDatabase.h"
#include "platform/identity/IdentityTokenIssuer.h"

namespace engine {
// Declared but not included, because this header needs nothing more than a pointer to it.
class World;
}

namespace platform {

// Every field has a default, so a backend can be built from an empty set of braces. The clock is a
// plain pointer and must stay valid for as long as the backend may ask for the time.
struct EmbeddedBackendSettings {
    // Empty: AppPaths::dataDir()/"backend.db".
    std::filesystem::path databasePath;
    // Empty: AppPaths::stateDir()/"backend-journal.jsonl".
    std::filesystem::path journalPath;
    // One read-only file per title key: <folder>/<key>.json.
    std::filesystem::path titleDataDir = "data/titledata";
    // Real-time seconds between a call and its answer (at least one frame).
    double latencySeconds = 0.1;
    // Operation name (as journalled, e.g. "LinkApple") -> error code answered instead.
    std::map<std::string, int> forcedErrors;
    // Tests use Minimum: the hash stays argon2id, only cheaper.
    enum class PasswordCost { Interactive, Minimum } passwordCost = PasswordCost::Interactive;
    // Country code recorded for new players.
    std::string countryCode = "US";
    // Not owned. Null: the current world's clock.
    const engine::Clock* clock = nullptr;
    // Statistics the service keeps, each with weekly versions (Monday 00:00 UTC).
    std::vector<std::string> statistics = {"PlayerXp"};
};

class EmbeddedBackend final : public BackendClient, public IdentityTokenIssuer {
  public:
    // The settings arrive by value, so later edits to the caller's own struct have no effect here;
    // settings() is the way to reach the live copy.
    explicit EmbeddedBackend(EmbeddedBackendSettings settings = {});
    ~EmbeddedBackend() override;

    // Hands out the live settings for change at run time. databasePath() reads db_path_ instead,
    // so writing settings().databasePath does not alter the path it reports.
    EmbeddedBackendSettings& settings() { return settings_; }
    // Tells whether a connection is held, not whether the last statement on it succeeded.
    bool databaseOpen() const { return db_.isOpen(); }
    const std::filesystem::path& databasePath() const { return db_path_; }

    // IdentityTokenIssuer
    engine::Secret IssueIdentityToken(IdentityProvider provider, const std::string& subject) override;

    // Current weekly version of a statistic (from 1) and the UTC ticks of its next reset.
    int CurrentStatisticVersion();
    int64_t NextStatisticReset();

    // BackendClient
    const engine::Secret& sessionTicket() const override { return *session_; }
    // Replaces the value behind the shared pointer and not the pointer itself, so whoever holds a
    // copy of session_ sees the new ticket too. session_ must not be null here.
    void SetSessionTicket(engine::Secret ticket) override { *session_ = std::move(ticket); }

    void LoginWithCustomId(const engine::Secret& customId, bool createAccount, const InfoRequestParams& info,
                           OnResult<LoginResult> ok, OnError err) override;
    // Has no createAccount flag, unlike the other logins: an email and password are attached to a
    // player through AddUsernamePassword.
    void LoginWithEmailAddress(const std::string& email, const engine::Secret& password,
                               const InfoRequestParams& info, OnResult<LoginResult> ok, OnError err) override;
    // This login and the next two have the same shape, a token, a create flag and the info
    // request. TokenSignIn takes just these plus the provider, so the provider is what tells them
    // apart.
    void LoginWithSocialToken(const engine::Secret& accessToken, bool createAccount,
                              const InfoRequestParams& info, OnResult<LoginResult> ok, OnError err) override;
    void LoginWithGamesServiceCode(const engine::Secret& serverAuthCode, bool createAccount,
                                   const InfoRequestParams& info, OnResult<LoginResult> ok,
                                   OnError err) override;
    void LoginWithApple(const engine::Secret& identityToken, bool createAccount,
                        const InfoRequestParams& info, OnResult<LoginResult> ok, OnError err) override;

    void LinkCustomId(const engine::Secret& customId, bool forceLink, OnResult<Empty> ok,
                      OnError err) override;
    // Takes the id to remove, while the three provider unlinks further down carry no key and can
    // name no more than a kind of identity.
    void UnlinkCustomId(const engine::Secret& customId, OnResult<Empty> ok, OnError err) override;
    void AddUsernamePassword(const std::string& username, const std::string& email,
                             const engine::Secret& password, OnResult<std::string> ok, OnError err) override;
    void LinkSocialAccount(const engine::Secret& accessToken, bool forceLink, OnResult<Empty> ok,
                           OnError err) override;
    void LinkGamesServiceAccount(const engine::Secret& serverAuthCode, bool forceLink, OnResult<Empty> ok,
                                 OnError err) override;
    // Takes a structured identity and not a single secret, so it does not fit the arguments of
    // TokenLink as the other provider links do.
    void LinkGameCenterAccount(const GameCenterIdentity& identity, bool forceLink, OnResult<Empty> ok,
                               OnError err) override;
    void LinkApple(const engine::Secret& identityToken, bool forceLink, OnResult<Empty> ok,
                   OnError err) override;
    void UnlinkApple(OnResult<Empty> ok, OnError err) override;
    void UnlinkGamesServiceAccount(OnResult<Empty> ok, OnError err) override;
    void UnlinkSocialAccount(OnResult<Empty> ok, OnError err) override;

    void GetPlayerProfile(const std::string& playerId, const ProfileConstraints& show,
                          OnResult<PlayerProfile> ok, OnError err) override;
    void GetEntityProfile(const EntityKey& entity, OnResult<EntityProfile> ok, OnError err) override;
    void SetProfileLanguage(const EntityKey& entity, const std::string& language, OnResult<Empty> ok,
                            OnError err) override;
    void UpdateAvatarUrl(const std::string& url, OnResult<Empty> ok, OnError err) override;
    void UpdateUserTitleDisplayName(const std::string& name, OnResult<std::string> ok, OnError err) override;

    void GetTitleData(const std::vector<std::string>& keys, OnResult<std::map<std::string, std::string>> ok,
                      OnError err) override;
    void GetUserData(const std::string& playerId, const std::vector<std::string>& keys,
                     OnResult<std::map<std::string, UserDataRecord>> ok, OnError err) override;
    // Takes no player id, unlike GetUserData, so a caller can read another player's records by id
    // but cannot address a write to them.
    void UpdateUserData(const std::map<std::string, std::string>& data, OnResult<Empty> ok,
                        OnError err) override;
    void GetUserInventory(OnResult<std::map<std::string, int>> ok, OnError err) override;
    // ModifyCurrency takes amount and sign apart, so adding 50 and subtracting 50 can share one
    // path as (50, 1) and (50, -1).
    void AddUserVirtualCurrency(const std::string& code, int amount, OnResult<ModifyCurrencyResult> ok,
                                OnError err) override;
    void SubtractUserVirtualCurrency(const std::string& code, int amount, OnResult<ModifyCurrencyResult> ok,
                                     OnError err) override;

    void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, OnResult<Empty> ok,
                                OnError err) override;
    // The four leaderboard calls are the four combinations of Board's last two flags, friendsOnly
    // and aroundPlayer: this one is (false, false), the next (false, true), then (true, false) and
    // (true, true). The two around-player forms have no start position, since the player's own
    // place decides it.
    void GetLeaderboard(const std::string& statistic, int startPosition, int maxResults,
                        std::optional<int> version, const ProfileConstraints& show,
                        OnResult<LeaderboardResult> ok, OnError err) override;
    void GetLeaderboardAroundPlayer(const std::string& statistic, int maxResults, std::optional<int> version,
                                    const ProfileConstraints& show, OnResult<LeaderboardResult> ok,
                                    OnError err) override;
    void GetFriendLeaderboard(const std::string& statistic, int startPosition, int maxResults,
                              std::optional<int> version, const ProfileConstraints& show,
                              OnResult<LeaderboardResult> ok, OnError err) override;
    void GetFriendLeaderboardAroundPlayer(const std::string& statistic, int maxResults,
                                          std::optional<int> version, const ProfileConstraints& show,
                                          OnResult<LeaderboardResult> ok, OnError err) override;

    void GetPlayerIdsFromSocialIds(const std::vector<std::string>& socialIds,
                                   OnResult<std::map<std::string, std::string>> ok, OnError err) override;
    void AddFriend(const std::string& friendPlayerId, OnResult<Empty> ok, OnError err) override;

    void AndroidDevicePushNotificationRegistration(const engine::Secret& deviceToken,
                                                   const std::string& confirmationMessage,
                                                   bool sendConfirmation, OnResult<Empty> ok,
                                                   OnError err) override;

  private:
    // Holds either the value or the error, so a helper cannot return both or neither. Operations
    // with nothing to report use Outcome<Empty>. T must not be BackendError itself, because the
    // variant could then not tell the two apart by type.
    template <class T>
    using Outcome = std::variant<T, BackendError>;
    using PlayerPick = std::pair<std::string, bool>;  // player id, newly created

    void OpenDatabase();
    bool CreateSchema();
    int64_t NowTicks() const;

    // Because work is taken by reference, often to a temporary, it must run before Call returns
    // and must not be stored in a posted closure. The callbacks come by value, as they have to
    // outlive the call until their answer is delivered. Here op is the name that forcedErrors is
    // keyed by, so renaming one breaks settings that refer to it.
    template <class T>
    void Call(const char* op, bool needsSession, const std::function<Outcome<T>(const std::string&)>& work,
              OnResult<T> ok, OnError err, bool setsSession = false);
    // Keeping answers in call order needs a remembered due time when the latency changes: a call
    // at 10.00 with 0.1 seconds is due at 10.10, but one at 10.02 with no latency would be due at
    // 10.02 and overtake it. last_due_ is the state for that.
    void Deliver(std::function<void()> fn);

    // Helpers used inside a call's transaction.
    std::optional<std::string> PlayerForTicket(const engine::Secret& ticket);
    std::optional<std::string> PlayerForIdentity(const std::string& kind, const std::string& key);
    // The reverse of PlayerForIdentity: from a player and a kind to the key, with an empty
    // optional when there is none.
    std::optional<std::string> IdentityOf(const std::string& player, const std::string& kind);
    // The two strings come together or not at all, so a caller tests the optional once before
    // using either.
    std::optional<std::pair<std::string, std::string>> ResolveToken(const engine::Secret& token);
    bool PlayerExists(const std::string& player);
    std::string CreatePlayer();
    // The bool in the pick separates a player made just now from one found. SignIn takes the whole
    // pick and not the bare id, so that this difference can reach the login result.
    Outcome<PlayerPick> FindOrCreate(const std::string& kind, const std::string& key, bool create);
    Outcome<LoginResult> SignIn(const PlayerPick& pick, const InfoRequestParams& info);
    Outcome<LoginResult> TokenSignIn(IdentityProvider provider, const engine::Secret& token, bool create,
                                     const InfoRequestParams& info);
    // The code for an identity that is already linked elsewhere is a parameter, because it differs
    // with the kind of identity.
    Outcome<Empty> Link(const std::string& player, const std::string& kind, const std::string& key,
                        bool force, int elsewhereCode, bool onePerAccount);
    Outcome<Empty> TokenLink(const std::string& player, IdentityProvider provider,
                             const engine::Secret& token, bool force);
    Outcome<Empty> Unlink(const std::string& player, const std::string& kind);
    // Returns a plain profile with no room for an error, so a caller that must report an unknown
    // player has to ask PlayerExists first.
    PlayerProfile ProfileOf(const std::string& player, const ProfileConstraints& show);
    std::map<std::string, std::string> ReadTitleData(const std::vector<std::string>& keys);
    std::map<std::string, UserDataRecord> ReadUserData(const std::string& player,
                                                       const std::vector<std::string>& keys);
    std::map<std::string, int> ReadCurrencies(const std::string& player);
    Outcome<ModifyCurrencyResult> ModifyCurrency(const std::string& player, const std::string& code,
                                                 int amount, int sign);
    int StatisticEpochDays();
    // Turns an optional version into a definite number, or an error, so later steps need not deal
    // with the empty case.
    Outcome<int> CheckStatistic(const std::string& statistic, std::optional<int> version);
    Outcome<LeaderboardResult> Board(const std::string& player, const std::string& statistic, int start,
                                     int max, std::optional<int> version, const ProfileConstraints& show,
                                     bool friendsOnly, bool aroundPlayer);
    // A statement remembers failures from prepare and bind as well as from stepping, so one result
    // after running it can cover the whole chain.
    bool Exec(SqliteStatement& stmt);

    EmbeddedBackendSettings settings_;
    std::filesystem::path db_path_;
    SqliteDatabase db_;
    Journal journal_;
    // Shared so that a copy captured in a waiting answer keeps the ticket's storage valid even if
    // the backend is destroyed first.
    std::shared_ptr<engine::Secret> session_;
    // Separate from databaseOpen(), which looks at db_ alone; setting this flag does not change
    // that answer.
    bool storage_failed_ = false;
    // Not owned, so the world it names may be gone. Use it to compare with the current world, not
    // to reach into it.
    engine::World* last_world_ = nullptr;
    // A due time means something only against the clock it was taken from, so it has to be judged
    // together with last_world_.
    double last_due_ = 0;
};

}  // namespace platform
