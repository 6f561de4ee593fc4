#pragma once
// Round-trip date-time text of UTC ticks: "yyyy-MM-ddTHH:mm:ss", then "." and up to 7 fraction
// digits with trailing zeros dropped (none when zero), then "Z". The game server's own writer;
// the engine's date-time type replaces it once it exists.
#include <cstdint>
#include <string>

namespace platform {

std::string FormatRoundTripUtc(int64_t utcTicks);

}  // namespace platform
