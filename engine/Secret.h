#pragma once
// A credential (ticket, token, server code, password, custom id). It cannot be streamed or
// formatted; reveal() is for the one place that must send or store it. Every secret made is
// known to the log sink, which shows it as a short fingerprint if it ever reaches a log line.
#include <string>
#include <string_view>

namespace engine {

class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value);
    const std::string& reveal() const { return value_; }
    bool empty() const { return value_.empty(); }
    // "secret#1a2b3c4d": safe to log.
    std::string fingerprint() const;
    bool operator==(const Secret& o) const { return value_ == o.value_; }

private:
    std::string value_;
};

// Fingerprint of any text, as shown for secrets.
std::string SecretFingerprint(std::string_view value);

}  // namespace engine
