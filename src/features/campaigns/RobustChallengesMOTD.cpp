/*
 * Opens and fills the dialog for the robust campaign's current mission. A coroutine asks for fresh
 * progress, waits for it, lists the pictures needed and hands them to Dialog for download; init
 * then builds labels, goal blocks and prize icons from the mission. Textures are found by
 * position: 0 is the background, and imageUsedIndex runs on through the goals' machines and then
 * the unlocked ones. The order of filling must therefore match the order in which
 * RobustChallengesRow::texturePaths listed them. While the dialog is open, update refreshes the
 * time left and handles closing.
 */
#include "features/campaigns/RobustChallengesMOTD.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "core/scene/CommonTransform.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogData.h"
#include "features/campaigns/Mission.h"
#include "features/campaigns/MissionReward.h"
#include "features/campaigns/Objective.h"
#include "features/campaigns/RobustCampaign.h"
#include "features/campaigns/RobustChallengesRewardIcon.h"
#include "features/campaigns/RobustChallengesRow.h"
#include "features/campaigns/RobustChallengesTypeBlock.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/StatsManager.h"
#include "ui/UIMeterWidget.h"

namespace casino {

REGISTER_COMPONENT(RobustChallengesMOTD, DialogBase);
REGISTER_RESET(RobustChallengesMOTD);

void RobustChallengesMOTD::describe(Description<RobustChallengesMOTD>& type)
{
    // Members are registered under text names, so renaming one in C++ leaves its string as it was.
    // The lists of blocks and icons are absent because they are filled while the dialog runs.
    type.field("titleLabel", &RobustChallengesMOTD::titleLabel)
        .field("descriptionLabel", &RobustChallengesMOTD::descriptionLabel)
        .field("timerLabel", &RobustChallengesMOTD::timerLabel)
        .field("backgroundRenderer", &RobustChallengesMOTD::backgroundRenderer)
        .field("sampleBlock", &RobustChallengesMOTD::sampleBlock)
        .field("sampleReward", &RobustChallengesMOTD::sampleReward)
        .method("clickClose", &RobustChallengesMOTD::clickClose);
}

void RobustChallengesMOTD::resetStaticClassData()
{
    tempMotdKey.clear();
}

Shared<RobustCampaign> RobustChallengesMOTD::campaign()
{
    return CampaignDirector::robust;
}

void RobustChallengesMOTD::showDialog(const std::string& motdKey)
{
    // A disabled campaign is turned away before the key is stored, so tempMotdKey keeps its
    // earlier value in that case.
    if (!campaign() || !campaign()->isEnabled) {
        logError("Robust Challenges data isn't enabled!");
        return;
    }
    tempMotdKey = motdKey;
    RoutineRunner::instance()->StartCoroutine(showDialogHelper(true));
}

Routine RobustChallengesMOTD::showDialogHelper(bool updateProgressBeforeSurface)
{
    // This local reference keeps the campaign alive across the yields below, even if
    // CampaignDirector::robust is replaced meanwhile.
    const Shared<RobustCampaign> robust = campaign();
    if (!robust)
        co_return;
    // The request goes out whatever the parameter says; the parameter decides whether to wait for
    // the answer.
    CampaignDirector::getProgress(robust->campaignID);
    if (updateProgressBeforeSurface) {
        while (!robust->didUpdateProgress)
            co_yield nullptr;
        // The flag is used up here, so that the next opening waits for an answer of its own
        // instead of passing on this one.
        robust->didUpdateProgress = false;
    }
    // Read after the wait, so that the goals and prizes are those that hold once the progress has
    // arrived.
    const Shared<Mission> mission = robust->currentMission();
    if (!mission) {
        logError("Robust Challenges: there is no current mission.");
        co_return;
    }
    // With false as the last argument, one machine unknown to the lobby yields no list at all and
    // the dialog stays shut. That keeps the positions whole: a path silently left out would shift
    // every later picture by one.
    const std::optional<List<std::string>> textures = RobustChallengesRow::texturePaths(
        backgroundImagePath(), robust->getGameKeys(robust->currentEventIndex), mission->rewards, false);
    if (!textures)
        co_return;
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_KEY, *textures, Dict::create(D::MOTD_KEY, tempMotdKey), true, false);
}

