/*
 * Presents a non-coin prize and then hands the player back to the board. The node travels through
 * the to-do list as a dialog argument; init() reads it, plays the themed sound and fills either
 * the layout for one named game or the one for any game. Closing passes the same node on to the
 * board dialog, so it has to stay set for the dialog's whole life.
 */
#include "features/quests/PTRYouWonDialog.h"

#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/quests/PTRGameBoardDialog.h"
#include "features/quests/PTRNodeInfo.h"
#include "features/quests/PathToRiches.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotResourceMap.h"

namespace casino {

REGISTER_COMPONENT(PTRYouWonDialog, DialogBase);

void PTRYouWonDialog::describe(Description<PTRYouWonDialog>& type)
{
    type.field("specificGameArea", &PTRYouWonDialog::specificGameArea)
        .field("anyGameArea", &PTRYouWonDialog::anyGameArea)
        .field("gameRenderer", &PTRYouWonDialog::gameRenderer)
        .field("prizeSpriteSmall", &PTRYouWonDialog::prizeSpriteSmall)
        .field("prizeSpriteLarge", &PTRYouWonDialog::prizeSpriteLarge)
        .field("rewardDescriptionSpecificGame", &PTRYouWonDialog::rewardDescriptionSpecificGame)
        .field("rewardDescriptionAnyGame", &PTRYouWonDialog::rewardDescriptionAnyGame)
        .method("onClickClose", &PTRYouWonDialog::onClickClose);
}

void PTRYouWonDialog::showDialog(const Shared<PTRNodeInfo>& node)
{
    ToDoList::addDialog(DIALOG_TYPE, Dict::create(D::PTR_NODE_INFO, node));
}

void PTRYouWonDialog::init()
{
    node = dialogArgs->valueOr(D::PTR_NODE_INFO).valueOr(Shared<PTRNodeInfo>());
    // The theme is appended to the field itself, giving "PTRShowPrizeDialogBoulevard" for the
    // theme "Boulevard". A second init() on the same object would append it twice.
    showPrizeDialog += PathToRiches::currentTheme;
    Audio::play(showPrizeDialog);

    // Without a node the dialog fills itself with sample content, and close() then opens no board.
    if (!node) {
        specificGameArea->setActive(true);
        anyGameArea->setActive(false);
        showGame(LobbyGame::find(PREVIEW_GAME));
        prizeSpriteSmall->setSpriteName("Icon Reward Coins");
        rewardDescriptionSpecificGame->setText("TEST");
        return;
    }
    const bool isAnyGame = node->gameKey == "any";
    gameToDisplay = LobbyGame::find(node->gameKey);
    if (specificGameArea)
        specificGameArea->setActive(!isAnyGame);
    if (anyGameArea)
        anyGameArea->setActive(isAnyGame);
    const std::string prizeIcon = PathToRiches::getPrizeIconName(node);
    const std::string description = node->getNodeRewardDescription(true);
    if (!isAnyGame && gameToDisplay) {
        showGame(gameToDisplay);
        prizeSpriteSmall->setSpriteName(prizeIcon);
        rewardDescriptionSpecificGame->setText(description);
    } else {
        prizeSpriteLarge->setSpriteName(prizeIcon);
        rewardDescriptionAnyGame->setText(description);
    }
}

void PTRYouWonDialog::showGame(const Shared<LobbyGame>& game)
{
    // The image path needs the group's key as well as the game's, so a game without a group leaves
    // the renderer as it was.
    if (game && game->groupInfo)
        DisplayAsset::loadTextureToRenderer(
            gameRenderer, SlotResourceMap::getLobbyImagePath(game->groupInfo->keyName, game->keyName, ""), "");
}

void PTRYouWonDialog::onClickClose()
{
    Dialog::close();
}

void PTRYouWonDialog::close()
{
    // The board gets the finished node, not the quest's current one, which may already be the
    // next.
    if (node)
        PTRGameBoardDialog::showDialog(node, true, false);
}

} // namespace casino
