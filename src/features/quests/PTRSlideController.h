#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Scrolls the board's landscape sideways in three layers, with momentum, and plays the slide to the next challenge.
class PTRSlideController : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PTRSlideController>& type);

    static constexpr int SCROLL_LIMIT_OFFSET = 300;
    static constexpr int TRANSITION_SPEED = -18;
    /// How far the marker walks in a frame.
    static constexpr float PLAYER_ICON_STEP = 18;

    void AddXOffset(float xDelta);
    void AnimateToXOffset(float xDelta);

    float MIDGROUND_SPEED = 0.5f;
    float BACKGROUND_SPEED = 0.08f;
    float friction = 0.8f;
    float momentum = 0;
    float leftBound = 0;
    float rightBound = 0;
    bool isAnimation = false;
    Vec3 finalAnimiationPos;

protected:
    void onStart() override;
    void update() override;

private:
    void moveLayers(float xDelta);
    void walkPlayerIcon();

    Ref<SceneObject> backGround;
    Ref<SceneObject> midGround;
    Ref<SceneObject> foreGround;
};

} // namespace casino
