#include "features/quests/PTRChallengeProgressDialog.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/data/PrizeSource.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/friends/FacebookFeed.h"
#include "features/quests/PTRGameBoardDialog.h"
#include "features/quests/PTRNodeInfo.h"
#include "features/quests/PTRWheelDialog.h"
#include "features/quests/PTRYouWonDialog.h"
#include "features/quests/PathToRiches.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/StatsManager.h"
#include "server/Server.h"
#include "slots/data/SlotResourceMap.h"
#include "ui/UIMeterWidget.h"

namespace casino {

REGISTER_COMPONENT(PTRChallengeProgressDialog, DialogBase);

namespace {

void count(const std::string& phylum, const std::string& klass, const std::string& family, const std::string& genus)
{
    StatsManager::Instance()->LogCount("dialog", "path_to_riches", phylum, klass, family, genus, 1);
}

std::string nodeNumber(const Shared<PTRNodeInfo>& node)
{
    return toText(node->nodeIndex + 1);
}

} // namespace

void PTRChallengeProgressDialog::describe(Description<PTRChallengeProgressDialog>& type)
{
    type.field("challengeAreaGeneric", &PTRChallengeProgressDialog::challengeAreaGeneric)
        .field("challengeAreaSpecific", &PTRChallengeProgressDialog::challengeAreaSpecific)
        .field("challengeSpriteGeneric", &PTRChallengeProgressDialog::challengeSpriteGeneric)
        .field("challengeSpriteSpecificGame", &PTRChallengeProgressDialog::challengeSpriteSpecificGame)
        .field("challengeDescriptionGeneric", &PTRChallengeProgressDialog::challengeDescriptionGeneric)
        .field("challengeDescriptionSpecific", &PTRChallengeProgressDialog::challengeDescriptionSpecific)
        .field("slotGameImage", &PTRChallengeProgressDialog::slotGameImage)
        .field("awardSprite", &PTRChallengeProgressDialog::awardSprite)
        .field("rewardWedgeSprite", &PTRChallengeProgressDialog::rewardWedgeSprite)
        .field("wedgeParent", &PTRChallengeProgressDialog::wedgeParent)
        .field("wedgeBorder", &PTRChallengeProgressDialog::wedgeBorder)
        .field("anchorParent", &PTRChallengeProgressDialog::anchorParent)
        .field("postAnimationParent", &PTRChallengeProgressDialog::postAnimationParent)
        .field("wheelParent", &PTRChallengeProgressDialog::wheelParent)
        .field("dialogTitleText", &PTRChallengeProgressDialog::dialogTitleText)
        .field("challengeTypeTitle", &PTRChallengeProgressDialog::challengeTypeTitle)
        .field("challengeProgressLabel", &PTRChallengeProgressDialog::challengeProgressLabel)
        .field("challengeCompleteCountText", &PTRChallengeProgressDialog::challengeCompleteCountText)
        .field("rewardDescription", &PTRChallengeProgressDialog::rewardDescription)
        .field("multiplierText", &PTRChallengeProgressDialog::multiplierText)
        .field("wedgeMultiplierText", &PTRChallengeProgressDialog::wedgeMultiplierText)
        .field("timeRemainingText", &PTRChallengeProgressDialog::timeRemainingText)
        .field("rewardDescriptionChallengeComplete", &PTRChallengeProgressDialog::rewardDescriptionChallengeComplete)
        .field("buttonText", &PTRChallengeProgressDialog::buttonText)
        .field("wheelWedgeLabels", &PTRChallengeProgressDialog::wheelWedgeLabels)
        .field("progressMeter", &PTRChallengeProgressDialog::progressMeter)
        .method("onClickOk", &PTRChallengeProgressDialog::onClickOk)
        .method("onClickInfo", &PTRChallengeProgressDialog::onClickInfo)
        .method("onClickClose", &PTRChallengeProgressDialog::onClickClose);
}

void PTRChallengeProgressDialog::showDialog(
    const Shared<PTRNodeInfo>& node, bool forceDialogStateComplete, bool openedFromUI)
{
    if (!PathToRiches::isActive()) {
        logError("Path to Riches event is not Active, cannot activate PTRChallengeProgressDialog");
        return;
    }
    const bool isComplete = PathToRiches::isCurrentChallengeComplete() || forceDialogStateComplete;
    ToDoList::addDialog(DIALOG_TYPE,
        Dict::create(
            D::PTR_NODE_INFO, node, D::DATA, openedFromUI, D::THEME, PathToRiches::currentTheme, D::OPTION, isComplete),
        static_cast<bool>(PTRGameBoardDialog::instance()));
}

Shared<PTRNodeInfo> PTRChallengeProgressDialog::dialogNode() const
{
    const Shared<PTRNodeInfo> node = dialogArgs->valueOr(D::PTR_NODE_INFO).valueOr(Shared<PTRNodeInfo>());
    return node || PathToRiches::nodeInfos.empty() ? node : PathToRiches::nodeInfos[0];
}

void PTRChallengeProgressDialog::init()
{
    const std::string theme = PathToRiches::currentTheme;
    for (std::string* sound : {&challengeCompleteSound, &currentIncompleteChallengeSFX, &challengesGuide, &showWedge})
        *sound += theme;
    isCurrentChallengeComplete = dialogArgs->getWithDefault(D::OPTION, false);
    if (dialogArgs->getWithDefault(D::DATA, false))
        Audio::play(currentIncompleteChallengeSFX);

    anchorParent->setActive(true);
    postAnimationParent->setActive(false);
    current = this;

    const Shared<PTRNodeInfo> node = dialogNode();
    if (!node) {
        logError("PTRChallengeProgressDialog has no challenge to show.");
        return;
    }
    showChallenge(node);
    awardSprite->setSpriteName(PathToRiches::getPrizeIconName(node));
    challengeCompleteCountText->sceneObject()->setActive(PathToRiches::isDebugIRKAConfig());

    if (node->nodeIndex == PathToRiches::currentQuestNodeIndex) {
        if (isCurrentChallengeComplete) {
            Audio::stopAll(0.3f);
            Audio::play(challengeCompleteSound);
        } else {
            Audio::play(currentIncompleteChallengeSFX);
        }
    }
    StartCoroutine(refreshTimeLeft());

    const std::string visitText = Localize::textUpper("ptr_motd_call_" + toLower(theme));
    const bool isCurrentNode = node->nodeIndex == PathToRiches::currentQuestNodeIndex;
    if (PathToRiches::isChallengeComplete(node)) {
        dialogTitleText->setText(Localize::textUpper("challenge_complete"));
        buttonText->setText(isCurrentNode ? Localize::textUpper("continue") : visitText);
        Quest::SetProgressMeterState(
            progressMeter, challengeProgressLabel, node->challengeTask, node->challengeAmount, node->challengeAmount);
    } else {
        progressMeter->setState(0, 1);
        challengeProgressLabel->setText(Localize::textUpper("loading"));
        PathToRiches::getChallengeProgressFromServer(
            PathToRiches::ProgressDelegate{this, &PTRChallengeProgressDialog::updateChallengeProgress}.held());
        dialogTitleText->setText(Localize::textUpper("current_challenge"));
        buttonText->setText(isCurrentChallengeComplete ? Localize::textUpper("continue") : visitText);
    }

    challengeTypeTitle->setText(Localize::textUpper("challenge"));
    rewardDescription->setText(Quest::GetLocalizedRewardTextFromRewardType(node->awardType, node->awardValue));
    multiplierText->setText(Localize::textUpper("{0}X", node->awardMultiplier));
    // The wedge takes the place of its slot's label on the wheel, so it carries that label itself.
    if (wedgeMultiplierText)
        wedgeMultiplierText->setText(formatText("{0}x", node->awardMultiplier));
    rewardWedgeSprite->setColor(
        PathToRiches::getWheelWedgeColor(node->nodeIndex, PathToRiches::nodeInfos.count()).toColor());
    // The wheel beside the challenge shows what the path has lit so far.
    PTRWheelDialog::initWheelWedges(wheelWedgeLabels, true, false);
}

void PTRChallengeProgressDialog::showChallenge(const Shared<PTRNodeInfo>& node)
{
    const bool isAnyGame = node->gameKey == "any";
    challengeAreaGeneric->setActive(isAnyGame);
    challengeAreaSpecific->setActive(!isAnyGame);
    const std::string icon = PathToRiches::getChallengeIconName(node);
    if (isAnyGame) {
        challengeSpriteGeneric->setSpriteName(icon);
        challengeDescriptionGeneric->setText(node->challengeDescription);
        return;
    }
    if (const Shared<LobbyGame> game = LobbyGame::find(node->gameKey); game && game->groupInfo)
        DisplayAsset::loadTextureToRenderer(
            slotGameImage, SlotResourceMap::getLobbyImagePath(game->groupInfo->keyName, game->keyName, ""), "");
    challengeSpriteSpecificGame->setSpriteName(icon);
    challengeDescriptionSpecific->setText(node->challengeDescription);
}

void PTRChallengeProgressDialog::updateChallengeProgress(Shared<JSON> pathToRichesJson)
{
    if (current.get() != this) {
        logError(formatText(
            "updateChallengeProgress this was null! {0}", pathToRichesJson ? pathToRichesJson->toString() : ""));
        return;
    }
    dialogTitleText->setText(Localize::textUpper("current_challenge"));
    PathToRiches::showCurrentProgress(pathToRichesJson, progressMeter, challengeProgressLabel);
}

void PTRChallengeProgressDialog::onClickOk()
{
    const Shared<PTRNodeInfo> node = dialogNode();
    if (!node) {
        Dialog::close();
        return;
    }
    count("current_challenge", nodeNumber(node), "ok", "click");
    StatsManager::Instance()->LogMileStone("challenge_complete", node->nodeIndex + 1);

    if (!isCurrentChallengeComplete) {
        wheelParent->setActive(false);
        animationIsPlaying = false;
        Dialog::close();
        if (!PTRGameBoardDialog::instance())
            PTRGameBoardDialog::showDialog(nullptr, false, false);
        return;
    }
    count("challenge_complete", nodeNumber(node), buttonText->text(), "click");
    if (!animationIsPlaying && node->nodeIndex == PathToRiches::currentQuestNodeIndex)
        startWedgeFlight(node);
    else
        collect(node);
}

void PTRChallengeProgressDialog::startWedgeFlight(const Shared<PTRNodeInfo>& node)
{
    Audio::play("value_move");
    rewardDescriptionChallengeComplete->setText(node->getNodeRewardDescription(false));
    buttonText->setText(Localize::textUpper("collect_and_share"));
    const int done = PathToRiches::currentQuestNodeIndex;
    const int nodeCount = PathToRiches::nodeInfos.count();
    challengeCompleteCountText->setText(
        formatText("{0}/{1}", CommonText::formatNumber(done), CommonText::formatNumber(nodeCount)));
    PTRWheelDialog::initWheelWedges(wheelWedgeLabels, true, false);
    postAnimationParent->setActive(true);
    animationIsPlaying = true;
    StartCoroutine(fadeTransition());
    // A longer path than the wheel has wedges has no slot for its later challenges.
    if (done >= wheelWedgeLabels.count())
        return;
    wheelWedgeLabels[done]->sceneObject()->setActive(false);
    const Ref<Transform> slot = wheelWedgeLabels[done]->transform()->parent();
    Tween::moveTo(wedgeParent, slot->position(), {.time = TRANSITION_TIME, .ease = Ease::InOutQuad});
    Tween::rotateTo(wedgeParent, slot->eulerAngles(), {.time = TRANSITION_TIME, .ease = Ease::Linear});
    Audio::playWithDelay(showWedge, TRANSITION_TIME);
}

void PTRChallengeProgressDialog::collect(const Shared<PTRNodeInfo>& node)
{
    if (SlotsPlayer::isFacebookUser())
        FacebookFeed::postPTRProgress();
    wheelParent->setActive(false);
    animationIsPlaying = false;
    // The close pays the current challenge, which may not be the one shown; what follows is for the one paid.
    const Shared<PTRNodeInfo> currentNode = PathToRiches::getCurrentNodeInfo();
    const bool closePays = PathToRiches::isCurrentChallengeComplete() && currentNode
        && currentNode->nodeIndex == PathToRiches::currentQuestNodeIndex;
    const Shared<PTRNodeInfo> paid = closePays ? currentNode : node;
    Dialog::close();
    if (paid->awardType != "credits")
        PTRYouWonDialog::showDialog(paid);
    else
        PTRGameBoardDialog::showDialog(paid, true, false);
}

Routine PTRChallengeProgressDialog::fadeTransition()
{
    StartCoroutine(CommonSceneObject::fadeSceneObjectsTo({postAnimationParent}, 0, 1, TRANSITION_TIME, true));
    StartCoroutine(CommonSceneObject::fadeSceneObjectsTo({anchorParent}, 1, 0, TRANSITION_TIME, true));
    co_yield RuxoWaitForSeconds(TRANSITION_TIME / 2);
    challengeCompleteCountText->setText(
        formatText("{0}/{1}", PathToRiches::currentQuestNodeIndex + 1, PathToRiches::nodeInfos.count()));
    co_yield RuxoWaitForSeconds(TRANSITION_TIME / 2);
    wedgeBorder->setActive(false);
}

Routine PTRChallengeProgressDialog::refreshTimeLeft()
{
    while (true) {
        if (PathToRiches::timerRange)
            timeRemainingText->setText(PathToRiches::timerRange->timeRemainingFormatted());
        co_yield RuxoWaitForSeconds(1);
    }
}

void PTRChallengeProgressDialog::onClickInfo()
{
    Audio::play(challengesGuide);
    PTRGameBoardDialog::showDialog(nullptr, false, false);
    Dialog::close();
}

void PTRChallengeProgressDialog::onClickClose()
{
    Dialog::close();
}

void PTRChallengeProgressDialog::closeDialog()
{
    Dialog::close();
}

void PTRChallengeProgressDialog::close()
{
    const bool wasComplete = PathToRiches::isCurrentChallengeComplete();
    const Shared<PTRNodeInfo> node = dialogNode();
    const Shared<PTRNodeInfo> currentNode = PathToRiches::getCurrentNodeInfo();
    count(isCurrentChallengeComplete ? "challenge_complete" : "current_challenge", node ? nodeNumber(node) : "",
        "close", "click");
    if (!wasComplete || !currentNode || currentNode->nodeIndex != PathToRiches::currentQuestNodeIndex)
        return;
    payAward(currentNode);
    PathToRiches::goToNextChallenge();
}

void PTRChallengeProgressDialog::payAward(const Shared<PTRNodeInfo>& node)
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    if (node->awardType == "credits") {
        player->credits->collect(
            node->awardValue, PrizeSource::PathToRiches, "path-to-riches credits win", true, false);
    } else if (node->awardType == "xp") {
        player->xp->add(node->awardValue, "path-to-riches xp win", true, false);
    } else if (node->awardType == "vip") {
        player->addVIPPoints(node->awardValue);
    } else if (node->awardType == "cooldown_timer") {
        PathToRiches::awardReducedBonusCooldownTimer();
    } else {
        logError(formatText("unhandled awardType: '{0}'", node->awardType));
    }
}

void PTRChallengeProgressDialog::onDestroy()
{
    if (current.get() == this)
        current = nullptr;
}

} // namespace casino
