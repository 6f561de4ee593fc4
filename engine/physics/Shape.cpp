/*
 * Stateless geometry behind collision and queries: it composes world poses, encloses shapes in
 * axis-aligned bounds, and tests shapes against each other and against rays. FinishBounds has to
 * run after a shape's fields are set and before Contact, which rejects pairs by those bounds
 * first. Contact then turns spheres and capsules into a sphere at the point nearest the other
 * shape, so that a few sphere and box tests serve every pairing. Ray treats a start inside a shape
 * as no hit.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

Pose Pose::Of(const Transform& t) {
    // Same composition as Transform's world getters, without re-walking the chain per level.
    const Transform* chain[32];
    int n = 0;
    // Collected leaf first, so the topmost transform ends up at n - 1 and the loop below runs
    // backwards, from parent to child.
    for (const Transform* p = &t; p && n < 32; p = p->parent()) chain[n++] = p;
    Pose pose;
    pose.position = chain[n - 1]->localPosition();
    pose.rotation = chain[n - 1]->localRotation();
    pose.scale = chain[n - 1]->localScale();
    for (int i = n - 2; i >= 0; --i) {
        const Transform* c = chain[i];
        // Position has to come first: it needs the parent's rotation and scale, which the next two
        // lines replace with the child's.
        pose.position = pose.TransformPoint(c->localPosition());
        // Normalising at each level keeps rounding errors from building up along a deep chain.
        pose.rotation = (pose.rotation * c->localRotation()).normalized();
        pose.scale = Vector3::Scale(pose.scale, c->localScale());
    }
    return pose;
}

void Shape::FinishBounds() {
    switch (kind) {
        case Kind::Sphere:
            // Bounds takes a full size here, hence the doubling: radius 0.5 gives a cube 1 unit
            // wide.
            aabb = Bounds(center, Vector3(radius, radius, radius) * 2.0f);
            break;
        case Kind::Capsule: {
            Vector3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
            Vector3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
            Vector3 r{radius, radius, radius};
            aabb = Bounds::FromMinMax(lo - r, hi + r);
            break;
        }
        // Each world extent sums how far the three box axes reach along it. A box with half sizes
        // 1, turned 45 degrees about y, gets x and z extents of about 1.414 and a y extent of 1.
        case Kind::Box: {
            Vector3 e;
            for (int k = 0; k < 3; ++k)
                e[k] = std::fabs(axis[0][k]) * half.x + std::fabs(axis[1][k]) * half.y +
                       std::fabs(axis[2][k]) * half.z;
            aabb.center = center;
            aabb.extents = e;
            break;
        }
    }
}

namespace geom {
namespace {

// Compared with lengths, squared lengths and products alike. Against a squared length it means
// about 0.001 units.
constexpr float kEps = 1e-6f;

// Local coordinates of p in the box's frame.
Vector3 ToBox(const Shape& box, Vector3 p) {
    Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]), Vector3::Dot(d, box.axis[2])};
}

// The normal points from b to a, the way a must move to get clear. Radii 1 and 0.5 with centres
// 1.2 apart give depth 0.3. Spheres that just touch do not count, and nearly coincident centres
// have no usable direction, so up stands in.
bool SphereSphere(Vector3 ca, float ra, Vector3 cb, float rb, Vector3* n, float* depth) {
    Vector3 d = ca - cb;
    float dist2 = d.sqrMagnitude();
    float r = ra + rb;
    if (dist2 >= r * r) return false;
    if (n || depth) {
        float dist = std::sqrt(dist2);
        if (n) *n = dist > kEps ? d / dist : Vector3::up();
        if (depth) *depth = r - dist;
    }
    return true;
}

// Sphere (c, r) against a box: the push moves the sphere out of the box.
bool SphereBox(Vector3 c, float r, const Shape& box, Vector3* n, float* depth) {
    bool inside = false;
    Vector3 q = ClosestOnBox(box, c, &inside);
    if (!inside) {
        Vector3 d = c - q;
        float dist2 = d.sqrMagnitude();
        if (dist2 >= r * r) return false;
        float dist = std::sqrt(dist2);
        if (n) *n = dist > kEps ? d / dist : Vector3::up();
        if (depth) *depth = r - dist;
        return true;
    }
    // With the centre inside, the closest point is the centre itself and gives no direction, so
    // the sphere leaves through the nearest face. Half sizes 1, centre at local x 0.8 and radius
    // 0.5 give a gap of 0.2 and a depth of 0.7.
    if (n || depth) {
        Vector3 l = ToBox(box, c);
        int best = 0;
        float bestGap = std::numeric_limits<float>::max();
        for (int k = 0; k < 3; ++k) {
            float gap = box.half[k] - std::fabs(l[k]);
            if (gap < bestGap) bestGap = gap, best = k;
        }
        if (n) *n = box.axis[best] * (l[best] < 0 ? -1.0f : 1.0f);
        if (depth) *depth = r + bestGap;
    }
    return true;
}

float BoxDistance2(const Shape& box, Vector3 p) {
    return (ClosestOnBox(box, p) - p).sqrMagnitude();
}

// The point of segment [a, b] nearest the box. In the box's frame the squared distance is a
// convex sum of per-axis quadratics that change form only where the segment crosses a face
// plane, so each piece between those crossings is minimised exactly.
Vector3 SegmentNearBox(const Shape& box, Vector3 a, Vector3 b) {
    const Vector3 la = ToBox(box, a), d = ToBox(box, b) - la;
    // Room for both ends plus two face planes on each of three axes, which is the most there can
    // be.
    float cuts[8] = {0, 1};
    int count = 2;
    for (int k = 0; k < 3; ++k) {
        // Almost no movement along this axis means no useful crossing, and the division below
        // would blow up.
        if (std::fabs(d[k]) <= kEps) continue;
        for (float side : {-1.0f, 1.0f}) {
            float t = (side * box.half[k] - la[k]) / d[k];
            if (t > 0 && t < 1) cuts[count++] = t;
        }
    }
    std::sort(cuts, cuts + count);
    // Squared distance from the box at t. An axis on which the point lies between the two faces
    // adds nothing.
    auto excess2 = [&](float t) {
        float sum = 0;
        for (int k = 0; k < 3; ++k) {
            float v = std::fabs(la[k] + d[k] * t) - box.half[k];
            if (v > 0) sum += v * v;
        }
        return sum;
    };
    float bestT = 0, best = excess2(0);
    for (int i = 0; i + 1 < count; ++i) {
        const float t0 = cuts[i], t1 = cuts[i + 1];
        if (t1 <= t0) continue;
        // No face plane is crossed within a piece, so its midpoint tells which side of each face
        // the whole piece is on.
        const float mid = (t0 + t1) * 0.5f;
        float qa = 0, qb = 0;  // the piece is qa t^2 + qb t + const
        for (int k = 0; k < 3; ++k) {
            float p = la[k] + d[k] * mid;
            float c0;
            if (p > box.half[k])
                c0 = la[k] - box.half[k];
            else if (p < -box.half[k])
                c0 = la[k] + box.half[k];
            else
                continue;
            qa += d[k] * d[k];
            qb += 2 * c0 * d[k];
        }
        // The parabola's lowest point, kept within the piece. For half sizes 1 and a segment from
        // (3,0,0) to (0,3,0), the middle piece has qa 18 and qb -18, so t is 0.5 and the point
        // (1.5,1.5,0), opposite the box's edge. With qa 0 the distance is constant and t0 will do.
        const float t = qa > 0 ? std::clamp(-qb / (2 * qa), t0, t1) : t0;
        const float f = excess2(t);
        if (f < best) best = f, bestT = t;
    }
    // Prefer the end when it is as close (a segment lying along a face).
    const Vector3 p = a + (b - a) * bestT;
    if (BoxDistance2(box, a) <= BoxDistance2(box, p)) return a;
    if (BoxDistance2(box, b) <= BoxDistance2(box, p)) return b;
    return p;
}

// Finds the nearest points c1 and c2 of two segments, with s and t as the fractions along each. A
// segment too short to have a direction is treated as its start point, which avoids dividing by
// its length.
void ClosestSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= kEps && e <= kEps) {
        c1 = p1, c2 = p2;
        return;
    }
    if (a <= kEps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= kEps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments make denom vanish. Many values of s are then equally near, so 0 is
            // taken and t follows from it.
            s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped to an end, s no longer fits and is solved again for that end. For
            // (0,0,0)-(4,0,0) and (3,1,0)-(4,2,0), s starts at 0.5 and t at -1; t becomes 0 and s
            // becomes 0.75, giving (3,0,0) and (3,1,0).
            if (t < 0)
                t = 0, s = std::clamp(-c / a, 0.0f, 1.0f);
            else if (t > 1)
                t = 1, s = std::clamp((b - c) / a, 0.0f, 1.0f);
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// Separating axis test: boxes are apart exactly when some face normal or cross product of two
// edges shows a gap. Otherwise the axis of least overlap is the shortest way out, pointed from B
// to A. Two aligned boxes with half sizes 1, 1.5 apart on x, overlap by 0.5 on x and 2 on y and z,
// so they part along x.
bool BoxBox(const Shape& A, const Shape& B, Vector3* n, float* depth) {
    Vector3 d = A.center - B.center;
    float best = std::numeric_limits<float>::max();
    Vector3 bestAxis;
    auto test = [&](Vector3 ax) {
        float len2 = ax.sqrMagnitude();
        if (len2 < 1e-8f) return true;  // parallel edges: covered by the face axes
        // Unit length makes overlaps on different axes comparable, and makes the smallest one a
        // depth in world units.
        ax = ax / std::sqrt(len2);
        float ra = 0, rb = 0;
        for (int k = 0; k < 3; ++k) {
            ra += A.half[k] * std::fabs(Vector3::Dot(A.axis[k], ax));
            rb += B.half[k] * std::fabs(Vector3::Dot(B.axis[k], ax));
        }
        float dist = Vector3::Dot(d, ax);
        float overlap = ra + rb - std::fabs(dist);
        if (overlap <= 0) return false;
        if (overlap < best) {
            best = overlap;
            bestAxis = dist < 0 ? -ax : ax;
        }
        return true;
    };
    // Face axes go first, and since only a strictly smaller overlap replaces the best, they win
    // ties against edge axes.
    for (int i = 0; i < 3; ++i)
        if (!test(A.axis[i]) || !test(B.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(Vector3::Cross(A.axis[i], B.axis[j]))) return false;
    if (n) *n = bestAxis;
    if (depth) *depth = best;
    return true;
}

// SphereBox's normal pushes the sphere. When the box is the first shape the normal must push the
// box instead, so it is reversed; depth stays the same.
bool Flip(bool hit, Vector3* n) {
    if (hit && n) *n = -*n;
    return hit;
}

// Needs d of unit length, as the quadratic leaves out its leading factor. From 5 units away, aimed
// at the centre of a sphere of radius 1, b is -5, cc 24 and h 1, so the hit is at 4. On a miss t
// and n are left untouched.
bool RaySphere(Vector3 c, float r, Vector3 o, Vector3 d, float maxT, float* t, Vector3* n) {
    Vector3 oc = o - c;
    float cc = oc.sqrMagnitude() - r * r;
    if (cc < 0) return false;  // starts inside
    float b = Vector3::Dot(oc, d);
    float h = b * b - cc;
    if (h < 0) return false;
    float tt = -b - std::sqrt(h);
    if (tt < 0 || tt > maxT) return false;
    *t = tt;
    *n = ((o + d * tt) - c).normalized();
    return true;
}

}  // namespace

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // Also guards the division below when both ends coincide.
    if (len2 <= kEps) return a;
    float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Clamps p in the box's frame and rebuilds the result in world space from the centre. A point
// inside comes back as itself, within rounding, and a point exactly on a face counts as inside.
Vector3 ClosestOnBox(const Shape& box, Vector3 p, bool* inside) {
    Vector3 l = ToBox(box, p);
    bool in = true;
    Vector3 q = box.center;
    for (int k = 0; k < 3; ++k) {
        float v = l[k];
        if (v > box.half[k])
            v = box.half[k], in = false;
        else if (v < -box.half[k])
            v = -box.half[k], in = false;
        q += box.axis[k] * v;
    }
    if (inside) *inside = in;
    return q;
}

// The normal points from b towards a, whichever kinds meet. Both outputs may be null, and they are
// written only when the shapes touch.
bool Contact(const Shape& a, const Shape& b, Vector3* n, float* depth) {
    using K = Shape::Kind;
    if (!a.aabb.Intersects(b.aabb)) return false;
    switch (a.kind) {
        case K::Sphere:
            switch (b.kind) {
                case K::Sphere:
                    return SphereSphere(a.center, a.radius, b.center, b.radius, n, depth);
                case K::Box:
                    return SphereBox(a.center, a.radius, b, n, depth);
                case K::Capsule:
                    return SphereSphere(a.center, a.radius, ClosestOnSegment(a.center, b.a, b.b), b.radius, n,
                                        depth);
            }
            break;
        case K::Capsule:
            switch (b.kind) {
                case K::Sphere:
                    return SphereSphere(ClosestOnSegment(b.center, a.a, a.b), a.radius, b.center, b.radius, n,
                                        depth);
                case K::Box:
                    return SphereBox(SegmentNearBox(b, a.a, a.b), a.radius, b, n, depth);
                case K::Capsule: {
                    Vector3 c1, c2;
                    // Two capsules overlap exactly when spheres at the nearest points of their
                    // axes do.
                    ClosestSegments(a.a, a.b, b.a, b.b, c1, c2);
                    return SphereSphere(c1, a.radius, c2, b.radius, n, depth);
                }
            }
            break;
        case K::Box:
            switch (b.kind) {
                case K::Sphere:
                    return Flip(SphereBox(b.center, b.radius, a, n, depth), n);
                case K::Capsule:
                    return Flip(SphereBox(SegmentNearBox(a, b.a, b.b), b.radius, a, n, depth), n);
                case K::Box:
                    return BoxBox(a, b, n, depth);
            }
            break;
    }
    return false;
}

// Expects d of unit length, so that t is a distance. Both t and n must be given, and they are set
// only on a hit.
bool Ray(const Shape& s, Vector3 o, Vector3 d, float maxT, float* t, Vector3* n) {
    switch (s.kind) {
        case Shape::Kind::Sphere:
            return RaySphere(s.center, s.radius, o, d, maxT, t, n);
        case Shape::Kind::Capsule: {
            Vector3 ba = s.b - s.a, oa = o - s.a;
            // Checked against the whole capsule, since the cap tests alone would miss a start in
            // the middle part.
            if ((o - ClosestOnSegment(o, s.a, s.b)).sqrMagnitude() < s.radius * s.radius) return false;
            float baba = Vector3::Dot(ba, ba);
            if (baba <= kEps) return RaySphere(s.a, s.radius, o, d, maxT, t, n);
            float bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa);
            float rdoa = Vector3::Dot(d, oa), oaoa = Vector3::Dot(oa, oa);
            // Quadratic for the endless cylinder around the axis, multiplied through by baba to
            // avoid a division. For a capsule (0,0,0)-(0,2,0) of radius 0.5 and a ray from (3,1,0)
            // along -x, qa is 4, qb -12 and qc 35, so h is 4 and the hit is at 2.5.
            float qa = baba - bard * bard;
            float qb = baba * rdoa - baoa * bard;
            float qc = baba * oaoa - baoa * baoa - s.radius * s.radius * baba;
            float h = qb * qb - qa * qc;
            // A qa near zero means the ray runs along the axis, where only a cap can be hit.
            if (qa > kEps && h >= 0) {
                float tt = (-qb - std::sqrt(h)) / qa;
                float y = baoa + tt * bard;
                // y is the hit's place along the axis times the axis length, so 0 to baba lies
                // between the ends.
                if (y > 0 && y < baba) {
                    // The capsule lies within the cylinder, so no cap can be reached before this
                    // entry; out of range here means no hit at all.
                    if (tt < 0 || tt > maxT) return false;
                    *t = tt;
                    Vector3 p = o + d * tt;
                    *n = (p - ClosestOnSegment(p, s.a, s.b)).normalized();
                    return true;
                }
            }
            // The body missed: the nearer end cap decides.
            float t1, t2;
            Vector3 n1, n2;
            bool h1 = RaySphere(s.a, s.radius, o, d, maxT, &t1, &n1);
            bool h2 = RaySphere(s.b, s.radius, o, d, maxT, &t2, &n2);
            if (!h1 && !h2) return false;
            if (h1 && (!h2 || t1 <= t2))
                *t = t1, *n = n1;
            else
                *t = t2, *n = n2;
            return true;
        }
        case Shape::Kind::Box: {
            Vector3 lo = ToBox(s, o);
            Vector3 ld{Vector3::Dot(d, s.axis[0]), Vector3::Dot(d, s.axis[1]), Vector3::Dot(d, s.axis[2])};
            // Slab test: tmin is the latest entry into a pair of faces and tmax the earliest exit,
            // and the ray misses once entry comes after exit. Starting at tmin 0 ignores whatever
            // lies behind the start.
            float tmin = 0, tmax = maxT;
            int face = -1;
            float faceSign = 1;
            bool inside = true;
            for (int k = 0; k < 3; ++k) {
                if (std::fabs(lo[k]) > s.half[k]) inside = false;
                if (std::fabs(ld[k]) < 1e-9f) {
                    // A ray parallel to these faces never crosses them, so it must already be
                    // between them.
                    if (std::fabs(lo[k]) > s.half[k]) return false;
                    continue;
                }
                float t1 = (-s.half[k] - lo[k]) / ld[k];
                float t2 = (s.half[k] - lo[k]) / ld[k];
                float sign = -1;
                // Travelling towards negative, the ray meets the positive face first. With half
                // size 1, from local x 5 along -x, the crossings 6 and 4 swap, so entry is at 4
                // and the normal is +x.
                if (t1 > t2) std::swap(t1, t2), sign = 1;
                if (t1 > tmin) tmin = t1, face = k, faceSign = sign;
                tmax = std::min(tmax, t2);
                if (tmin > tmax) return false;
            }
            if (inside || face < 0) return false;
            *t = tmin;
            *n = s.axis[face] * faceSign;
            return true;
        }
    }
    return false;
}

}  // namespace geom
}  // namespace engine
