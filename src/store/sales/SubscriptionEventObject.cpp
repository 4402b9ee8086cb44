/*
 * Dresses one benefit row from its event and the player's subscription state, and sends the claim
 * when the player collects. init() finds the event, chooses between the subscriber and
 * non-subscriber looks, and for a subscriber with an event passes on to showTimerState() for the
 * countdown and caption. When a countdown that it registered ends, the manager is asked for the
 * subscription status again. init() can be run repeatedly, and each run sets the row's look anew.
 */
#include "store/sales/SubscriptionEventObject.h"

#include "app/player/SlotsPlayer.h"
#include "core/scene/SafeSet.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "store/sales/SubscriptionManager.h"
#include "ui/buttons/ButtonHandler.h"

namespace casino {

REGISTER_COMPONENT(SubscriptionEventObject, Component);

void SubscriptionEventObject::describe(Description<SubscriptionEventObject>& type)
{
    type.field("collectBtn", &SubscriptionEventObject::collectBtn)
        .field("facebookConnectBtn", &SubscriptionEventObject::facebookConnectBtn)
        .field("subscriptionActiveState", &SubscriptionEventObject::subscriptionActiveState)
        .field("subscriptionInactiveState", &SubscriptionEventObject::subscriptionInactiveState)
        .field("renewNowState", &SubscriptionEventObject::renewNowState)
        .field("cooldownShroud", &SubscriptionEventObject::cooldownShroud)
        .field("expirationTimer", &SubscriptionEventObject::expirationTimer)
        .field("description", &SubscriptionEventObject::description)
        .field("amountRecieved", &SubscriptionEventObject::amountRecieved)
        .field("flameExplosion", &SubscriptionEventObject::flameExplosion)
        .field("burnerFlame", &SubscriptionEventObject::burnerFlame)
        .field("type", &SubscriptionEventObject::type)
        .field("collectBtnBaseText", &SubscriptionEventObject::collectBtnBaseText);
}

void SubscriptionEventObject::init()
{
    subscriptionEvent = SubscriptionManager::findEvent(type);
    const bool isSubscriber = SubscriptionManager::isUserSubscriptionActive();
    // A first setting from the subscription alone. The code below corrects it when the event is
    // missing or when renewal is not due.
    SafeSet::sceneObjectActive(subscriptionActiveState, isSubscriber);
    SafeSet::sceneObjectActive(subscriptionInactiveState, !isSubscriber);
    SafeSet::sceneObjectActive(renewNowState, isSubscriber);
    SafeSet::labelText(expirationTimer, "");

    const Shared<SubscriptionEvent> event = subscriptionEvent;
    // Ends early for a non-subscriber or a missing event, so everything after this block can use
    // the event without a null test.
    if (!event || !isSubscriber) {
        if (!event) {
            // A subscriber whose event is missing would otherwise keep the active look from above
            // with nothing to fill it, so the row falls back to the inactive one.
            SafeSet::sceneObjectActive(subscriptionActiveState, false);
            SafeSet::sceneObjectActive(subscriptionInactiveState, true);
            SafeSet::sceneObjectActive(renewNowState, false);
        }
        SafeSet::sceneObjectActive(cooldownShroud, false);
        if (description) {
            description->sceneObject()->setActive(true);
            // Only the coin drip's text carries an amount; question marks stand in for it when
            // there is no event to read it from.
            if (type == SubscriptionEvent::Type::COIN_DRIP)
                description->setText(Localize::text(
                    "coin_drip_description_{0}", event ? CreditsEconomy::convertCredits(event->creditReward) : "???"));
        }
        return;
    }

    SafeSet::sceneObjectActive(description ? description->sceneObject() : Ref<SceneObject>(), false);
    if (type == SubscriptionEvent::Type::COIN_DRIP)
        SafeSet::labelText(amountRecieved, CreditsEconomy::convertCredits(event->creditReward));
    else if (type == SubscriptionEvent::Type::AUTO_COLLECT)
        SafeSet::labelText(amountRecieved, CreditsEconomy::convertCredits(event->totalCreditsAwarded));
    else {
        // These benefits reach friends, so they need the social network.
        const bool isFacebook = SlotsPlayer::isFacebookUser();
        // Exactly one of the two buttons shows: collect for a connected player, connect for the
        // others.
        SafeSet::sceneObjectActive(collectBtn ? collectBtn->sceneObject() : Ref<SceneObject>(), isFacebook);
        SafeSet::sceneObjectActive(
            facebookConnectBtn ? facebookConnectBtn->sceneObject() : Ref<SceneObject>(), !isFacebook);
        if (facebookConnectBtn)
            facebookConnectBtn->registerEventDelegate({this, &SubscriptionEventObject::onClickConnectToFacebook});
    }

    // Read once and used for the button, the shroud and the timer, so all three show the same
    // answer.
    const bool canCollect = event->canCollect();
    if (collectBtn) {
        collectBtn->setEnabled(canCollect);
        if (collectBtn->sprite)
            collectBtn->sprite->setSpriteName(canCollect ? ACTIVE_BUTTON_SPRITE : INACTIVE_BUTTON_SPRITE);
        // This caption lasts only for a row that is waiting with auto collects left. In the other
        // states showTimerState() replaces it.
        collectBtn->setText((canCollect ? WHITE_RICH_TEXT : GREY_RICH_TEXT) + collectBtnBaseText + END_RICH_TEXT);
        // onClickCollect() takes the handler off, so each refresh has to put it back for the next
        // claim.
        collectBtn->registerEventDelegate({this, &SubscriptionEventObject::onClickCollect});
    }
    // The shroud marks a benefit that is neither collectable nor running; an active one cannot be
    // collected either but stays uncovered.
    SafeSet::sceneObjectActive(cooldownShroud, !canCollect && !event->isActive());
    SafeSet::sceneObjectActive(renewNowState, event->shouldShowRenewNow() && event->isActive());
    showTimerState(canCollect);
}

// Sorts the event into running, not yet open, or open to collect, in that order, and returns as
// soon as one fits. It uses subscriptionEvent without a test, so it must be called only after
// init() has ruled out null.
void SubscriptionEventObject::showTimerState(bool canCollect)
{
    const Shared<SubscriptionEvent>& event = subscriptionEvent;
    const bool hasCollections = event->hasAutoCollectsRemaining();
    // With a maximum of 5 and 2 used, the text reports 3 left. It is built up front because both
    // the running and the waiting states may show it.
    const std::string collectionsLeft = BLUE_RICH_TEXT
        + Localize::textUpper("collections_left", event->maxNumAutoCollects - event->numAutoCollectsUsed)
        + END_RICH_TEXT;
    SafeSet::sceneObjectActive(expirationTimer ? expirationTimer->sceneObject() : Ref<SceneObject>(), true);

    if (event->isActive()) {
        // Remaining auto collects take the label's place, and no countdown is registered in that
        // case.
        if (hasCollections) {
            SafeSet::labelText(expirationTimer, collectionsLeft);
        } else {
            SafeSet::labelText(expirationTimer, Localize::textUpper("ends_in"));
            event->timer->registerLabel(expirationTimer, GameTimerRange::TimeFormat::REMAINING, true, BLUE_RICH_TEXT);
            refreshAtEnd(event->timer);
        }
        setCollectCaption(GREY_RICH_TEXT + Localize::textUpper("active") + END_RICH_TEXT);
        if (burnerFlame) {
            // The burner goes out of sight once renewal is due, leaving the space to the renew
            // look.
            burnerFlame->sceneObject()->setActive(!event->shouldShowRenewNow());
            burnerFlame->play("on intro");
        }
        return;
    }

    if (burnerFlame)
        burnerFlame->play("off");
    const int now = GameTimer::currentTime();
    // At the exact start time the test fails and the row counts as open. With now at 1000 and a
    // start of 1600, the range built below runs from 1000 to 1600.
    if (now < event->timer->startTimestamp) {
        const auto untilOpen = makeShared<GameTimerRange>(now, event->timer->startTimestamp);
        if (hasCollections) {
            SafeSet::labelText(expirationTimer, collectionsLeft);
        } else {
            SafeSet::labelText(expirationTimer, Localize::textUpper("ready_in"));
            untilOpen->registerLabel(expirationTimer, GameTimerRange::TimeFormat::REMAINING, true, WHITE_RICH_TEXT);
            setCollectCaption(GREY_RICH_TEXT + Localize::textUpper("charging") + END_RICH_TEXT);
        }
        // Registered in both branches above, so the row's status is asked for again when the
        // window opens, even if the label shows collects and not the time.
        refreshAtEnd(untilOpen);
        // The row keeps the range alive while it counts down.
        waitingRange = untilOpen;
        return;
    }

    // An open coin drip shows no end time, so its label is blanked and it returns before the
    // countdown below.
    if (type == SubscriptionEvent::Type::COIN_DRIP) {
        SafeSet::labelText(expirationTimer, "");
        setCollectCaption(Localize::textUpper("collect"));
        return;
    }
    SafeSet::labelText(expirationTimer, Localize::textUpper("ends_in"));
    event->timer->registerLabel(expirationTimer, GameTimerRange::TimeFormat::REMAINING, true);
    refreshAtEnd(event->timer);
    setCollectCaption(Localize::textUpper("activate"));
}

// Replaces the whole caption, colour tags included, so callers pass any tags they want.
void SubscriptionEventObject::setCollectCaption(const std::string& caption)
{
    if (collectBtn)
        collectBtn->setText(caption);
}

void SubscriptionEventObject::refreshAtEnd(const Shared<GameTimerRange>& range)
{
    // The callback is a manager function and not a method of this row, so it does not depend on
    // the row still being there when the range ends.
    range->registerFunction(&SubscriptionManager::getSubscriptionStatus);
}

// Disables the button and removes its handlers before the claim, so one press sends one claim. The
// next init() restores both if the benefit can be collected again.
void SubscriptionEventObject::onClickCollect(Shared<Dict>)
{
    if (!collectBtn)
        return;
    collectBtn->setEnabled(false);
    collectBtn->unregisterEventDelegate({}, true);
    if (subscriptionEvent)
        subscriptionEvent->claimItem();
}

void SubscriptionEventObject::onClickConnectToFacebook(Shared<Dict>)
{
    SlotsPlayer::facebookLogin();
}

// Hides only the inactive look; the next init() decides both looks again.
void SubscriptionEventObject::prepareForStateSwitch()
{
    SafeSet::sceneObjectActive(subscriptionInactiveState, false);
}

} // namespace casino
