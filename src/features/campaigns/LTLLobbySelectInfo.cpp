/*
 * Shows either the Play button or the footer message, beginning with the message, and passes a
 * press of Play on to the event. Each update also compares the player's credits with the amount
 * last shown and rewrites the label only when they differ.
 */
#include "features/campaigns/LTLLobbySelectInfo.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "features/campaigns/LikelyToLapse.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(LTLLobbySelectInfo, Component);

void LTLLobbySelectInfo::describe(Description<LTLLobbySelectInfo>& type)
{
    type.field("playButton", &LTLLobbySelectInfo::playButton)
        .field("unlockMsgFooter", &LTLLobbySelectInfo::unlockMsgFooter)
        .field("balanceLabel", &LTLLobbySelectInfo::balanceLabel)
        .method("onPlayButtonPressed", &LTLLobbySelectInfo::onPlayButtonPressed);
}

void LTLLobbySelectInfo::onCreate()
{
    enablePlayButton(false);
}

void LTLLobbySelectInfo::update()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // balanceShown starts at -1, so a first balance of 0 still counts as a change and is written.
    if (!balanceLabel || !player || !player->credits || player->credits->amount == balanceShown)
        return;
    balanceShown = player->credits->amount;
    balanceLabel->setText(CreditsEconomy::convertCredits(balanceShown, true));
}

void LTLLobbySelectInfo::enablePlayButton(bool isEnabled)
{
    playButton->setActive(isEnabled);
    unlockMsgFooter->setActive(!isEnabled);
}

void LTLLobbySelectInfo::onPlayButtonPressed()
{
    // This call destroys the panel held by the event, so nothing after it should use this object.
    if (const auto event = LikelyToLapse::instance())
        event->finalizeGameSelectionAndPlayGame();
}

} // namespace casino
