#pragma once
// The current season of the season pass, held by the hub as GameManager.seasonPassManager. It
// builds the tiers of both tracks from the season data ("SeasonPassDataJson"), keeps the season's
// type and end date, and keeps the season's claim record in the save manager under a key made of
// the type and the end date, so each season has its own record.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "goals/SeasonPassData.h"
#include "goals/SeasonTier.h"

class SeasonPassContent : public engine::Component {
  public:
    enum class SeasonPassTypes { RamadanPass = 0, GoatPass = 1 };
    static constexpr const char* kDataKey = "SeasonPassDataJson";

    struct SeasonPassSavedData {
        bool freeClaimed = false;
        bool paidClaimed = false;
    };

    std::vector<SeasonPassSavedData> savedDataSeasonPass;  // the current season's claims, by tier
    std::vector<SeasonPassData> freeTierData, premiumTierData;
    SeasonPassTypes type = SeasonPassTypes::RamadanPass;
    int coins = 0, gems = 0, seeds = 0;
    // End of the season on the game clock. Missing or unreadable: the earliest date, so the season
    // counts as over.
    engine::DateTime endDate;
    int seasonTier = 0, seasonXp = 0;  // scene settings
    std::vector<std::shared_ptr<SeasonTier>> freeTiers, paidTiers;

    // One sprite per built tier, by track.
    std::vector<std::string> freeTierIconSpriteOriginal, freeTierIconSpriteGrey, freeTierIconSpriteSmall,
        freeTierIconSpriteSmallGrey, PaidTierIconSpriteOriginal, PaidTierIconSpriteGrey, PaidTierIconSpriteSmall,
        PaidTierIconSpriteSmallGrey;
    // The reward pictures, set by the scene.
    std::string coinSpriteOriginal, gemSpriteOriginal, seedSpriteOriginal, shCamelSkinSpriteOriginal,
        dhCamelSkinSpriteOriginal, ostrichSkinSpriteOriginal, goatSkin1SpriteOriginal, goatSkin2SpriteOriginal,
        coinSpriteGreyFree, gemSpriteGreyFree, seedSpriteGreyFree, coinSpriteGreyPremium, gemSpriteGreyPremium,
        seedSpriteGreyPremium, coinSpriteSmallOriginal, gemSpriteSmallOriginal, seedSpriteSmallOriginal,
        coinSpriteSmallGreyFree, gemSpriteSmallGreyFree, seedSpriteSmallGreyFree, coinSpriteSmallGreyPremium,
        gemSpriteSmallGreyPremium, seedSpriteSmallGreyPremium;

    // Reads the season definition from the cached text; missing or unreadable text leaves no tiers.
    void ReadJsonData();
    // Builds the tiers and their icon lists from the entry lists (once, at start).
    void SetSeasonPassData();
    // Takes over the saved claims, or starts the season: a fresh record and no season experience.
    void FromJson(const std::string& text);
    // Writes the claim record under the current key.
    void ToJson();
    // The season's record key: the type's name, "_" and the end date in the invariant form.
    std::string SavedDataKey() const;

    // Reads the definition, builds the tiers, loads the claims, then lets the tutorial manager
    // hide the HUD button of an ended season.
    void Start() override;
    // True while endDate lies after now (no time-zone conversion).
    bool IsRunning(const engine::DateTime& now) const { return endDate.Ticks() > now.Ticks(); }
};
