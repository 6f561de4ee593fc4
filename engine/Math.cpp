/*
 * Implements the longer vector, quaternion and smoothing routines. Rotations are built from axis
 * turns or from a set of perpendicular axes, and results are brought back to unit length where
 * rounding or blending could change it. Most routines handle degenerate input, such as zero-length
 * vectors or nearly equal rotations, before they divide.
 */
#include "engine/Math.h"

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // A floor on the time keeps omega finite when the caller passes zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of e^-x that avoids the exponential call: x = 1 gives 1 / 2.715,
    // about 0.368.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Limiting the distance moves the working target closer, which caps the speed; originalTo
    // keeps the real one for the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the result lies beyond the target in the direction of travel: from 0 towards 10,
    // an output of 10.5 is pulled back to 10 and the velocity becomes zero.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // Written as a negated comparison so that a NaN step also returns here; velocity is left as it
    // was.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTo = target;
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * exp;
    Vector3 output = target + (change + temp) * exp;
    // Never past the target: arriving there stops.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        // Velocity is computed after output is replaced, so the difference, and with it the
        // velocity, is zero.
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

float Vector3::Angle(Vector3 a, Vector3 b) {
    float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    // A vector of almost no length has no direction, so the angle is reported as 0 instead of
    // dividing by it.
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly outside -1 to 1, where acos returns NaN.
    return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
    float angle = Angle(a, b);
    // The cross product gives the side: forward to right about up is +90, right to forward is -90.
    // A zero dot product counts as positive.
    float sign = Dot(axis, Cross(a, b)) < 0 ? -1.0f : 1.0f;
    return angle * sign;
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 n) {
    float sq = n.sqrMagnitude();
    if (sq < 1e-12f) return v;
    // Dividing by the squared length means the normal need not be a unit vector: (1, 2, 0) against
    // (0, 2, 0) gives (1, 0, 0).
    return v - n * (Dot(v, n) / sq);
}

// Rotates with two cross products instead of building a matrix. The shortcut holds for unit
// quaternions.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-9f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    Quaternion qx = AngleAxis(ex, Vector3::right());
    Quaternion qy = AngleAxis(ey, Vector3::up());
    Quaternion qz = AngleAxis(ez, Vector3::forward());
    // The rightmost factor acts on a vector first. eulerAngles relies on this exact order.
    return (qy * qx * qz).normalized();
}

// Brings an angle into 0 up to 360: fmod keeps the sign, so -90 becomes 270. Values just under a
// full turn become 0, so a rounding error such as -0.0001 does not read as almost 360.
static float NormaliseAngle(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 359.9995f) a = 0.0f;
    return a;
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    float sinx = 2.0f * (w * x - y * z);
    sinx = Mathf::Clamp(sinx, -1.0f, 1.0f);
    float ex, ey, ez;
    // With x near 90 or -90 degrees, the y and z turns share one axis and cannot be told apart.
    // The whole turn is given to y and z is set to 0.
    if (std::fabs(sinx) > 0.99999f) {
        ex = std::asin(sinx);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0.0f;
    } else {
        ex = std::asin(sinx);
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {NormaliseAngle(ex * Mathf::Rad2Deg), NormaliseAngle(ey * Mathf::Rad2Deg),
            NormaliseAngle(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // A quaternion holds the half angle: 90 degrees about up gives y and w of about 0.707.
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-9f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() < 1e-9f) {
        // Looking straight along up: pick any right axis.
        r = Vector3::Cross(Vector3::forward(), f).normalized();
        // Reached when both up and the view direction lie along the world forward axis.
        if (r.sqrMagnitude() < 1e-9f) r = Vector3::right();
    }
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns: r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch first finds a quaternion component that is safely large, with s four times that
    // component, and divides by s for the others. Using a component near zero would magnify
    // rounding errors.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // A quaternion and its negation are the same rotation; flipping one makes the blend take the
    // shorter way round.
    if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    // For nearly equal rotations sin(th) approaches zero, so the division below would be unstable.
    if (d > 0.9995f) return Lerp(a, b, t);
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    // The straight blend passes inside the unit sphere, so its length is restored.
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats a quaternion and its negation as equal. The dot product is the
    // cosine of half the angle, hence the doubling: 0.7071 gives 45 * 2 = 90 degrees.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Also keeps the division below away from zero. With 90 degrees left and a limit of 30, the
    // fraction is 1/3.
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine
