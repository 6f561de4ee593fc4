/*
 * Follows the splash loader in scene 0 frame by frame and reports what its texts and panels show.
 * AfterFrame first handles having left that scene, then prints a changed status text, then looks
 * for a stopping panel. In stopping mode it returns an exit code, otherwise it prints the reason
 * once for each showing and lets the launch go on.
 */
#include "app/LaunchWatch.h"

#include <nlohmann/json.hpp>

#include "core/LaunchSettings.h"
#include "core/SplashSceneLoader.h"
#include "platform/Reachability.h"
#include "engine/json/JsonShape.h"

namespace app {
namespace {

bool Shown(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

}  // namespace

std::optional<int> LaunchWatch::AfterFrame(engine::World& world, std::ostream& out) {
    if (world.activeScene() != 0) {
        if (!reached_farm_ && world.activeScene() == 1) {
            reached_farm_ = true;
            out << "launch: farm scene reached\n";
        }
        // Dropped so that a later return to scene 0 looks the loader up afresh.
        loader_ = nullptr;
        return std::nullopt;
    }
    if (!loader_) loader_ = world.FindObjectOfType<SplashSceneLoader>();
    SplashSceneLoader* l = loader_.get();
    if (!l) return std::nullopt;
    const std::string status = l->downloadingTxt ? l->downloadingTxt->text : std::string();
    // A blank text is remembered too, though not printed, so the same status after a blank is
    // printed again.
    if (status != last_status_) {
        last_status_ = status;
        if (!status.empty()) out << "launch: " << status << "\n";
    }
    if (!Shown(l->forceUpdatePopUp) && !Shown(l->NoInternetPopUp)) {
        panel_told_ = false;
        return std::nullopt;
    }
    if (panel_told_) return std::nullopt;
    // Stays false in stopping mode: a further call with the panel still up would print and return
    // the code again, so the caller should end at the first code.
    panel_told_ = !stop_at_panel_;
    std::optional<int> stopped;
    if (Shown(l->forceUpdatePopUp)) {
        nlohmann::json answer = engine::json_shape::ParseOutside(l->jsonDataString, "version check answer");
        // Yields "?" for an answer that is no object, or a member that is absent or not a string,
        // so the line can still be printed.
        auto member = [&answer](const char* key) {
            return answer.is_object() && answer.contains(key) && answer[key].is_string()
                       ? answer[key].get<std::string>()
                       : std::string("?");
        };
        out << "launch stopped: version " << LaunchSettings::Current().applicationVersion
            << " is out of date (the game server's latest is " << member("latestVersion") << ", next release "
            << member("nextReleaseVersionAndroid") << "); update the application to play\n";
        stopped = kExitForceUpdate;
    } else if (platform::Reachability::offline()) {
        // One panel for both: offline at the start, or the sign-in or a data set failed.
        out << "launch stopped: no internet connection; connect to the internet and run again\n";
        stopped = kExitNoInternet;
    } else {
        const std::string why = l->noInternetMessageText ? l->noInternetMessageText->text : std::string();
        out << "launch stopped: " << (why.empty() ? SplashSceneLoader::kRetryMessage : why)
            << " (run again once the backend answers)\n";
        stopped = kExitRetry;
    }
    return stop_at_panel_ ? stopped : std::nullopt;
}

}  // namespace app
