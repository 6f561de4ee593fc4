/*
 * Returns the identifier stored in the data folder, or draws a random one and writes it there when
 * the file is absent or its first line is not 32 lower-case hex characters.
 */
#include "platform/DeviceIdentity.h"

#include <fstream>
#include <random>

#include "engine/AppPaths.h"
#include "engine/Debug.h"

namespace platform {

namespace {

bool WellFormed(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

std::string DeviceIdentity::UniqueIdentifier() {
    const auto path = engine::AppPaths::dataDir() / "device-id";
    {
        std::ifstream in(path);
        std::string id;
        if (in && std::getline(in, id) && WellFormed(id)) return id;
    }
    std::random_device rd;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[nibble(rd)];
    // An ofstream creates a missing file but not a missing folder, so this has to come before the
    // open.
    engine::AppPaths::EnsureExist();
    std::ofstream out(path, std::ios::trunc);
    out << id << '\n';
    if (!out) engine::Debug::LogError("Could not keep the device identifier in " + path.string());
    return id;
}

}  // namespace platform
