/*
 * Builds the tweens that move, scale and turn an object. Each call wraps its goal, and mostly one
 * vector of the transform, in a Motion and hands that to launch(). A motion's begin() reads where
 * the object is and returns how far it will go; apply() then sets the state for an amount of the
 * way, so it relies on begin() having run. The "from" calls also change the object before the
 * launch, while moveCloser() and putOnPath() set the position themselves and make no tween.
 */
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Motion.h"
#include "platform/tween/SmoothPath.h"
#include "platform/tween/Tween.h"

#include <cmath>
#include <optional>

namespace platform {

namespace {

/// One of a transform's vectors.
struct Property {
    // The world and the local form of a vector share a kind, since both write to the same state of
    // the object.
    Motion::Kind kind;
    Vec3 (Transform::*getter)() const;
    void (Transform::*setter)(Vec3);

    Vec3 get(const Transform& transform) const { return (transform.*getter)(); }
    void set(Transform& transform, Vec3 value) const { (transform.*setter)(value); }
};

constexpr Property worldPosition{Motion::Kind::Move, &Transform::position, &Transform::setPosition};
constexpr Property localPosition{Motion::Kind::Move, &Transform::localPosition, &Transform::setLocalPosition};
constexpr Property localScale{Motion::Kind::Scale, &Transform::localScale, &Transform::setLocalScale};
constexpr Property worldAngles{Motion::Kind::Rotate, &Transform::eulerAngles, &Transform::setEulerAngles};
constexpr Property localAngles{Motion::Kind::Rotate, &Transform::localEulerAngles, &Transform::setLocalEulerAngles};

const Property& positionFor(const TweenOptions& options)
{
    return options.local ? localPosition : worldPosition;
}

const Property& anglesFor(const TweenOptions& options)
{
    return options.local ? localAngles : worldAngles;
}

/// Takes a property to a goal that may depend on where it starts.
class Approach : public Motion {
public:
    using Aim = Vec3 (*)(Vec3 start, const Axes& given);

    Approach(const Property& property, Axes axes, Aim aim)
        : Motion(property.kind, axes)
        , property(property)
        , aim(aim)
    {
    }

    // The goal is worked out only here, so a relative one such as a factor counts from the value
    // at the start, not at the call.
    float begin(const Ref<SceneObject>& object) override
    {
        transform = object->transform();
        from = property.get(*transform);
        to = aim(from, axes);
        return distance(from, to);
    }

    void apply(float amount) override
    {
        // The property is read afresh on each step so that axes not given keep what others set
        // meanwhile: a tween of x leaves y free to change.
        property.set(*transform, axes.of(between(from, to, amount)).over(property.get(*transform)));
    }

private:
    const Property& property;
    Aim aim;
    Ref<Transform> transform;
    Vec3 from;
    Vec3 to;
};

Vec3 straight(Vec3 start, const Axes& goal)
{
    return goal.over(start);
}

Vec3 multiplied(Vec3 start, const Axes& factor)
{
    // An axis not given is multiplied by 1: a start of (2, 2, 2) with a factor of 3 for x gives
    // (6, 2, 2).
    return start * factor.over(Vec3::one());
}

Vec3 shortWayRound(Vec3 start, const Axes& goal)
{
    // The goal may lie outside a single turn: from 350 to 10 degrees it becomes 370, which is 20
    // onwards rather than 340 back.
    const Vec3 end = goal.over(start);
    return start + Vec3{deltaAngle(start.x, end.x), deltaAngle(start.y, end.y), deltaAngle(start.z, end.z)};
}

/// Moves by an offset a step at a time, so that whatever else moves the object meanwhile still counts.
class Shift : public Motion {
public:
    Shift(Axes offset, bool local)
        : Motion(Kind::Move, offset)
        , local(local)
    {
    }

    float begin(const Ref<SceneObject>& object) override
    {
        transform = object->transform();
        // A world offset is turned by the rotation at the start, so its direction stays fixed if
        // the object turns on the way.
        offset = local ? axes.over({}) : transform->rotation() * axes.over({});
        return offset.length();
    }

