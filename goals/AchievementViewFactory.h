#pragma once
// Makes the rows of the achievements window from their template.
#include <string>

#include "engine/Transform.h"

class AchievementView;

class AchievementViewFactory {
  public:
    // A copy of the template (a prefab name) under parent; nullptr, logged, when the template is
    // missing or has no row component.
    static AchievementView* Create(engine::Transform* parent, const std::string& rowTemplate);
};
