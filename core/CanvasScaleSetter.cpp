/*
 * Picks the canvas scaler's width-or-height match from the screen size and repeats it when the
 * wide-screen test changes its answer. Update compares against the answer Apply stored, so the
 * scaler is not written every frame.
 */
#include "core/CanvasScaleSetter.h"

#include "core/ScreenFit.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

void CanvasScaleSetter::Start() {
    canvasScaler = GetComponent<engine::CanvasScaler>();
    Apply();
}

void CanvasScaleSetter::Update() {
    if (IsRunningOnIPad() != previousResolution) Apply();
}

bool CanvasScaleSetter::IsRunningOnIPad() const {
    const engine::Screen& screen = engine::Screen::Get();
    return screenfit::IsWideScreen(screen.width(), screen.height());
}

void CanvasScaleSetter::Apply() {
    const engine::Screen& screen = engine::Screen::Get();
    if (engine::CanvasScaler* scaler = canvasScaler.get())
        scaler->set_matchWidthOrHeight(screenfit::MatchFor(screen.width(), screen.height()));
    // Stored even without a scaler, so Update does not retry each frame.
    previousResolution = IsRunningOnIPad();
}
