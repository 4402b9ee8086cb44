/*
 * Walks the scenes' active roots, estimates how wide the largest particle of each live system
 * comes out in pixels, and notes the system when that passes a share of the window's height.
 */
#include "tests/support/ParticleFloodWatch.h"

#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace casino {

namespace {

/// The side on the screen, in pixels, of the largest particle that the system gives off.
float largestParticleOnScreen(const Particles& particles, const Camera& camera)
{
    const Transform& transform = *particles.transform();
    const Vec3 scale = transform.worldScale();
    // The particle counts at its larger end, as endScale multiplies startSize: size 10, endScale 3
    // and world scale (2, -4) give 10 * 3 * 4 = 120. The absolute values keep a mirrored scale
    // from shrinking the result.
    const float side =
        particles.startSize * std::max(1.0f, particles.endScale) * std::max(std::abs(scale.x), std::abs(scale.y));
    const Vec3 at = transform.position();
    const Vec3 from = camera.worldToScreenPoint(at);
    // Projecting both ends of a step along world x through the same camera turns world units into
    // pixels.
    const Vec3 to = camera.worldToScreenPoint(at + Vec3{side, 0, 0});
    return std::abs(to.x - from.x);
}

} // namespace

void ParticleFloodWatch::lookAtScreen()
{
    const float largest = LARGEST_SHARE_OF_THE_WINDOW * static_cast<float>(Screen::height());
    for (const Ref<SceneObject>& root : Scenes::roots()) {
        if (!root->isActive() || root->layer() == SceneObject::hiddenLayer)
            continue;
        for (const Ref<Particles>& particles : root->componentsInChildren<Particles>()) {
            // A system with no live particles puts nothing on the screen, however large its
            // settings.
            if (particles->particleCount() == 0 || particles->sceneObject()->layer() == SceneObject::hiddenLayer)
                continue;
            const Ref<Camera> camera = cameraDrawing(*particles->sceneObject());
            if (!camera)
                continue;
            if (const float side = largestParticleOnScreen(*particles, *camera); side > largest) {
                // The final 1 lets a single look suffice.
                note(particles->sceneObject()->path(),
                    "gives off particles " + std::to_string(std::lround(side)) + " px across, over half the window", 1);
            }
        }
    }
}

} // namespace casino
