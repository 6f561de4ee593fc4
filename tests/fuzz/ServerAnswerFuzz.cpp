// The game server's answers, damaged or hostile: the version check's record (which may stop the
// launch with the update panel) and the server time. Neither ever crashes the launch.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/SplashSceneLoader.h"
#include "engine/DateTime.h"
#include "engine/World.h"
#include "engine/json/JsonShape.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Choice c = fuzz::Choose(data, size, 2);
    fuzz::FreshPrefs();
    if (c.index == 0) {
        engine::World world;
        engine::GameObject* launch = world.CreateGameObject("SplashSceneLoader");
        auto* loader = launch->AddComponent<SplashSceneLoader>();
        loader->OnGameDataReceived(c.text);
        return 0;
    }
    // The server time answer, read as the clock sync reads it.
    auto body = engine::json_shape::ParseOutside(c.text, "server time answer");
    if (body.is_object() && body.contains("utcTime") && body["utcTime"].is_string()) {
        if (auto t = engine::DateTime::TryParseRoundTrip(body["utcTime"].get<std::string>())) {
            // A time the game read, written as the game writes it, reads back the same.
            auto again = engine::DateTime::TryParseRoundTrip(t->ToRoundTripText());
            if (!again || !(*again == *t)) std::abort();
        }
    }
    (void)engine::DateTime::TryParseRoundTrip(c.text);
    return 0;
}
