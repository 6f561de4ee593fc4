#pragma once
// Number texts in the one culture the game uses (C locale). Rounding is half away from zero on
// the number's 15 significant digits, so 1.05 reads "1.1" and 1250 / 1000 reads "1.3".
#include <string>

namespace engine {

class Format {
public:
    // Pattern "0.#": at most one decimal, none when it rounds to zero ("1.3", "2", "-0.5").
    static std::string OneDecimal(double value);
    // Pattern "0": the whole number ("1000", "-3").
    static std::string Whole(double value);
    // "999", "1K" from 1,000, "1.3K", "2M" from 1,000,000 (one optional decimal); below 1,000 the
    // whole number.
    static std::string Compact(double value);
};

}  // namespace engine
