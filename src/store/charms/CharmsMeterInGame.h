#pragma once

#include "core/Prelude.h"
#include "platform/base/StaticHeld.h"
#include "platform/math/Vector.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class Particles;
class Sprite;
class TouchArea;
class Transform;
} // namespace platform

namespace casino {

/// The charm meter beside the reels. The server works out the progress; the meter draws it on a square-root curve,
/// so that early progress shows, and plays the got-the-charm effect when a won charm goes to the inbox.
class CharmsMeterInGame : public RuxoCoroutineBehaviour {
public:
    static constexpr Vec3 TRAIL_PARTICLE_POSITION = {0, 0.45f, -5};
    /// The share of the bar that progress fills: the first part is always full.
    static constexpr float VISUAL_FILL_RANGE = 0.85f;
    /// Seconds of a rise across the whole bar.
    static constexpr float SECONDS_PER_FILL = 5;

    static void describe(Description<CharmsMeterInGame>& type);

    /// The meter of the machine on screen.
    static Held<CharmsMeterInGame> instance() { return current; }

    static float getDisplayPercent();
    static float getTargetCharmBarFill();

    void updateCharmMeter(bool isResettingAfterWin);
    void setFill(float fill);
    void runGotCharmAnimation();
    void resetGotCharmAnimation();
    void showExplosionEffect();
    void meterClicked();
    /// The spin panel turns the meter's touch off while the reels are busy.
    void setButtonEnabled(bool isEnabled);

    Ref<Sprite> meter;
    Ref<TouchArea> buttonCollider;
    Ref<SceneObject> tooltip;
    Ref<Transform> aspectRatioSizer;
    Ref<Transform> backgoundImage;
    Ref<Particles> bubbles;
    Ref<SceneObject> explosionParticle;
    Ref<Animator> charmMeterAnimator;
    float fullBubbleLifetime = 0;
    float defaultBubbleSize = 0;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    Routine fillOnNextFrame();

    static inline StaticHeld<CharmsMeterInGame> current;
};

} // namespace casino
