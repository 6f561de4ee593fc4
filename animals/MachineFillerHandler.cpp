/*
 * Runs a countdown as a routine that, frame by frame, lowers currentTime and derives both the
 * bar's width and the text from it. Start must have stored the filler's full scale first, as each
 * width is a fraction of it. Starting again while a countdown runs begins afresh at totalTime.
 */
#include "animals/MachineFillerHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/Time.h"

void MachineFillerHandler::Awake() {
    RegisterMethod(kTurnTimerPopUpOn, [this] { TurnTimerPopUpOn(); });
    RegisterMethod(kTurnTimerPopUpOff, [this] { TurnTimerPopUpOff(); });
}

void MachineFillerHandler::Start() {
    if (engine::GameObject* fill = fillObject.get()) {
        // Read before the flattening: taken afterwards, x would be 0 and the bar could never grow.
        originalScale = fill->transform().localScale();
        fill->transform().set_localScale({0, originalScale.y, originalScale.z});
    }
    ShowSeconds(totalTime);
}

void MachineFillerHandler::StartFill() {
    // Two routines would both subtract from currentTime and run it down twice as fast.
    if (IsRunning(_fill)) StopRoutine(_fill);
    _fill = StartRoutine(Fill());
}

void MachineFillerHandler::TurnTimerPopUpOn() {
    if (engine::GameObject* bar = timerPopUp.get()) bar->SetActive(true);
    if (engine::GameObject* idle = idleLook.get()) idle->SetActive(false);
    StartFill();
}

void MachineFillerHandler::TurnTimerPopUpOff() {
    if (engine::GameObject* bar = timerPopUp.get()) bar->SetActive(false);
    if (engine::GameObject* idle = idleLook.get()) idle->SetActive(true);
}

engine::Routine MachineFillerHandler::Fill() {
    currentTime = totalTime;
    while (currentTime > 0) {
        currentTime -= engine::Time::deltaTime();
        if (engine::GameObject* fill = fillObject.get()) {
            // With totalTime 5 and currentTime 3.5, done is 0.3 and the text reads 4S. The last
            // step may take currentTime below 0, which the clamp holds at 1.
            const float done = totalTime > 0 ? std::clamp(1 - currentTime / totalTime, 0.0f, 1.0f) : 1.0f;
            fill->transform().set_localScale({originalScale.x * done, originalScale.y, originalScale.z});
        }
        ShowSeconds(currentTime);
        co_await engine::NextFrame{};
    }
    if (engine::GameObject* fill = fillObject.get()) fill->transform().set_localScale(originalScale);
    if (engine::Text* t = timerText.get()) t->text = "0S";
    engine::Debug::Log("Fill and countdown complete!");
}

void MachineFillerHandler::ShowSeconds(float seconds) {
    if (engine::Text* t = timerText.get()) t->text = std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0f)))) + "S";
}
