#include "features/quests/PTRGameBoardCommonUI.h"

#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "features/quests/PTRGameBoardDialog.h"
#include "features/quests/PTRNodeInfo.h"
#include "features/quests/PathToRiches.h"
#include "features/quests/PathToRichesMOTD.h"
#include "platform/base/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "ui/UIMeterWidget.h"

namespace casino {

REGISTER_COMPONENT(PTRGameBoardCommonUI, Component);

namespace {

constexpr float LONGEST_TWEEN = 3;

} // namespace

void PTRGameBoardCommonUI::describe(Description<PTRGameBoardCommonUI>& type)
{
    type.field("timeRemainingText", &PTRGameBoardCommonUI::timeRemainingText)
        .field("currentChallengeProgressLabel", &PTRGameBoardCommonUI::currentChallengeProgressLabel)
        .field("challengeDescriptionLabel", &PTRGameBoardCommonUI::challengeDescriptionLabel)
        .field("rewardDescriptionLabel", &PTRGameBoardCommonUI::rewardDescriptionLabel)
        .field("wheelIconLabel", &PTRGameBoardCommonUI::wheelIconLabel)
        .field("wheelReadyLabel", &PTRGameBoardCommonUI::wheelReadyLabel)
        .field("progressMeter", &PTRGameBoardCommonUI::progressMeter)
        .field("progressMeterStretch", &PTRGameBoardCommonUI::progressMeterStretch)
        .field("rewardIconSprite", &PTRGameBoardCommonUI::rewardIconSprite)
        .field("currentChallengeSection", &PTRGameBoardCommonUI::currentChallengeSection)
        .field("challengesCompleteSection", &PTRGameBoardCommonUI::challengesCompleteSection)
        .field("currentRewardSection", &PTRGameBoardCommonUI::currentRewardSection)
        .method("onClickInfo", &PTRGameBoardCommonUI::onClickInfo)
        .method("onClickClose", &PTRGameBoardCommonUI::onClickClose)
        .method("showWheelDialog", &PTRGameBoardCommonUI::showWheelDialog);
}

void PTRGameBoardCommonUI::onStart()
{
    dialog = PTRGameBoardDialog::instance().get();
    if (!dialog) {
        logWarning("Somehow PTRGameBoardCommonUI was instantiated but can't find PTRGameBoardDialog.instance.");
        destroy(sceneObject());
        return;
    }
    const int nodeCount = PathToRiches::nodeInfos.count();
    const int c = PathToRiches::currentQuestNodeIndex;
    if (nodeCount == 0 || c > nodeCount || c < 0) {
        logError(formatText("Invalid nodeinfos count {0}, exiting...", nodeCount));
        destroy(sceneObject());
        return;
    }
    const bool isAllDone = c == nodeCount;
    currentChallengeSection->setActive(!isAllDone);
    currentRewardSection->setActive(!isAllDone);
    challengesCompleteSection->setActive(isAllDone);
    wheelReadyLabel->sceneObject()->setActive(isAllDone);
    if (isAllDone)
        wheelIconLabel->setText("Spin Now");

    textUpdateTimer = makeShared<GameTimer>(1);
    hasStarted = true;
    updateTimerText();
    if (isAllDone)
        return;

    if (progressMeterStretch)
        destroy(progressMeterStretch);
    progressMeter->setState(0, 1, false, LONGEST_TWEEN);
    currentChallengeProgressLabel->setText("Loading...");
    PathToRiches::getChallengeProgressFromServer(
        PathToRiches::ProgressDelegate{this, &PTRGameBoardCommonUI::updateChallengeProgress}.held());

    const Shared<PTRNodeInfo> node = PathToRiches::nodeInfos[c];
    challengeDescriptionLabel->setText(node->challengeDescription);
    rewardIconSprite->setSpriteName(PathToRiches::getPrizeIconName(node));
    rewardDescriptionLabel->setText(Quest::GetLocalizedRewardTextFromRewardType(node->awardType, node->awardValue));
}

void PTRGameBoardCommonUI::onEnable()
{
    if (hasStarted)
        updateTimerText();
}

void PTRGameBoardCommonUI::update()
{
    if (textUpdateTimer && textUpdateTimer->isExpired())
        updateTimerText();
}

void PTRGameBoardCommonUI::updateTimerText()
{
    if (PathToRiches::timerRange)
        timeRemainingText->setText("Ends In: " + PathToRiches::timerRange->timeRemainingFormatted());
    textUpdateTimer->startTimer(1);
}

void PTRGameBoardCommonUI::updateChallengeProgress(Shared<JSON> pathToRichesJson)
{
    if (!sceneObject()) {
        logWarning(formatText("updateChallengeProgress 'this' was null! JSON: {0}",
            pathToRichesJson ? pathToRichesJson->toString() : ""));
        return;
    }
    PathToRiches::showCurrentProgress(pathToRichesJson, progressMeter, currentChallengeProgressLabel);
}

void PTRGameBoardCommonUI::onClickInfo()
{
    PathToRichesMOTD::showDialog("", false);
}

void PTRGameBoardCommonUI::onClickClose()
{
    if (dialog)
        dialog->startCloseDialog();
}

void PTRGameBoardCommonUI::showWheelDialog()
{
    if (dialog)
        dialog->showWheelDialog();
}

} // namespace casino
