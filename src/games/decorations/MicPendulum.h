#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Sways a microphone from side to side and lets it breathe in width.
class MicPendulum : public RuxoCoroutineBehaviour {
public:
    static constexpr float MAX_SWAY_DEGREES = 2;
    static constexpr float SWAY_SPEED = 1;
    static constexpr float NARROWEST = 0.9f;
    static constexpr float BREATH_SPEED = 1.5f;

    static void describe(Description<MicPendulum>& type);

    void update() override;

    /// Local Euler angles in degrees; only the z angle moves.
    Vec3 rot = Vec3::zero();
    /// Local scale; only the width moves.
    Vec3 scale = Vec3::one();
};

} // namespace casino
