#pragma once
// The farm scene's single window manager. Registers every window once by its exact class,
// opens one window at a time (opening closes whatever was open; there is no back stack), keeps
// the list of windows it opened, lifts a world object above the dark overlay for the tutorial,
// refreshes a few texts after a language switch, and carries the fifteen parameterless events
// through which gameplay tells the tutorial steps that something happened.
//
// A window shown directly with its own Show (the overlay, the speed offer) is drawn over the
// opened one and is neither recorded nor closed by the next OpenWindow.
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/GameAnalytics.h"
#include "core/TypeNames.h"
#include "core/Window.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
class AdjustLocalizedText;
class BackendAccountLinking;

namespace Assets::Brimvale::Scripts::UI {

class UIManager : public engine::Component {
public:
    // --- scene settings ---
    std::vector<std::string> imageSprites;              // sprite ids; not read
    engine::Ref<engine::GameObject> fireWorksParticle;  // played by the area unlock
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> chickencamera, playercamera, ostrichCamera;
    engine::Ref<engine::GameObject> mainPlayBTN;  // hidden by Init

    static engine::Ref<UIManager> UI;
    int counterMonitizationPopUp = 0;  // not read

    // Opened through OpenWindow, in opening order (0 or 1 in practice).
    std::vector<engine::Ref<Window>> m_WindowsInUse;
    // One window per exact class.
    std::unordered_map<std::type_index, engine::Ref<Window>> m_Windows;

    engine::Ref<engine::GameObject> hud;  // full-screen windows hide it while active
    engine::Ref<AdjustLocalizedText> ftueTexts;
    std::string ftueText;  // localization key of the current tutorial instruction
    engine::Ref<engine::GameObject> depthOverlay;

    // --- events (tutorial steps join and leave them; a raise without subscribers does nothing) ---
    engine::Event<> WelcomeRewardAction, RewardAction, LevelUpAction, TapToContinue, dropInTrough,
        DropedEggInMachine, TreeShaked, DatesCollect, DatesDropInMachine, CutSceneSkip, SkinPressed,
        FreeBtnPressed, CamelForceMilking, ForceTaskSytemPressed, OrderDelivery;

    UIManager();

    // The account-linking component on the manager's own object, fetched when it is created.
    BackendAccountLinking* LinkAccounts() const;

    // Called once by the game manager when it is created.
    void Init();
    void InitializeWindows();

    // The registered window of exactly class T; nullptr after logging
    // "Window of type {0} not found." with the class's full name.
    template <class T>
    T* GetWindow() {
        auto it = m_Windows.find(std::type_index(typeid(T)));
        if (it == m_Windows.end() || !it->second) {
            engine::Debug::LogError("Window of type " + FullTypeName(typeid(T)) + " not found.");
            return nullptr;
        }
        return static_cast<T*>(it->second.get());
    }

    // Closes every opened window, then shows T and records it; nullptr (with the open windows
    // already closed) when T is not registered.
    template <class T>
    T* OpenWindow() {
        CloseAllOpenWindows();
        T* window = GetWindow<T>();
        if (!window) return nullptr;
        window->Show();
        GameAnalytics::NewDesignEvent(window->gameObject().name + " : Opened");
        m_WindowsInUse.emplace_back(window);
        return window;
    }

    // True when the window of class T is in the opened list.
    template <class T>
    bool CheckScreenActiveState() const {
        auto it = m_Windows.find(std::type_index(typeid(T)));
        if (it == m_Windows.end() || !it->second) return false;
        for (const auto& w : m_WindowsInUse)
            if (w.get() == it->second.get()) return true;
        return false;
    }

    void CloseAllOpenWindows();
    int GetActiveWindowsCount() const { return static_cast<int>(m_WindowsInUse.size()); }
    void ShowStoragePopUp();
    // The speed offer, shown directly (not recorded), for hadi or hind below speed level 6.
    void ShowSpeedUpgradepopup();
    void Force();
    void EnableAndDisableSkipItsButton() {}

    // Depth camera, overlay and the render layer ("DepthLayer" / "Default") of obj and every
    // object below it, inactive ones included. Physics layers are left alone.
    void ToggleObjectOverUI(engine::GameObject* objToHighlight, bool state);
    // One second later: helper tabs, the HUD task box and the tutorial text in the new language.
    void LanguageSwitch();

    // The "LeaderboardVesion" preference (default -1).
    int GlobalLeaderboardVersion() const;
    void set_GlobalLeaderboardVersion(int version);

    void InvokeWelcomeReward() { Raise(WelcomeRewardAction); }
    void InvokeReward() { Raise(RewardAction); }
    void InvokeLevelUpAction() { Raise(LevelUpAction); }
    void InvokeTapToContinue() { Raise(TapToContinue); }
    void InvokeDropInTrough() { Raise(dropInTrough); }
    void InvokeDropedEggInMachine() { Raise(DropedEggInMachine); }
    void InvokeTreeShaked() { Raise(TreeShaked); }
    void InvokeDatesCollected() { Raise(DatesCollect); }
    void InvokeDatesDropInMachine() { Raise(DatesDropInMachine); }
    void InvokeCutSceneSkipAction() { Raise(CutSceneSkip); }
    void InvokeSkinPressed() { Raise(SkinPressed); }
    void InvokeFreeBtnPressed() { Raise(FreeBtnPressed); }
    void InvokeCamelMilking() { Raise(CamelForceMilking); }
    void InvokeTaskSytemPressed() { Raise(ForceTaskSytemPressed); }
    void InvokeOrderDelivery() { Raise(OrderDelivery); }

    void Awake() override;

private:
    static void Raise(const engine::Event<>& e) {
        if (e.HasSubscribers()) e.Raise();
    }
    engine::Routine LanguageSwitchRoutine();

    engine::Ref<BackendAccountLinking> link_accounts_;
};

}  // namespace Assets::Brimvale::Scripts::UI
