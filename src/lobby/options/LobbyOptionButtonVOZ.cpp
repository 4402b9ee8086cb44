/*
 * Runs a lobby tile that shows a campaign's jackpot, or its state once it is not active, and lets
 * a click through only while the campaign is open. setup() lays the tile out through the base
 * class, fills it with refresh() and then publishes it as the current tile. Both refresh() and
 * OnClick() read the shared campaign anew on each call.
 */
#include "lobby/options/LobbyOptionButtonVOZ.h"

#include "app/player/SlotsPlayer.h"
#include "core/text/CommonText.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/campaigns/VOZLobby.h"
#include "lobby/data/LobbyOption.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonVOZ, LobbyOptionButton);

void LobbyOptionButtonVOZ::describe(Description<LobbyOptionButtonVOZ>& type)
{
    type.field("lockElements", &LobbyOptionButtonVOZ::lockElements)
        .field("lockLevelLabel", &LobbyOptionButtonVOZ::lockLevelLabel)
        .field("jackpotLabel", &LobbyOptionButtonVOZ::jackpotLabel)
        .field("jackpotAnimator", &LobbyOptionButtonVOZ::jackpotAnimator);
}

void LobbyOptionButtonVOZ::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButton::setup(newOption, newPage, width, height);
    refresh();
    current = this;
}

void LobbyOptionButtonVOZ::OnClick()
{
    const Shared<VOZCampaign>& campaign = CampaignDirector::voz;
    if (campaign && campaign->isPortalUnlocked() && campaign->isActive())
        LobbyOptionButton::OnClick();
}

void LobbyOptionButtonVOZ::refresh()
{
    const Shared<VOZCampaign>& campaign = CampaignDirector::voz;
    // During the celebration the label starts from zero credits, but only on a tile that has an
    // animator; without one it shows the current jackpot.
    if (VOZLobby::doShowCelebration() && jackpotAnimator && jackpotLabel)
        jackpotLabel->setText(CreditsEconomy::convertCredits(0, true));
    else if (jackpotLabel)
        jackpotLabel->setText(CreditsEconomy::convertCredits(VOZCampaign::currentJackpot(), true));

    // With no campaign the lock is hidden, yet OnClick() still refuses the click.
    if (option && !option->action.empty()) {
        if (lockElements)
            lockElements->setActive(campaign && !campaign->isPortalUnlocked());
        if (lockLevelLabel)
            lockLevelLabel->setText(CommonText::formatNumber(VOZCampaign::unlockLevel));
    }

    // This comes last so that the state replaces the jackpot written above. A campaign still
    // marked in progress but not active reads "event_over"; other states serve as their own text
    // key.
    if (campaign && !campaign->isActive() && jackpotLabel) {
        const std::string stateKey = campaign->state == ChallengeCampaign::IN_PROGRESS ? "event_over" : campaign->state;
        jackpotLabel->setText(Localize::textUpper(stateKey));
    }
}

} // namespace casino
