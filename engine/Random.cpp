/*
 * Draws numbers from one 64-bit state that Seed sets and NextU32 steps. The other draws are built
 * on NextU32, so the same seed and order of calls give the same results.
 */
#include "engine/Random.h"

#include <cmath>

namespace engine {

void RandomStream::Seed(uint64_t seed) {
    // splitmix64 so nearby seeds give unrelated streams.
    uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    state_ = z ^ (z >> 31);
    // Xorshift turns zero into zero, so a zero state would never leave it.
    if (state_ == 0) state_ = 0x853C49E6748FEA9Bull;
}

uint32_t RandomStream::NextU32() {
    // xorshift64*: small, fast and the same on every platform.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

int RandomStream::Range(int a, int b) {
    // Drawn before the range is checked, so an empty range still advances the stream by one.
    uint32_t r = NextU32();
    if (b <= a) return a;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Scales by the high half of the product: a = 2, b = 6 and r = 0x80000000 give 2 + 2 = 4.
    return static_cast<int>(a + static_cast<int64_t>((static_cast<uint64_t>(r) * span) >> 32));
}

float RandomStream::value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>(0xFFFFFF); }

float RandomStream::Range(float a, float b) { return a + (b - a) * value(); }

Vector3 RandomStream::insideUnitSphere() {
    for (;;) {
        Vector3 p{value() * 2 - 1, value() * 2 - 1, value() * 2 - 1};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Quaternion RandomStream::rotationUniform() {
    float u1 = value(), u2 = value(), u3 = value();
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    float t2 = 2 * Mathf::PI * u2, t3 = 2 * Mathf::PI * u3;
    return Quaternion{a * std::sin(t2), a * std::cos(t2), b * std::sin(t3), b * std::cos(t3)}.normalized();
}

RandomStream& Random::stream() {
    static RandomStream s(12345);
    return s;
}

}  // namespace engine
