/*
 * Declares a benefit row whose look is driven by its type: init() turns the type into an event and
 * the event into button, label and flame states, and the private helpers handle the timed part.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "store/sales/SubscriptionEvent.h"

namespace platform {
class Animator;
class RichText;
} // namespace platform

namespace casino {

class ButtonHandler;
class Dict;
class GameTimerRange;

/// One row of the subscription center: a benefit's look, its timer and its collect button.
class SubscriptionEventObject : public Component {
public:
    static constexpr const char* ACTIVE_BUTTON_SPRITE = "Button Green Stretchy";
    static constexpr const char* INACTIVE_BUTTON_SPRITE = "Button Gray Stretchy";
    // An opening colour tag has to be paired with END_RICH_TEXT, or the colour runs on into the
    // text that follows.
    static constexpr const char* BLUE_RICH_TEXT = "<color=#00ffffff>";
    static constexpr const char* WHITE_RICH_TEXT = "<color=white>";
    static constexpr const char* GREY_RICH_TEXT = "<color=#808080ff>";
    static constexpr const char* END_RICH_TEXT = "</color>";

    static void describe(Description<SubscriptionEventObject>& type);

    void init();
    void onClickCollect(Shared<Dict> args);
    void onClickConnectToFacebook(Shared<Dict> args);
    void prepareForStateSwitch();

    Ref<ButtonHandler> collectBtn;
    Ref<ButtonHandler> facebookConnectBtn;
    Ref<SceneObject> subscriptionActiveState;
    Ref<SceneObject> subscriptionInactiveState;
    Ref<SceneObject> renewNowState;
    Ref<SceneObject> cooldownShroud;
    Ref<RichText> expirationTimer;
    Ref<RichText> description;
    Ref<RichText> amountRecieved;
    Ref<Animator> flameExplosion;
    Ref<Animator> burnerFlame;
    // Chooses which event the row shows, so it has to be set before init() runs.
    SubscriptionEvent::Type type = SubscriptionEvent::Type::NONE;
    // Replaced on each init() and null when the manager has no event of this type.
    Shared<SubscriptionEvent> subscriptionEvent;
    // The plain caption without colour tags; init() wraps it in white or grey.
    std::string collectBtnBaseText;

private:
    void showTimerState(bool canCollect);
    void setCollectCaption(const std::string& caption);
    void refreshAtEnd(const Shared<GameTimerRange>& range);

    /// The count to a waiting benefit's window.
    Shared<GameTimerRange> waitingRange;
};

} // namespace casino
