#include "features/quests/PTRGameBoardDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/CustomPlayerData.h"
#include "core/scene/CommonTransform.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/friends/FacebookMember.h"
#include "features/quests/PTRNode.h"
#include "features/quests/PTRNodeInfo.h"
#include "features/quests/PTRSlideController.h"
#include "features/quests/PTRWheelDialog.h"
#include "features/quests/PathToRiches.h"
#include "lobby/Lobby3DEnvironmentJXT.h"
#include "media/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Widgets.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/games/SlotBaseGame.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(PTRGameBoardDialog, DialogBase);

namespace {

constexpr float THROB_SCALE = 1.12f;

void count(const std::string& klass, const std::string& family)
{
    StatsManager::Instance()->LogCount("dialog", "path_to_riches", "gameboard", klass, family, "click", 1);
}

void showLobbyEnvironment(bool show)
{
    if (const Held<Lobby3DEnvironmentJXT> lobby = Lobby3DEnvironmentJXT::instance())
        lobby->sceneObject()->setActive(show);
}

} // namespace

void PTRGameBoardDialog::describe(Description<PTRGameBoardDialog>& type)
{
    type.field("facebookPic", &PTRGameBoardDialog::facebookPic)
        .field("commonUITemplate", &PTRGameBoardDialog::commonUITemplate)
        .field("finalNode", &PTRGameBoardDialog::finalNode)
        .field("finalNodeIconContainer", &PTRGameBoardDialog::finalNodeIconContainer)
        .field("finalNodeGlow", &PTRGameBoardDialog::finalNodeGlow)
        .field("goldStretchySpriteTransform", &PTRGameBoardDialog::goldStretchySpriteTransform)
        .field("playerIcon", &PTRGameBoardDialog::playerIcon)
        .field("nodeParent", &PTRGameBoardDialog::nodeParent)
        .field("nodeObject", &PTRGameBoardDialog::nodeObject)
        .field("arrow", &PTRGameBoardDialog::arrow)
        .field("overridePathLength", &PTRGameBoardDialog::overridePathLength)
        .field("finalNodeIconRise", &PTRGameBoardDialog::finalNodeIconRise)
        .method("onClickClose", &PTRGameBoardDialog::onClickClose)
        .method("onClickFinalNode", &PTRGameBoardDialog::onClickFinalNode)
        .method("showWheelDialog", &PTRGameBoardDialog::showWheelDialog);
}

void PTRGameBoardDialog::showDialog(
    const Shared<PTRNodeInfo>& completedNodeInfo, bool bAnimateToNextNode, bool openedFromUI)
{
    _animateFromPrevNodeToCurrentNode = bAnimateToNextNode;
    ToDoList::addDialog(DIALOG_TYPE,
        Dict::create(D::PTR_NODE_INFO, completedNodeInfo, D::THEME, PathToRiches::currentTheme, D::DATA, openedFromUI));
}

void PTRGameBoardDialog::init()
{
    current = this;
    const std::string theme = PathToRiches::currentTheme;
    for (std::string* sound : {&music, &advanceSound, &showWheel, &ptrChallengeSfx})
        *sound += theme;
    if (dialogArgs->getWithDefault(D::DATA, false))
        Audio::play(ptrChallengeSfx);

    // The panel's start-up looks for this board.
    instantiate(commonUITemplate, sizer)->setLayer(sizer->sceneObject()->layer());
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance())
        game->hideGame(sceneObject());
    showLobbyEnvironment(false);
    playerIconRestY = playerIcon->transform()->localPosition().y;

    const int nodeCount = PathToRiches::nodeInfos.count();
    const int pathLength =
        overridePathLength != 0 ? overridePathLength : static_cast<int>(goldStretchySpriteTransform->localScale().x);
    HORIZONTAL_NODE_SPACING = nodeCount > 0 ? static_cast<float>(pathLength) / nodeCount : 0;
    if (SlotsPlayer::isFacebookUser())
        if (const Shared<FacebookMember> member = SlotsPlayer::instance()->facebook())
            StartCoroutine(member->setPicOnRenderer(facebookPic));
    if (!ExperimentWrapper::PathToRichesQuest::isInExperiment())
        return;
    placeNodes(pathLength);
}

