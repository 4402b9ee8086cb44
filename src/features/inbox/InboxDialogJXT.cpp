/*
 * Puts the subscription's gift multiplier on top of the base inbox dialog. init() looks up the
 * event and picks what the status line starts with: an alternating routine, a countdown, or a
 * ready message. Timer callbacks then move that line from one state to the next, with
 * alternateTextCoroutine and cooldownTimer holding whatever currently drives it. Separately, the
 * static inboxAnimationQueued flag makes init() hide the subscription elements, and
 * onFadeInComplete() plays the fireball that brings them back and copies new gift limits to the
 * player and the tabs.
 */
#include "features/inbox/InboxDialogJXT.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "features/inbox/InboxTab.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/rewards/InviteRewards.h"
#include "store/sales/SubscriptionEvent.h"
#include "store/sales/SubscriptionManager.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(InboxDialogJXT, InboxDialog);
REGISTER_RESET(InboxDialogJXT);

void InboxDialogJXT::describe(Description<InboxDialogJXT>& type)
{
    type.field("subscriptionElements", &InboxDialogJXT::subscriptionElements)
        .field("subscriptionTimerText", &InboxDialogJXT::subscriptionTimerText)
        .field("fireballAnimationParent", &InboxDialogJXT::fireballAnimationParent)
        .field("fireballAnimationChild", &InboxDialogJXT::fireballAnimationChild)
        .field("fireballAnimationEndLocation", &InboxDialogJXT::fireballAnimationEndLocation)
        .field("endingExplosion", &InboxDialogJXT::endingExplosion);
}

// Reads subscriptionEvent without a null check, so call it only after the event is known to exist,
// as init() does.
std::string InboxDialogJXT::multiplierText() const
{
    return Localize::textUpper("{0}_coin_gifts", CommonText::formatNumber(subscriptionEvent->creditMulti));
}

void InboxDialogJXT::init()
{
    subscriptionEvent = SubscriptionManager::getEventByType(SubscriptionEvent::Type::GIFT_MULTIPLIER);
    receiveCreditsIcon = "receive_credits_jxt.png";
    sendCreditsIcon = "send_credits_jxt.png";
    inviteIcon = "invite_jxt.png";
    // While a fireball is queued the elements stay hidden even for a subscriber, because
    // playFireballSequence() reveals them at its end.
    SafeSet::sceneObjectActive(subscriptionElements,
        SubscriptionManager::isUserSubscriptionActive() && !SubscriptionManager::inboxAnimationQueued);

    // The order of the branches matters: a running benefit comes first, then a start time still
    // ahead, and only then a benefit ready to collect. If none applies, the label keeps its
    // template text.
    if (subscriptionEvent && subscriptionEvent->isActive()) {
        SafeSet::labelText(subscriptionTimerText, multiplierText());
        // When the benefit's time runs out, onCooldownStart() takes the label over from the
        // alternating routine.
        if (subscriptionEvent->timer)
            subscriptionEvent->timer->registerFunction({this, &InboxDialogJXT::onCooldownStart});
        alternateTextCoroutine = StartCoroutine(alternateTimerAndMulti());
    } else if (subscriptionEvent && subscriptionEvent->timer
        && GameTimer::currentTime() < subscriptionEvent->timer->startTimestamp) {
        waitForCooldown(subscriptionEvent->timer->startTimestamp);
    } else if (subscriptionEvent && subscriptionEvent->canCollect()) {
        SafeSet::labelText(subscriptionTimerText, Localize::textUpper("ready_to_activate"));
    }
    InboxDialog::init();
}

void InboxDialogJXT::waitForCooldown(int endTimestamp)
{
    // Without a label there is nothing to count down on, and onCooldownFinish() only writes that
    // label, so no timer is made.
    if (!subscriptionTimerText)
        return;
    // The range starts at the present moment: called at 1000 with an end of 4600, it spans 3600.
    // Assigning it drops this dialog's hold on an earlier countdown.
    cooldownTimer = makeShared<GameTimerRange>(GameTimer::currentTime(), endTimestamp);
    cooldownTimer->registerLabel(subscriptionTimerText);
    cooldownTimer->registerFunction({this, &InboxDialogJXT::onCooldownFinish});
}

Routine InboxDialogJXT::alternateTimerAndMulti()
{
    const auto fade = [this](float from, float to) {
        return CommonSceneObject::fadeSceneObjectsTo({subscriptionTimerText->sceneObject()}, from, to, STATUS_FADE);
    };
    // One full turn takes 3.5 + 1.25 + 3.5 + 1.25 = 9.5 seconds. Label and event are tested again
    // at the start of each turn, so the loop ends once either is gone.
    while (subscriptionTimerText && subscriptionEvent) {
        subscriptionTimerText->setText(std::to_string(subscriptionEvent->creditMulti) + "X GIFTS!");
        co_yield RuxoWaitForSeconds(STATUS_HOLD);
        StartCoroutine(fade(1, 0));
        // The pause of 1.25 seconds outlasts the 1 second fade, so the text is swapped while it is
        // invisible. Keep STATUS_PAUSE above STATUS_FADE, or the change will show.
        co_yield RuxoWaitForSeconds(STATUS_PAUSE);
        // An event without a timer gives an empty text, which leaves the line blank for this half
        // of the turn.
        subscriptionTimerText->setText(
            subscriptionEvent->timer ? subscriptionEvent->timer->timeRemainingFormatted() : std::string());
        StartCoroutine(fade(0, 1));
        co_yield RuxoWaitForSeconds(STATUS_HOLD);
        StartCoroutine(fade(1, 0));
        co_yield RuxoWaitForSeconds(STATUS_PAUSE);
        // The loop goes straight back to the top, so the multiplier text is set just as this fade
        // in begins.
        StartCoroutine(fade(0, 1));
    }
}

