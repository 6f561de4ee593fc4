/*
 * Puts the save manager and an in-process backend into one test, so that a save runs its whole
 * path: manager, BackendFacilities, service, and back through a callback. Answers arrive only
 * while frames run, so the helpers that ask the service something step the world until their
 * callback fires. What the game requested is read from the service's journal file, and what it
 * stored is read by querying the service itself, which adds to that same journal.
 */
#pragma once
// A core test world with a save manager talking to the embedded backend service: own temporary
// folders, the cheapest password cost, one signed-in player, and helpers to read what the
// service stores and what the game asked of it.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "backend/BackendFacilities.h"
#include "core/GameSavedDataManager.h"
#include "engine/AppPaths.h"
#include "engine/GameObject.h"
#include "platform/Reachability.h"
#include "platform/backend/EmbeddedBackend.h"
#include "tests/core/CoreTestWorld.h"

namespace core_test {

class BackendTestWorld : public CoreTestWorld {
protected:
    void SetUp() override {
        CoreTestWorld::SetUp();
        // mkdtemp replaces the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal.
        char tmpl[] = "/tmp/brimvale-backend2-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        engine::AppPaths::Configure(root.string());
        engine::AppPaths::EnsureExist();
        platform::Reachability::SetOffline(false);
        platform::EmbeddedBackendSettings s;
        s.titleDataDir = root / "titledata";
        s.journalPath = root / "journal.jsonl";
        // Settle waits 0.5 s, ten times this delay, so a chain such as batch, inventory read and
        // currency add (about 0.15 s) finishes within one call.
        s.latencySeconds = 0.05;
        s.passwordCost = platform::EmbeddedBackendSettings::PasswordCost::Minimum;
        backend = std::make_unique<platform::EmbeddedBackend>(s);
        BackendFacilities::Use({backend.get()});
        SignIn("device-1");
        manager = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
    }
    // The facilities hold a plain pointer to the backend, so they are cleared first, and the world
    // with its save manager goes down while the backend still exists. The folder is removed last,
    // once the service that journals into it is gone.
    void TearDown() override {
        BackendFacilities::Clear();
        platform::Reachability::SetOffline(false);
        CoreTestWorld::TearDown();
        backend.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void SignIn(const std::string& customId) {
        bool done = false;
        backend->LoginWithCustomId(
            engine::Secret(customId), true, {}, [&](const platform::LoginResult&) { done = true; },
            [&](const platform::BackendError& e) {
                ADD_FAILURE() << e.report;
                done = true;
            });
        for (int i = 0; i < 100 && !done; ++i) Frames(1);
    }
    // Lets every answer in flight arrive.
    void Settle() { Seconds(0.5); }

    std::map<std::string, std::string> StoredUserData() {
        std::map<std::string, std::string> out;
        bool done = false;
        backend->GetUserData(
            {}, {},
            [&](const GameSavedDataManager::UserDataMap& m) {
                for (const auto& [k, v] : m) out[k] = v.value;
                done = true;
            },
            [&](const platform::BackendError&) { done = true; });
        for (int i = 0; i < 100 && !done; ++i) Frames(1);
        return out;
    }
    std::map<std::string, int> Balances() {
        std::map<std::string, int> out;
        bool done = false;
        backend->GetUserInventory(
            [&](const std::map<std::string, int>& m) {
                out = m;
                done = true;
            },
            [&](const platform::BackendError&) { done = true; });
        for (int i = 0; i < 100 && !done; ++i) Frames(1);
        return out;
    }
    // Sets a backend balance straight on the service.
    void SetBalance(const std::string& code, int value) {
        // A currency the service does not list reads as 0 here. Only the difference is sent: going
        // from 450 to 100 subtracts 350, and an equal value sends nothing.
        const int now = Balances()[code];
        if (value > now) backend->AddUserVirtualCurrency(code, value - now, nullptr, nullptr);
        if (value < now) backend->SubtractUserVirtualCurrency(code, now - value, nullptr, nullptr);
        Settle();
    }
    // How many calls of one operation the service journalled (succeeded or not).
    int Calls(const std::string& op) const {
        std::ifstream in(root / "journal.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            if (line.find("\"op\":\"" + op + "\"") != std::string::npos) ++n;
        return n;
    }
    // The journalled operations in order, from the n-th line on.
    std::vector<std::string> Ops(size_t from = 0) const {
        // The index counts journal lines, including lines without an operation. A size taken from
        // an earlier Ops() is therefore a correct starting point as long as each earlier line
        // names an operation.
        std::ifstream in(root / "journal.jsonl");
        std::vector<std::string> out;
        size_t i = 0;
        for (std::string line; std::getline(in, line); ++i) {
            if (i < from) continue;
            auto p = line.find("\"op\":\"");
            if (p == std::string::npos) continue;
            // Skips the six characters of the marker just found, so that the text up to the next
            // quote is the bare operation name.
            p += 6;
            out.push_back(line.substr(p, line.find('"', p) - p));
        }
        return out;
    }
    GameSaveData& d() { return manager->data(); }

    std::filesystem::path root;
    std::unique_ptr<platform::EmbeddedBackend> backend;
    GameSavedDataManager* manager = nullptr;
};

}  // namespace core_test
