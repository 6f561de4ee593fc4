#pragma once
// One row of the achievements window: an achievement at its current level, with its progress,
// one star per level and the claim button once the target is reached.
#include <optional>
#include <string>
#include <vector>

#include "core/AchievementLevel.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AchievementView : public engine::Component {
  public:
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> descTxt;
    engine::Ref<engine::Text> gemsAmountTxt;
    engine::Ref<engine::Text> fillerBarTxt;
    engine::Ref<engine::Image> fillerBarImg;
    std::vector<engine::Ref<engine::GameObject>> starsGrayed;
    std::vector<engine::Ref<engine::GameObject>> starsGolden;
    engine::Ref<engine::GameObject> fillerObj;
    engine::Ref<engine::GameObject> btnObj;

    // Fills the row; isClosed: every level of the achievement is claimed.
    void Setup(const AchievementLevel& achievement, bool isClosed);
    // The claim button.
    void ClaimReward();
    // The title of the level shown; none before Setup.
    std::optional<std::string> GetTitle() const;
    const std::optional<AchievementLevel>& Level() const { return _achievement; }
    void TestProgess() {}

  private:
    std::optional<AchievementLevel> _achievement;
};
