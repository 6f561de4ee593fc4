#pragma once
// Position, rotation and scale in a parent/child hierarchy. World values are derived from the
// parent chain on each read (hierarchies on a farm are shallow).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform final : public Component {
public:
    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Path of child names below this one ("Panel/Button"); nullptr when absent.
    Transform* Find(const std::string& path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    // --- local values ---
    Vector3 localPosition() const { return local_position_; }
    void set_localPosition(Vector3 p) { SetLocalPosition(p); }
    Quaternion localRotation() const { return local_rotation_; }
    void set_localRotation(Quaternion q) { SetLocalRotation(q.normalized()); }
    Vector3 localScale() const { return local_scale_; }
    void set_localScale(Vector3 s) { SetLocalScale(s); }
    Vector3 localEulerAngles() const { return local_rotation_.eulerAngles(); }
    void set_localEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    // Goes up whenever this transform's local values or its parent change, never down, so a
    // cache made from a chain of transforms can tell it is stale by comparing versions
    // instead of values. A moved ancestor changes only its own version: walk the chain.
    uint64_t version() const { return version_; }

    // --- world values ---
    Vector3 position() const;
    void set_position(Vector3 p);
    Quaternion rotation() const;
    void set_rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q) { set_position(p); set_rotation(q); }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void set_forward(Vector3 f) { set_rotation(Quaternion::LookRotation(f)); }

    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }
    void Translate(Vector3 delta) { set_position(position() + delta); }
    void Rotate(Vector3 eulerDegrees);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().inverse() * world; }

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    void SetLocalPosition(Vector3 p) {
        if (p != local_position_) local_position_ = p, ++version_;
    }
    void SetLocalRotation(Quaternion q) {
        if (q != local_rotation_) local_rotation_ = q, ++version_;
    }
    void SetLocalScale(Vector3 s) {
        if (s != local_scale_) local_scale_ = s, ++version_;
    }

    Transform* parent_ = nullptr;
    uint64_t version_ = 0;  // next to parent_: a chain walk reads both
    std::vector<Transform*> children_;
    Vector3 local_position_;
    Quaternion local_rotation_;
    Vector3 local_scale_ = Vector3::one();
};

}  // namespace engine
