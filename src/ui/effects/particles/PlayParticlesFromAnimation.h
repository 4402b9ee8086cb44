#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class Particles;
} // namespace platform

namespace casino {

/// Lets an animation's event play particles.
class PlayParticlesFromAnimation : public Component {
public:
    static void describe(Description<PlayParticlesFromAnimation>& type);

    void playParticles();

private:
    Ref<Particles> particles;
};

} // namespace casino
