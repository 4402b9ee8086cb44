#include "slots/games/ReelGame.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "devtools/DevGUIMenuTools.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/ChallengeCampaign.h"
#include "features/campaigns/DailyChallenge.h"
#include "features/campaigns/DailyChallengeOver.h"
#include "features/campaigns/RobustCampaign.h"
#include "features/campaigns/RobustChallengesComplete.h"
#include "features/quests/RaceToRiches.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmWonDialog.h"
#include "store/charms/CharmsMeterInGame.h"
#include "store/mysterygift/MysteryGift.h"

#include <algorithm>

namespace casino {

namespace {

bool isDialogDownloading()
{
    return Dialog::instance() && Dialog::instance()->isDownloadingTexture();
}

// A prompt kept back for the lobby's next arrival does not come in a machine.
bool isDialogQueued()
{
    return ToDoList::hasDialogToShow();
}

bool hasRaceMilestoneToShow()
{
    return Quest::milestone && Quest::activeQuest.is<RaceToRiches>() && !DevGUIMenuTools::disablePTRAutoSurfacing;
}

bool isCharmRedeemedLater()
{
    return Charm::isDelayedRedemption();
}

bool hasThisGamesChallengeExpired()
{
    const Shared<DailyChallenge> challenge = Quest::activeQuest.as<DailyChallenge>();
    return challenge && GameState::game() && challenge->gameKey == GameState::gameKey() && challenge->checkExpired();
}

} // namespace

Routine ReelGame::doSpecialWins(SpecialWinSurfacing surfaceTime)
{
    isSpecialWinActive = true;

    // Showing a jackpot or a gift takes it off its list, so each is handed over as a copy.
    while (surfaceTime == Glb::SURFACING_PROGRESSIVE_WIN && !ProgressiveJackpot::winEvents.empty()) {
        const Shared<JSON> win = ProgressiveJackpot::winEvents.front();
        ProgressiveJackpot::showWin(win);
        co_yield StartCoroutine(waitForSpecialWinDialog());
    }
    while (surfaceTime == Glb::SURFACING_MYSTERY_GIFT_WIN && !MysteryGift::outcomes.empty()) {
        const Shared<JSON> gift = MysteryGift::outcomes.front();
        MysteryGift::showGift(gift);
        co_yield StartCoroutine(waitForSpecialWinDialog());
    }

    if (surfaceTime == Glb::SURFACING_QUEST_RACE_TO_RICHES_WIN && hasRaceMilestoneToShow()) {
        RaceToRichesMapDialog::showDialog(Quest::milestone, false, "");
        Quest::milestone = nullptr;
        co_yield StartCoroutine(waitForSpecialWinDialog());
    }

    if (surfaceTime == Glb::SURFACING_CHARM_WIN && Charm::winData) {
        // A panel without the meter still reveals the won charm at once; only the gift chest waits for later.
        if (const auto meter = CharmsMeterInGame::instance())
            meter->updateCharmMeter(true);
        else if (isCharmRedeemedLater())
            Charm::winData = nullptr; // handed to the gift chest when it was won, as the meter's burst would
        if (!isCharmRedeemedLater()) {
            CharmWonDialog::showDialog();
            co_yield StartCoroutine(waitForSpecialWinDialog());
        }
    }

    if (surfaceTime == SpecialWinSurfacing::POST_NORMAL_OUTCOMES) {
        if (hasThisGamesChallengeExpired()) {
            DailyChallengeOver::showDialog();
            co_yield StartCoroutine(waitForSpecialWinDialog());
        }
        for (const Shared<ChallengeCampaign>& campaign : CampaignDirector::campaigns.values()) {
            if (!campaign->shouldProcess())
                continue;
            // Asked before the queue is played out, which empties it: a mission's dialog holds the spin until it has
            // closed, so that no autospin goes on under it, unless it waits for the run's end.
            const bool opensDialog = campaign->shouldShowDialog()
                && !(campaign == CampaignDirector::robust && RobustChallengesComplete::waitsForTheRun());
            co_yield RoutineRunner::instance()->StartCoroutine(campaign->startProcessCompletionInQueue());
            // The campaign's redraw waits in the to-do list for the spin's end, so only a dialog on its way holds it.
            while (opensDialog && !Dialog::isShowing() && !isDialogDownloading() && isDialogQueued())
                co_yield nextFrame;
            if (opensDialog && (Dialog::isShowing() || isDialogDownloading()))
                co_yield StartCoroutine(waitForSpecialWinDialog());
        }
    }

    isSpecialWinActive = false;
    idleTimer = Time::gameTime();
}

Routine ReelGame::waitForSpecialWinDialog()
{
    while (!Dialog::isShowing() || isDialogDownloading()) {
        // A dialog that failed to load must not hold the spin.
        if (!isDialogDownloading() && !ToDoList::hasTask())
            co_return;
        co_yield nextFrame;
    }
    while (Dialog::isShowing())
        co_yield nextFrame;
}

} // namespace casino
