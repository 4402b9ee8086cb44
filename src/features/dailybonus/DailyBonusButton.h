#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class SubscriptionEvent;

/// The lobby's button that counts down to the daily bonus and then collects it.
class DailyBonusButton : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<DailyBonusButton>& type);

    static Held<DailyBonusButton> instance();
    static void resetStaticClassData();
    virtual bool isCollectNow() const;
    virtual void setActive(bool isActive);

    virtual void onAutoCollect(bool isActive) {}
    void resetTimer() { setActive(false); }

    void collectNowClicked();

    Ref<SceneObject> collectNowParent;
    Ref<SceneObject> readyInParent;
    Ref<RichText> timerLabel;
    std::string bonusString = "bonus";

protected:
    void onCreate() override;

    /// The subscription's perk, while it has collections left to make for the player.
    static Shared<SubscriptionEvent> pendingAutoCollect();
};

} // namespace casino
