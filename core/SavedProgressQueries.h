#pragma once
// The few saved-progress values the interface shell reads (selected character, player speed
// level, profile picture, tutorial completion). They are typed accessors of the save manager,
// which this build does not have yet: the save manager sets these when it is created. A query
// nobody has set answers its default and says so in the log.
#include <functional>
#include <string>

struct SavedProgressQueries {
    static inline std::function<int()> selectedCharacter;
    static inline std::function<int(int character)> playerSpeedUpgradeStatus;
    static inline std::function<int()> profileImageNumber;
    static inline std::function<int()> tutorialCompleted;

    static int SelectedCharacter() { return Ask(selectedCharacter, "selectedCharacter", 0); }
    static int PlayerSpeedUpgradeStatus(int character) {
        if (!playerSpeedUpgradeStatus) return Missing("GetPlayerSpeedUpgradeStatus", 0);
        return playerSpeedUpgradeStatus(character);
    }
    static int ProfileImageNumber() { return Ask(profileImageNumber, "ProfileImagenumber", 0); }
    static int TutorialCompleted() { return Ask(tutorialCompleted, "tutorialCompleted", 0); }
    static void Clear() {
        selectedCharacter = nullptr;
        playerSpeedUpgradeStatus = nullptr;
        profileImageNumber = nullptr;
        tutorialCompleted = nullptr;
    }

private:
    static int Ask(const std::function<int()>& q, const char* what, int fallback) {
        return q ? q() : Missing(what, fallback);
    }
    static int Missing(const char* what, int fallback);
};
