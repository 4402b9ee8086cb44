#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {

/// Scales a transform while its own object is hovered or pressed.
class ButtonScale : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<ButtonScale>& type);

    void OnPress(bool isPressed);
    void OnHover(bool isOver);

    /// Its own unless set.
    Ref<Transform> tweenTarget;
    /// These multiply the scale at rest.
    Vec3 hover = Vec3::one();
    Vec3 pressed{0.95f, 0.95f, 0.95f};
    float duration = 0.05f;

protected:
    void onDisable() override;

private:
    void scaleTo(Vec3 factor, float seconds);

    Vec3 m_restingScale;
    Vec3 m_factor = Vec3::one();
};

} // namespace platform
