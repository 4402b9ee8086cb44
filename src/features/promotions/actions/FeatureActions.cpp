/*
 * Connects action keys to campaigns, quests, friends, the inbox, rewards and the linked VIP
 * program. In each class doAction opens a dialog or hands the parameter on, while
 * getIsValidToSurface and getTimer, where overridden, ask the feature whether it is running and
 * borrow its countdown. The classes hold no fields, since one object serves every string with its
 * key, so state is read from the features at the moment of the call. Classes without their own
 * getIsValidToSurface, such as invite, gift and reward, keep the base answer of true.
 */
#include "app/player/SlotsPlayer.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "features/campaigns/DailyChallenge.h"
#include "features/campaigns/DailyChallengeMOTD.h"
#include "features/campaigns/PlayerLoveWeek.h"
#include "features/campaigns/PlayerLoveWeekDialog.h"
#include "features/campaigns/PlayerLoveWeekHighlightsDialog.h"
#include "features/campaigns/RobustCampaign.h"
#include "features/campaigns/RobustChallengesMOTD.h"
#include "features/friends/AntisocialDialog.h"
#include "features/friends/MFSDialog.h"
#include "features/friends/ReactivateFriend.h"
#include "features/friends/ReactivateFriendSenderOfferDialog.h"
#include "features/inbox/InboxDialog.h"
#include "features/levelup/XPMultiplierDialog.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/actions/DoSomethingAction.h"
#include "features/quests/PTRGameBoardDialog.h"
#include "features/quests/PathToRiches.h"
#include "features/quests/Quest.h"
#include "features/quests/RaceToRiches.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Strings.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/rewards/RewardAction.h"
#include "store/vip/LinkedVipConnectDialog.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/LinkedVipStatusDialog.h"

namespace casino {

namespace {

// Inclusive upper end for getIsValidParameter: 4 passes and 5 fails. The surfacing test doesn't
// consult it.
constexpr int highestXpMultiplier = 4;

// Text that tryParseInt rejects is logged and counts as 1, so callers get a number to compare in
// every case; "3" gives 3.
int getMultiplierFromParameter(const std::string& text)
{
    const std::optional<int> multiplier = tryParseInt(text);
    if (!multiplier)
        logWarning("Invalid parameter for xp_multiplier action: " + text);
    return multiplier.value_or(1);
}

// The overrides here can be private because callers go through DoSomethingAction, where the same
// methods are public, and access is checked on that base type.
class DoSomethingXpMultiplier : public DoSomethingAction {
    void doAction(Parameter) override { XPMultiplierDialog::showDialog(); }

    bool getIsValidToSurface(Parameter parameter) override
    {
        // Ties the card to the multiplier that the player has now: with xpMultiplier at 3, the
        // parameter "3" surfaces and "2" doesn't.
        return SlotsPlayer::instance()->xpMultiplier == getMultiplierFromParameter(parameter);
    }

    Shared<GameTimer> getTimer(Parameter) override { return SlotsPlayer::instance()->xpMultiplierTimer; }

    bool getIsValidParameter(Parameter parameter) override
    {
        const int multiplier = getMultiplierFromParameter(parameter);
        return multiplier >= 1 && multiplier <= highestXpMultiplier;
    }
};
REGISTER_ACTION("xp_multiplier", DoSomethingXpMultiplier);

class DoSomethingPathToRiches : public DoSomethingAction {
    void doAction(Parameter) override
    {
        // Counted before the dialog opens, and as a carousel_card view in every case, since
        // doAction isn't told who called it.
        StatsManager::Instance()->LogCount("dialog", "path_to_riches", "gameboard", "carousel_card", "view");
        PTRGameBoardDialog::showDialog(nullptr, false, false);
    }

    bool getIsValidToSurface(Parameter parameter) override
    {
        // Outside the default theme the parameter must name the theme now running, so a card made
        // for another theme stays hidden. Only the theme is lowered, not the parameter: with
        // currentTheme "Jungle", "jungle" matches and "Jungle" doesn't.
        return ExperimentWrapper::PathToRichesQuest::isInExperiment() && PathToRiches::isActive()
            && parameter == (PathToRiches::isDefaultTheme() ? "" : toLower(PathToRiches::currentTheme));
    }

    Shared<GameTimer> getTimer(Parameter) override { return endOf(PathToRiches::timerRange); }
};
REGISTER_ACTION("path_to_riches", DoSomethingPathToRiches);

class DoSomethingRaceToRiches : public DoSomethingAction {
    void doAction(Parameter) override { RaceToRichesMapDialog::showDialog(nullptr, false, ""); }

    bool getIsValidToSurface(Parameter) override { return RaceToRiches::isActive(); }

    // The countdown belongs to whichever quest is active, the same source that daily_challenge
    // uses; with no active quest there is none to show.
    Shared<GameTimer> getTimer(Parameter) override { return Quest::activeQuest ? Quest::activeQuest->timer : nullptr; }
};
REGISTER_ACTION("race_to_riches", DoSomethingRaceToRiches);

class DoSomethingDailyChallenge : public DoSomethingAction {
    void doAction(Parameter) override { DailyChallengeMOTD::showDialog(""); }

    bool getIsValidToSurface(Parameter) override { return DailyChallenge::isActive(); }

