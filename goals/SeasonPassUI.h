#pragma once
// The season reward picture cache: one downloadable picture per reward of every season tier, on
// both tracks. It reads the picture addresses from the backend's "SeasonPassUI" title data,
// downloads each picture (https only, one at a time) and keeps it in the preference store as
// Base64 under "FreeTier"/"PaidTier" + tier index + reward index. While the backend's version of
// the description is unchanged, a later start rebuilds the pictures from the store.
// A single instance that lives across scene loads.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "goals/SeasonUI.h"

class SeasonPassContent;

class SeasonPassUI : public engine::Component {
public:
    static inline engine::Ref<SeasonPassUI> UI;
    static constexpr const char* kVersionKey = "SeasonPassUIVersion";
    static constexpr const char* kTitleDataKey = "SeasonPassUI";
    static constexpr size_t kMaxImageBytes = 1u << 20;

    engine::Ref<SeasonPassContent> seasonContent;
    std::vector<SeasonUI> freeTiers, paidTiers;
    // The address every reward gets in GenerateJson (a setting).
    std::string placeholderUrl = "https://content.brimvale.example/seasonpass/reward_placeholder.png";

    // The first instance stays and survives scene loads; a later one removes its own object.
    void Awake() override;
    void OnDestroy() override;

    // A changed or first-seen description version: stores it and stops. An unchanged one:
    // rebuilds the pictures from the store.
    void SetupSeasonPassUI();
    // Fetches the description from the backend, then downloads every picture in order.
    void DownloadSeasonPassUI();
    // Reads the description text into the tier lists; other members are ignored. False (lists
    // unchanged) when the text is not readable.
    bool ApplyJson(const std::string& text);
    // The tier lists as the description is published; also written to the log. The lists are
    // first rebuilt from the season content, every reward with placeholderUrl.
    std::string GenerateJson();
    // True when every reward of both tracks has a picture.
    bool IsCompleted() const;

    static void SaveTexture(const std::string& png, const std::string& key);
    // The stored picture, or the empty placeholder when the key holds none or no Base64.
    static std::string LoadTexture(const std::string& key);
    static std::string Key(bool premium, size_t tier, size_t reward);

private:
    SeasonPassContent* Content() const;
    // Both lists from the season content, one reward per reward item, each with the address.
    void BuildFromContent(const std::string& url);
    void RebuildFromStore();
    void DownloadFrom(size_t index);
    // The (track, tier, reward) of the index-th reward, free track first; false past the end.
    bool RewardAt(size_t index, bool& premium, size_t& tier, size_t& reward) const;
};
