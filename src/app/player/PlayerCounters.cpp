/*
 * Carries changes of the player's counters to the places that mirror them: the social member's
 * copy, the overlay's meters, the game center and the cached quest and campaign progress. record()
 * changes data only and show() changes the display only, so a caller that wants both must call
 * both. Either one ignores key names other than credits and experience.
 */
#include "core/data/PlayerCounters.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/levelup/ExperienceLevelData.h"
#include "features/quests/Quest.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "lobby/overlay/XPUI.h"
#include "services/GameCenterManager.h"
#include "services/identity/SocialMember.h"

namespace casino {

// The same test as SlotsPlayer::isMaxLevel(), so a change to one belongs in the other. Without a
// social member the answer is false.
bool PlayerCounters::isAtMaxLevel()
{
    const Shared<SocialMember> member = SlotsPlayer::instance()->socialMember;
    return member && member->experienceLevel == ExperienceLevelData::maxLevel;
}

void PlayerCounters::record(const std::string& keyName, int64_t amount)
{
    const Shared<SocialMember> member = SlotsPlayer::instance()->socialMember;
    if (!member)
        return;
    // The amount is the new total, not a difference: it replaces the old value.
    if (keyName == PlayerResource::CREDITS)
        member->credits = amount;
    else if (keyName == PlayerResource::XP)
        member->xp = amount;
}

void PlayerCounters::show(const std::string& keyName, bool playCreditsRollupSound)
{
    if (!Overlay::instance())
        return;
    if (keyName == PlayerResource::CREDITS)
        Overlay::instance()->top->updateCredits(playCreditsRollupSound);
    else if (keyName == PlayerResource::XP)
        Overlay::instance()->top->xpUI->updateXP();
}

void PlayerCounters::reportWinnings(int64_t winnings)
{
    GameCenterManager::reportPlayerWinnings(winnings);
}

void PlayerCounters::invalidateProgress()
{
    Quest::invalidateCachedProgress();
    CampaignDirector::invalidateCachedProgress();
}

} // namespace casino
