/*
 * Shows a machine's goals in one of three ways, chosen by two flags that init() reads from the
 * dialog's arguments. With neither flag the player just looks and closes it; with didCompleteThis
 * it closes by itself after a delay; with didCompleteAll the goals fade out and a jackpot counts
 * up. onFadeInComplete() starts the matching routine. The mission's rewards are copied in init()
 * and paid through collectRewards(), which several ways of closing call and which empties the list
 * so that they are paid once.
 */
#include "features/campaigns/DuvaVuVuAchievementsDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "core/data/CustomPlayerData.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/DuvaVuVuAchievementListScript.h"
#include "features/campaigns/MissionReward.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/campaigns/VOZMission.h"
#include "features/unlocks/GameUnlockedDialog.h"
#include "lobby/LobbyLoader.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/TouchInput.h"

namespace casino {

REGISTER_COMPONENT(DuvaVuVuAchievementsDialog, DialogBase);

namespace {

// The delays and durations here are in seconds. The growth isn't waited for, so it runs during the
// first second of the five-second roll-up.
constexpr float JACKPOT_DELAY = 2;
constexpr float JACKPOT_GROW_SECONDS = 1;
constexpr float JACKPOT_ROLLUP_SECONDS = 5;
constexpr float NEXT_JACKPOT_DELAY = 1;
constexpr float NEXT_JACKPOT_ROLLUP_SECONDS = 3;
constexpr float CLOSE_DELAY = 2;
// Stands in for the prize when the mission has no rewards or the first one's value isn't a number.
constexpr int64_t DEFAULT_JACKPOT = 100000;

} // namespace

void DuvaVuVuAchievementsDialog::describe(Description<DuvaVuVuAchievementsDialog>& type)
{
    type.field("achievementsParent", &DuvaVuVuAchievementsDialog::achievementsParent)
        .field("jackpotParent", &DuvaVuVuAchievementsDialog::jackpotParent)
        .field("achievementList", &DuvaVuVuAchievementsDialog::achievementList)
        .field("closeButton", &DuvaVuVuAchievementsDialog::closeButton)
        .field("jackpotAnim", &DuvaVuVuAchievementsDialog::jackpotAnim)
        .field("jackpotLabel", &DuvaVuVuAchievementsDialog::jackpotLabel)
        .field("newJackpotLabel", &DuvaVuVuAchievementsDialog::newJackpotLabel)
        .field("rewardLabel", &DuvaVuVuAchievementsDialog::rewardLabel)
        .method("closeClicked", &DuvaVuVuAchievementsDialog::closeClicked);
}

void DuvaVuVuAchievementsDialog::showDialog(
    const Shared<Mission>& mission, const Shared<JSON>& completionJSON, bool didCompleteThis, bool didCompleteAll)
{
    // init() reads these keys back, so the two must agree: OPTION is this mission's completion,
    // OPTION1 the whole set's, OPTION2 the mission and DATA the completion JSON.
    ToDoList::addDialog(DIALOG_KEY,
        Dict::create(
            D::OPTION, didCompleteThis, D::OPTION1, didCompleteAll, D::OPTION2, mission, D::DATA, completionJSON),
        true);
}

void DuvaVuVuAchievementsDialog::init()
{
    didCompleteAll = dialogArgs->getWithDefault(D::OPTION1, false);
    // Completing everything implies completing this mission, so later code can test
    // didCompleteThis alone to tell a celebration from a plain look.
    didCompleteThis = didCompleteAll || dialogArgs->getWithDefault(D::OPTION, false);
    completionJSON = dialogArgs->getWithDefault<Shared<JSON>>(D::DATA, nullptr);
    const Shared<VOZCampaign>& campaign = CampaignDirector::voz;
    mission = dialogArgs->getWithDefault<Shared<Mission>>(D::OPTION2, nullptr);
    // Without a mission in the arguments the rewards stay empty and nothing will be paid; only the
    // texts of the campaign's current mission are refreshed.
    if (mission) {
        rewards = mission->rewards;
        if (const auto themed = mission.as<VOZMission>())
            themed->refreshLocs();
    } else if (const auto current = campaign ? campaign->currentMission().as<VOZMission>() : nullptr) {
        current->refreshLocs();
    }
    achievementsParent->setActive(true);
    jackpotParent->setActive(false);
    // Starts almost at nothing so that showJackpot() has something to grow to full size.
    jackpotParent->transform()->setLocalScale({0.05f, 0.05f, 1});
    if (didCompleteAll) {
        CustomPlayerData::setValue("voz_lobby_complete_seen", false);
        jackpotLabel->setText(CommonText::formatNumber(VOZCampaign::currentJackpot()));
    }
    // During a celebration the button stays hidden, as the routines decide when the dialog may go.
    closeButton->setActive(!didCompleteThis);
    // Needs the rewards and both flags, so it has to follow the lines that set them.
    showCreditsReward();
    achievementList->init(GameState::game(), mission);
    if (didCompleteThis)
        Audio::play("ObjectiveClearSingleZIZU");
}

void DuvaVuVuAchievementsDialog::showCreditsReward()
{
    if (!rewardLabel)
        return;
    int64_t credits = 0;
    for (const Shared<MissionReward>& reward : rewards) {
        // Other kinds of reward are passed over, and a value that isn't a number adds 0: credits
        // of "500" and "x" make 500.
        if (reward->type == "credits")
            credits += tryParseLong(reward->value).value_or(0);
    }
    // A tier's jackpot page names its own prize; these are the credits that would otherwise arrive unannounced.
    const bool isShown = didCompleteThis && !didCompleteAll && credits > 0;
    rewardLabel->sceneObject()->setActive(isShown);
    if (isShown)
        rewardLabel->setText(Localize::text("voz_goals_reward_{0}", CreditsEconomy::convertCredits(credits, true)));
}

void DuvaVuVuAchievementsDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    achievementList->animateChecks();
    // didCompleteAll is tested first because didCompleteThis is true in that case too; the other
    // order would close the dialog before the jackpot. A plain look starts no routine.
    if (didCompleteAll)
        StartCoroutine(showJackpot());
    else if (didCompleteThis)
        StartCoroutine(closeAfterDelay());
}

