#pragma once
// The few saved-progress values the interface shell reads (selected character, player speed
// level, profile picture, tutorial completion). A slot set by hand (tests) wins; otherwise the
// live save manager answers; with neither, the default is used and the gap is logged.
#include <functional>
#include <string>

struct SavedProgressQueries {
    static inline std::function<int()> selectedCharacter;
    static inline std::function<int(int character)> playerSpeedUpgradeStatus;
    static inline std::function<int()> profileImageNumber;
    static inline std::function<int()> tutorialCompleted;

    static int SelectedCharacter();
    static int PlayerSpeedUpgradeStatus(int character);
    static int ProfileImageNumber();
    static int TutorialCompleted();
    static void Clear() {
        selectedCharacter = nullptr;
        playerSpeedUpgradeStatus = nullptr;
        profileImageNumber = nullptr;
        tutorialCompleted = nullptr;
    }

private:
    static int Missing(const char* what, int fallback);
};
