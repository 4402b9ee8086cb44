/*
 * Holds each object's local position, rotation and scale and derives the world values from the
 * chain of parents. The world matrix is cached: a change marks it stale down the tree, and
 * localToWorld() rebuilds it when next asked. Changing parent goes through link(), which also
 * keeps the World's list of roots in step, and then restores the world pose if that was wanted.
 */
#include "platform/scene/Transform.h"

#include "platform/math/Scalar.h"
#include "platform/scene/World.h"

namespace platform {

static Vec3 divideOrZero(Vec3 value, Vec3 by)
{
    // A scale of zero cannot be undone, so that axis gives zero rather than infinity.
    return {by.x == 0 ? 0 : value.x / by.x, by.y == 0 ? 0 : value.y / by.y, by.z == 0 ? 0 : value.z / by.z};
}

void Transform::setParent(const Ref<Transform>& parent, Keep keep)
{
    // The argument may be the very field that is about to change.
    const Ref<Transform> target = parent ? parent : nullptr;
    if (target == m_parent)
        return;
    // This also refuses the transform itself as its parent, since isWithin() is true for it. A
    // loop would make the climbs up the tree endless.
    if (target && target->isWithin(this))
        throw Fault("Cannot move " + sceneObject()->path() + " below itself");

    // Read before link(), because afterwards they would be worked out from the new parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 scale = worldScale();
    link(target);
    if (keep == Keep::World) {
        setPosition(worldPosition);
        // Setting a rotation derives the stored angles anew, so an unchanged one is left alone to
        // keep the angles as they were set.
        if (rotation() != worldRotation)
            setRotation(worldRotation);
        // A world scale of 2 below a parent of world scale 4 becomes a local scale of 0.5.
        setLocalScale(target ? divideOrZero(scale, target->worldScale()) : scale);
    }
    sceneObject()->refreshActive();
    // Refreshing the active state may have led to this transform's destruction.
    if (!isDestroyed())
        announceParentChange();
}

void Transform::link(const Ref<Transform>& parent)
{
    const Ref<Transform> self = this;
    if (m_parent)
        m_parent->m_children.remove(self);
    else
        World::current().removeRoot(self);

    m_parent = parent;
    if (m_parent)
        m_parent->m_children.push_back(self);
    else
        World::current().addRoot(self);
    invalidate();
}

void Transform::announceParentChange()
{
    // A callback may destroy components further on in the list, so each handle is tested when its
    // turn comes.
    for (const Ref<Component>& component : componentsInChildren<Component>(Include::Inactive)) {
        if (component && component->m_created)
            component->runCallback(&Component::onParentChanged);
    }
}

Ref<Transform> Transform::root()
{
    return m_parent ? m_parent->root() : this;
}

bool Transform::isWithin(const Ref<Transform>& ancestor) const
{
    // Drawing asks this of nearly every object each frame, so the chain is climbed without checked handles.
    const Transform* target = ancestor.get();
    for (const Transform* link = this; link; link = link->m_parent.get()) {
        if (link == target)
            return true;
    }
    return false;
}

Ref<Transform> Transform::find(std::string_view path) const
{
    const Ref<SceneObject> found = sceneObject()->find(path);
    return found ? found->transform() : nullptr;
}

int Transform::siblingIndex() const
{
    return m_parent ? m_parent->m_children.indexOf(this) : 0;
}

void Transform::setSiblingIndex(int index)
{
    if (!m_parent)
        return;
    List<Ref<Transform>>& siblings = m_parent->m_children;
    siblings.remove(this);
    // The range is counted after the removal: with three siblings two are left, so an index of 5
    // becomes 2, the last place.
    siblings.insertAt(clampTo(index, 0, siblings.count()), this);
}

void Transform::setLocalPosition(Vec3 position)
{
    if (std::exchange(m_position, position) != position)
        invalidate();
}

void Transform::setLocalScale(Vec3 scale)
{
    if (std::exchange(m_scale, scale) != scale)
        invalidate();
}

void Transform::setLocalRotation(Quat rotation)
{
    m_rotation = rotation;
    m_angles = rotation.eulerAngles();
    invalidate();
}

Vec3 Transform::localEulerAngles() const
{
    return m_angles;
}

void Transform::setLocalEulerAngles(Vec3 angles)
{
    m_rotation = Quat::euler(angles);
    // The rotation takes the angles as given, while the stored ones are wrapped: -90 reads back as
    // 270.
    m_angles = {wrap(angles.x, 360), wrap(angles.y, 360), wrap(angles.z, 360)};
    invalidate();
}

Vec3 Transform::position() const
{
    return m_parent ? m_parent->toWorld(m_position) : m_position;
}

void Transform::setPosition(Vec3 position)
{
    setLocalPosition(m_parent ? m_parent->toLocal(position) : position);
}

Quat Transform::rotation() const
{
    return m_parent ? m_parent->rotation() * m_rotation : m_rotation;
}

void Transform::setRotation(Quat rotation)
{
    setLocalRotation(m_parent ? m_parent->rotation().inverse() * rotation : rotation);
}

Vec3 Transform::eulerAngles() const
{
    // Below an unrotated parent the local angles are the world angles, and the stored ones are
    // spared a trip through the quaternion.
    return !m_parent || m_parent->rotation() == Quat::identity() ? m_angles : rotation().eulerAngles();
}

void Transform::setEulerAngles(Vec3 angles)
{
    if (!m_parent || m_parent->rotation() == Quat::identity())
        setLocalEulerAngles(angles);
    else
        setRotation(Quat::euler(angles));
}

Vec3 Transform::worldScale() const
{
    return m_parent ? m_parent->worldScale() * m_scale : m_scale;
}

void Transform::translate(Vec3 offset)
{
    // The offset is turned but not scaled, so its length is in world units.
    setPosition(position() + rotation() * offset);
}

void Transform::rotate(Vec3 angles)
{
    setLocalEulerAngles((m_rotation * Quat::euler(angles)).eulerAngles());
}

void Transform::lookAt(Vec3 target, Vec3 up)
{
    setRotation(Quat::lookRotation(target - position(), up));
}

const Mat4& Transform::localToWorld() const
{
    if (m_stale) {
        const Mat4 local = Mat4::compose(m_position, m_rotation, m_scale);
        // The parents are refreshed first, so a fresh transform has only fresh ones above it.
        // invalidate() relies on this when it stops at a stale one.
        m_localToWorld = m_parent ? m_parent->localToWorld() * local : local;
        m_stale = false;
        ++m_revision;
    }
    return m_localToWorld;
}

Vec3 Transform::toWorld(Vec3 localPoint) const
{
    return localToWorld().transformPoint(localPoint);
}

Vec3 Transform::toLocal(Vec3 worldPoint) const
{
    // Undoes one level at a time from the root down, without inverting a matrix that a zero scale
    // would make singular. Unrotated, at 10 with scale 2, a point at 14 becomes 2.
    const Vec3 inParent = m_parent ? m_parent->toLocal(worldPoint) : worldPoint;
    return divideOrZero(m_rotation.inverse() * (inParent - m_position), m_scale);
}

unsigned Transform::revision() const
{
    // The count rises only on a rebuild, so a pending change has to be carried out before it is
    // read. Several moves between two reads count as one.
    localToWorld();
    return m_revision;
}

void Transform::invalidate()
{
    // Nothing below a stale transform can be fresh.
    if (std::exchange(m_stale, true) || isDestroyed())
        return;
    for (const Ref<Transform>& child : m_children)
        child->invalidate();
}

} // namespace platform
