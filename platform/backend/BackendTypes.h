#pragma once
// Values that travel between the game and the backend service. Credentials are engine::Secret.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Secret.h"

namespace platform {

// Error codes the game interprets, and the service's own.
namespace BackendErrorCode {
constexpr int kNetwork = 2;  // offline or unreachable
constexpr int kInvalidParams = 1000;
constexpr int kAccountNotFound = 1001;
constexpr int kNotAuthenticated = 1002;    // missing, forged or unknown ticket
constexpr int kInvalidCredentials = 1003;  // wrong e-mail or password
constexpr int kEmailTaken = 1004;
constexpr int kUsernameTaken = 1005;
constexpr int kInvalidToken = 1006;  // provider token the service never issued
constexpr int kNotLinked = 1007;
constexpr int kStatisticVersionInvalid = 1008;
constexpr int kUnknownStatistic = 1009;
constexpr int kNotSupported = 1010;
constexpr int kAccountAlreadyLinked = 1011;         // this account already holds an identity of that kind
constexpr int kLinkedAccountAlreadyClaimed = 1012;  // another account holds this identity
constexpr int kServiceError = 1013;                 // storage failure inside the service
constexpr int kAppleLinkedElsewhere = 1184;
constexpr int kSilentLoginFailed = 1039;  // the game's own, never sent by the service
}  // namespace BackendErrorCode

struct BackendError {
    int code = 0;
    std::string message;
    std::string details;
    // One text with everything above, for log lines. Never holds a request body or a secret.
    std::string report;
};
BackendError MakeBackendError(int code, std::string message, std::string details = {});

struct Empty {};

struct EntityKey {
    std::string id;
    std::string type;  // "title_player_account"
};

struct EntityToken {
    EntityKey entity;
    engine::Secret token;
};

struct PlayerLocation {
    std::string countryCode;  // ISO 3166 alpha-2, empty when unknown
};

struct PlayerProfile {
    std::string playerId;
    std::string displayName;  // empty when not set
    std::string avatarUrl;    // empty when not set
    std::vector<PlayerLocation> locations;
};

struct EntityProfile {
    EntityKey entity;
    std::string displayName;
    std::string language;  // empty when not set
};

struct UserDataRecord {
    std::string value;
    int64_t lastUpdatedTicks = 0;  // UTC ticks of the service clock
};

// What a sign-in answer also carries.
struct InfoRequestParams {
    bool getPlayerProfile = false;
    bool showDisplayName = true;
    bool showLocations = true;
    bool showAvatarUrl = false;
    bool getTitleData = false;
    std::vector<std::string> titleDataKeys;  // empty: no title data
    bool getUserData = false;
    bool getUserVirtualCurrency = false;
};

struct CombinedInfo {
    std::optional<PlayerProfile> playerProfile;
    std::map<std::string, std::string> titleData;
    std::map<std::string, UserDataRecord> userData;
    std::map<std::string, int> userVirtualCurrency;
};

struct LoginResult {
    std::string playerId;  // 16 upper-case hex digits
    engine::Secret sessionTicket;
    EntityToken entityToken;
    bool newlyCreated = false;
    CombinedInfo infoResultPayload;
};

struct ProfileConstraints {
    bool showDisplayName = true;
    bool showLocations = false;
    bool showAvatarUrl = false;
};

struct ModifyCurrencyResult {
    std::string currency;
    int balance = 0;
    int balanceChange = 0;
};

struct StatisticUpdate {
    std::string name;
    int value = 0;
};

struct LeaderboardEntry {
    std::string playerId;
    std::string displayName;
    int position = 0;  // from 0
    int statValue = 0;
    std::optional<PlayerProfile> profile;  // with the avatar address when asked
};

struct LeaderboardResult {
    std::vector<LeaderboardEntry> entries;
    int version = 0;
    std::optional<int64_t> nextResetTicks;  // UTC ticks
};

struct GameCenterIdentity {
    std::string gameCenterId;
    std::string publicKeyUrl;
    std::string salt;
    std::string signature;
    std::string timestamp;
};

template <class T>
using OnResult = std::function<void(const T&)>;
using OnError = std::function<void(const BackendError&)>;

}  // namespace platform
