#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Button;
class RichText;
} // namespace platform

namespace casino {

class Throbamatic;

/// The send button of the linked VIP connect dialog: it throbs and sparkles while it can be pressed.
class LinkedVipActionButton : public RuxoCoroutineBehaviour {
public:
    static constexpr float THROB_DELAY = 1.25f;
    static constexpr float THROB_SCALE = 1.1f;
    static constexpr float THROB_DURATION = 0.5f;

    static void describe(Description<LinkedVipActionButton>& type);

    bool isEnabled() const;
    void setIsEnabled(bool value);

    Ref<Button> button;
    Ref<RichText> label;
    Ref<SceneObject> throbSizer;
    Ref<SceneObject> sparkleParticles;
    /// The throb runs its routine on this component, so the button is its host.
    Shared<Throbamatic> throbber;

protected:
    void onCreate() override;
    void update() override;
};

} // namespace casino
