/*
 * Applies animated channel values to one scene object on top of its rest pose, which is the pose
 * it has without animation. `set` blends a value from where the fade began and `write` sends it on
 * to the position, scale, rotation, colour or active flag. Each written number is remembered, so a
 * change made by other code can be told from the joint's own and becomes the new rest.
 */
#include "platform/animation/Joint.h"

#include "platform/engine/Time.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr std::array axes{&Vec3::x, &Vec3::y, &Vec3::z};
constexpr std::array colorParts{&Color::r, &Color::g, &Color::b, &Color::a};

constexpr int indexOf(Channel channel)
{
    return static_cast<int>(channel);
}

constexpr bool isWithin(Channel channel, Channel first, Channel last)
{
    return channel >= first && channel <= last;
}

/// The value at which a channel leaves the rest pose as it is.
constexpr float neutralValue(Channel channel)
{
    const bool multiplies =
        isWithin(channel, Channel::ScaleX, Channel::ScaleZ) || isWithin(channel, Channel::Red, Channel::Alpha);
    return multiplies ? 1 : 0;
}

} // namespace

// With a rest of 2 and an offset of 3, 5 is written. Finding 5 next time leaves the rest at 2, but
// finding 8 means that something else moved the object, and 8 becomes the rest.
float& Joint::Tracked::restGiven(float present)
{
    if (present != written)
        rest = present;
    return rest;
}

Joint::Joint(Ref<SceneObject> object)
    : object(std::move(object))
{
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = neutralValue(static_cast<Channel>(i));
    beginFade();
}

void Joint::beginFade()
{
    fadeStart = values;
    // X, Y and Z are absolute and have no neutral value, so their fade starts from where the
    // object rests, without its offset.
    for (int axis = 0; axis < 3; ++axis)
        fadeStart[indexOf(Channel::X) + axis] =
            position[axis].restGiven(object->transform()->localPosition().*axes[axis]);
}

void Joint::set(Channel channel, float value, float weight)
{
    const int index = indexOf(channel);
    // At weight 0.25, a fade from 0 to 8 gives 2. Being active is on or off, so it is not blended.
    values[index] = channel == Channel::Active ? value : std::lerp(fadeStart[index], value, weight);
    write(channel);
}

void Joint::release(Channel channel)
{
    // Position and activity lie outside this range and keep what was last set.
    if (isWithin(channel, Channel::OffsetX, Channel::Alpha))
        set(channel, neutralValue(channel));
}

void Joint::write(Channel channel)
{
    const int index = indexOf(channel);
    // Each test relies on the earlier ones and on the order of `Channel`. Subtracting the group's
    // first channel gives the axis or colour part.
    if (channel <= Channel::Z)
        writePosition(index - indexOf(Channel::X), true);
    else if (channel <= Channel::OffsetZ)
        writePosition(index - indexOf(Channel::OffsetX), false);
    else if (channel <= Channel::ScaleZ)
        writeScale(index - indexOf(Channel::ScaleX));
    else if (channel <= Channel::RotationZ)
        writeRotation(index - indexOf(Channel::RotationX));
    else if (channel <= Channel::Alpha)
        writeColor(index - indexOf(Channel::Red));
    else
        object->setActive(values[index] != 0);
}

void Joint::writePosition(int axis, bool isAbsolute)
{
    Vec3 vector = object->transform()->localPosition();
    // Held by reference, because an absolute position replaces the rest itself. The offset is then
    // added to it, so both kinds of track can drive one axis.
    float& rest = position[axis].restGiven(vector.*axes[axis]);
    if (isAbsolute)
        rest = values[indexOf(Channel::X) + axis];
    vector.*axes[axis] = position[axis].written = rest + values[indexOf(Channel::OffsetX) + axis];
    object->transform()->setLocalPosition(vector);
}

void Joint::writeScale(int axis)
{
    Vec3 vector = object->transform()->localScale();
    const float rest = scale[axis].restGiven(vector.*axes[axis]);
    vector.*axes[axis] = scale[axis].written = rest * values[indexOf(Channel::ScaleX) + axis];
    object->transform()->setLocalScale(vector);
}

void Joint::writeRotation(int axis)
{
    Transform& transform = *object->transform();
    Vec3 angles = transform.localEulerAngles();
    angles.*axes[axis] = rotation[axis].restGiven(angles.*axes[axis]) + values[indexOf(Channel::RotationX) + axis];
    transform.setLocalEulerAngles(angles);

    // The transform wraps the angle, so what it holds is not what it was given.
    rotation[axis].written = transform.localEulerAngles().*axes[axis];
}

void Joint::writeColor(int part)
{
    findPaints();
    for (TrackedPaint& tracked : paints) {
        Color color = tracked.paint.color();
        // Each paint has its own rest, so a factor of 0.5 turns 0.8 into 0.4 and 0.6 into 0.3, and
        // their differences survive.
        const float rest = tracked.parts[part].restGiven(color.*colorParts[part]);
        color.*colorParts[part] = tracked.parts[part].written = rest * values[indexOf(Channel::Red) + part];
        tracked.paint.setColor(color);
    }
}

/// Searching the tree is too dear for every frame, so it is done whenever colours are driven after a break.
void Joint::findPaints()
{
    // Several colour channels may be written in one frame, so a gap of 0 or 1 frames counts as
    // unbroken.
    const bool isRecent = paintsUsedInFrame && Time::frameCount() - *paintsUsedInFrame <= 1;
    paintsUsedInFrame = Time::frameCount();
    if (isRecent)
        return;

    List<TrackedPaint> found;
    for (const Paint& paint : Paint::within(object)) {
        // A paint known from before keeps its record; without it, the tinted colour would be taken
        // for its rest.
        const auto known = std::ranges::find(paints, paint, &TrackedPaint::paint);
        found.push_back(known != paints.end() ? *known : TrackedPaint{paint});
    }
    paints = std::move(found);
}

} // namespace platform
