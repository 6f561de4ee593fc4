#pragma once
// The hint guide of the farm: keeps the hints in priority order and picks the first that fits the
// farm once the tutorial is over, and answers a crop's seeds running out with the seeds-ran-out
// window. The chosen hint is kept, not shown.
#include <optional>
#include <string>
#include <vector>

#include "core/ItemType.h"
#include "engine/Component.h"

class NotificationGuider : public engine::Component {
  public:
    enum class NotifyID {
        noseeds = 0,
        nocrops = 1,
        feedingtrough = 2,
        completeOrder = 3,
        milkCamels = 4,
        harvestCrop = 5,
        feedgoat = 6,
        milkgoat = 7,
        camelbabyfeed = 8,
        camelbabyready = 9,
        upgradeRanch = 10,
    };

    struct NotifyType {
        NotifyID notifyID = NotifyID::noseeds;
        std::string notifyMessage;  // string-table key
        bool operator==(const NotifyType&) const = default;
    };

    // At or below this many universal seeds the no-seeds hint fits.
    static constexpr int kFewSeeds = 5;
    // Level seconds the hint button ignores presses after one it answered.
    static constexpr float kPanelCooldown = 2.0f;

    std::vector<NotifyType> notifyList;  // priority order
    std::optional<NotifyType> currentNotify;
    float panelClicked = 0;

    void Start() override;
    void OnDestroy() override;

    void seedRanOut(ItemType seedType);
    void checkInGameNotify();
    void Notify(NotifyID id);
    void ActivateNotifyPanel();
    void notifyResolved() {}
};
