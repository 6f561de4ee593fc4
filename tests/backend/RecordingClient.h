/*
 * Stands between the code under test and the embedded backend: most calls are noted in a list and
 * then passed on with their callbacks unchanged. Three switches alter answers: title keys can
 * fail, title answers can be held until the test releases them, and around-player leaderboards can
 * lose their reset time. The note is made before the call is passed on, so failed and held
 * requests are listed too. User data, inventory, currency, statistics, the other leaderboards,
 * friends and push registration are passed on without a note.
 */
#pragma once
// A backend client that forwards every call to the embedded service and records what was sent.
// Title-data reads can be held (answered later, in an order the test picks) or failed.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/World.h"
#include "platform/backend/EmbeddedBackend.h"

namespace backend_test {

// One noted call. The fields are filled by position, so their order must match the braces in the
// methods below; a field that a call has no use for stays empty.
struct SentRequest {
    std::string op;
    // The link calls store their force flag here as well, so the meaning depends on op.
    bool create = false;    // sign-ins
    engine::Secret secret;  // custom id, token or code sent
    // Also holds player ids, the profile language, the avatar address and the statistic name,
    // whichever the call is about.
    std::string text;       // e-mail, user name or title key
};

class RecordingClient final : public platform::BackendClient {
  public:
    // Keeps a reference and owns nothing, so the embedded backend has to outlive this client.
    explicit RecordingClient(platform::EmbeddedBackend& inner) : inner_(inner) {}

    // In order of calling, which lets a test check the sequence. It grows until the test clears
    // it.
    std::vector<SentRequest> sent;
    // Title keys answered with an error (code 2) instead of being asked.
    std::set<std::string> failTitleKeys;
    // When set, title-data answers wait in held until Release.
    bool holdTitleData = false;
    // When set, around-player leaderboard answers carry no next-reset time.
    bool withoutNextReset = false;
    // Keyed by title key with one answer each: a second held request for the same key takes the
    // place of the first.
    std::map<std::string, std::function<void()>> held;

    // Gives the operation names alone, so a whole sequence can be compared in one check.
    std::vector<std::string> ops() const {
        std::vector<std::string> out;
        for (const auto& s : sent) out.push_back(s.op);
        return out;
    }
    // Gives 0 for the calls that are passed on without a note, however often they were made.
    int count(const std::string& op) const {
        int n = 0;
        for (const auto& s : sent) n += s.op == op;
        return n;
    }
    // A request for several keys is noted under its first one, so the others do not count here.
    int countTitle(const std::string& key) const {
        int n = 0;
        for (const auto& s : sent) n += s.op == "GetTitleData" && s.text == key;
        return n;
    }
    // Does nothing for a key that is not held. The answer is taken out of the map before it runs,
    // because its callback may ask for the same key again and put a new entry there. The backend
    // must have answered by then: releasing earlier removes the entry without calling anyone.
    void Release(const std::string& key) {
        auto it = held.find(key);
        if (it == held.end()) return;
        auto fn = std::move(it->second);
        held.erase(it);
        fn();
    }

    // The session stays with the embedded backend, so both clients see the same ticket and none is
    // kept here.
    const engine::Secret& sessionTicket() const override { return inner_.sessionTicket(); }
    void SetSessionTicket(engine::Secret t) override { inner_.SetSessionTicket(std::move(t)); }