// The mission's own picture for the current state wins. If there is no campaign, mission, text or
// picture name, a built-in one is used: green for COMPLETE, purple for everything else, a missing
// campaign included.
std::string RobustChallengesMOTD::backgroundImagePath()
{
    const Shared<RobustCampaign> robust = campaign();
    const Shared<Mission> mission = robust ? robust->currentMission() : nullptr;
    const Shared<DialogData> texts = mission ? mission->getDialogByState(robust->state) : nullptr;
    if (texts && !texts->backgroundImageURL.empty())
        return "challenges/" + texts->backgroundImageURL;
    return robust && robust->state == ChallengeCampaign::COMPLETE ? COMPLETE_BACKGROUND_IMAGE_PATH
                                                                  : BACKGROUND_IMAGE_PATH;
}

void RobustChallengesMOTD::init()
{
    setLabels();
    downloadedTextureToRenderer(backgroundRenderer, 0);
    // Blocks must come before rewards, because both draw from imageUsedIndex. With two goals that
    // have machines and one unlock, the goals take textures 1 and 2 and the unlock takes 3.
    setTypeBlocks();
    setRewards();
    MOTDFramework::markMotdSeen(dialogArgs);
    count("view");
}

void RobustChallengesMOTD::count(const std::string& genus) const
{
    // The campaign may be gone by the time a click is counted; the entry then carries an empty id
    // and event index -1.
    const Shared<RobustCampaign> robust = campaign();
    StatsManager::Instance()->LogCount("dialog", DIALOG_KEY, robust ? robust->campaignID : "", GameState::gameKey(),
        toText(robust ? robust->currentEventIndex : -1), genus, 1);
}

// Without a mission the template's texts stay untouched. The timer label doubles as a status line:
// it shows the time left while the mission is in progress and a fixed text once it is complete or
// ended.
void RobustChallengesMOTD::setLabels()
{
    const Shared<RobustCampaign> robust = campaign();
    const Shared<Mission> mission = robust ? robust->currentMission() : nullptr;
    if (!mission)
        return;
    // The server sends texts for each state; without them the template's stay.
    if (const Shared<DialogData> texts = mission->getDialogByState(robust->state)) {
        titleLabel->setText(toUpper(texts->titleText));
        descriptionLabel->setText(texts->description);
    }
    if (robust->state == ChallengeCampaign::IN_PROGRESS)
        updateTimer();
    else if (robust->state == ChallengeCampaign::COMPLETE)
        timerLabel->setText(Localize::textUpper("challenge_complete"));
    else if (robust->state == ChallengeCampaign::INCOMPLETE)
        timerLabel->setText(Localize::textUpper("challenge_ended"));
}

void RobustChallengesMOTD::updateTimer()
{
    const Shared<RobustCampaign> robust = campaign();
    // Without a timer range the label keeps the text it had.
    if (robust && robust->timerRange)
        timerLabel->setText(Localize::textUpper("expires_in_{0}", robust->timerRange->timeRemainingFormatted()));
}

void RobustChallengesMOTD::setTypeBlocks()
{
    const Shared<RobustCampaign> robust = campaign();
    const Shared<Mission> mission = robust ? robust->currentMission() : nullptr;
    if (!mission || !sampleBlock)
        return;
    List<Ref<SceneObject>> placed;
    for (const Shared<Objective>& objective : mission->objectives) {
        const Ref<RobustChallengesTypeBlock> block =
            RobustChallengesRow::cloneSample(sampleBlock->sceneObject())->component<RobustChallengesTypeBlock>();
        // The same test decides the look, the click and the use of a texture. A goal without a
        // known machine shows the logo and takes no number from imageUsedIndex, so the next
        // machine's picture still matches.
        const bool hasGame = RobustChallengesRow::hasPicture(objective->game);
        block->gameIconRenderer->sceneObject()->setActive(hasGame);
        block->playButtonMessage->setActive(hasGame);
        block->logo->setActive(!hasGame);
        if (hasGame) {
            downloadedTextureToRenderer(block->gameIconRenderer, imageUsedIndex++);
            // Both the key and the action are needed: invokeClickAction does nothing for a block
            // whose gameKey is empty.
            block->gameKey = objective->game;
            block->setClickAction({this, &RobustChallengesMOTD::blockClicked});
        }
        block->bodyMessage->setText(objective->description);
        if (objective->type == Objective::CREDITS) {
            // Widened to 64 bits before multiplying, since 30,000,000 * 100 would overflow 32
            // bits. The division drops the fraction, so 250 of 400 shows 62, and a goal that needs
            // nothing shows 100 instead of dividing by zero.
            const int64_t percent = objective->amountNeeded > 0
                ? static_cast<int64_t>(objective->currentAmount) * 100 / objective->amountNeeded
                : 100;
            block->progress->setText(Localize::text("{0}_percent", percent));
        } else {
            block->progress->setText(formatText("{0}/{1}", objective->currentAmount, objective->amountNeeded));
        }
        block->progressMeter->setState(objective->currentAmount, objective->amountNeeded);
        // Progress may overshoot the goal, so the meter is set back to exactly the amount needed:
        // 12 of 10 puts it at 10. The finished look replaces the bar and the play message.
        if (objective->currentAmount >= objective->amountNeeded) {
            block->progressMeter->setCurrentValue(objective->amountNeeded);
            block->completionParent->setActive(true);
            block->progressBar->setActive(false);
            block->playButtonMessage->setActive(false);
            block->backgroundSprite->setSpriteName("block_green");
        }
        allBlocks.push_back(block);
        placed.push_back(block->sceneObject());
    }
    // The sample goes last, as it is the source of the copies and layOut still reads its position.
    // Destroying it leaves just the filled blocks in the row.
    RobustChallengesRow::layOut(placed, sampleBlock->sceneObject());
    destroy(sampleBlock->sceneObject());
}

