/*
 * Picks out the one window that covers the farm and can dismiss it. Both public calls go through
 * Find, so the window reported and the window closed are chosen by the same rule. Nothing is kept
 * between calls, and closing depends on whether the manager's list holds the window found.
 */
#include "app/ShownWindow.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "core/Window.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace app {
namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIAnimationWindow;
using Assets::Brimvale::Scripts::UI::UIManager;
using Assets::Brimvale::Scripts::UI::Window;

// The casts also rule out classes derived from the two excluded kinds.
bool IsPanel(const Window& w) {
    return w.gameObject().activeInHierarchy() && !dynamic_cast<const GameWindow*>(&w) &&
           !dynamic_cast<const UIAnimationWindow*>(&w);
}

UIManager* ManagerOf(const engine::World& world) {
    if (const GameManager* hub = GameManager::instance.get())
        if (UIManager* ui = hub->uiManager.get()) return ui;
    return world.FindObjectOfType<UIManager>(true);
}

Window* Find(const engine::World& world) {
    // Walked from the back, so of two open panels the later entry wins; null references are passed
    // over.
    if (const UIManager* ui = ManagerOf(world))
        for (auto it = ui->m_WindowsInUse.rbegin(); it != ui->m_WindowsInUse.rend(); ++it)
            if (Window* w = it->get(); w && IsPanel(*w)) return w;
    for (Window* w : world.FindObjectsOfType<Window>())
        if (IsPanel(*w)) return w;
    return nullptr;
}

bool Recorded(const UIManager* ui, const Window* w) {
    if (ui)
        for (const auto& ref : ui->m_WindowsInUse)
            if (ref.get() == w) return true;
    return false;
}

}  // namespace

const Window* ShownWindow(const engine::World& world) {
    return Find(world);
}

bool CloseShownWindow(engine::World& world) {
    Window* window = Find(world);
    if (!window) return false;
    UIManager* ui = ManagerOf(world);
    // Recorded is false for a null manager, so ui can be followed inside this branch.
    if (Recorded(ui, window)) {
        // The HUD's own way back: opening it closes what the manager has open.
        if (!ui->OpenWindow<GameWindow>()) ui->CloseAllOpenWindows();
    } else {
        window->Close();
    }
    return true;
}

}  // namespace app
