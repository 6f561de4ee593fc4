/*
 * Fills the two tier lists and their pictures from one of two sources. DownloadSeasonPassUI
 * replaces the lists through ApplyJson, then DownloadFrom fetches the pictures one after another
 * and stores each under its Key. SetupSeasonPassUI, when the version is unchanged, rebuilds the
 * lists from the season content and loads the pictures by the same keys. Both ways depend on
 * position: a tier and reward index has to mean the same reward in the description and in the
 * content, or a stored picture lands on another reward.
 */
#include "goals/SeasonPassUI.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "backend/BackendFacilities.h"
#include "backend/TitleDataVersionHandler.h"
#include "core/GameManager.h"
#include "engine/Base64.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"
#include "goals/SeasonPassContent.h"
#include "platform/backend/BackendClient.h"
#include "platform/net/HttpClient.h"

namespace {

constexpr const char* kName = "SeasonPassUI";

// Malformed entries are kept as default ones instead of being dropped, so later indices do not
// shift. If the second of three tiers is a number, the result still has three tiers and the last
// one keeps index 2, which its storage key is made from.
std::vector<SeasonUI> ReadTiers(const nlohmann::json& list) {
    std::vector<SeasonUI> out;
    for (const auto& t : list) {
        SeasonUI tier;
        if (t.is_object()) {
            if (auto l = t.find("level"); l != t.end() && l->is_string()) tier.level = l->get<std::string>();
            if (auto rs = t.find("rewards"); rs != t.end() && rs->is_array()) {
                for (const auto& r : *rs) {
                    RewardUI reward;
                    if (r.is_object())
                        if (auto u = r.find("url"); u != r.end() && u->is_string()) reward.url = u->get<std::string>();
                    tier.rewards.push_back(reward);
                }
            }
        }
        out.push_back(std::move(tier));
    }
    return out;
}

// ordered_json keeps the members in insertion order, so the text has level before rewards. The
// sprite is written as null because the description carries addresses, not picture data.
nlohmann::ordered_json WriteTiers(const std::vector<SeasonUI>& tiers) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const SeasonUI& t : tiers) {
        nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
        for (const RewardUI& r : t.rewards) rewards.push_back({{"url", r.url}, {"sprite", nullptr}});
        list.push_back({{"level", t.level}, {"rewards", rewards}});
    }
    return list;
}

bool IsHttps(const std::string& url) {
    return url.size() > 8 && (url.compare(0, 8, "https://") == 0 || url.compare(0, 8, "HTTPS://") == 0);
}

}  // namespace

// A duplicate returns before it touches UI or DontDestroyOnLoad, so the first instance stays
// registered.
void SeasonPassUI::Awake() {
    if (SeasonPassUI* first = UI.get(); first && first != this) {
        gameObject().world().Destroy(&gameObject());
        return;
    }
    UI = this;
    gameObject().world().DontDestroyOnLoad(&gameObject());
}

// The comparison matters for duplicates: destroying one must not clear the reference to the
// surviving instance.
void SeasonPassUI::OnDestroy() {
    if (UI.get() == this) UI = nullptr;
}

// A directly assigned seasonContent wins over the hub's manager; the result is null when neither
// exists.
SeasonPassContent* SeasonPassUI::Content() const {
    if (SeasonPassContent* c = seasonContent.get()) return c;
    GameManager* hub = GameManager::instance.get();
    return hub ? hub->seasonPassManager.get() : nullptr;
}

// Both indices count from zero, unlike the displayed level: premium tier index 2, reward 0 gives
// "PaidTier20". Changing the format would orphan the pictures already stored.
std::string SeasonPassUI::Key(bool premium, size_t tier, size_t reward) {
    return fmt::format("{}{}{}", premium ? "PaidTier" : "FreeTier", tier, reward);
}

void SeasonPassUI::SaveTexture(const std::string& png, const std::string& key) {
    engine::PlayerPrefs::SetString(key, engine::Base64::Encode(png));
}

