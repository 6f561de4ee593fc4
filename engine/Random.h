#pragma once
// Seedable random streams. The global stream drives gameplay; particles and simulated services
// use streams of their own so they never change the game's draw order.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // [a, b): one draw. Answers a when b <= a.
    int Range(int a, int b);
    // [a, b], both ends included: one draw.
    float Range(float a, float b);
    // [0, 1]: one draw.
    float value();
    // Inside the unit sphere: three draws per try (rejection sampling).
    Vector3 insideUnitSphere();
    Quaternion rotationUniform();

private:
    uint64_t state_ = 0;
};

// The game's global stream, as the game code calls it.
class Random {
public:
    static void InitState(uint64_t seed) { stream().Seed(seed); }
    static int Range(int a, int b) { return stream().Range(a, b); }
    static float Range(float a, float b) { return stream().Range(a, b); }
    static float value() { return stream().value(); }
    static Vector3 insideUnitSphere() { return stream().insideUnitSphere(); }
    static Quaternion rotationUniform() { return stream().rotationUniform(); }
    template <class T>
    static const T& Pick(const std::vector<T>& items) { return items[Range(0, static_cast<int>(items.size()))]; }
    static RandomStream& stream();
};

}  // namespace engine
