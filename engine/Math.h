/*
 * Supplies the value types and scalar functions for positions, directions and rotations. The
 * structs hold plain floats, are passed by value and share no state, so calls may come in any
 * order; smoothing keeps its velocity in a variable of the caller's. Vector code builds on the
 * scalar helpers, and quaternions build on both. The axes are x right, y up and z forward, and the
 * quaternion conventions follow from them.
 */
#pragma once
// Vectors, quaternions and scalar helpers. World units are metres; angles are degrees unless
// a name says radians.
#include <algorithm>
#include <cmath>

namespace engine {

// Scalar helpers, all static. The interpolating ones limit t to 0..1 unless their name says
// otherwise.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1e-6f;
    // Requires lo <= hi, as std::clamp is undefined otherwise.
    static float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
    static int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
    static float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Gives where v lies between a and b, and also works when a is the larger: a = 10, b = 0, v =
    // 2.5 gives 0.75. Equal ends return 0 instead of dividing by zero.
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
    static float MoveTowards(float cur, float target, float maxDelta) {
        // Returning target itself lands exactly on it, so repeated steps end without jitter around
        // it.
        if (std::fabs(target - cur) <= maxDelta) return target;
        return cur + (target > cur ? maxDelta : -maxDelta);
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // This cubic has zero slope at both ends, so motion starts and stops gently: 0.25 becomes
        // 0.0625 * 2.5 = 0.15625.
        t = t * t * (3.0f - 2.0f * t);
        return from + (to - from) * t;
    }
    // Wraps t into the range from 0 to length, which must be positive. Using floor makes negatives
    // wrap upwards, so -90 with length 360 gives 270; the clamp catches rounding at the edges.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // Shortest difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float a, float b) {
        // From 350 to 10 the raw difference is -340, which wraps to 20. From 10 to 350 it is 340,
        // returned as -20.
        float d = Repeat(b - a, 360.0f);
        return d > 180.0f ? d - 360.0f : d;
    }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger value but never falls below 8e-6, so numbers near
        // zero can still match. At 100 it is about 0.0001.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
    }
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The result must fit in an int.
    static int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
    // The floor matters for negatives: -1.5 gives -2, where a bare cast would give -1.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    // Critically damped smoothing towards target; velocity is carried by the caller.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = INFINITY);
};

// A pair of floats, zero by default, with arithmetic by component.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares components exactly, with no tolerance, so computed values that look equal may
    // differ.
    bool operator==(const Vector2& o) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    // A vector no longer than 1e-5 yields zero instead of a direction made of rounding noise.
    Vector2 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vector2{}; }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

// Three floats used for points, directions and scales alike; the type does not tell them apart.
struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    bool operator==(const Vector3& o) const = default;
    // Index 0 is x and 1 is y; other values give z, with no range check.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // The zero result for tiny vectors doubles as a signal: LookRotation tests for it to detect a
    // missing direction or parallel axes.
    Vector3 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vector3{}; }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments flips the sign. Right crossed with up gives
    // forward.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.magnitude();
        // The zero test avoids dividing by zero when already at the target with a negative
        // maxDelta.
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float max) {
        // Shortens without turning: (3, 4, 0) has length 5, so a max of 2.5 gives (1.5, 2, 0).
        // Shorter vectors come back unchanged.
        float m = v.magnitude();
        return m > max ? v / m * max : v;
    }
    // Unsigned angle between two vectors in degrees.
    static float Angle(Vector3 a, Vector3 b);
    // Signed angle from a to b about axis, in degrees.
    static float SignedAngle(Vector3 a, Vector3 b, Vector3 axis);
    // Removes the part of v along normal, which may have any length; a near-zero normal leaves v
    // as it is.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
    // Critically damped smoothing towards target, the step's length capped by maxSpeed x
    // smoothTime; velocity is carried by the caller. A zero or negative step leaves current.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    bool operator==(const Vector4& o) const = default;
};

// A rotation with its vector part in x, y, z and its scalar part in w. Most operations expect unit
// length, and q and -q stand for the same rotation.
struct Quaternion {
    // With w at 1, a default-constructed value is the identity and not an all-zero quaternion.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Combines two rotations: the result applies q first and then this one. The order cannot be
    // swapped in general.
    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(Vector3 v) const;
    // Compares components, so q and -q differ here although they rotate alike; Angle reports 0 for
    // that pair.
    bool operator==(const Quaternion& o) const = default;
    // Negating the vector part reverses the turn. Other lengths would also need a division by the
    // squared length.
    Quaternion inverse() const { return {-x, -y, -z, w}; }  // unit quaternions
    Quaternion normalized() const;
    // Euler angles in degrees, applied z, then x, then y (the usual engine convention).
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    // Returns each angle from 0 up to 360, so an input of -90 about y reads back as 270. Different
    // angles can describe one rotation, so the result may not match what was given to Euler.
    Vector3 eulerAngles() const;
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Turns the z axis onto forward and keeps y as near to up as possible. Neither argument needs
    // unit length, and a near-zero forward gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Cheaper than Slerp, but its turning speed is not quite even over t. Both take the shorter
    // way round.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns by at most maxDegrees and does not pass the goal, since the fraction is capped at 1.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    // For unit quaternions, the cosine of half the angle between them, negative when the two lie
    // on opposite sides of the sphere.
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
};

}  // namespace engine
