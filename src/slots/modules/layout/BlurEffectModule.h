#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Camera;
class MotionBlur;
struct Shader;
} // namespace platform

namespace casino {

/// Blurs what a camera shows while the reels spin, except on weak devices.
class BlurEffectModule : public SlotModule {
public:
    static constexpr bool INCLUDE_CRAPPY_DEVICES = false;

    static void describe(Description<BlurEffectModule>& type);

    bool needsToExecuteOnPreSpin() override { return static_cast<bool>(motionBlur); }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnReelsStoppedCallback() override { return static_cast<bool>(motionBlur); }
    Routine executeOnReelsStoppedCallback() override;

    Ref<Camera> blurCamera;
    const Shader* motionBlurShader = nullptr;

protected:
    void onStart() override;

    Ref<MotionBlur> motionBlur;
};

} // namespace casino