void PTRGameBoardDialog::placeNodes(int pathLength)
{
    const bool isWheelReady = PathToRiches::allChallengesCompleteButNoWheelSpin();
    for (int i = 0; i < PathToRiches::nodeInfos.count(); ++i) {
        const Ref<SceneObject> node = Widgets::addChild(nodeParent, nodeObject->sceneObject());
        node->setActive(true);
        CommonTransform::setX(node->transform(), i * HORIZONTAL_NODE_SPACING);
        nodeList.push_back(node);
        const Ref<PTRNode> script = node->component<PTRNode>();
        script->info = PathToRiches::nodeInfos[i];
        script->setState(i);
    }
    CommonTransform::setX(finalNode->transform(), static_cast<float>(pathLength));
    nodeList.push_back(finalNode);
    finalNodeGlow->setActive(isWheelReady);
    if (isWheelReady)
        CommonEffects::throbLoop(finalNodeIconContainer, THROB_SCALE, 1);

    const int c = PathToRiches::currentQuestNodeIndex;
    if (arrow)
        arrow->setActive(!CustomPlayerData::getBool(CustomPlayerData::HAS_CLICKED_FIRST_PTR_NODE) && c == 0);
    if (c < 0 || c >= nodeList.count())
        return;
    CommonTransform::setX(playerIcon->transform(), nodeList[c]->transform()->position().x, Space::World);
    if (c == PathToRiches::nodeInfos.count())
        raisePlayerIcon();
}

void PTRGameBoardDialog::raisePlayerIcon()
{
    // Counted from the marker's own height in the landscape, whose units are far larger than the world's, so that
    // the rise is the art's and the slide's second call leaves the marker where the first put it.
    CommonTransform::setY(playerIcon->transform(), playerIconRestY + finalNodeIconRise);
}

void PTRGameBoardDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    playPTRMusic();
}

void PTRGameBoardDialog::playPTRMusic()
{
    Audio::stopAll(0.3f);
    Audio::stopMusic(2);
    Audio::playMusic(music, 2, 0, false);
    Audio::switchMusicKey(music);
}

void PTRGameBoardDialog::initSlideControllerPosition(const Ref<PTRSlideController>& slideController)
{
    const int c = PathToRiches::currentQuestNodeIndex;
    if (c <= 0 || c >= nodeList.count())
        return;
    const float first = nodeList[0]->transform()->localPosition().x;
    if (!_animateFromPrevNodeToCurrentNode) {
        slideController->AddXOffset(nodeList[c]->transform()->localPosition().x - first);
        return;
    }
    const float previous = nodeList[c - 1]->transform()->localPosition().x;
    CommonTransform::setX(playerIcon->transform(), nodeList[c - 1]->transform()->position().x, Space::World);
    Audio::play(advanceSound);
    slideController->AddXOffset(previous - first);
    slideController->AnimateToXOffset(nodeList[c]->transform()->localPosition().x - previous);
}

void PTRGameBoardDialog::onClickClose()
{
    startCloseDialog();
}

void PTRGameBoardDialog::update()
{
    // Under the final wheel's preview the key is the wheel's.
    if (Dialog::current() == Ref<DialogBase>(this))
        AndroidUtil::checkBackButton(GenericDelegate{this, &PTRGameBoardDialog::onClickClose});
}

void PTRGameBoardDialog::startCloseDialog()
{
    showLobbyEnvironment(true);
    Dialog::close(this);
}

void PTRGameBoardDialog::onClickFinalNode()
{
    count("gameboard", "wheel");
    clickedOnFinalWheel();
}

void PTRGameBoardDialog::showWheelDialog()
{
    count("bottom_nav", "wheel");
    clickedOnFinalWheel();
}

void PTRGameBoardDialog::clickedOnFinalWheel()
{
    if (PathToRiches::allChallengesComplete()) {
        startCloseDialog();
        PathToRiches::getPTRSpinResult();
        PTRWheelDialog::showDialog(true);
        return;
    }
    Audio::play(showWheel);
    PTRWheelDialog::showDialog(false);
}

void PTRGameBoardDialog::close()
{
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance())
        game->showGame();
    StatsManager::Instance()->LogCount("dialog", "path_to_riches", "gameboard", "", "close", "click", 1);
    if (GameState::isMainLobby()) {
        Audio::playMusic(LOBBY_MUSIC, 2);
        Audio::switchMusicKey(LOBBY_MUSIC);
    } else if (const Held<SlotBaseGame> game = SlotBaseGame::instance()) {
        game->playBgMusic();
    }
}

void PTRGameBoardDialog::onDestroy()
{
    if (current.get() == this)
        current = nullptr;
}

} // namespace casino
