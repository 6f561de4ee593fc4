/*
 * Switches a cell's plant models to match its stage, with each step tolerating models that are not
 * assigned.
 */
#include "farm/crop.h"

#include "engine/Random.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

bool Shown(const engine::GameObject* go) {
    return go && go->activeSelf();
}

void Play(const engine::Ref<engine::Animator>& a, const char* state) {
    if (engine::Animator* anim = a.get()) anim->Play(state);
}

}  // namespace

engine::GameObject* crop::AnimObject() const {
    engine::Animator* a = anim.get();
    return a ? &a->gameObject() : nullptr;
}

void crop::seedCrop(bool extra) {
    if (extra) {
        Show(extraCrop, true);
        Play(extraanim, "1");
    } else {
        Show(startCrop, true);
    }
    Play(anim, "1");
}

// Swaps the sprout for the grown plant if that is hidden; with no grown plant the sprout stays
// visible.
void crop::WaterCrop() {
    Show(extraCrop, false);
    engine::GameObject* grown = AnimObject();
    if (grown && !grown->activeSelf()) {
        grown->SetActive(true);
        Show(startCrop, false);
    } else {
        Show(startCrop, true);
    }
    Play(anim, "2");
}

// Also works when no earlier step ran: with nothing shown, the sprout is put up first and swapped
// at once for the grown plant. If the grown plant is already visible, nothing but the tuft
// changes.
void crop::GrowCrop() {
    Show(extraCrop, false);
    engine::GameObject* grown = AnimObject();
    if (!Shown(startCrop.get()) && !Shown(grown)) {
        Show(startCrop, true);
        Play(anim, "2");
    }
    if (Shown(startCrop.get()) && grown && !grown->activeSelf()) {
        Show(startCrop, false);
        grown->SetActive(true);
        Play(anim, "2");
    }
}

void crop::ReadyCrop() {
    GrowCrop();
}

void crop::HarvestCrop(engine::Vector3 position) {
    Show(extraCrop, false);
    Show(startCrop, false);
    if (engine::GameObject* grown = AnimObject()) grown->SetActive(false);
    if (engine::GameObject* cut = stackCrop.get()) {
        // Scattered in x and z only: from x = 2 the cut crop lands between 1.6 and 2.4, at the
        // given height.
        cut->transform().set_position(position +
                                      engine::Vector3{engine::Random::Range(-kStackScatter, kStackScatter), 0,
                                                      engine::Random::Range(-kStackScatter, kStackScatter)});
        cut->SetActive(true);
    }
}
