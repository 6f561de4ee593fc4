#pragma once
// The device's unique identifier: random, made on first use and kept in a machine-local file in
// the data folder, so it survives restarts and a wipe of the preferences.
#include <string>

namespace platform {

class DeviceIdentity {
  public:
    // 32 lower-case hex characters; the same for every call on this machine.
    static std::string UniqueIdentifier();
};

}  // namespace platform
