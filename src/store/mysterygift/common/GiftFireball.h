#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace platform {
class Particles;
}

namespace casino {

/// The flight of a fireball that carries a value from where it was revealed to the label that takes it, ending in a
/// burst of sparkles there. The mystery gift and the big slice both send their bets and multipliers this way.
class GiftFireball {
public:
    static constexpr float FLY_TIME = 0.5f;
    static constexpr float EXPLOSION_TIME = 2.0f;

    struct Flight {
        Ref<Particles> fireball;
        Ref<Particles> sparkleExplosion;
        Ref<Transform> from;
        Ref<Transform> to;
        std::string startSound;
        /// Played as the sparkles burst; none when empty.
        std::string landSound;
        /// Runs as the fireball arrives, before the sparkles burst.
        GenericDelegate explodeCallback;
        /// Whether the sparkles are put away once they have burst.
        bool hidesExplosion = false;
    };

    static Routine fly(Flight flight);
};

} // namespace casino