void DuvaVuVuAchievementsDialog::update()
{
    // The back button works only for a plain look, so it can't cut a celebration short.
    if (!didCompleteThis)
        AndroidUtil::checkBackButton(GenericDelegate{this, &DuvaVuVuAchievementsDialog::closeClicked});
    // isShowingJackpot stays set once the jackpot starts, so later taps start the routine again;
    // didSkipJackpot makes those return at once.
    if (isShowingJackpot && didCompleteAll && TouchInput::didTap)
        StartCoroutine(skipJackpotAnim());
}

Routine DuvaVuVuAchievementsDialog::showJackpot()
{
    isShowingJackpot = true;
    co_yield RuxoWaitForSeconds(JACKPOT_DELAY);
    // Waits for the rows to fade before their parent is switched off, or they would vanish at
    // once.
    co_yield StartCoroutine(achievementList->fadeOutAchievements());
    achievementsParent->setActive(false);
    jackpotParent->setActive(true);
    Tween::scaleTo(jackpotParent, Axes::xy(1, 1), {.time = JACKPOT_GROW_SECONDS, .ease = Ease::OutQuad});
    // Only the first reward sets the amount: a value of "250000" rolls up to 250000, while an
    // empty list or a value such as "abc" gives 100000.
    const int64_t amount =
        rewards.empty() ? DEFAULT_JACKPOT : tryParseLong(rewards.front()->value).value_or(DEFAULT_JACKPOT);
    co_yield StartCoroutine(SlotUtils::rollup(0, amount, jackpotLabel, true, JACKPOT_ROLLUP_SECONDS, true, true,
        "RollupCollectJockpotZIZU", "RollupTermCollectJackpotZIZU", true));
    // Also the normal end of the sequence, not just the skip. If a tap got there first, this call
    // returns at once.
    co_yield StartCoroutine(skipJackpotAnim());
}

