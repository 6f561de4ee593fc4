#pragma once
// Routine helpers.
#include <functional>

#include "engine/Routine.h"

class CoroutineExtensions {
public:
    // Runs routine to its end, then calls onComplete when it is set.
    static engine::Routine OnComplete(engine::Routine routine, std::function<void()> onComplete) {
        co_await std::move(routine);
        if (onComplete) onComplete();
    }
};