void RobustChallengesMOTD::setRewards()
{
    const Shared<RobustCampaign> robust = campaign();
    const Shared<Mission> mission = robust ? robust->currentMission() : nullptr;
    if (!mission || !sampleReward)
        return;
    List<Ref<SceneObject>> placed;
    for (const Shared<MissionReward>& reward : mission->rewards) {
        const Ref<RobustChallengesRewardIcon> icon =
            RobustChallengesRow::cloneSample(sampleReward->sceneObject())->component<RobustChallengesRewardIcon>();
        if (reward->type == MissionReward::GAME_UNLOCK) {
            icon->setIcon(reward->type, reward->game, 1);
            // These fixed scales have to follow setIcon, which calls makePixelPerfect and rescales
            // the icon itself. The picture's 275 by 200 is smaller than the frame's 290 by 220, so
            // the frame shows around it.
            icon->icon->transform()->setLocalScale({290, 220, 1});
            CommonTransform::setY(icon->icon->transform(), 85);
            icon->gameIconRenderer->transform()->setLocalScale({275, 200, 1});
            icon->gameIconRenderer->sceneObject()->setActive(true);
            if (RobustChallengesRow::hasPicture(reward->game))
                downloadedTextureToRenderer(icon->gameIconRenderer, imageUsedIndex++);
        } else {
            // For charms setIcon uses the value as a sprite name, so a general "charms" sprite is
            // passed in place of the reward's own value.
            icon->setIcon(reward->type, reward->type == MissionReward::CHARMS ? "charms" : reward->value, 1);
        }
        allRewards.push_back(icon);
        placed.push_back(icon->sceneObject());
    }
    RobustChallengesRow::layOut(placed, sampleReward->sceneObject());
    destroy(sampleReward->sceneObject());
}

// Closing by itself goes through clickClose, so it is counted and sounds just like a close by the
// player.
void RobustChallengesMOTD::update()
{
    // Over a run of autospins, as after a mission met in one, the next mission is told and the run goes on.
    if (shouldAutoClose())
        clickClose();
    AndroidUtil::checkBackButton(GenericDelegate{this, &RobustChallengesMOTD::clickClose});
    const Shared<RobustCampaign> robust = campaign();
    if (robust && robust->state == ChallengeCampaign::IN_PROGRESS)
        updateTimer();
}

void RobustChallengesMOTD::blockClicked(std::string gameKey)
{
    // Counted as a click and not as a close, which is why this closes the dialog itself instead of
    // calling clickClose. If the lobby does not know the machine, the dialog closes without a
    // launch.
    count("click");
    if (const Shared<LobbyGame> game = LobbyGame::find(gameKey))
        game->askInitialBetOrTryLaunch(true);
    Audio::play("minimenuclose0");
    Dialog::close(Ref<DialogBase>(this));
}

void RobustChallengesMOTD::clickClose()
{
    count("close");
    Audio::play("minimenuclose0");
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
