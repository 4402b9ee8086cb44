#pragma once

#include "platform/animation/Paint.h"
#include "platform/animation/Track.h"
#include "platform/math/Vector.h"

#include <array>
#include <optional>

namespace platform {

/// One object under the control of clips.
///
/// Clips work on top of the object's rest pose: they add to its position and rotation, and multiply its scale and
/// colours. Whenever the game itself changes one of those, the new value becomes the rest.
class Joint {
public:
    explicit Joint(Ref<SceneObject> object);

    bool isAlive() const { return static_cast<bool>(object); }

    /// `weight` blends from the pose at the last beginFade().
    void set(Channel channel, float value, float weight = 1);
    void release(Channel channel);
    void beginFade();

private:
    /// A number of the object, with what it is when no clip is acting on it.
    struct Tracked {
        float rest = 0;
        float written = 0;

        float& restGiven(float present);
    };

    struct TrackedPaint {
        Paint paint;
        std::array<Tracked, 4> parts = {};
    };

    void write(Channel channel);
    void writePosition(int axis, bool isAbsolute);
    void writeScale(int axis);
    void writeRotation(int axis);
    void writeColor(int part);
    void findPaints();

    using Values = std::array<float, static_cast<size_t>(Channel::Active) + 1>;

    Ref<SceneObject> object;
    Values values;
    Values fadeStart;
    std::array<Tracked, 3> position;
    std::array<Tracked, 3> scale;
    std::array<Tracked, 3> rotation;
    List<TrackedPaint> paints;
    std::optional<int> paintsUsedInFrame;
};

} // namespace platform