    Shared<GameTimer> getTimer(Parameter) override { return Quest::activeQuest ? Quest::activeQuest->timer : nullptr; }
};
REGISTER_ACTION("daily_challenge", DoSomethingDailyChallenge);

class DoSomethingRobustChallenges : public DoSomethingAction {
    void doAction(Parameter) override
    {
        // One local pointer serves the null test and the logged values. Without a robust campaign
        // nothing is logged and no dialog opens.
        if (const Shared<RobustCampaign> campaign = CampaignDirector::robust) {
            StatsManager::Instance()->LogCount("carousel", "robust_challenges_motd", campaign->campaignID,
                "carousel_banner", toText(campaign->currentEventIndex), "view", 1);
            RobustChallengesMOTD::showDialog("");
        }
    }

    bool getIsValidToSurface(Parameter) override { return RobustCampaign::hasActiveInstance(); }

    Shared<GameTimer> getTimer(Parameter) override
    {
        const Shared<RobustCampaign> campaign = CampaignDirector::robust;
        // Campaign and range are each tested before endTimer is read; if either is missing, there
        // is no countdown.
        return campaign && campaign->timerRange ? campaign->timerRange->endTimer : nullptr;
    }
};
REGISTER_ACTION("robust_challenges_motd", DoSomethingRobustChallenges);

class DoSomethingPlayerLoveWeek : public DoSomethingAction {
    void doAction(Parameter) override { PlayerLoveWeekDialog::showDialog(false); }

    bool getIsValidToSurface(Parameter) override { return PlayerLoveWeekDialog::shouldShowDialog(); }
};
REGISTER_ACTION("player_love_week", DoSomethingPlayerLoveWeek);

class DoSomethingPlayerLoveWeekHighlights : public DoSomethingAction {
    void doAction(Parameter) override
    {
        // The favorite game is looked up at the click, not remembered from when the card was
        // offered.
        PlayerLoveWeekHighlightsDialog::showDialog(PlayerLoveWeek::favoriteGame(), false);
    }

    bool getIsValidToSurface(Parameter) override { return PlayerLoveWeekHighlightsDialog::shouldShowDialog(); }
};
REGISTER_ACTION("player_love_week_highlights", DoSomethingPlayerLoveWeekHighlights);

class DoSomethingReactivateFriend : public DoSomethingAction {
    void doAction(Parameter) override { ReactivateFriendSenderOfferDialog::showDialog(ReactivateFriend::offerData); }

    bool getIsValidToSurface(Parameter) override { return ReactivateFriend::isActive(); }
};
REGISTER_ACTION("reactivate_friend_sender_offer", DoSomethingReactivateFriend);

class DoSomethingFacebookConnect : public DoSomethingAction {
    void doAction(Parameter) override { AntisocialDialog::showDialog(nullptr); }

    bool getIsValidToSurface(Parameter) override { return !SlotsPlayer::isFacebookUser(); }
};
REGISTER_ACTION("facebook_connect", DoSomethingFacebookConnect);

class DoSomethingInvite : public DoSomethingAction {
    void doAction(Parameter) override { MFSDialog::showDialog(MFSDialog::Mode::INVITE); }
};
REGISTER_ACTION("invite", DoSomethingInvite);

class DoSomethingGiftChest : public DoSomethingAction {
    void doAction(Parameter parameter) override
    {
        using Tab = InboxDialog::Tab;
        // Built on the first call and kept for later ones. Keys must match exactly: "coins" opens
        // CREDITS, while "Coins" or another unlisted text falls back to NONE and still opens the
        // inbox.
        static const OrderedMap<std::string, Tab> tabs{
            {"charms", Tab::CHARMS}, {"coins", Tab::CREDITS}, {"spins", Tab::SPINS}};
        InboxDialog::showDialog(tabs.valueOr(parameter, Tab::NONE));
    }
};
REGISTER_ACTION("gift", DoSomethingGiftChest);

class DoSomethingLinkedVipConnectCoins : public DoSomethingAction {
public:
    /// Both connect actions lead here: to the pending connection's status, or else to the offer to connect.
    static void commonAction()
    {
        // Read at the click, so a connection that became pending after the card was offered leads
        // to its status and not to a second offer.
        if (LinkedVipProgram::isPending)
            LinkedVipStatusDialog::checkNetworkStateAndShowDialog();
        else
            LinkedVipConnectDialog::showDialog(false);
    }

private:
    void doAction(Parameter) override { commonAction(); }

    bool getIsValidToSurface(Parameter) override
    {
        // This class and linked_vip_connect_rewards split one prompt by its incentive: with 500
        // credits only this one surfaces, with 0 only the other. The two comparisons must stay
        // complementary, or both cards, or neither, could be offered.
        return LinkedVipProgram::shouldPromptForConnect() && LinkedVipProgram::incentiveCredits > 0;
    }
};
REGISTER_ACTION("linked_vip_connect_coins", DoSomethingLinkedVipConnectCoins);

class DoSomethingLinkedVipConnectRewards : public DoSomethingAction {
    void doAction(Parameter) override { DoSomethingLinkedVipConnectCoins::commonAction(); }

    bool getIsValidToSurface(Parameter) override
    {
        return LinkedVipProgram::shouldPromptForConnect() && LinkedVipProgram::incentiveCredits <= 0;
    }
};
REGISTER_ACTION("linked_vip_connect_rewards", DoSomethingLinkedVipConnectRewards);

class DoSomethingReward : public DoSomethingAction {
    // The parameter goes to RewardAction unchanged, so its format is settled there.
    void doAction(Parameter parameter) override { RewardAction::validateReward(parameter); }
};
REGISTER_ACTION("reward", DoSomethingReward);

} // namespace

} // namespace casino
