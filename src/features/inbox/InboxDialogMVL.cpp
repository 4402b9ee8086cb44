/*
 * Adds a charm's extra credit gifts to the base inbox dialog. Selecting the credits tab may open a
 * notice about them; clicking it away plays effects and then redraws the message. The charm's own
 * didShowInboxCreditsNotification flag links these steps: it keeps the notice from opening again,
 * and it tells updateMessageText() whether to leave the extra gifts out or show the full limit
 * with a pulsing colour.
 */
#include "features/inbox/InboxDialogMVL.h"

#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "features/inbox/InboxTab.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "store/charms/Charm.h"
#include "store/charms/ModifyDailyGiftAdditiveCharm.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(InboxDialogMVL, InboxDialog);
REGISTER_RESET(InboxDialogMVL);

void InboxDialogMVL::describe(Description<InboxDialogMVL>& type)
{
    type.field("giftCharmNotification", &InboxDialogMVL::giftCharmNotification)
        .field("giftCharmNotificationLabel", &InboxDialogMVL::giftCharmNotificationLabel)
        .field("giftCharmTransitionFX", &InboxDialogMVL::giftCharmTransitionFX)
        .field("giftCharmNotificationMask", &InboxDialogMVL::giftCharmNotificationMask)
        .method("giftCharmNotificationClicked", &InboxDialogMVL::giftCharmNotificationClicked);
}

// Gives null both when no charm is active and when the active one is of another kind, so callers
// need just one test.
Shared<ModifyDailyGiftAdditiveCharm> InboxDialogMVL::additiveCharm()
{
    const Shared<Charm> active = Charm::activeCharm();
    return active ? active.as<ModifyDailyGiftAdditiveCharm>() : nullptr;
}

void InboxDialogMVL::init()
{
    receiveCreditsIcon = "receive_credits.png";
    sendCreditsIcon = "send_credits.png";
    inviteIcon = "invite.png";
    // Notice and mask are hidden before the base init, so a tab selection made during or after it
    // can open them without their being hidden again.
    SafeSet::sceneObjectActive(giftCharmNotification, false);
    SafeSet::sceneObjectActive(giftCharmNotificationMask, false);
    InboxDialog::init();
}

void InboxDialogMVL::show()
{
    DialogBase::show();
    // Selecting the current tab again runs the notice check on every showing, not just when the
    // player changes tabs.
    selectTab(selectedTab());
}

// With a limit of 25 and a charm adding 5 this gives 20; with a limit of 3 it gives 0, not -2.
// Other tabs return their limit unchanged, and a missing tab counts as 0.
int InboxDialogMVL::originalLimit() const
{
    const Ref<InboxTab> tab = currentTab();
    const int limit = tab ? tab->limit : 0;
    const Shared<ModifyDailyGiftAdditiveCharm> charm = additiveCharm();
    return charm && selectedTab() == Tab::CREDITS ? std::max(0, limit - charm->modifyBy) : limit;
}

void InboxDialogMVL::selectTab(Tab tabIndex)
{
    // The base call comes first, because the checks below ask for the selected tab and must see
    // the new one.
    InboxDialog::selectTab(tabIndex);
    const Shared<ModifyDailyGiftAdditiveCharm> charm = additiveCharm();
    const Ref<InboxTab> tab = currentTab();
    // A limit below 1 returns without setting the flag, so the notice can still appear on a later
    // selection.
    if (!charm || !tab || tab->limit < 1 || selectedTab() != Tab::CREDITS || charm->didShowInboxCreditsNotification)
        return;
    charm->didShowInboxCreditsNotification = true;
    SafeSet::sceneObjectActive(giftCharmNotification, true);
    SafeSet::sceneObjectActive(giftCharmNotificationMask, true);
    SafeSet::labelText(giftCharmNotificationLabel,
        Localize::text("you_can_collect_{0}_additional_gifts", CommonText::formatNumber(charm->modifyBy)));
}

void InboxDialogMVL::updateMessageText()
{
    InboxDialog::updateMessageText();
    // The pulse loops without end, so it is stopped before the colour is reset; otherwise its next
    // step would tint the label again. Both happen ahead of the early return, which is how leaving
    // the credits tab ends the pulse.
    Tween::stop(sceneObject());
    if (messageLabel)
        messageLabel->setColor(Color::white());
    const Shared<ModifyDailyGiftAdditiveCharm> charm = additiveCharm();
    const Ref<InboxTab> tab = currentTab();
    if (!charm || selectedTab() != Tab::CREDITS || !tab || !messageLabel)
        return;
    // Until the notice is seen, the line leaves the charm's gifts out; after it, it shows them, pulsing.
    const bool isPulsing = charm->didShowInboxCreditsNotification;
    // For a limit of 4 and a charm adding 5, the line first says the limit is reached, since 4 - 5
    // is held at 0, and later shows 4.
    const int limit = isPulsing ? tab->limit : originalLimit();
    messageLabel->setText(
        limit < 1 ? Localize::text("inbox_limit_reached") : Localize::text(tab->limitLocalize, std::to_string(limit)));
    // The tween is tied to this scene object, the same one that the stop above names. It takes one
    // second to green and one second back.
    if (isPulsing)
        Tween::value(sceneObject(), Color::white(), Color::green(),
            Delegate<void(Color)>{this, &InboxDialogMVL::updateMessageColor},
            {.time = PULSE_SECONDS, .ease = Ease::Linear, .loop = TweenLoop::PingPong});
}

void InboxDialogMVL::updateMessageColor(Color color)
{
    if (messageLabel)
        messageLabel->setColor(color);
}

void InboxDialogMVL::giftCharmNotificationClicked()
{
    SafeSet::sceneObjectActive(giftCharmNotification, false);
    SafeSet::sceneObjectActive(giftCharmNotificationMask, false);
    StartCoroutine(doMessagingTransition());
}

Routine InboxDialogMVL::doMessagingTransition()
{
    for (const Ref<Particles>& effect : giftCharmTransitionFX) {
        if (effect)
            effect->play();
    }
    Audio::play("SendMail");
    co_yield RuxoWaitForSeconds(TRANSITION_DELAY);
    // The flag was set when the notice opened, so this redraw shows the full limit and starts the
    // pulse.
    updateMessageText();
}

} // namespace casino
