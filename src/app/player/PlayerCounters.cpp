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

namespace {

bool isAtMaxLevel()
{
    const Shared<SocialMember> member = SlotsPlayer::instance()->socialMember;
    return member && member->experienceLevel == ExperienceLevelData::maxLevel;
}

void record(const std::string& keyName, int64_t amount)
{
    const Shared<SocialMember> member = SlotsPlayer::instance()->socialMember;
    if (!member)
        return;
    if (keyName == PlayerResource::CREDITS)
        member->credits = amount;
    else if (keyName == PlayerResource::XP)
        member->xp = amount;
}

void show(const std::string& keyName, bool playCreditsRollupSound)
{
    if (!Overlay::instance())
        return;
    if (keyName == PlayerResource::CREDITS)
        Overlay::instance()->top->updateCredits(playCreditsRollupSound);
    else if (keyName == PlayerResource::XP)
        Overlay::instance()->top->xpUI->updateXP();
}

void invalidateProgress()
{
    Quest::invalidateCachedProgress();
    CampaignDirector::invalidateCachedProgress();
}

[[maybe_unused]] const bool answersPlayerCounters = [] {
    PlayerCounters::isAtMaxLevelOf = &isAtMaxLevel;
    PlayerCounters::recordOf = &record;
    PlayerCounters::showOf = &show;
    PlayerCounters::reportWinningsOf = &GameCenterManager::reportPlayerWinnings;
    PlayerCounters::invalidateProgressOf = &invalidateProgress;
    return true;
}();

} // namespace

} // namespace casino
