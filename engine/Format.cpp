/*
 * Turns doubles into short display texts using integer arithmetic on their decimal digits. Rounded
 * does the work: it prints the value to 15 significant digits, reads those back as an integer,
 * rounds by dropping digits and rebuilds the text. The public methods choose the number of places,
 * and Compact first scales large values down.
 */
#include "engine/Format.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {

namespace {

// value rounded to `decimals` places, trailing fraction zeros dropped.
std::string Rounded(double value, int decimals) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    const bool negative = value < 0;
    const double a = std::fabs(value);
    if (a >= 1e17) return fmt::format("{}{:.0f}", negative ? "-" : "", a);
    // 15 significant digits, as d.dddddddddddddde±x.
    const std::string s = fmt::format("{:.14e}", a);
    uint64_t digits = 0;
    for (char c : s.substr(0, s.find('e'))) {
        if (c != '.') digits = digits * 10 + static_cast<uint64_t>(c - '0');
    }
    const int exponent = std::atoi(s.c_str() + s.find('e') + 1);
    // a = digits * 10^(exponent - 14); want n = round(a * 10^decimals).
    const int k = exponent - 14 + decimals;
    uint64_t n = digits;
    if (k >= 0) {
        for (int i = 0; i < k; ++i) n *= 10;
    } else if (-k > 15) {
        // The value is below a tenth of the last kept place, so it cannot round up to one unit.
        n = 0;
    } else {
        uint64_t p = 1;
        for (int i = 1; i < -k; ++i) p *= 10;
        // For 1.05 to one place, digits is 105000000000000 and k is -13, so p is 10^12, n / p is
        // 105 and next is 5; n becomes 10 + 1 = 11, read as 1.1.
        const uint64_t next = n / p % 10;  // first dropped digit
        n = n / p / 10 + (next >= 5 ? 1 : 0);
    }
    uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // Appended piece by piece: GCC 12 at -O3 warns falsely on "-" + std::string.
    std::string out;
    // Tests the rounded n, so -0.04 to one place reads 0 and not -0.
    if (negative && n != 0) out += '-';
    out += std::to_string(n / scale);
    const uint64_t frac = n % scale;
    if (frac != 0) {
        std::string f = fmt::format("{:0{}}", frac, decimals);
        f.erase(f.find_last_not_of('0') + 1);
        out += '.';
        out += f;
    }
    return out;
}

}  // namespace

std::string Format::OneDecimal(double value) {
    return Rounded(value, 1);
}
std::string Format::Whole(double value) {
    return Rounded(value, 0);
}

std::string Format::Compact(double value) {
    // The larger unit is tested first, since a million also passes the thousand test.
    if (value >= 1'000'000) return OneDecimal(value / 1'000'000) + "M";
    if (value >= 1'000) return OneDecimal(value / 1'000) + "K";
    return Whole(value);
}

}  // namespace engine