std::string SeasonPassUI::LoadTexture(const std::string& key) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return {};
    std::optional<std::string> png = engine::Base64::Decode(text);
    if (!png) {
        engine::Debug::LogWarning("SeasonPassUI: the picture under " + key + " is not Base64");
        return {};
    }
    return *png;
}

// The lists are cleared before the content is looked up, so without content they end up empty
// rather than stale.
void SeasonPassUI::BuildFromContent(const std::string& url) {
    freeTiers.clear();
    paidTiers.clear();
    SeasonPassContent* c = Content();
    if (!c) {
        engine::Debug::LogWarningOnce("season.ui.content", "SeasonPassUI: no season content; no tiers");
        return;
    }
    auto build = [&url](const std::vector<std::shared_ptr<SeasonTier>>& tiers, std::vector<SeasonUI>& out) {
        for (size_t i = 0; i < tiers.size(); ++i) {
            SeasonUI tier;
            tier.level = fmt::format("Tier {0}", i + 1);
            // A null tier still gets an entry, with no rewards, which keeps list positions equal
            // to content positions. The level text counts from one, so index 0 reads "Tier 1".
            tier.rewards.resize(tiers[i] ? tiers[i]->rewardItems.size() : 0, RewardUI{url, std::nullopt});
            out.push_back(std::move(tier));
        }
    };
    build(c->paidTiers, paidTiers);
    build(c->freeTiers, freeTiers);
}

void SeasonPassUI::SetupSeasonPassUI() {
    TitleDataVersionHandler* versions = TitleDataVersionHandler::instance.get();
    const std::string current = versions ? versions->titleData.SeasonPassUI.value_or("") : "";
    if (!versions) engine::Debug::LogWarningOnce("season.ui.versions", "SeasonPassUI: no title data versions; taken as none");
    const std::string stored = engine::PlayerPrefs::GetString(kVersionKey, "");
    // With "3" stored and "4" current, "4" is written and nothing is loaded; a later start that
    // finds "4" on both sides rebuilds. An empty current version never leads to a rebuild, since
    // the stored one then either differs or is empty too.
    if (stored.empty() || stored != current) {
        engine::PlayerPrefs::SetString(kVersionKey, current);
        return;
    }
    RebuildFromStore();
}

void SeasonPassUI::RebuildFromStore() {
    // The address stays empty because the pictures come from the store; the content just supplies
    // the number of tiers and rewards to look up.
    BuildFromContent("");
    auto load = [](std::vector<SeasonUI>& tiers, bool premium, const char* label) {
        for (size_t i = 0; i < tiers.size(); ++i) {
            for (size_t j = 0; j < tiers[i].rewards.size(); ++j) {
                std::string png = LoadTexture(Key(premium, i, j));
                // Logged before the move below, after which the content of png can no longer be
                // relied on.
                engine::Debug::Log(fmt::format("{0} {1}{2} HasTexture {3}", label, i, j, png.empty() ? "False" : "True"));
                tiers[i].rewards[j].sprite = std::move(png);
            }
        }
    };
    load(freeTiers, false, "FreeReward");
    load(paidTiers, true, "PaidReward");
}

bool SeasonPassUI::ApplyJson(const std::string& text) {
    // With exceptions turned off, bad text yields a discarded value, which the next check turns
    // into a logged failure.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Debug::LogError(std::string(kName) + " : the picture description is not readable");
        return false;
    }
    // Each track is replaced on its own: a description without a paidTiers array leaves the paid
    // list as it was.
    if (auto f = doc.find("freeTiers"); f != doc.end() && f->is_array()) freeTiers = ReadTiers(*f);
    if (auto p = doc.find("paidTiers"); p != doc.end() && p->is_array()) paidTiers = ReadTiers(*p);
    return true;
}

