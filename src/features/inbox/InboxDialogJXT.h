#pragma once

#include "features/inbox/InboxDialog.h"

namespace platform {
class Animator;
class RichText;
} // namespace platform

namespace casino {

class GameTimerRange;
class RuxoCoroutine;
class SubscriptionEvent;

/// This edition's inbox: its own row pictures, and the subscription's gift multiplier, with a status line that takes
/// turns between the multiplier and its time left, the wait until it can be had again, and a fireball that raises the
/// gift limits shown when the multiplier has just been bought.
class InboxDialogJXT : public InboxDialog {
public:
    static constexpr const char* FIREBALL_WHOOSH_SOUND = "SubscriptionsGiftCenterWhoosh";
    static constexpr float STATUS_HOLD = 3.5f;
    static constexpr float STATUS_FADE = 1.0f;
    static constexpr float STATUS_PAUSE = 1.25f;

    static void describe(Description<InboxDialogJXT>& type);
    static void resetStaticClassData() {}

    void init() override;
    void close() override;
    void onFadeInComplete() override;
    void updateMessageText() override;

    Routine playFireballSequence();
    Routine alternateTimerAndMulti();
    void onCooldownStart(Shared<Dict> args, Shared<GameTimerRange> parentTimer);
    void onCooldownFinish(Shared<Dict> args, Shared<GameTimerRange> parentTimer);

    Ref<SceneObject> subscriptionElements;
    Ref<RichText> subscriptionTimerText;
    Ref<SceneObject> fireballAnimationParent;
    Ref<SceneObject> fireballAnimationChild;
    Ref<SceneObject> fireballAnimationEndLocation;
    Ref<Animator> endingExplosion;
    Shared<SubscriptionEvent> subscriptionEvent;
    /// The status line's running routine, if any.
    Shared<RuxoCoroutine> alternateTextCoroutine;

private:
    void waitForCooldown(int endTimestamp);
    std::string multiplierText() const;

    /// The countdown to the benefit's next window, kept so that its label and callback stay ours.
    Shared<GameTimerRange> cooldownTimer;
};

} // namespace casino
