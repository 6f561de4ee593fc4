#pragma once
// The platform's in-app review flow.
#include "engine/Component.h"

class InGameReview : public engine::Component {
public:
    void ShowInGameRateUs();
};
