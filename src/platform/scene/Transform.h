#pragma once

#include "platform/math/Mat4.h"
#include "platform/scene/Component.h"

namespace platform {

/// What stays the same when a transform gets another parent.
enum class Keep { World, Local };

/// An object's place in the tree and in space. Every scene object has exactly one.
class Transform final : public Component {
public:
    const Ref<Transform>& parent() const { return m_parent; }
    void setParent(const Ref<Transform>& parent, Keep keep = Keep::World);
    Ref<Transform> root();

    /// True for the transform itself too.
    bool isWithin(const Ref<Transform>& ancestor) const;

    /// A copy, so that a loop may move or destroy them.
    List<Ref<Transform>> children() const { return m_children; }
    int childCount() const { return m_children.count(); }
    const Ref<Transform>& child(int index) const { return m_children[index]; }
    Ref<Transform> find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);

    Vec3 localPosition() const { return m_position; }
    void setLocalPosition(Vec3 position);
    Vec3 localScale() const { return m_scale; }
    void setLocalScale(Vec3 scale);
    Quat localRotation() const { return m_rotation; }
    void setLocalRotation(Quat rotation);

    /// Each angle is in [0, 360).
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(Vec3 angles);

    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 angles);

    /// The product of the scales up the tree, which is exact unless a rotation skews it.
    Vec3 worldScale() const;

    /// These work along the transform's own axes.
    void translate(Vec3 offset);
    void rotate(Vec3 angles);
    void lookAt(Vec3 target, Vec3 up = Vec3::up());

    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 forward() const { return rotation() * Vec3::forward(); }

    const Mat4& localToWorld() const;
    Vec3 toWorld(Vec3 localPoint) const;

    /// Along an axis of scale zero the result is zero.
    Vec3 toLocal(Vec3 worldPoint) const;

    /// Changes whenever localToWorld() does, for those that cache what follows from it.
    unsigned revision() const;

private:
    friend class Copier;
    friend class SceneObject;
    friend class World;

    void invalidate();
    void link(const Ref<Transform>& parent);
    void announceParentChange();

    Ref<Transform> m_parent;
    List<Ref<Transform>> m_children;
    Vec3 m_position;
    Vec3 m_scale = Vec3::one();
    Quat m_rotation;

    // Kept beside the rotation, so that angles read back as they were set.
    Vec3 m_angles;

    mutable Mat4 m_localToWorld;
    mutable unsigned m_revision = 0;
    mutable bool m_stale = true;
};

} // namespace platform
