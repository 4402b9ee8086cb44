#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

/// Covers the screen in black for a transition.
class BlackFaderScript : public Component {
public:
    static void describe(Description<BlackFaderScript>& type);

    static Ref<BlackFaderScript> instance();
    Routine fadeTo(float alpha, float duration);

    /// A clear fader is inactive, so that it blocks no touch.
    void setAlpha(float alpha);

protected:
    void onCreate() override;

private:
    Ref<Sprite> sprite;
};

} // namespace casino