void InboxDialogJXT::onCooldownStart(Shared<Dict>, Shared<GameTimerRange>)
{
    // The routine has to stop before the countdown gets the label; otherwise both would write to
    // it and the multiplier would keep replacing the time.
    if (alternateTextCoroutine)
        StopCoroutine(alternateTextCoroutine);
    alternateTextCoroutine = nullptr;
    if (subscriptionEvent && subscriptionEvent->timer)
        waitForCooldown(subscriptionEvent->timer->startTimestamp);
}

void InboxDialogJXT::onCooldownFinish(Shared<Dict>, Shared<GameTimerRange>)
{
    SafeSet::labelText(subscriptionTimerText, Localize::textUpper("ready_to_activate"));
}

void InboxDialogJXT::onFadeInComplete()
{
    // On another tab the flag is left set, so the fireball stays queued until a fade-in completes
    // with the credits tab selected.
    if (SubscriptionManager::inboxAnimationQueued && selectedTab() == Tab::CREDITS)
        StartCoroutine(playFireballSequence());
    InboxDialog::onFadeInComplete();
}

Routine InboxDialogJXT::playFireballSequence()
{
    const Shared<SubscriptionEvent> benefit =
        SubscriptionManager::getEventByType(SubscriptionEvent::Type::GIFT_MULTIPLIER);
    // Taken before the tween starts, since the same object is moved and must go back to this local
    // position for the next run.
    const Vec3 restingPlace = fireballAnimationParent ? fireballAnimationParent->transform()->localPosition() : Vec3{};
    // Cleared before the first wait, so a second onFadeInComplete() during the animation does not
    // start another fireball.
    SubscriptionManager::inboxAnimationQueued = false;
    if (fireballAnimationParent && fireballAnimationEndLocation) {
        fireballAnimationParent->setActive(true);
        // The flight takes 1.75 seconds, which matches the two waits that follow: 1.2 + 0.55.
        // Change the three together, or the explosion no longer meets the arrival.
        Tween::moveTo(fireballAnimationParent, fireballAnimationEndLocation->transform()->position(),
            {.time = 1.75f, .ease = Ease::InSine});
    }
    Audio::play(FIREBALL_WHOOSH_SOUND);
    co_yield RuxoWaitForSeconds(1.2f);

    // The limits change 1.2 seconds in, while the fireball is still flying. Without a benefit the
    // animation plays on, but limits and message stay as they were.
    if (benefit) {
        const Shared<SlotsPlayer> player = SlotsPlayer::instance();
        player->creditsAcceptLimit = benefit->creditGiftsRemaining;
        player->giftBonusAcceptLimit = benefit->freespinGiftsRemaining;
        // The tabs keep their own copies, which the rows and the message read: they must say the same.
        for (const auto& [tab, limit] :
            {std::pair{Tab::CREDITS, player->creditsAcceptLimit}, {Tab::SPINS, player->giftBonusAcceptLimit}}) {
            if (const Ref<InboxTab> shown = findTab(tab))
                shown->limit = limit;
        }
        if (const Ref<InboxTab> tab = currentTab(); tab && messageLabel)
            messageLabel->setText(Localize::text(tab->limitLocalize,
                "<color=orange>" + CommonText::formatNumber(player->creditsAcceptLimit) + "</color>"));
    }
    co_yield RuxoWaitForSeconds(0.55f);

    if (endingExplosion)
        endingExplosion->play("on");
    co_yield RuxoWaitForSeconds(0.15f);
    // The child disappears 0.15 seconds into the explosion, while the parent stays active for
    // another second before it is hidden and put back.
    SafeSet::sceneObjectActive(fireballAnimationChild, false);
    co_yield RuxoWaitForSeconds(1);

    if (fireballAnimationParent) {
        fireballAnimationParent->setActive(false);
        fireballAnimationParent->transform()->setLocalPosition(restingPlace);
    }
    SafeSet::sceneObjectActive(subscriptionElements, true);
    if (benefit) {
        SafeSet::labelText(subscriptionTimerText,
            Localize::textUpper("{0}_coin_gifts", CommonText::formatNumber(benefit->creditMulti)));
        if (!benefit->isActive() && benefit->timer && benefit->timer->isActive() && subscriptionTimerText)
            benefit->timer->registerLabel(subscriptionTimerText);
    }
    co_yield nullptr;
}

void InboxDialogJXT::updateMessageText()
{
    // The base text is written first and stands whenever the condition below fails.
    InboxDialog::updateMessageText();
    const Ref<InboxTab> tab = currentTab();
    // The claims left are held at zero or more, so a stored -2 is shown as 0.
    if (ExperimentWrapper::IncentivizedInviteLite::isInExperiment() && selectedTab() == Tab::CREDITS && messageLabel
        && tab)
        messageLabel->setText(Localize::text("credits_inbox_message_{0}_{1}", tab->limit,
            CommonText::formatNumber(std::max(InviteRewards::incentivizeClaimsRemaining, 0))));
}

void InboxDialogJXT::close()
{
    // Stopped ahead of the base close, so the endless text loop does not go on working on a
    // closing dialog. Clearing the handle also keeps a later timer callback from stopping it
    // twice.
    if (alternateTextCoroutine)
        StopCoroutine(alternateTextCoroutine);
    alternateTextCoroutine = nullptr;
    InboxDialog::close();
}

} // namespace casino
