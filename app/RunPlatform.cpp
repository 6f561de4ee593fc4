/*
 * Sets up the simulated platform when a run starts and undoes part of that when it ends. The
 * constructor reads one settings file and passes its parts to services shared by the whole
 * process, so two of these objects alive at once would overwrite each other's settings. The
 * embedded backend is the only part owned here.
 */
#include "app/RunPlatform.h"

#include "app/SplashScene.h"
#include "backend/BackendFacilities.h"
#include "core/FarmLayout.h"
#include "core/GameAnalytics.h"
#include "engine/AppPaths.h"
#include "platform/PlatformSettings.h"
#include "platform/Reachability.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/services/AttributionService.h"
#include "platform/services/CloudAnalytics.h"
#include "platform/services/UrlOpener.h"

namespace app {

RunPlatform::RunPlatform() {
    platform::PlatformSettings s =
        platform::PlatformSettings::FromFile(engine::AppPaths::dataDir() / "platform-settings.json");
    platform::Reachability::SetOffline(s.offline);
    // The default title-data folder is the game's own, wherever the run starts.
    if (s.backend.titleDataDir == "data/titledata")
        s.backend.titleDataDir = FarmLayout::DataFolder() / "titledata";
    backend_ = std::make_unique<platform::EmbeddedBackend>(s.backend);
    // The facilities get a plain pointer, so the backend has to be created first and must outlive
    // their use of it.
    BackendFacilities::Use({backend_.get()});
    UseGameServer(s.gameServerBaseUrl, s.gameServer);
    platform::LocalNotifications::Configure(s.notifications,
                                            engine::AppPaths::stateDir() / "notifications-journal.jsonl");
    GameAnalytics::SetJournalFile((engine::AppPaths::stateDir() / "analytics-journal.jsonl").string());
    GameAnalytics::SetRemoteValues(s.remoteValues);
    platform::CloudMessaging::Configure(s.messaging);
    platform::ReviewService::Configure(s.review);
    platform::AttributionService::Reset();
    platform::CloudAnalytics::Reset();
    platform::UrlOpener::Reset();
}

RunPlatform::~RunPlatform() {
    // backend_ is destroyed only after this body has run, so the facilities let go of it while it
    // still exists.
    BackendFacilities::Clear();
    GameAnalytics::SetJournalFile("");
    platform::LocalNotifications::Configure({});
    GameAnalytics::SetRemoteValues({});
    platform::Reachability::SetOffline(false);
}

}  // namespace app
