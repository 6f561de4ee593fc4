/*
 * Copies the row prefab under a parent and returns its view, checking first that a world is
 * current and knows the template.
 */
#include "goals/AchievementViewFactory.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "goals/AchievementView.h"

AchievementView* AchievementViewFactory::Create(engine::Transform* parent, const std::string& rowTemplate) {
    engine::World* world = engine::World::current();
    if (rowTemplate.empty() || !world || !world->HasPrefab(rowTemplate)) {
        engine::Debug::LogError("AchievementViewFactory: no row template \"" + rowTemplate + "\"; no row made");
        return nullptr;
    }
    engine::GameObject* copy = world->Instantiate(rowTemplate, parent);
    if (!copy) return nullptr;
    auto* view = copy->GetComponent<AchievementView>();
    if (!view) {
        engine::Debug::LogError("AchievementViewFactory: the row template \"" + rowTemplate +
                                "\" has no row component");
        // The caller receives only null and could not remove the copy, so it would stay under
        // parent as an unfilled row.
        engine::Destroy(copy);
    }
    return view;
}
