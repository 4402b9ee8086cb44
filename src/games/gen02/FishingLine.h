#pragma once

#include "platform/math/Vector.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class LineRenderer;
} // namespace platform

namespace casino {

/// The line from the rod's end to its hook, which follows a hooked fish up to the surface and then hangs at the rod.
class FishingLine : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<FishingLine>& type);

    static constexpr float LOWER_BY = 644;
    static constexpr float LOWER_SECONDS = 1.5f;
    /// How far below the rod an empty hook hangs.
    static constexpr float HANG_BELOW_ROD = 640;
    /// A hooked fish above this height has been reeled in.
    static constexpr float REELED_IN_HEIGHT = 600;

    /// Drops the hook back into the water for the next fish.
    void lower();

    const Ref<SceneObject>& fish() const { return hookedFish; }
    void setFish(const Ref<SceneObject>& fish);

    Ref<LineRenderer> renderedLine;
    Ref<SceneObject> hook;
    Ref<Transform> rodAnchor;
    Ref<Transform> fishMouth;
    bool reeledIn = false;

protected:
    void onCreate() override;
    void update() override;

private:
    Ref<SceneObject> hookedFish;
    Vec3 lineEnd;
    Vec3 tempPos;
};

} // namespace casino
