/*
 * Shows a finished mission's goals, then its prizes, and collects them once. Showings wait in a
 * static queue and are handed on one at a time, each with its own arguments, so that pictures can
 * download first. After the fade-in a chain of routines runs: goal blocks, title reveal and flash,
 * blocks off, prize icons, and last the collect button. The goal blocks and the prize icons draw
 * on one running picture index, so their order matters. Closing collects whatever is not yet
 * collected, then starts the next showing and the campaign's own dialog.
 */
#include "features/campaigns/RobustChallengesComplete.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "core/scene/CommonTransform.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogData.h"
#include "features/campaigns/Mission.h"
#include "features/campaigns/MissionReward.h"
#include "features/campaigns/Objective.h"
#include "features/campaigns/RobustCampaign.h"
#include "features/campaigns/RobustChallengesMOTD.h"
#include "features/campaigns/RobustChallengesRewardIcon.h"
#include "features/campaigns/RobustChallengesRow.h"
#include "features/campaigns/RobustChallengesTypeBlock.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/games/SlotBaseGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(RobustChallengesComplete, DialogBase);
REGISTER_RESET(RobustChallengesComplete);

namespace {

// Gives null when there is no campaign or the index is out of range, so callers must check before
// they use the mission.
Shared<Mission> missionAt(int index)
{
    const Shared<RobustCampaign> robust = CampaignDirector::robust;
    return robust && robust->missions.hasIndex(index) ? robust->missions[index] : nullptr;
}

/// A block or icon whose machine's picture did not come shows the campaign's logo, or nothing, in its place.
bool showPicture(const RobustChallengesComplete& dialog, const Ref<Renderer>& renderer, int& index)
{
    // The index moves on even when the picture did not arrive, so that the pictures after it still
    // match their own places in the download list.
    const bool hasPicture = dialog.downloadedTextureToRenderer(renderer, index++);
    renderer->sceneObject()->setActive(hasPicture);
    return hasPicture;
}

} // namespace

void RobustChallengesComplete::describe(Description<RobustChallengesComplete>& type)
{
    type.field("titleLabel", &RobustChallengesComplete::titleLabel)
        .field("buttonLabel", &RobustChallengesComplete::buttonLabel)
        .field("descriptionLabel", &RobustChallengesComplete::descriptionLabel)
        .field("sampleBlock", &RobustChallengesComplete::sampleBlock)
        .field("sampleIcon", &RobustChallengesComplete::sampleIcon)
        .field("backgroundRenderer", &RobustChallengesComplete::backgroundRenderer)
        .field("textRevealAnimator", &RobustChallengesComplete::textRevealAnimator)
        .field("windowFlashAnimator", &RobustChallengesComplete::windowFlashAnimator)
        .field("buttonAnimator", &RobustChallengesComplete::buttonAnimator)
        .method("clickClose", &RobustChallengesComplete::clickClose);
}

Shared<RobustCampaign> RobustChallengesComplete::campaign()
{
    return CampaignDirector::robust;
}

// Waiting showings are dropped too, so none of them appears after a reset.
void RobustChallengesComplete::resetStaticClassData()
{
    rewardEventIndex = 0;
    lastTypesCompleted.clear();
    rewards.clear();
    waitingShowings.clear();
}

bool RobustChallengesComplete::waitsForTheRun()
{
    // Met in a run of autospins, the mission waits for the run's end, as a prize that comes by itself does, so that the
    // player sees its prizes and collects them: shown in the run and collected by itself, it left the balance risen
    // with no word to a player who had left the run to itself.
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    return game && game->hasAutoSpinsRemaining();
}

void RobustChallengesComplete::showDialog(
    int eventIndex, const List<int>& typeIndexes, const List<Shared<MissionReward>>& missionRewards)
{
    // These statics hold only the latest call and serve init as a fallback; the queued arguments
    // are what keep two showings apart.
    rewardEventIndex = eventIndex;
    lastTypesCompleted = typeIndexes;
    const Shared<RobustCampaign> robust = campaign();
    // A machine that cannot be pictured costs the dialog its picture, never the prizes.
    const std::optional<List<std::string>> textures = RobustChallengesRow::texturePaths(backgroundImagePath(eventIndex),
        robust ? robust->getGameKeys(eventIndex) : List<std::string>(), missionRewards, true);
    rewards = missionRewards;
    waitingShowings.push_back({textures.value_or(List<std::string>()),
        Dict::create(D::OPTION, eventIndex, D::VALUES, typeIndexes, D::OPTION2, missionRewards)});
    showNextWhenFree();
}

// Called by showDialog and again by close, so a showing that found a download of this dialog
// running stays queued until a later call finds it free.
void RobustChallengesComplete::showNextWhenFree()
{
    if (waitingShowings.empty() || Dialog::instance()->isDownloadingFor(DIALOG_KEY))
        return;
    // Copied out before it is removed, since the reference from front() would not outlive the
    // removal.
    const Showing next = waitingShowings.front();
    waitingShowings.removeAt(0);
    // The autospin run is checked here, at the handover, and not when the showing was queued, as a
    // run may have begun or ended in between.
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_KEY, next.textures, next.args, false, !waitsForTheRun());
}

