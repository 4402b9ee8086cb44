/*
 * Alternates the button between a logo and a status, and opens a dialog on a click. onCreate makes
 * the timer and shows the logo; after that, step does the work, flipping the face through setMode
 * on each expiry and refreshing the countdown. Which face is showing is not stored apart: the logo
 * object's own active flag is the state. The charm status is asked of Charm afresh each time, so
 * nothing here has to be told when a charm starts or ends.
 */
#include "store/charms/CharmsOverlayButton.h"

#include "core/scene/SafeSet.h"
#include "core/time/GameTimer.h"
#include "features/inbox/InboxDialog.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "platform/widgets/layout/Anchor.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmGamePiece.h"
#include "store/charms/CharmMOTDDialog.h"

namespace casino {

REGISTER_COMPONENT(CharmsOverlayButton, RuxoCoroutineBehaviour);

void CharmsOverlayButton::describe(Description<CharmsOverlayButton>& type)
{
    type.field("icon", &CharmsOverlayButton::icon)
        .field("activeElements", &CharmsOverlayButton::activeElements)
        .field("charmsLogo", &CharmsOverlayButton::charmsLogo)
        .field("earnCharmsParent", &CharmsOverlayButton::earnCharmsParent)
        .field("useCharmParent", &CharmsOverlayButton::useCharmParent)
        .field("endsInParent", &CharmsOverlayButton::endsInParent)
        .field("charmBoxEffectParent", &CharmsOverlayButton::charmBoxEffectParent)
        .field("timeRemainingSdfText", &CharmsOverlayButton::timeRemainingSdfText)
        .field("button", &CharmsOverlayButton::button)
        .field("uiAnchor", &CharmsOverlayButton::uiAnchor)
        .method("buttonClicked", &CharmsOverlayButton::buttonClicked);
}

void CharmsOverlayButton::onCreate()
{
    cycleTimer = makeShared<GameTimer>(CYCLE_TIME);
    setMode(true);
}

void CharmsOverlayButton::setMode(bool isLogoMode)
{
    // All four faces are set before one is chosen, so a status left from the last cycle cannot
    // stay on beside the new one.
    SafeSet::sceneObjectActive(charmsLogo, isLogoMode);
    SafeSet::sceneObjectActive(earnCharmsParent, false);
    SafeSet::sceneObjectActive(useCharmParent, false);
    SafeSet::sceneObjectActive(endsInParent, false);
    if (isLogoMode)
        return;
    // A running charm comes before a held one: a player with one running and another in the inbox
    // sees the time left, not the invitation to use a charm.
    if (const Shared<Charm> active = Charm::activeCharm()) {
        SafeSet::sceneObjectActive(endsInParent, true);
        CharmGamePiece::showIcon(icon, *active);
    } else if (Charm::doesPlayerHaveCharm()) {
        SafeSet::sceneObjectActive(useCharmParent, true);
    } else {
        SafeSet::sceneObjectActive(earnCharmsParent, true);
    }
}

void CharmsOverlayButton::step()
{
    if (!cycleTimer)
        return;
    if (cycleTimer->isExpired()) {
        // A visible logo gives setMode(false) and a hidden one setMode(true). At 2 seconds a face,
        // a full round takes about 4 seconds.
        setMode(!(charmsLogo && charmsLogo->isActiveSelf()));
        // Without the restart the timer would stay expired and the face would flip on every call.
        cycleTimer->startTimer(CYCLE_TIME);
    }
    // This part runs on every call, not just on a flip, so the active elements and the countdown
    // follow the charm without waiting for the cycle.
    const Shared<Charm> active = Charm::activeCharm();
    if (activeElements && activeElements->isActiveSelf() != static_cast<bool>(active))
        activeElements->setActive(static_cast<bool>(active));
    if (active && active->timer)
        SafeSet::labelText(timeRemainingSdfText, active->timer->timeRemainingFormatted());
}

void CharmsOverlayButton::buttonClicked()
{
    // The same two questions as in setMode, so the click fits the status: the inbox when there is
    // a charm to see or use, the charm dialog when there is none.
    if (Charm::activeCharm() || Charm::doesPlayerHaveCharm())
        InboxDialog::showDialog(InboxDialog::Tab::CHARMS);
    else
        CharmMOTDDialog::showDialog("");
}

Routine CharmsOverlayButton::setOpenCloseChestEffect(bool isCharmsButtonStateOpen, float effectTime)
{
    if (!charmBoxEffectParent)
        co_return;
    charmBoxEffectParent->setActive(true);
    co_yield RuxoWaitForSeconds(effectTime);
    charmBoxEffectParent->setActive(false);
    // The button's own object is switched last, once the wait is over and the chest is hidden, so
    // a button that is to vanish stays up for the whole effect.
    sceneObject()->setActive(isCharmsButtonStateOpen);
}

} // namespace casino