void SeasonPassUI::DownloadSeasonPassUI() {
    engine::Debug::Log(fmt::format("{0} : Downloading Season Pass UI", kName));
    // The answer may arrive after this component is gone, so the callback holds a reference and
    // checks it before use.
    engine::Ref<SeasonPassUI> self(this);
    BackendFacilities::client().GetTitleData(
        {kTitleDataKey},
        [self](const std::map<std::string, std::string>& data) {
            SeasonPassUI* cache = self.get();
            if (!cache) return;
            auto it = data.find(kTitleDataKey);
            if (it == data.end()) return;
            if (cache->ApplyJson(it->second)) cache->DownloadFrom(0);
        },
        [](const platform::BackendError& error) {
            engine::Debug::LogError(fmt::format("{0} : Error : {1}", kName, error.message));
        });
}

// Treats both tracks as one long row by subtracting the size of each tier passed. With free tiers
// of 2 and 1 rewards and one paid tier of 1, index 2 becomes free tier 1, reward 0, index 3
// becomes paid tier 0, reward 0, and index 4 returns false. On false the output arguments keep
// their values.
bool SeasonPassUI::RewardAt(size_t index, bool& premium, size_t& tier, size_t& reward) const {
    for (int track = 0; track < 2; ++track) {
        const std::vector<SeasonUI>& tiers = track == 0 ? freeTiers : paidTiers;
        for (size_t i = 0; i < tiers.size(); ++i) {
            if (index < tiers[i].rewards.size()) {
                premium = track == 1;
                tier = i;
                reward = index;
                return true;
            }
            index -= tiers[i].rewards.size();
        }
    }
    return false;
}

// One picture at a time, in tier and reward order, free track first.
void SeasonPassUI::DownloadFrom(size_t index) {
    bool premium = false;
    size_t i = 0, j = 0;
    // Running past the last reward is what ends the chain of downloads.
    if (!RewardAt(index, premium, i, j)) return;
    // Copied, since the lists can be replaced while the request is running.
    const std::string url = (premium ? paidTiers : freeTiers)[i].rewards[j].url;
    if (!IsHttps(url)) {
        engine::Debug::LogError("Failed to download texture from " + url + ": only https addresses are fetched");
        DownloadFrom(index + 1);
        return;
    }
    engine::Ref<SeasonPassUI> self(this);
    gameObject().world().System<platform::HttpClient>().Get(
        url,
        [self, index, premium, i, j, url](const platform::HttpResponse& answer) {
            SeasonPassUI* cache = self.get();
            if (!cache) return;
            std::vector<SeasonUI>& tiers = premium ? cache->paidTiers : cache->freeTiers;
            // The position must still exist and hold the requested address. Otherwise the picture
            // is neither kept nor stored, as it could end up on a different reward.
            const bool same = i < tiers.size() && j < tiers[i].rewards.size() && tiers[i].rewards[j].url == url;
            if (!answer.ok) {
                engine::Debug::LogError("Failed to download texture from " + url + ": " + answer.error);
            } else if (same) {
                tiers[i].rewards[j].sprite = answer.body;
                SaveTexture(answer.body, Key(premium, i, j));
            }
            // A failed download also moves on to the next reward, so one bad address does not stop
            // the rest.
            if (same) cache->DownloadFrom(index + 1);  // else a newer description took over
        },
        kMaxImageBytes);
}

// Changes the live lists, not a copy: sprites loaded earlier are gone from them after this call.
std::string SeasonPassUI::GenerateJson() {
    BuildFromContent(placeholderUrl);
    nlohmann::ordered_json doc;
    doc["freeTiers"] = WriteTiers(freeTiers);
    doc["paidTiers"] = WriteTiers(paidTiers);
    const std::string text = doc.dump();
    engine::Debug::Log(text);
    return text;
}

// Stops at the first tier that is not downloaded. Two empty lists count as completed.
bool SeasonPassUI::IsCompleted() const {
    for (const auto* tiers : {&freeTiers, &paidTiers})
        for (const SeasonUI& t : *tiers)
            if (!t.IsDownloaded()) return false;
    return true;
}
