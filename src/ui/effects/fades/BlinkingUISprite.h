#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Widget;
} // namespace platform

namespace casino {

/// Blinks the widget on its object, in real time.
class BlinkingUISprite : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BlinkingUISprite>& type);

    void toggle(float now);

    float onDuration = 1;
    float offDuration = 1;

protected:
    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    Ref<Widget> m_sprite;
    float m_switchTime = 0;
};

} // namespace casino
