/*
 * Fills one process-wide settings object from a JSON file. The first call to Current() loads the
 * default file, unless an explicit Load() came earlier and took the place of that automatic read.
 */
#include "core/LaunchSettings.h"

#include "engine/AppPaths.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"

namespace {

bool& loaded() {
    static bool b = false;
    return b;
}

}  // namespace

LaunchSettings& LaunchSettings::Current() {
    static LaunchSettings s;
    if (!loaded()) {
        loaded() = true;
        Load(DefaultFile());
    }
    return s;
}

std::filesystem::path LaunchSettings::DefaultFile() {
    return engine::AppPaths::gameDataDir() / "settings" / "launch.json";
}

bool LaunchSettings::Load(const std::filesystem::path& file) {
    // Raised before Current() is called, which would otherwise start loading the default file from
    // in here. A failed read counts as loaded too, so Current() does not retry it.
    loaded() = true;
    LaunchSettings& s = Current();
    std::ifstream in(file);
    if (!in) {
        engine::Debug::LogWarning("Launch settings not found at " + file.string() + "; built-in values used");
        return false;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Debug::LogError("Launch settings are not a JSON object: " + file.string());
        return false;
    }
    // A key that is absent or not a string leaves the field as it was, so a second file overrides
    // only what it names.
    auto take = [&doc](const char* key, std::string& into) {
        auto it = doc.find(key);
        if (it != doc.end() && it->is_string()) into = it->get<std::string>();
    };
    take("applicationVersion", s.applicationVersion);
    take("bundleId", s.bundleId);
    take("storePageUrl", s.storePageUrl);
    take("communityUrl", s.communityUrl);
    take("supportEmail", s.supportEmail);
    take("termsUrl", s.termsUrl);
    take("privacyUrl", s.privacyUrl);
    take("deepLinkHost", s.deepLinkHost);
    return true;
}
