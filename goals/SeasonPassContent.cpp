/*
 * Turns the cached season text into two reward tracks and keeps track of which tiers the player
 * has claimed. Start runs the steps in a fixed order: ReadJsonData fills the entry lists, type and
 * end date, SetSeasonPassData builds a tier and four icons for each entry with a known reward, and
 * FromJson loads the claims. The record's key and its starting length come from the data read
 * first, so the claims cannot be loaded earlier. Text that does not parse is logged instead of
 * throwing.
 */
#include "goals/SeasonPassContent.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "goals/SeasonPassCurrency.h"
#include "goals/SeasonPassSeeds.h"
#include "goals/SeasonPassTier.h"
#include "goals/SeasonPassUnlockables.h"
#include "goals/TutorialManager.h"

namespace {

int IntMember(const nlohmann::json& doc, const char* name) {
    const auto it = doc.find(name);
    if (it == doc.end() || !it->is_number()) return 0;
    return it->is_number_integer() ? it->get<int>() : static_cast<int>(it->get<double>());
}

// A reward type given as a number or a name; -1 for a name no reward has.
int RewardTypeOf(const nlohmann::json& entry) {
    // A missing type counts as 0, and an integer passes through unchecked: 99 gets as far as
    // MakeItem, which makes no item for it. A fraction or another JSON kind ends at -1.
    const auto t = entry.find("type");
    if (t == entry.end()) return 0;
    if (t->is_number_integer()) return t->get<int>();
    if (t->is_string()) {
        if (auto v = JsonEnumNames(SeasonPassRewardType{}).Parse(t->get<std::string>())) return static_cast<int>(*v);
    }
    return -1;
}

std::vector<SeasonPassData> ReadTrack(const nlohmann::json& doc, const char* name) {
    std::vector<SeasonPassData> out;
    const auto list = doc.find(name);
    if (list == doc.end() || !list->is_array()) return out;
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            engine::Debug::LogWarning(std::string("SeasonPassContent: a ") + name + " entry is not an object");
            // The placeholder keeps the later entries at their own index. For a list of coin, 5,
            // gem the gem stays at index 2, and the free track still counts three entries when the
            // claim record is sized.
            out.push_back(SeasonPassData{static_cast<SeasonPassRewardType>(-1), 0, 0});
            continue;
        }
        SeasonPassData d;
        d.type = static_cast<SeasonPassRewardType>(RewardTypeOf(entry));
        d.count = IntMember(entry, "count");
        d.xpRequired = IntMember(entry, "xpRequired");
        out.push_back(d);
    }
    return out;
}

// The result is null for a number outside the named rewards, and the caller then skips the entry.
// Only coins, gems and seeds use the count; each skin maps to one fixed upgrade.
std::shared_ptr<SeasonPassItem> MakeItem(const SeasonPassData& d) {
    switch (d.type) {
        case SeasonPassRewardType::coin: return std::make_shared<SeasonPassCurrency>(CurrencyType::Coins, d.count);
        case SeasonPassRewardType::gem: return std::make_shared<SeasonPassCurrency>(CurrencyType::Gems, d.count);
        case SeasonPassRewardType::seed: return std::make_shared<SeasonPassSeeds>(d.count);
        case SeasonPassRewardType::shCamelSkin: return std::make_shared<SeasonPassUnlockables>(UpgradeID::SHCamelSkin2);
        case SeasonPassRewardType::dhCamelSkin: return std::make_shared<SeasonPassUnlockables>(UpgradeID::DhCamelSkin1);
        case SeasonPassRewardType::ostrichSkin: return std::make_shared<SeasonPassUnlockables>(UpgradeID::ostrichSkin1);
        case SeasonPassRewardType::goatSkin1: return std::make_shared<SeasonPassUnlockables>(UpgradeID::GoatSkin3);
        case SeasonPassRewardType::goatSkin2: return std::make_shared<SeasonPassUnlockables>(UpgradeID::GoatSkin4);
    }
    return nullptr;
}

}  // namespace

