#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
class Sprite;
} // namespace platform

namespace casino {

class ButtonHandler;
class Dict;
class LikelyToLapse;

/// The spin panel's icon for the likely-to-lapse event: it wiggles at a fresh start and at each milestone, and opens
/// the progress dialog.
class LTLInGameIcon : public Component {
public:
    static constexpr const char* WIGGLE_STATE = "LTL Wiggle";
    static constexpr const char* IDLE_STATE = "Idle Permanent";

    static void describe(Description<LTLInGameIcon>& type);

    void startWiggle();
    void stopWiggle();
    void setButtonEnabled(bool isEnabled);

    Ref<Sprite> iconSprite;
    Ref<Animator> animController;
    Ref<ButtonHandler> buttonHandler;
    bool isAnimating = false;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void clicked(Shared<Dict> args);
    void onTimerExpired(Shared<LikelyToLapse> event);
};

} // namespace casino
