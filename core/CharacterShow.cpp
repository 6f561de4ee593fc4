/*
 * Shows one entry of the animation list and rebuilds its state buttons whenever the entry changes.
 * Stepping hides the old character, wraps the index and shows the new one, whose first state
 * starts playing. A click carries no state name: ShowAnim reads it from the text of the button the
 * event system holds as selected.
 */
#include "core/CharacterShow.h"

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

void CharacterShow::Start() {
    // Only the buttons are built here; the first character's visibility and animation stay as the
    // scene set them until a step.
    Anim();
}

CharacterShow::animations* CharacterShow::Current() {
    if (index < 0 || index >= static_cast<int>(animationList.size())) return nullptr;
    return &animationList[static_cast<size_t>(index)];
}

void CharacterShow::Anim() {
    engine::Transform* parent = scrollParent.get();
    if (!parent) return;
    // Going from the last child to the first keeps the remaining indices valid even if a destroyed
    // child leaves its parent at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::Destroy(&parent->GetChild(i)->gameObject());
    animations* entry = Current();
    // The old buttons are already gone here, so an index outside the list leaves the scroll area
    // empty.
    if (!entry) return;
    for (size_t i = 0; i < entry->animName.size(); ++i) {
        engine::GameObject* copy = engine::World::current()->Instantiate(animButton, parent);
        if (!copy) return;
        copy->name = std::to_string(i);
        if (copy->transform().childCount() > 0)
            if (auto* text = copy->transform().GetChild(0)->gameObject().GetComponent<engine::Text>())
                text->text = entry->animName[i];
        if (auto* button = copy->GetComponent<engine::Button>())
            button->onClick.AddListener(this, [this] { ShowAnim(); });
    }
}

void CharacterShow::LeftButton() {
    Step(-1);
}

void CharacterShow::RightButton() {
    Step(1);
}

void CharacterShow::Step(int by) {
    const int n = static_cast<int>(animationList.size());
    if (n == 0) return;
    if (animations* entry = Current())
        if (engine::GameObject* c = entry->character.get()) c->SetActive(false);
    // The second modulo brings a negative remainder back into range: with 3 entries, stepping left
    // from 0 gives -1, then 2.
    index = ((index + by) % n + n) % n;
    ShowCharacters();
}

void CharacterShow::ShowCharacters() {
    animations* entry = Current();
    if (!entry) return;
    if (engine::GameObject* c = entry->character.get()) c->SetActive(true);
    // The entry's first state: the list as a whole names no state.
    if (engine::Animator* a = entry->animator.get(); a && !entry->animName.empty()) a->Play(entry->animName[0]);
    Anim();
}

void CharacterShow::ShowAnim() {
    animations* entry = Current();
    engine::GameObject* selected = engine::EventSystem::current().currentSelectedGameObject();
    if (!entry || !selected || selected->transform().childCount() == 0) return;
    auto* text = selected->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    if (engine::Animator* a = entry->animator.get(); a && text) a->Play(text->text);
}
