#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

/// One symbol's icon on the free spins' top bar: grey until its symbol has turned wild, then white under the wild
/// look, with a border that flares once.
class Oz02TopIcon : public RuxoCoroutineBehaviour {
public:
    static constexpr float BORDER_EFFECT_TIME = 1.2f;

    static void describe(Description<Oz02TopIcon>& type);

    void turnOn();
    Routine doEffect();
    bool isOn() const { return m_isOn; }

    Ref<Sprite> icon;
    Ref<Sprite> wildOverlay;
    Ref<SceneObject> borderEffect;

protected:
    void onCreate() override;

private:
    bool m_isOn = false;
};

} // namespace casino