    void apply(float amount) override
    {
        const Property& position = local ? localPosition : worldPosition;
        // Only the part since the last step is added: with an offset of 8, amounts of 0.25 and
        // then 0.5 add 2 each time. A falling amount gives a negative step, which moves the object
        // back.
        position.set(*transform, position.get(*transform) + offset * (amount - applied));
        applied = amount;
    }

private:
    bool local;
    Ref<Transform> transform;
    Vec3 offset;
    float applied = 0;
};

class Turn : public Motion {
public:
    explicit Turn(Axes degrees)
        : Motion(Kind::Rotate, degrees)
    {
    }

    float begin(const Ref<SceneObject>& object) override
    {
        transform = object->transform();
        from = transform->localRotation();
        return axes.over({}).length();
    }

    // The angles are scaled before they become a rotation, which could not tell two whole turns
    // from none: 720 degrees pass through 180 at a quarter of the way. Multiplying on the right
    // turns about the object's own axes.
    void apply(float amount) override { transform->setLocalRotation(from * Quat::euler(axes.over({}) * amount)); }

private:
    Ref<Transform> transform;
    Quat from;
};

class Journey : public Motion {
public:
    Journey(const Property& position, List<Vec3> points, bool leadIn)
        : Motion(Kind::Move)
        , position(position)
        , points(std::move(points))
        , leadIn(leadIn)
    {
    }

    float begin(const Ref<SceneObject>& object) override
    {
        transform = object->transform();
        const Vec3 start = position.get(*transform);
        // An empty list gets the start as its only point, whatever leadIn says. An object already
        // on the first point needs no leg to it, so that point is not doubled.
        if (points.empty() || (leadIn && start != points.front()))
            points.insertAt(0, start);
        return path.emplace(points).length();
    }

    void apply(float amount) override { position.set(*transform, path->pointAt(amount)); }

private:
    const Property& position;
    List<Vec3> points;
    bool leadIn;
    Ref<Transform> transform;
    std::optional<SmoothPath> path;
};

/// Swings a property about where it was, and leaves it there.
class Jolt : public Motion {
public:
    using Shape = Vec3 (*)(float progress);

    Jolt(const Property& property, Vec3 size, Shape shape)
        : Motion(Kind::Jolt)
        , property(property)
        , size(size)
        , shape(shape)
    {
    }

    float begin(const Ref<SceneObject>& object) override
    {
        transform = object->transform();
        rest = property.get(*transform);
        return size.length();
    }

    void apply(float amount) override { property.set(*transform, rest + size * shape(amount)); }

    // Otherwise jolts in quick succession would make the object drift.
    void yield() override { property.set(*transform, rest); }