void SeasonPassContent::ReadJsonData() {
    const std::string text = engine::PlayerPrefs::GetString(kDataKey, "");
    if (text.empty()) {
        engine::Debug::LogWarning("SeasonPassContent: no season definition cached");
        return;
    }
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check catches. Both early returns leave the members as they were, so a fresh component keeps
    // empty tracks.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Debug::LogError("SeasonPassContent: the season definition is not readable");
        return;
    }
    // Read into the plain record of the data set first, then copied.
    SeasonPassTier season;
    season.freeTierData = ReadTrack(doc, "freeTierData");
    season.premiumTierData = ReadTrack(doc, "premiumTierData");
    // Starts from the current type, so a missing or unrecognised one in the text changes nothing.
    // Only the numbers 0 and 1 or the two names below replace it.
    season.type = static_cast<int>(type);
    if (const auto t = doc.find("type"); t != doc.end()) {
        if (t->is_number_integer() && (t->get<int>() == 0 || t->get<int>() == 1))
            season.type = t->get<int>();
        else if (t->is_string() && t->get<std::string>() == "GoatPass")
            season.type = static_cast<int>(SeasonPassTypes::GoatPass);
        else if (t->is_string() && t->get<std::string>() == "RamadanPass")
            season.type = static_cast<int>(SeasonPassTypes::RamadanPass);
    }
    season.coins = IntMember(doc, "coins");
    season.gems = IntMember(doc, "gems");
    season.seeds = IntMember(doc, "seeds");
    if (const auto e = doc.find("endDate"); e != doc.end() && e->is_string()) season.endDate = e->get<std::string>();

    freeTierData = std::move(season.freeTierData);
    premiumTierData = std::move(season.premiumTierData);
    type = static_cast<SeasonPassTypes>(season.type);
    coins = season.coins;
    gems = season.gems;
    seeds = season.seeds;
    // The invariant form, so a change of the device's locale cannot move the season's end; an
    // unreadable date (the parser warns) leaves the earliest one: the season counts as ended.
    if (auto parsed = engine::DateTime::FromCultureText(season.endDate)) endDate = *parsed;
}

void SeasonPassContent::SetSeasonPassData() {
    struct Pictures {
        const std::string* full = nullptr;
        const std::string* small = nullptr;
        const std::string* grey = nullptr;
        const std::string* smallGrey = nullptr;
    };
    // The builder appends to the lists it is given and does not clear them, so it must run once
    // per component, after the entry lists are filled. A tier and its four icons are added
    // together, which keeps the tier list and the icon lists the same length and in the same
    // order.
    auto build = [this](const std::vector<SeasonPassData>& entries, bool premium,
                        std::vector<std::shared_ptr<SeasonTier>>& tiers, std::vector<std::string>& full,
                        std::vector<std::string>& grey, std::vector<std::string>& small,
                        std::vector<std::string>& smallGrey) {
        for (size_t i = 0; i < entries.size(); ++i) {
            std::shared_ptr<SeasonPassItem> item = MakeItem(entries[i]);
            if (!item) {
                engine::Debug::LogWarning("SeasonPassContent: tier entry " + std::to_string(i) +
                                          " has an unknown reward type; it makes no tier");
                continue;
            }
            auto tier = std::make_shared<SeasonTier>();
            // The level is the entry's index in the season data, not its place among the built
            // tiers. If entry 1 is skipped, entry 2 becomes the second tier but keeps level 2 and
            // the name "Tier 2".
            tier->tierLevel = static_cast<int>(i);
            tier->name = "Tier " + std::to_string(i);
            tier->rewardItems.push_back(item);
            tiers.push_back(tier);

            Pictures p;
            // MakeItem has already dropped every type without a case here, so the full picture is
            // set before it is dereferenced below. A new reward type needs a case in both
            // switches. Only the grey pictures differ between the free and premium tracks.
            switch (entries[i].type) {
                case SeasonPassRewardType::coin:
                    p = {&coinSpriteOriginal, &coinSpriteSmallOriginal,
                         premium ? &coinSpriteGreyPremium : &coinSpriteGreyFree,
                         premium ? &coinSpriteSmallGreyPremium : &coinSpriteSmallGreyFree};
                    break;
                case SeasonPassRewardType::gem:
                    p = {&gemSpriteOriginal, &gemSpriteSmallOriginal,
                         premium ? &gemSpriteGreyPremium : &gemSpriteGreyFree,
                         premium ? &gemSpriteSmallGreyPremium : &gemSpriteSmallGreyFree};
                    break;
                case SeasonPassRewardType::seed:
                    p = {&seedSpriteOriginal, &seedSpriteSmallOriginal,
                         premium ? &seedSpriteGreyPremium : &seedSpriteGreyFree,
                         premium ? &seedSpriteSmallGreyPremium : &seedSpriteSmallGreyFree};
                    break;
                case SeasonPassRewardType::shCamelSkin: p.full = &shCamelSkinSpriteOriginal; break;
                case SeasonPassRewardType::dhCamelSkin: p.full = &dhCamelSkinSpriteOriginal; break;
                case SeasonPassRewardType::ostrichSkin: p.full = &ostrichSkinSpriteOriginal; break;
                case SeasonPassRewardType::goatSkin1: p.full = &goatSkin1SpriteOriginal; break;
                case SeasonPassRewardType::goatSkin2: p.full = &goatSkin2SpriteOriginal; break;
            }
            if (!p.small) p.small = p.grey = p.smallGrey = p.full;  // a skin keeps its own picture
            full.push_back(*p.full);
            small.push_back(*p.small);
            grey.push_back(*p.grey);
            smallGrey.push_back(*p.smallGrey);
        }
    };
    build(freeTierData, false, freeTiers, freeTierIconSpriteOriginal, freeTierIconSpriteGrey, freeTierIconSpriteSmall,
          freeTierIconSpriteSmallGrey);
    build(premiumTierData, true, paidTiers, PaidTierIconSpriteOriginal, PaidTierIconSpriteGrey,
          PaidTierIconSpriteSmall, PaidTierIconSpriteSmallGrey);
}

