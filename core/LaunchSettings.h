#pragma once
// The application's facts and addresses that the launch reads: settings, not code. Read once
// from data/settings/launch.json ($BRIMVALE_SOURCE_DIR/data/..., else ./data/...); a missing or
// unreadable file is logged and leaves the built-in values. Tests change Current() directly.
#include <filesystem>
#include <string>

struct LaunchSettings {
    std::string applicationVersion = "0.1.0";
    std::string bundleId = "com.brimvale.farm";
    // The application's store page: this address followed by the bundle id.
    std::string storePageUrl;
    std::string communityUrl;
    // Where the players' feedback mail goes (the settings window's support button).
    std::string supportEmail;
    std::string termsUrl;
    std::string privacyUrl;
    // The host a deep link into the game must carry.
    std::string deepLinkHost = "links.brimvale.example";

    static LaunchSettings& Current();
    // Reads file into Current(); false (logged) when it cannot be read.
    static bool Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};