    // Jolts clash only with jolts of the same kind of property: two of the position do, even if
    // one is local, but one of the position and one of the scale run together.
    bool conflictsWith(const Motion& other) const override
    {
        const auto* jolt = dynamic_cast<const Jolt*>(&other);
        return jolt && jolt->property.kind == property.kind;
    }

private:
    const Property& property;
    Vec3 size;
    Shape shape;
    Ref<Transform> transform;
    Vec3 rest;
};

Vec3 punch(float progress)
{
    return Vec3::one() * eased(Ease::Punch, progress);
}

Vec3 shake(float progress)
{
    const float reach = 1 - progress;
    // Each axis is drawn anew on each step. At a progress of 0.75 it lies within 0.25 of zero, so
    // a size of 2 gives at most 0.5 either way; at 1 nothing is left and the property is at rest.
    return {Random::range(-reach, reach), Random::range(-reach, reach), Random::range(-reach, reach)};
}

// A shape already holds its own course over time, so it must be given plain progress; an ease on
// top would bend it.
TweenOptions steady(TweenOptions options)
{
    options.ease = Ease::Linear;
    return options;
}

/// Puts the property at the value, and gives the value that it had.
Axes exchange(const Property& property, const Ref<SceneObject>& object, Axes value)
{
    // Read before it is overwritten. With x at 5 and a value of -10 for x, the object jumps to -10
    // and the result is 5 for x alone, which then serves as the goal.
    const Vec3 present = property.get(*object->transform());
    property.set(*object->transform(), value.over(present));
    return value.of(present);
}

} // namespace

Ref<Tween> Tween::moveTo(Target object, Axes position, TweenOptions options)
{
    return launch(object, makeShared<Approach>(positionFor(options), position, straight), options);
}

Ref<Tween> Tween::moveFrom(Target object, Axes position, TweenOptions options)
{
    // The jump happens during this call, before any delay.
    return moveTo(object, exchange(positionFor(options), object, position), options);
}

Ref<Tween> Tween::moveBy(Target object, Axes offset, TweenOptions options)
{
    return launch(object, makeShared<Shift>(offset, options.local), options);
}

Ref<Tween> Tween::moveAlong(Target object, List<Vec3> path, TweenOptions options)
{
    return launch(object, makeShared<Journey>(positionFor(options), std::move(path), options.leadIn), options);
}

Ref<Tween> Tween::scaleTo(Target object, Axes scale, TweenOptions options)
{
    return launch(object, makeShared<Approach>(localScale, scale, straight), options);
}

Ref<Tween> Tween::scaleFrom(Target object, Axes scale, TweenOptions options)
{
    return scaleTo(object, exchange(localScale, object, scale), options);
}

Ref<Tween> Tween::scaleBy(Target object, Axes factor, TweenOptions options)
{
    return launch(object, makeShared<Approach>(localScale, factor, multiplied), options);
}

Ref<Tween> Tween::rotateTo(Target object, Axes degrees, TweenOptions options)
{
    return launch(object, makeShared<Approach>(anglesFor(options), degrees, shortWayRound), options);
}

Ref<Tween> Tween::rotateFrom(Target object, Axes degrees, TweenOptions options)
{
    return rotateTo(object, exchange(anglesFor(options), object, degrees), options);
}

Ref<Tween> Tween::rotateBy(Target object, Axes degrees, TweenOptions options)
{
    // options.local plays no part, as a turn about the object's own axes is the same in either
    // space.
    return launch(object, makeShared<Turn>(degrees), options);
}

Ref<Tween> Tween::punchPosition(Target object, Vec3 amount, TweenOptions options)
{
    return launch(object, makeShared<Jolt>(positionFor(options), amount, punch), steady(options));
}

Ref<Tween> Tween::punchScale(Target object, Vec3 amount, TweenOptions options)
{
    return launch(object, makeShared<Jolt>(localScale, amount, punch), steady(options));
}

Ref<Tween> Tween::punchRotation(Target object, Vec3 degrees, TweenOptions options)
{
    // The angles are in the parent's space whatever options.local says.
    return launch(object, makeShared<Jolt>(localAngles, degrees, punch), steady(options));
}

Ref<Tween> Tween::shakePosition(Target object, Vec3 amount, TweenOptions options)
{
    return launch(object, makeShared<Jolt>(positionFor(options), amount, shake), steady(options));
}

Ref<Tween> Tween::shakeScale(Target object, Vec3 amount, TweenOptions options)
{
    return launch(object, makeShared<Jolt>(localScale, amount, shake), steady(options));
}

Ref<Tween> Tween::shakeRotation(Target object, Vec3 degrees, TweenOptions options)
{
    return launch(object, makeShared<Jolt>(localAngles, degrees, shake), steady(options));
}

void Tween::moveCloser(Target object, Vec3 position, float time)
{
    constexpr float partLeftAfterTime = 0.01f;
    // The parts left multiply over the frames, so the pace does not depend on the frame rate: with
    // a time of 1, two frames of 0.5 leave 0.1 each, together 0.01. A time of 0 or less arrives at
    // once.
    const float partLeft = time > 0 ? std::pow(partLeftAfterTime, Time::delta() / time) : 0;
    object->transform()->setPosition(mix(position, object->transform()->position(), partLeft));
}

Vec3 Tween::pointOnPath(const List<Vec3>& path, float fraction)
{
    return SmoothPath(path).pointAt(fraction);
}

void Tween::putOnPath(Target object, const List<Vec3>& path, float fraction)
{
    object->transform()->setPosition(pointOnPath(path, fraction));
}

} // namespace platform