std::string SeasonPassContent::SavedDataKey() const {
    // A type without a name falls back to its number, so the key never lacks its first part. A
    // changed type or end date gives a different key, and the claims then start from a new record.
    const char* name = type == SeasonPassTypes::GoatPass      ? "GoatPass"
                       : type == SeasonPassTypes::RamadanPass ? "RamadanPass"
                                                              : nullptr;
    return (name ? std::string(name) : std::to_string(static_cast<int>(type))) + "_" + endDate.ToCultureText();
}

void SeasonPassContent::FromJson(const std::string& text) {
    GameSavedDataManager* save = GameSavedDataManager::Get("SeasonPassContent.FromJson");
    savedDataSeasonPass.clear();
    if (text.empty()) {
        // Empty text means this season has no record yet. The record gets one open entry for each
        // free entry, including those that made no tier, so it is indexed like the season data.
        savedDataSeasonPass.assign(freeTierData.size(), SeasonPassSavedData{});
        // The setter takes a change, not a new total: at 340 experience it receives -340, which
        // leaves 0.
        if (save) save->set_seasonPassXp(-save->seasonPassXp());
        // Stored at once, so the next start finds a record and does not clear the experience
        // again. Even a season without tiers writes "[]", which is not empty text.
        ToJson();
        return;
    }
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_array()) {
        for (const auto& e : doc) {
            SeasonPassSavedData d;
            // An element that is not an object, or a flag that is not a boolean, reads as
            // unclaimed. The entry is still added, because a claim belongs to its tier by position
            // alone.
            if (e.is_object()) {
                if (auto f = e.find("freeClaimed"); f != e.end() && f->is_boolean()) d.freeClaimed = f->get<bool>();
                if (auto p = e.find("paidClaimed"); p != e.end() && p->is_boolean()) d.paidClaimed = p->get<bool>();
            }
            savedDataSeasonPass.push_back(d);
        }
    } else {
        // Kept as it is in the save until the next claim; the claims read as open meanwhile.
        engine::Debug::LogError("SeasonPassContent: the claim record under " + SavedDataKey() + " is not readable");
    }
    // A record shorter than the season (the season grew) gets open entries for the new tiers.
    if (savedDataSeasonPass.size() < freeTierData.size()) savedDataSeasonPass.resize(freeTierData.size());
}

void SeasonPassContent::ToJson() {
    // Made an array explicitly, because a default JSON value would be written as "null" when there
    // are no claims, and FromJson accepts only an array.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& d : savedDataSeasonPass) list.push_back({{"freeClaimed", d.freeClaimed}, {"paidClaimed", d.paidClaimed}});
    if (GameSavedDataManager* save = GameSavedDataManager::Get("SeasonPassContent.ToJson"))
        save->SetSeasonPassSavedData(SavedDataKey(), list.dump());
}

void SeasonPassContent::Start() {
    // Must come first: the tiers, the record's key and the record's length all depend on what it
    // reads.
    ReadJsonData();
    SetSeasonPassData();
    // A key with no saved record yields empty text, which FromJson treats as the start of a
    // season. Without a save manager the claim list stays empty.
    if (GameSavedDataManager* save = GameSavedDataManager::Get("SeasonPassContent.Start"))
        FromJson(save->GetSeasonPassSavedData(SavedDataKey()).value_or(""));
    GameManager* hub = GameManager::instance.get();
    if (TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr) tutorial->TurnOffSeasonPass();
}
