#pragma once
// Advertisements under the consent flow. Only what the account reset calls is here yet: the
// instance and the banner's hide, which has no banner to hide until advertisements are built.
#include "engine/Component.h"
#include "engine/Object.h"

class AdsManager : public engine::Component {
  public:
    static engine::Ref<AdsManager> instance;

    void Awake() override;
    void HideBanner();
};