    // Sets the pattern for the sign-ins: note the request, then pass on the same arguments. Noting
    // comes first so that the entry is there even if the callback runs before the inner call
    // returns.
    void LoginWithCustomId(const engine::Secret& id, bool create, const platform::InfoRequestParams& info,
                           platform::OnResult<platform::LoginResult> ok, platform::OnError err) override {
        sent.push_back({"LoginWithCustomId", create, id, {}});
        inner_.LoginWithCustomId(id, create, info, ok, err);
    }
    void LoginWithEmailAddress(const std::string& email, const engine::Secret& password,
                               const platform::InfoRequestParams& info,
                               platform::OnResult<platform::LoginResult> ok, platform::OnError err) override {
        // This sign-in has no create option, so false is noted. The password goes into the secret
        // field and the address into the text.
        sent.push_back({"LoginWithEmailAddress", false, password, email});
        inner_.LoginWithEmailAddress(email, password, info, ok, err);
    }
    void LoginWithSocialToken(const engine::Secret& token, bool create,
                              const platform::InfoRequestParams& info,
                              platform::OnResult<platform::LoginResult> ok, platform::OnError err) override {
        sent.push_back({"LoginWithSocialToken", create, token, {}});
        inner_.LoginWithSocialToken(token, create, info, ok, err);
    }
    void LoginWithGamesServiceCode(const engine::Secret& code, bool create,
                                   const platform::InfoRequestParams& info,
                                   platform::OnResult<platform::LoginResult> ok,
                                   platform::OnError err) override {
        sent.push_back({"LoginWithGamesServiceCode", create, code, {}});
        inner_.LoginWithGamesServiceCode(code, create, info, ok, err);
    }
    void LoginWithApple(const engine::Secret& token, bool create, const platform::InfoRequestParams& info,
                        platform::OnResult<platform::LoginResult> ok, platform::OnError err) override {
        sent.push_back({"LoginWithApple", create, token, {}});
        inner_.LoginWithApple(token, create, info, ok, err);
    }
    void LinkCustomId(const engine::Secret& id, bool force, platform::OnResult<platform::Empty> ok,
                      platform::OnError err) override {
        // The flag noted here is force, not create.
        sent.push_back({"LinkCustomId", force, id, {}});
        inner_.LinkCustomId(id, force, ok, err);
    }
    void UnlinkCustomId(const engine::Secret& id, platform::OnResult<platform::Empty> ok,
                        platform::OnError err) override {
        // Unlinking has no flag, so false only fills the position.
        sent.push_back({"UnlinkCustomId", false, id, {}});
        inner_.UnlinkCustomId(id, ok, err);
    }
    void AddUsernamePassword(const std::string& user, const std::string& email,
                             const engine::Secret& password, platform::OnResult<std::string> ok,
                             platform::OnError err) override {
        // Of the two names only the user name is noted; the e-mail address is passed on but cannot
        // be checked through the list.
        sent.push_back({"AddUsernamePassword", false, password, user});
        inner_.AddUsernamePassword(user, email, password, ok, err);
    }
    void LinkSocialAccount(const engine::Secret& token, bool force, platform::OnResult<platform::Empty> ok,
                           platform::OnError err) override {
        sent.push_back({"LinkSocialAccount", force, token, {}});
        inner_.LinkSocialAccount(token, force, ok, err);
    }
    void LinkGamesServiceAccount(const engine::Secret& code, bool force,
                                 platform::OnResult<platform::Empty> ok, platform::OnError err) override {
        sent.push_back({"LinkGamesServiceAccount", force, code, {}});
        inner_.LinkGamesServiceAccount(code, force, ok, err);
    }
    void LinkGameCenterAccount(const platform::GameCenterIdentity& id, bool force,
                               platform::OnResult<platform::Empty> ok, platform::OnError err) override {
        // There is no single secret to note, so that field is empty and the entry is known by the
        // game-center id. The rest of the identity is passed on unrecorded.
        sent.push_back({"LinkGameCenterAccount", force, {}, id.gameCenterId});
        inner_.LinkGameCenterAccount(id, force, ok, err);
    }
    void LinkApple(const engine::Secret& token, bool force, platform::OnResult<platform::Empty> ok,
                   platform::OnError err) override {
        sent.push_back({"LinkApple", force, token, {}});
        inner_.LinkApple(token, force, ok, err);
    }
    void UnlinkApple(platform::OnResult<platform::Empty> ok, platform::OnError err) override {
        // The call carries no data, so its name is all there is to note.
        sent.push_back({"UnlinkApple", false, {}, {}});
        inner_.UnlinkApple(ok, err);
    }
    void UnlinkGamesServiceAccount(platform::OnResult<platform::Empty> ok, platform::OnError err) override {
        sent.push_back({"UnlinkGamesServiceAccount", false, {}, {}});
        inner_.UnlinkGamesServiceAccount(ok, err);
    }
    void UnlinkSocialAccount(platform::OnResult<platform::Empty> ok, platform::OnError err) override {
        sent.push_back({"UnlinkSocialAccount", false, {}, {}});
        inner_.UnlinkSocialAccount(ok, err);
    }
    void GetPlayerProfile(const std::string& id, const platform::ProfileConstraints& show,
                          platform::OnResult<platform::PlayerProfile> ok, platform::OnError err) override {
        // Notes whose profile was asked for, but not which parts of it were requested.
        sent.push_back({"GetPlayerProfile", false, {}, id});
        inner_.GetPlayerProfile(id, show, ok, err);
    }
    void GetEntityProfile(const platform::EntityKey& e, platform::OnResult<platform::EntityProfile> ok,
                          platform::OnError err) override {
        // Only the id of the entity key is noted; the whole key is passed on.
        sent.push_back({"GetEntityProfile", false, {}, e.id});
        inner_.GetEntityProfile(e, ok, err);
    }
    void SetProfileLanguage(const platform::EntityKey& e, const std::string& l,
                            platform::OnResult<platform::Empty> ok, platform::OnError err) override {
        // Notes the chosen language and not the entity it is set for.
        sent.push_back({"SetProfileLanguage", false, {}, l});
        inner_.SetProfileLanguage(e, l, ok, err);
    }
    void UpdateAvatarUrl(const std::string& url, platform::OnResult<platform::Empty> ok,
                         platform::OnError err) override {
        sent.push_back({"UpdateAvatarUrl", false, {}, url});
        inner_.UpdateAvatarUrl(url, ok, err);
    }
    void UpdateUserTitleDisplayName(const std::string& name, platform::OnResult<std::string> ok,
                                    platform::OnError err) override {
        // The name is noted as it was asked for; the backend's answer to the callback may be
        // checked separately.
        sent.push_back({"UpdateUserTitleDisplayName", false, {}, name});
        inner_.UpdateUserTitleDisplayName(name, ok, err);
    }
    // Decides between three ways: a key listed as failing gets an error without the backend being
    // asked, a held one is asked now and answered on Release, and any other is passed straight on.
    // Failing is tested first, so it wins when both switches apply.
    void GetTitleData(const std::vector<std::string>& keys,
                      platform::OnResult<std::map<std::string, std::string>> ok,
                      platform::OnError err) override {
        // Only the first key decides about failing, holding and counting. An empty list is treated
        // as an empty key, since front must not be called on it.
        std::string key = keys.empty() ? std::string() : keys.front();
        sent.push_back({"GetTitleData", false, {}, key});
        if (failTitleKeys.count(key)) {
            // The error goes through the world's queue and not straight to the caller, so it
            // arrives as a later answer would. This needs a current world. The handler is captured
            // by value because this call has returned by then.
            engine::World::current()->Post([err] {
                if (err)
                    err(platform::MakeBackendError(platform::BackendErrorCode::kNetwork, "Scripted failure"));
            });
            return;
        }
        if (!holdTitleData) {
            inner_.GetTitleData(keys, ok, err);
            return;
        }
        // Ask now, answer when released.
        auto answer = std::make_shared<std::function<void()>>();
        // The slot is shared because the backend's callbacks and the held entry both use it after
        // this call has returned. Whichever callback runs stores a function with its own copy of
        // the result or error, so the data is still valid when the test releases it, perhaps much
        // later.
        inner_.GetTitleData(
            keys, [answer, ok](const std::map<std::string, std::string>& d) { *answer = [ok, d] { ok(d); }; },
            [answer, err](const platform::BackendError& e) { *answer = [err, e] { err(e); }; });
        // Looks into the slot at release time and not now, since the backend may not have filled
        // it yet; an empty slot is skipped.
        held[key] = [answer] {
            if (*answer) (*answer)();
        };
    }
    // Passed on without a note, like the calls after it except the around-player leaderboard.
    // Tests that need to count these read the backend's own journal.
    void GetUserData(const std::string& p, const std::vector<std::string>& k,
                     platform::OnResult<std::map<std::string, platform::UserDataRecord>> ok,
                     platform::OnError err) override {
        inner_.GetUserData(p, k, ok, err);
    }
    void UpdateUserData(const std::map<std::string, std::string>& d, platform::OnResult<platform::Empty> ok,
                        platform::OnError err) override {
        inner_.UpdateUserData(d, ok, err);
    }
    void GetUserInventory(platform::OnResult<std::map<std::string, int>> ok, platform::OnError err) override {
        inner_.GetUserInventory(ok, err);
    }
    void AddUserVirtualCurrency(const std::string& c, int a,
                                platform::OnResult<platform::ModifyCurrencyResult> ok,
                                platform::OnError err) override {
        inner_.AddUserVirtualCurrency(c, a, ok, err);
    }
    void SubtractUserVirtualCurrency(const std::string& c, int a,
                                     platform::OnResult<platform::ModifyCurrencyResult> ok,
                                     platform::OnError err) override {
        inner_.SubtractUserVirtualCurrency(c, a, ok, err);
    }
    void UpdatePlayerStatistics(const std::vector<platform::StatisticUpdate>& u,
                                platform::OnResult<platform::Empty> ok, platform::OnError err) override {
        inner_.UpdatePlayerStatistics(u, ok, err);
    }
    void GetLeaderboard(const std::string& s, int start, int max, std::optional<int> v,
                        const platform::ProfileConstraints& show,
                        platform::OnResult<platform::LeaderboardResult> ok, platform::OnError err) override {
        inner_.GetLeaderboard(s, start, max, v, show, ok, err);
    }
    void GetLeaderboardAroundPlayer(const std::string& s, int max, std::optional<int> v,
                                    const platform::ProfileConstraints& show,
                                    platform::OnResult<platform::LeaderboardResult> ok,
                                    platform::OnError err) override {
        // The one leaderboard call that is noted, under the name of its statistic.
        sent.push_back({"GetLeaderboardAroundPlayer", false, {}, s});
        // The new handler captures the old one by value before it replaces it, so calling ok
        // inside reaches the caller's handler and not itself. An empty handler is left empty and
        // not wrapped.
        if (withoutNextReset && ok) {
            ok = [ok](const platform::LeaderboardResult& r) {
                // The result arrives as const, so the reset time is removed from a copy; all other
                // fields reach the caller unchanged.
                platform::LeaderboardResult copy = r;
                copy.nextResetTicks.reset();
                ok(copy);
            };
        }
        inner_.GetLeaderboardAroundPlayer(s, max, v, show, ok, err);
    }
    // Neither noted nor touched by the reset-time switch, and the same holds for the friends'
    // around-player call below.
    void GetFriendLeaderboard(const std::string& s, int start, int max, std::optional<int> v,
                              const platform::ProfileConstraints& show,
                              platform::OnResult<platform::LeaderboardResult> ok,
                              platform::OnError err) override {
        inner_.GetFriendLeaderboard(s, start, max, v, show, ok, err);
    }
    void GetFriendLeaderboardAroundPlayer(const std::string& s, int max, std::optional<int> v,
                                          const platform::ProfileConstraints& show,
                                          platform::OnResult<platform::LeaderboardResult> ok,
                                          platform::OnError err) override {
        inner_.GetFriendLeaderboardAroundPlayer(s, max, v, show, ok, err);
    }
    void GetPlayerIdsFromSocialIds(const std::vector<std::string>& ids,
                                   platform::OnResult<std::map<std::string, std::string>> ok,
                                   platform::OnError err) override {
        inner_.GetPlayerIdsFromSocialIds(ids, ok, err);
    }
    void AddFriend(const std::string& id, platform::OnResult<platform::Empty> ok,
                   platform::OnError err) override {
        inner_.AddFriend(id, ok, err);
    }
    // The device token is passed on but not kept in the list, so a test has to look for the
    // registration elsewhere.
    void AndroidDevicePushNotificationRegistration(const engine::Secret& token, const std::string& msg,
                                                   bool confirm, platform::OnResult<platform::Empty> ok,
                                                   platform::OnError err) override {
        inner_.AndroidDevicePushNotificationRegistration(token, msg, confirm, ok, err);
    }

  private:
    // Typed as the embedded backend and not as the general interface, and held by reference, so a
    // client is tied to one backend for its whole life.
    platform::EmbeddedBackend& inner_;
};

}  // namespace backend_test
