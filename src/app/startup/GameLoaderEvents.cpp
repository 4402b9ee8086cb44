/*
 * Connects the game's classes to the server's events in one place. The timers and the developer
 * menu are set up first, then each class registers its own delegates.
 */
#include "app/player/SlotsPlayer.h"
#include "app/startup/GameLoader.h"
#include "core/time/GameTimer.h"
#include "devtools/DevGUIMenu.h"
#include "features/dailybonus/GenericRewardGrantDialog.h"
#include "features/friends/FriendInviteAcceptDialog.h"
#include "features/friends/ReactivateFriend.h"
#include "features/inbox/InboxItem.h"
#include "features/levelup/LevelUpDialog.h"
#include "features/races/DailyRace.h"
#include "features/races/Tournaments.h"
#include "server/Server.h"
#include "slots/display/ProgressiveJackpot.h"
#include "slots/games/SlotBaseGame.h"
#include "store/buffs/Buff.h"
#include "store/buffs/BuffDef.h"
#include "store/rewards/CollectReward.h"
#include "store/rewards/Gifts.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/VIPPhoneCollectDialog.h"

namespace casino {

void GameLoader::init()
{
    GameTimer::init();
    DevGUIMenu::populateAll();

    // A class that handles server events from the very start belongs in this list. RainyDay is not
    // here because startFeatures() registers it later, and only while it is active.
    // ReactivateFriend does the same job as the others under a differently named method.
    Server::registerEventDelegates();
    SlotsPlayer::registerEventDelegates();
    SlotBaseGame::registerEventDelegates();
    InboxItem::registerEventDelegates();
    LevelUpDialog::registerEventDelegates();
    FriendInviteAcceptDialog::registerEventDelegates();
    Gifts::registerEventDelegates();
    CollectReward::registerEventDelegates();
    ProgressiveJackpot::registerEventDelegates();
    DailyRace::registerEventDelegates();
    LinkedVipProgram::registerEventDelegates();
    Tournaments::registerEventDelegates();
    VIPPhoneCollectDialog::registerEventDelegates();
    GenericRewardGrantDialog::registerEventDelegates();
    Buff::registerEventDelegates();
    BuffDef::registerEventDelegates();
    ReactivateFriend::registerReactivateFriendDelegates();
}

} // namespace casino
