/*
 * Sets the icon up from the running event, then reacts to two things: a click, which ends the
 * wiggle and opens the progress dialog, and the event's expiry, which hides the icon. The
 * isAnimating flag links them: a start while it is set does nothing, and a click reads it before
 * clearing it.
 */
#include "features/campaigns/LTLInGameIcon.h"

#include "app/GameState.h"
#include "features/campaigns/LTLDialogProgress.h"
#include "features/campaigns/LikelyToLapse.h"
#include "lobby/data/LobbyGame.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "ui/buttons/ButtonHandler.h"

namespace casino {

REGISTER_COMPONENT(LTLInGameIcon, Component);

void LTLInGameIcon::describe(Description<LTLInGameIcon>& type)
{
    type.field("iconSprite", &LTLInGameIcon::iconSprite)
        .field("animController", &LTLInGameIcon::animController)
        .field("buttonHandler", &LTLInGameIcon::buttonHandler)
        .field("isAnimating", &LTLInGameIcon::isAnimating);
}

void LTLInGameIcon::onStart()
{
    const auto event = LikelyToLapse::instance();
    iconSprite->setSpriteName(LikelyToLapse::isPlayingChosenGame() ? "Lobby Icon 02" : "Lobby Icon 01");
    // With no spins made yet the icon wiggles at once; with 3 of 50 made it waits for the next
    // startWiggle call.
    if (event && event->spinProgress == 0)
        startWiggle();
    buttonHandler->registerEventDelegate({this, &LTLInGameIcon::clicked});
    if (event)
        event->addLtlTimerExpiredEvent({this, &LTLInGameIcon::onTimerExpired});
}

void LTLInGameIcon::startWiggle()
{
    if (isAnimating)
        return;
    isAnimating = true;
    animController->play(WIGGLE_STATE);
}

void LTLInGameIcon::stopWiggle()
{
    isAnimating = false;
    animController->play(IDLE_STATE);
}

void LTLInGameIcon::setButtonEnabled(bool isEnabled)
{
    if (buttonHandler)
        buttonHandler->setEnabled(isEnabled);
}

void LTLInGameIcon::clicked(Shared<Dict> args)
{
    // Read before stopWiggle clears it, as it becomes the dialog's bShowStars.
    const bool wasWiggling = isAnimating;
    stopWiggle();
    LTLDialogProgress::showDialog(wasWiggling, false);
}

void LTLInGameIcon::onTimerExpired(Shared<LikelyToLapse> event)
{
    sceneObject()->setActive(false);
}

void LTLInGameIcon::onDestroy()
{
    // The listener points at this object, so it must come off before the object goes.
    if (const auto event = LikelyToLapse::instance())
        event->removeLtlTimerExpiredEvent({this, &LTLInGameIcon::onTimerExpired});
}

} // namespace casino
