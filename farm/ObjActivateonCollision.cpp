/*
 * Shows an object while the player is in the zone and can open the main window on entry. The two
 * are independent: without a window manager an error is logged and the object still appears.
 */
#include "farm/ObjActivateonCollision.h"

#include "backend/MainWindow.h"
#include "core/UIManager.h"
#include "farm/Carrier.h"

void ObjActivateonCollision::OnTriggerEnter(engine::Collider& other) {
    if (!Carrier::IsPlayer(other)) return;
    if (activateUI) {
        if (auto* ui = Assets::Brimvale::Scripts::UI::UIManager::UI.get())
            ui->OpenWindow<Assets::Brimvale::Scripts::UI::MainWindow>();
        else
            engine::Debug::LogError("ObjActivateonCollision: no window manager to open MainWindow");
    }
    if (engine::GameObject* obj = objToActivate.get()) obj->SetActive(true);
}

// Hides the object only; a window opened on entry is not closed here.
void ObjActivateonCollision::OnTriggerExit(engine::Collider& other) {
    if (!Carrier::IsPlayer(other)) return;
    if (engine::GameObject* obj = objToActivate.get()) obj->SetActive(false);
}