std::string RobustChallengesComplete::backgroundImagePath(int eventIndex)
{
    const Shared<Mission> mission = missionAt(eventIndex);
    const Shared<DialogData> texts = mission ? mission->getDialogByState(ChallengeCampaign::COMPLETE) : nullptr;
    return texts && !texts->backgroundImageURL.empty() ? "challenges/" + texts->backgroundImageURL
                                                       : BACKGROUND_IMAGE_PATH;
}

void RobustChallengesComplete::init()
{
    // If missions 1 and 2 are queued together, the statics already hold mission 2 when the first
    // dialog opens; its arguments still say 1.
    eventIndex = dialogArgs->getWithDefault<int>(D::OPTION, rewardEventIndex);
    typesCompleted = dialogArgs->getWithDefault<List<int>>(D::VALUES, lastTypesCompleted);
    missionRewards = dialogArgs->getWithDefault<List<Shared<MissionReward>>>(D::OPTION2, rewards);
    setLabels();
    // The button comes in with the prizes, so that what it collects is on the screen when it is pressed.
    buttonAnimator->sceneObject()->setActive(false);
    downloadedTextureToRenderer(backgroundRenderer, 0);
    count("view");
    Audio::play("ChallengeCompleteOpenRChallenge");
}

void RobustChallengesComplete::count(const std::string& genus) const
{
    const Shared<RobustCampaign> robust = campaign();
    StatsManager::Instance()->LogCount(
        "dialog", DIALOG_KEY, robust ? robust->campaignID : "", GameState::gameKey(), toText(eventIndex), genus, 1);
}

void RobustChallengesComplete::setLabels()
{
    const Shared<Mission> mission = missionAt(eventIndex);
    const Shared<DialogData> texts = mission ? mission->getDialogByState(ChallengeCampaign::COMPLETE) : nullptr;
    // Without texts for the completed state, the title and description are left as they are; only
    // the button has a fallback of its own.
    if (texts) {
        titleLabel->setText(toUpper(texts->titleText));
        descriptionLabel->setText(texts->description);
    }
    buttonLabel->setText(
        texts && !texts->buttonText.empty() ? toUpper(texts->buttonText) : Localize::textUpper("collect"));
}

void RobustChallengesComplete::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    StartCoroutine(setTypeBlocks());
}

Routine RobustChallengesComplete::setTypeBlocks()
{
    const Shared<Mission> mission = missionAt(eventIndex);
    // Ending here also ends the chain, as the later steps are started only from the end of this
    // routine.
    if (!mission || !sampleBlock)
        co_return;
    List<Ref<SceneObject>> placed;
    for (int x = 0; x < mission->objectives.count(); ++x) {
        const Shared<Objective> objective = mission->objectives[x];
        const Ref<RobustChallengesTypeBlock> block =
            RobustChallengesRow::cloneSample(sampleBlock->sceneObject())->component<RobustChallengesTypeBlock>();
        // A game without a picture never reaches showPicture and so uses up no index; only
        // pictures that were to be downloaded count.
        const bool hasPicture = RobustChallengesRow::hasPicture(objective->game)
            && showPicture(*this, block->gameIconRenderer, imageUsedIndex);
        // Needed for the game without a picture, whose renderer showPicture has not switched off;
        // the logo then takes its place.
        if (!hasPicture)
            block->gameIconRenderer->sceneObject()->setActive(false);
        block->logo->setActive(!hasPicture);
        block->playButtonMessage->setActive(false);
        block->bodyMessage->setText(objective->description);
        // The completed types are positions in the objectives from 0: with {0, 2} of three goals,
        // the first and third blocks play the completion and turn from purple to green, while the
        // second stays still.
        if (std::ranges::find(typesCompleted, x) != typesCompleted.end()) {
            block->backgroundSprite->setSpriteName("block_purple");
            block->completionMark->setActive(false);
            block->animator->play("event_reveal_completion_full");
            Audio::playWithDelay("CheckBoxRChallenge", CHECKBOX_ANIM_DELAY);
            StartCoroutine(changeBackgroundImage(block));
        } else {
            block->animator->play("event_reveal_still");
        }
        allBlocks.push_back(block);
        placed.push_back(block->sceneObject());
    }
    // The row is laid out only once all blocks exist and while the sample is still there to
    // measure by; the sample is destroyed after that.
    RobustChallengesRow::layOut(placed, sampleBlock->sceneObject());
    destroy(sampleBlock->sceneObject());
    co_yield RuxoWaitForSeconds(REWARDS_SURFACE_DELAY);
    StartCoroutine(completeAnimation());
}

