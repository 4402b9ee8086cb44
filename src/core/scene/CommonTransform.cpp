#include "core/scene/CommonTransform.h"

#include "platform/scene/Transform.h"

namespace casino {

namespace {

void setPositionAlong(float Vec3::* axis, Transform& transform, float value, Space space)
{
    Vec3 position = space == Space::World ? transform.position() : transform.localPosition();
    position.*axis = value;
    if (space == Space::World)
        transform.setPosition(position);
    else
        transform.setLocalPosition(position);
}

/// No local scale can undo a parent's scale of zero, and an infinite one would spoil the other axes too.
float undoScale(float wanted, float inherited)
{
    return inherited == 0 ? wanted : wanted / inherited;
}

} // namespace

void CommonTransform::setX(Target transform, float x, Space space)
{
    setPositionAlong(&Vec3::x, *transform, x, space);
}

void CommonTransform::setY(Target transform, float y, Space space)
{
    setPositionAlong(&Vec3::y, *transform, y, space);
}

void CommonTransform::setZ(Target transform, float z, Space space)
{
    setPositionAlong(&Vec3::z, *transform, z, space);
}

void CommonTransform::resetLocal(Target transform)
{
    transform->setLocalPosition({});
    transform->setLocalRotation({});
    transform->setLocalScale(Vec3::one());
}

void CommonTransform::setWidth(Target transform, float value)
{
    transform->setLocalScale(transform->localScale().withX(value));
}

void CommonTransform::setHeight(Target transform, float value)
{
    transform->setLocalScale(transform->localScale().withY(value));
}

void CommonTransform::setDepth(Target transform, float value)
{
    transform->setLocalScale(transform->localScale().withZ(value));
}

Vec3 CommonTransform::localScaleToParent(Target child, Target parent)
{
    Vec3 scale = Vec3::one();
    for (Ref<Transform> level = child; level && level != parent; level = level->parent())
        scale = scale * level->localScale();
    return scale;
}

Vec3 CommonTransform::localPositionToParent(Target child, Target parent)
{
    Vec3 position;
    for (Ref<Transform> level = child; level && level != parent; level = level->parent())
        position += level->localPosition();
    return position;
}

Vec3 CommonTransform::getWorldScale(Target transform)
{
    return localScaleToParent(transform, nullptr);
}

void CommonTransform::setWorldScale(Target transform, Vec3 scale)
{
    const Vec3 inherited = getWorldScale(transform->parent());
    transform->setLocalScale(
        {undoScale(scale.x, inherited.x), undoScale(scale.y, inherited.y), undoScale(scale.z, inherited.z)});
}

Vec3 CommonTransform::localToWorldDistance(Target localTransform, Vec3 localDistance)
{
    return localDistance * getWorldScale(localTransform);
}

void CommonTransform::lookAtPoint(Target transform, Vec3 point, bool correctY)
{
    Vec3 direction = point - transform->position();
    if (correctY)
        direction.y = 0;
    if (direction != Vec3::zero())
        transform->setRotation(Quat::lookRotation(direction));
}

} // namespace casino