Routine DuvaVuVuAchievementsDialog::skipJackpotAnim()
{
    if (didSkipJackpot)
        co_return;
    // Set before the first wait, so a tap during that wait can't log the win or run the roll-up
    // twice.
    didSkipJackpot = true;
    const Shared<VOZCampaign>& campaign = CampaignDirector::voz;
    StatsManager::Instance()->LogCount(
        "dialog", "voz_jackpot_won", "", "tier" + toText(campaign ? campaign->tier() : 0), "", "", 1);
    // An active campaign has a next jackpot to count up. Otherwise the sequence ends here and the
    // close button appears.
    if (campaign && campaign->isActive()) {
        jackpotAnim->setTrigger("Finished");
        co_yield RuxoWaitForSeconds(NEXT_JACKPOT_DELAY);
        co_yield StartCoroutine(SlotUtils::rollup(0, VOZCampaign::currentJackpot(), newJackpotLabel, true,
            NEXT_JACKPOT_ROLLUP_SECONDS, true, true, "NextTierIncrementLoopZIZU", "NextTierIncrementTermZIZU", true));
        co_return;
    }
    closeButton->setActive(true);
}

void DuvaVuVuAchievementsDialog::collectRewards()
{
    // The list is taken out and emptied before the first reward is collected, so a further call
    // finds nothing to pay, even one made while this loop runs. The clear() matters because a
    // moved-from list needn't be empty.
    const List<Shared<MissionReward>> paid = std::move(rewards);
    rewards.clear();
    for (const Shared<MissionReward>& reward : paid)
        reward->collect("Land of Oz: ", PrizeSource::OzMission);
}

void DuvaVuVuAchievementsDialog::closeClicked()
{
    Dialog::close(Ref<DialogBase>(this));
    if (!didCompleteThis && !didCompleteAll)
        return;
    // close() collects as well; whichever comes first pays and the other finds the list empty.
    collectRewards();
    const Shared<VOZCampaign>& campaign = CampaignDirector::voz;
    // The return to the lobby is queued rather than called, and only when everything was completed
    // and the campaign still runs.
    if (didCompleteAll && campaign && campaign->isActive())
        ToDoList::addFunction(&LobbyLoader::returnToLobbyAfterDialogCloses);
}

Routine DuvaVuVuAchievementsDialog::closeAfterDelay()
{
    co_yield RuxoWaitForSeconds(CLOSE_DELAY);
    // The first reward names the machine that the mission opens, which is announced once the dialog has gone.
    const Shared<MissionReward> first = rewards.empty() ? nullptr : rewards.front();
    // The first reward has to be picked before this call, which empties the list.
    collectRewards();
    Dialog::close(Ref<DialogBase>(this));
    if (GameState::isMainLobby() || !first)
        co_return;
    if (const Shared<LobbyGame> game = LobbyGame::find(first->game)) {
        // A machine that is already open is still announced, but its unlock state is left alone.
        if (!game->isUnlocked) {
            GameExperience::findOrCreate(game)->isPermanentUnlock = true;
            game->setIsUnlocked();
        }
        GameUnlockedDialog::showDialog(game, nullptr);
    }
}

void DuvaVuVuAchievementsDialog::playOpenSound()
{
    Audio::play("DialogueOpenZIZU");
}

void DuvaVuVuAchievementsDialog::playCloseSound()
{
    Audio::play("DialogueCloseZIZU");
}

void DuvaVuVuAchievementsDialog::close()
{
    Audio::play("DialogueCloseZIZU");
    // A completed mission's prizes are the server's already, so no way of closing may skip them.
    if (didCompleteThis || didCompleteAll)
        collectRewards();
}

} // namespace casino