// The block is taken by value because the routine outlives the call that starts it, and it is
// checked after the wait because it may be gone by then.
Routine RobustChallengesComplete::changeBackgroundImage(Ref<RobustChallengesTypeBlock> typeBlock)
{
    co_yield RuxoWaitForSeconds(BACKGROUND_IMAGE_CHANGE_DELAY);
    if (typeBlock)
        typeBlock->backgroundSprite->setSpriteName("block_green");
}

Routine RobustChallengesComplete::completeAnimation()
{
    co_yield RuxoWaitForSeconds(TITLE_REVEAL_DELAY);
    textRevealAnimator->play("complete_txtreveal");
    Audio::play("HiliteCompleteRChallenge");
    co_yield RuxoWaitForSeconds(TEXT_REVEAL_CHANGE_DELAY);
    windowFlashAnimator->play("window_flash");
    Audio::play("FlashBoxRChallenge");
    for (const Ref<RobustChallengesTypeBlock>& block : allBlocks)
        block->animator->play("event_animate_off");
    co_yield RuxoWaitForSeconds(BLOCK_DISAPPEAR_INTERVAL);
    for (const Ref<RobustChallengesTypeBlock>& block : allBlocks)
        block->sceneObject()->setActive(false);
    // The icons start only after the blocks are hidden, so the two rows never show together.
    StartCoroutine(setRewardIcons());
}

Routine RobustChallengesComplete::setRewardIcons()
{
    descriptionLabel->sceneObject()->setActive(true);
    // With no icon to clone, the button is offered at once, so the prizes can still be collected.
    if (!sampleIcon) {
        offerCollect();
        co_return;
    }
    const Vec3 start = sampleIcon->transform()->localPosition();
    for (int i = 0; i < missionRewards.count(); ++i) {
        const Shared<MissionReward> reward = missionRewards[i];
        const Ref<RobustChallengesRewardIcon> icon =
            RobustChallengesRow::cloneSample(sampleIcon->sceneObject())->component<RobustChallengesRewardIcon>();
        if (reward->type == MissionReward::GAME_UNLOCK) {
            icon->setIcon(reward->type, reward->game, 1.5f);
            icon->icon->transform()->setLocalScale({348, 264, 1});
            CommonTransform::setY(icon->icon->transform(), 165);
            icon->gameIconRenderer->transform()->setLocalScale({330, 240, 1});
            // Goes on from the index where the goal blocks stopped, so unlocked games take the
            // pictures that follow the goals' own.
            if (RobustChallengesRow::hasPicture(reward->game))
                showPicture(*this, icon->gameIconRenderer, imageUsedIndex);
        } else {
            icon->setIcon(reward->type, reward->type == MissionReward::CHARMS ? "charms" : reward->value, 1.5f);
        }
        allIcons.push_back(icon);
        icon->transform()->setLocalPosition(
            {RobustChallengesRow::positionInRow(start.x, i, missionRewards.count()), start.y, start.z});
        // The first three icons play sounds 1, 2 and 3, and each later one repeats sound 3.
        Audio::playWithDelay(i < 3 ? formatText("RewardHilite{0}RChallenge", i + 1) : "RewardHilite3RChallenge", 0.2f);
        co_yield RuxoWaitForSeconds(REWARD_ICON_APPEAR_INTERVAL);
    }
    buttonAnimator->sceneObject()->setActive(true);
    buttonAnimator->play("collect_button_intro");
    Audio::play("HiliteCollectRChallenge");
    // Every icon is cloned from the sample, so it can go only after the loop.
    destroy(sampleIcon->sceneObject());
    offerCollect();
}

void RobustChallengesComplete::offerCollect()
{
    buttonAnimator->sceneObject()->setActive(true);
}

void RobustChallengesComplete::update()
{
    // The back button leaves by the same path as a click, so it collects the prizes as well.
    AndroidUtil::checkBackButton(GenericDelegate{this, &RobustChallengesComplete::clickClose});
}

void RobustChallengesComplete::clickClose()
{
    // A second press is neither counted nor made to close the dialog again.
    if (didCollect)
        return;
    count("click");
    collectRewards();
    Audio::play("CollectButtonConfirmRChallenge");
    Dialog::close(Ref<DialogBase>(this));
}

void RobustChallengesComplete::collectRewards()
{
    if (didCollect)
        return;
    // Set before the prizes are paid, so that a call arriving during the loop, or the later one
    // from close, pays nothing twice.
    didCollect = true;
    for (const Shared<MissionReward>& reward : missionRewards)
        reward->collect("Robust Challenges: ", PrizeSource::RobustMission);
}

void RobustChallengesComplete::close()
{
    // However the dialog went, the server has booked its prizes.
    collectRewards();
    showNextWhenFree();
    // Started on the shared runner and not on this dialog, which is closing.
    RoutineRunner::instance()->StartCoroutine(RobustChallengesMOTD::showDialogHelper(false));
}

} // namespace casino
