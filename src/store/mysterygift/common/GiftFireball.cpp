/*
 * Plays one flight in a fixed order: start sound, half a second of travel, the callback, the
 * burst, then two seconds for the burst to fade. Every object is optional, and the timing stays
 * the same without them, so callers can wait on fly() and rely on the callback even when a
 * template lacks the effects.
 */
#include "store/mysterygift/common/GiftFireball.h"

#include "media/audio/Audio.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace casino {

Routine GiftFireball::fly(Flight flight)
{
    Audio::play(flight.startSound);
    // A missing end falls back to a default position instead of stopping the flight, since the
    // callback must still run.
    Vec3 start = flight.from ? flight.from->position() : Vec3{};
    Vec3 end = flight.to ? flight.to->position() : Vec3{};
    if (flight.fireball) {
        // The fireball keeps its own depth, so that it flies in front of whatever it passes over.
        const float z = flight.fireball->transform()->position().z;
        start.z = z;
        end.z = z;
        flight.fireball->transform()->setPosition(start);
        // Switching it off and on again makes the effect start afresh if an earlier flight left it
        // active.
        flight.fireball->sceneObject()->setActive(false);
        flight.fireball->sceneObject()->setActive(true);
        flight.fireball->play();
        Tween::moveTo(flight.fireball->sceneObject(), Axes::xy(end.x, end.y), {.time = FLY_TIME, .ease = Ease::Linear});
    }
    co_yield RuxoWaitForSeconds(FLY_TIME);

    if (flight.fireball)
        flight.fireball->stop();
    // Called at 0.5 s, before the burst, so that the label already shows its new value under the
    // sparkles.
    if (flight.explodeCallback)
        flight.explodeCallback();
    if (flight.sparkleExplosion) {
        // With a fireball, this end carries the fireball's depth, so the burst appears at the
        // depth of the flight.
        flight.sparkleExplosion->transform()->setPosition(end);
        flight.sparkleExplosion->sceneObject()->setActive(true);
        flight.sparkleExplosion->play();
    }
    if (!flight.landSound.empty())
        Audio::play(flight.landSound);
    co_yield RuxoWaitForSeconds(EXPLOSION_TIME);

    if (flight.hidesExplosion && flight.sparkleExplosion)
        flight.sparkleExplosion->sceneObject()->setActive(false);
}

} // namespace casino
