#pragma once
// The game's client of the hosted game backend. Every call is asynchronous: exactly one of its two
// callbacks runs, on the main thread, one or more frames after the call. Either callback may be
// empty. Every call but the sign-ins uses the ticket of the last successful sign-in, which the
// client keeps (like the hosted service's SDK).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendTypes.h"

namespace platform {

class BackendClient {
  public:
    virtual ~BackendClient() = default;

    // --- session ---
    virtual const engine::Secret& sessionTicket() const = 0;
    // Replaces the kept ticket (a stored ticket restored by the game; tests).
    virtual void SetSessionTicket(engine::Secret ticket) = 0;

    // --- sign-in ---
    virtual void LoginWithCustomId(const engine::Secret& customId, bool createAccount,
                                   const InfoRequestParams& info, OnResult<LoginResult> ok, OnError err) = 0;
    virtual void LoginWithEmailAddress(const std::string& email, const engine::Secret& password,
                                       const InfoRequestParams& info, OnResult<LoginResult> ok,
                                       OnError err) = 0;
    virtual void LoginWithSocialToken(const engine::Secret& accessToken, bool createAccount,
                                      const InfoRequestParams& info, OnResult<LoginResult> ok,
                                      OnError err) = 0;
    virtual void LoginWithGamesServiceCode(const engine::Secret& serverAuthCode, bool createAccount,
                                           const InfoRequestParams& info, OnResult<LoginResult> ok,
                                           OnError err) = 0;
    virtual void LoginWithApple(const engine::Secret& identityToken, bool createAccount,
                                const InfoRequestParams& info, OnResult<LoginResult> ok, OnError err) = 0;

    // --- identities ---
    virtual void LinkCustomId(const engine::Secret& customId, bool forceLink, OnResult<Empty> ok,
                              OnError err) = 0;
    virtual void UnlinkCustomId(const engine::Secret& customId, OnResult<Empty> ok, OnError err) = 0;
    virtual void AddUsernamePassword(const std::string& username, const std::string& email,
                                     const engine::Secret& password, OnResult<std::string> ok,
                                     OnError err) = 0;
    virtual void LinkSocialAccount(const engine::Secret& accessToken, bool forceLink, OnResult<Empty> ok,
                                   OnError err) = 0;
    virtual void LinkGamesServiceAccount(const engine::Secret& serverAuthCode, bool forceLink,
                                         OnResult<Empty> ok, OnError err) = 0;
    virtual void LinkGameCenterAccount(const GameCenterIdentity& identity, bool forceLink, OnResult<Empty> ok,
                                       OnError err) = 0;
    virtual void LinkApple(const engine::Secret& identityToken, bool forceLink, OnResult<Empty> ok,
                           OnError err) = 0;
    virtual void UnlinkApple(OnResult<Empty> ok, OnError err) = 0;
    virtual void UnlinkGamesServiceAccount(OnResult<Empty> ok, OnError err) = 0;
    virtual void UnlinkSocialAccount(OnResult<Empty> ok, OnError err) = 0;

    // --- profiles ---
    virtual void GetPlayerProfile(const std::string& playerId, const ProfileConstraints& show,
                                  OnResult<PlayerProfile> ok, OnError err) = 0;
    // entity: empty id means the signed-in player's entity.
    virtual void GetEntityProfile(const EntityKey& entity, OnResult<EntityProfile> ok, OnError err) = 0;
    virtual void SetProfileLanguage(const EntityKey& entity, const std::string& language, OnResult<Empty> ok,
                                    OnError err) = 0;
    virtual void UpdateAvatarUrl(const std::string& url, OnResult<Empty> ok, OnError err) = 0;
    // Answers the stored name. 1 to 25 characters.
    virtual void UpdateUserTitleDisplayName(const std::string& name, OnResult<std::string> ok,
                                            OnError err) = 0;

    // --- data ---
    // Keys the service does not hold are absent from the answer.
    virtual void GetTitleData(const std::vector<std::string>& keys,
                              OnResult<std::map<std::string, std::string>> ok, OnError err) = 0;
    // playerId empty: the signed-in player. keys empty: every key.
    virtual void GetUserData(const std::string& playerId, const std::vector<std::string>& keys,
                             OnResult<std::map<std::string, UserDataRecord>> ok, OnError err) = 0;
    // Sets the given keys; keys not named stay as they are.
    virtual void UpdateUserData(const std::map<std::string, std::string>& data, OnResult<Empty> ok,
                                OnError err) = 0;
    // Currency code -> balance.
    virtual void GetUserInventory(OnResult<std::map<std::string, int>> ok, OnError err) = 0;
    // amount >= 0. A subtraction may take the balance below 0.
    virtual void AddUserVirtualCurrency(const std::string& code, int amount,
                                        OnResult<ModifyCurrencyResult> ok, OnError err) = 0;
    virtual void SubtractUserVirtualCurrency(const std::string& code, int amount,
                                             OnResult<ModifyCurrencyResult> ok, OnError err) = 0;

    // --- statistics and leaderboards (version: nullopt = current) ---
    virtual void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, OnResult<Empty> ok,
                                        OnError err) = 0;
    virtual void GetLeaderboard(const std::string& statistic, int startPosition, int maxResults,
                                std::optional<int> version, const ProfileConstraints& show,
                                OnResult<LeaderboardResult> ok, OnError err) = 0;
    virtual void GetLeaderboardAroundPlayer(const std::string& statistic, int maxResults,
                                            std::optional<int> version, const ProfileConstraints& show,
                                            OnResult<LeaderboardResult> ok, OnError err) = 0;
    virtual void GetFriendLeaderboard(const std::string& statistic, int startPosition, int maxResults,
                                      std::optional<int> version, const ProfileConstraints& show,
                                      OnResult<LeaderboardResult> ok, OnError err) = 0;
    virtual void GetFriendLeaderboardAroundPlayer(const std::string& statistic, int maxResults,
                                                  std::optional<int> version, const ProfileConstraints& show,
                                                  OnResult<LeaderboardResult> ok, OnError err) = 0;

    // --- social ---
    // Social-network user ids -> player ids of the accounts that linked them (unlinked ids left out).
    virtual void GetPlayerIdsFromSocialIds(const std::vector<std::string>& socialIds,
                                           OnResult<std::map<std::string, std::string>> ok, OnError err) = 0;
    virtual void AddFriend(const std::string& friendPlayerId, OnResult<Empty> ok, OnError err) = 0;

    // --- push ---
    virtual void AndroidDevicePushNotificationRegistration(const engine::Secret& deviceToken,
                                                           const std::string& confirmationMessage,
                                                           bool sendConfirmation, OnResult<Empty> ok,
                                                           OnError err) = 0;
};

}  // namespace platform
