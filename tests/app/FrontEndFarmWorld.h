/*
 * Builds a farm whose windows talk to a real embedded backend through a client that notes each
 * request. SetUp puts the backend's files in a new temporary folder and hands the client to
 * BackendFacilities. A test then calls SignInAndLoadFarm, which fills the static player identity
 * before the farm loads, and after that presses buttons, types into fields and reads the latest
 * request with Sent. The identity, the offline switch and the URL opener are shared by the
 * process, so they are reset on both sides of a test.
 */
#pragma once
// The whole farm with the embedded backend behind a recording client, signed in as the launch
// would leave it, for the front-end, profile and settings windows. Players act through presses
// of the windows' buttons by path.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/BackendAuthService.h"
#include "backend/BackendFacilities.h"
#include "backend/initLoginBackend.h"
#include "core/UIManager.h"
#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "engine/store/SecureStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Ui.h"
#include "platform/Reachability.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/services/UrlOpener.h"
#include "tests/app/HudFarmWorld.h"
#include "tests/backend/RecordingClient.h"

namespace app_test {

class FrontEndFarmWorld : public HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
        // mkdtemp writes the unique name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/brimvale-frontend-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        engine::AppPaths::Configure(root.string());
        engine::AppPaths::EnsureExist();
        platform::Reachability::SetOffline(false);
        platform::UrlOpener::Reset();

        platform::EmbeddedBackendSettings s;
        s.databasePath = root / "backend.db";
        s.journalPath = root / "journal.jsonl";
        s.titleDataDir = FarmLayout::DataFolder() / "titledata";
        // No delay and the cheapest password hashing keep the tests quick; neither changes what
        // the backend answers.
        s.latencySeconds = 0;
        s.passwordCost = platform::EmbeddedBackendSettings::PasswordCost::Minimum;
        backend = std::make_unique<platform::EmbeddedBackend>(s);
        client = std::make_unique<backend_test::RecordingClient>(*backend);
        BackendFacilities::Use({client.get()});
        initLoginBackend::playerBackendId.clear();
        initLoginBackend::entityId = {};
    }
    void TearDown() override {
        // The farm goes first because its windows may still use the client. The client goes before
        // the backend it refers to, and the files last.
        HudFarmWorld::TearDown();
        BackendFacilities::Clear();
        client.reset();
        backend.reset();
        initLoginBackend::playerBackendId.clear();
        initLoginBackend::entityId = {};
        platform::Reachability::SetOffline(false);
        platform::UrlOpener::Reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // The launch's device sign-in as the start-up sign-in keeps it, then the farm.
    void SignInAndLoadFarm() {
        bool done = false;
        // The sign-in goes to the backend itself, not through the client, so it is not recorded.
        backend->LoginWithCustomId(
            engine::Secret("device-1"), true, {}, [&](const platform::LoginResult& r) {
                initLoginBackend::playerBackendId = r.playerId;
                done = true;
            },
            [&](const platform::BackendError& e) {
                ADD_FAILURE() << e.report;
                done = true;
            });
        // Replies arrive while frames run. An error also sets done, so the wait ends at once
        // instead of using up its 600 frames.
        for (int i = 0; i < 600 && !done; ++i) Frames(1);
        done = false;
        backend->GetEntityProfile({}, [&](const platform::EntityProfile& p) {
            initLoginBackend::entityId = p.entity;
            done = true;
        }, [&](const platform::BackendError&) { done = true; });
        for (int i = 0; i < 600 && !done; ++i) Frames(1);
        LoadFarm();
        // Requests made while the farm loaded are dropped, so Sent reports only what the test
        // itself caused.
        client->sent.clear();
    }

    UIManager& ui() { return *hub->uiManager; }
    // T must be a window registered with the UI manager, and the farm must be loaded; the result
    // is dereferenced unchecked.
    template <class T>
    T& win() { return *ui().GetWindow<T>(); }
    static bool Shown(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    void Press(const std::string& path) {
        ASSERT_TRUE(engine::ui::press(path)) << path;
        // The pause gives the window time to react, so callers can check the result straight away.
        Seconds(0.8);
    }
    void Type(const std::string& path, const std::string& text) {
        engine::GameObject* go = w().FindPath(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(go->GetComponent<engine::InputField>()->Enter(text));
    }
    std::string Sent(const std::string& op) const {
        for (auto it = client->sent.rbegin(); it != client->sent.rend(); ++it)
            if (it->op == op) return it->text;
        return "<none>";
    }

    std::filesystem::path root;
    std::unique_ptr<platform::EmbeddedBackend> backend;
    std::unique_ptr<backend_test::RecordingClient> client;
};

}  // namespace app_test
