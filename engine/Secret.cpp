/*
 * Registers a secret with the log code when it is made from a string, and names it by the upper
 * half of a 64-bit hash, so equal values share a fingerprint.
 */
#include "engine/Secret.h"

#include <fmt/format.h>

#include "engine/Debug.h"

namespace engine {

Secret::Secret(std::string value) : value_(std::move(value)) { Debug::RegisterSecret(value_); }

std::string Secret::fingerprint() const { return SecretFingerprint(value_); }

std::string SecretFingerprint(std::string_view value) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : value) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return fmt::format("secret#{:08x}", static_cast<uint32_t>(h >> 32));
}

}  // namespace engine
