/*
 * Opens a message of the day and fills it from its record. showDialog packs the record into the
 * dialog's arguments, and init reads it back, fills the labels and sets up the panel for a game. A
 * step that fails goes through require, which sets didInitFail; the dialog then closes when its
 * fade-in ends. Clicks are counted first, then answer and close the dialog, and then run the
 * action string. The order in init matters, since later steps use the record, the key and the
 * action strings that readData copies.
 */
#include "features/promotions/motd/MOTDDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonTransform.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDDialogData.h"
#include "features/promotions/MOTDFramework.h"
#include "features/promotions/motd/MOTDDialogDataDynamic.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LoLa.h"
#include "lobby/data/LobbyGame.h"
#include "media/text/Localize.h"
#include "media/text/links/SdfTextHyperLinker.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Regex.h"
#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/Crittercism.h"
#include "store/CreditsEconomy.h"
#include "store/rewards/WatchToEarn.h"
#include "store/vip/VIPNewGameDialog.h"

namespace casino {

REGISTER_COMPONENT(MOTDDialog, DialogBase);

// The strings name the click handlers and the fields for the template's data, so a string has to
// change together with the data that uses it. The remaining members are filled in code by readData
// and previewGame.
void MOTDDialog::describe(Description<MOTDDialog>& type)
{
    type.method("clickOption1", &MOTDDialog::clickOption1)
        .method("clickOption2", &MOTDDialog::clickOption2)
        .method("clickClose", &MOTDDialog::clickClose)
        .field("titleLabel", &MOTDDialog::titleLabel)
        .field("subheadingLabel", &MOTDDialog::subheadingLabel)
        .field("bodyTitleLabel", &MOTDDialog::bodyTitleLabel)
        .field("bodyMessageLabel", &MOTDDialog::bodyMessageLabel)
        .field("option1Label", &MOTDDialog::option1Label)
        .field("option2Label", &MOTDDialog::option2Label)
        .field("background", &MOTDDialog::background)
        .field("closeButton", &MOTDDialog::closeButton)
        .field("bodyHyperLinker", &MOTDDialog::bodyHyperLinker)
        .field("lockedGameParent", &MOTDDialog::lockedGameParent)
        .field("lockedGamePreviewParent", &MOTDDialog::lockedGamePreviewParent)
        .field("lockedGameLabel", &MOTDDialog::lockedGameLabel)
        .field("unlockLevelLabel", &MOTDDialog::unlockLevelLabel)
        .field("previewLevelLabel", &MOTDDialog::previewLevelLabel);
}

void MOTDDialog::showDialog(const Shared<MOTDDialogData>& myData)
{
    // readData takes the record back out under D::DATA, so both places must use the same key.
    const Shared<Dict> args =
        Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::DATA, myData, D::MOTD_KEY, myData->keyName);
    // A message for a VIP game goes to the VIP dialog and needs no background picture here. While
    // that game is in early access, neither dialog opens.
    if (const Shared<LobbyGame> game = myData->action1Game(); game && game->isVIPGame()) {
        if (!game->isEarlyAccessGame()) {
            args->add(D::GAME_KEY, game);
            VIPNewGameDialog::showDialog(args);
        }
    } else if (myData->imageBackground.empty()) {
        logError(formatText(
            "MOTDDialog::ShowDialog - Empty background texture setting for MOTDDialogData key: {0}", myData->keyName));
    } else {
        // The picture is downloaded before the dialog opens, so that readData can put it on the
        // background.
        Dialog::instance()->showDialogAfterDownloadingTextures("motd", myData->imageBackground, args);
    }
}

// With the target "abc" and the game key "xyz" the name is "abc_game_unlock_xyz". Without a game
// on offer it is empty.
std::string MOTDDialog::getSkuGameUnlockName()
{
    const Shared<LobbyGame> game = LobbyGame::skuGameUnlock;
    return game ? formatText(SKU_GAME_UNLOCK_NAME_FORMAT, game->xp->xpromoTarget, game->keyName) : "";
}

std::string MOTDDialog::getSkuGameUnlockPhylum()
{
    const Shared<LobbyGame> game = LobbyGame::skuGameUnlock;
    return game ? formatText(SKU_GAME_UNLOCK_PHYLUM_FORMAT, game->xp->xpromoTarget) : "";
}

// Puts three stored settings back to 0; no other record is touched here.
void MOTDDialog::clearAllSeenDialogs()
{
    for (const char* key : {"unlockAllGamesEndTime", "lastShowedUnlockAllgamesMotdTime", "hasShownRaceToRiches"})
        Settings::setInt(key, 0);
}

// The steps stop at the first one that fails, and each failure has already gone through require.
// Edition subclasses call this first and then look at didInitFail.
void MOTDDialog::init()
{
    Crittercism::LeaveBreadcrumb("MotD Dialog init");
    didInitFail = false;
    if (!readData() || !fillTexts() || !previewGame())
        return;
    // Views are counted after all three steps have passed. For a locked game showLockedGame has
    // emptied action1String by now, so no cross-promotion is counted.
    countCrossPromotion("view");
    countDialog(dialogKey, statName, "", "", "view");
    Crittercism::LeaveBreadcrumb("MotD init completed.");

    // New games and the dynamic message keep their own records of being seen.
    if (dialogKey.find("new_game") == std::string::npos && myData.get() != MOTDDialogDataDynamic::instance().get())
        MOTDFramework::markMotdSeen(dialogArgs);
}

// init only notes a failure; the closing waits until here, when the fade-in is over.
void MOTDDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    if (didInitFail) {
        Crittercism::LeaveBreadcrumb("MotD init failed.");
        Dialog::close(this);
    }
}

// The game is set by previewGame, so a message without a game counts nothing here.
void MOTDDialog::close()
{
    if (game)
        countDialog("new_game_normal", "", "", game->keyName, "close");
}

// Hands the condition back so that checks can be chained with ||, where the first failure stops
// the rest. A later check that holds does not clear didInitFail.
bool MOTDDialog::require(bool condition, const char* failure)
{
    if (!condition) {
        didInitFail = true;
        logError(failure);
    }
    return condition;
}

// The body of watch_to_earn also gets the reward in credits, and toUpper has no effect on it. That
// case depends on dialogKey, so readData must have run before.
bool MOTDDialog::setLocLabel(const Ref<RichText>& label, const std::string& locKey, bool toUpper)
{
    if (locKey.empty())
        label->sceneObject()->setActive(false);
    else if (label == bodyMessageLabel && dialogKey == "watch_to_earn")
        label->setText(Localize::text(locKey, CreditsEconomy::convertCredits(WatchToEarn::rewardAmount)));
    else
        label->setText(toUpper ? Localize::textUpper(locKey) : Localize::text(locKey));
    return !locKey.empty();
}

void MOTDDialog::arrangeButtons(const Ref<SceneObject>& first, const Ref<SceneObject>& second)
{
    // Setting the label again does no harm to its text; the answer tells whether there is a second
    // action. An empty key hides just the label, so the button itself is switched off below.
    if (setLocLabel(option2Label, myData->locAction2, true))
        return;
    second->setActive(false);
    CommonTransform::setX(first->transform(), 0);
}

// The record's appearance is a list with commas: "amberOptionOne,amberOptionTwo" holds both flags.
bool MOTDDialog::hasAppearance(const std::string& flag) const
{
    return split(myData->appearance, ',').contains(flag);
}

// The back button works as the close button and only while that one is showing, so a message with
// isCloseHidden set does not react to it here.
void MOTDDialog::update()
{
    if (closeButton && closeButton->isActiveSelf())
        AndroidUtil::checkBackButton(GenericDelegate{this, &MOTDDialog::clickClose});
}

bool MOTDDialog::readData()
{
    if (!require(static_cast<bool>(dialogArgs), "MotD dialog args are null."))
        return false;
    myData = dialogArgs->getWithDefault(D::DATA, Shared<MOTDDialogData>());
    if (!require(static_cast<bool>(myData), "MotD dialog data is null."))
        return false;
    dialogKey = myData->keyName;
    statName = myData->statName;
    // These are copies, so showLockedGame can empty the first action without changing the shared
    // record.
    action1String = myData->commandAction1;
    action2String = myData->commandAction2;
    Crittercism::LeaveBreadcrumb("MotD dialog key is " + dialogKey);
    // A missing picture hides the background and does not fail the dialog.
    if (!downloadedTextureToRenderer(background, 0))
        background->sceneObject()->setActive(false);
    return true;
}

// All labels are checked before the first is written. The hyperlinker is optional.
bool MOTDDialog::fillTexts()
{
    if (!require(titleLabel && subheadingLabel, "MotD title is null.")
        || !require(bodyTitleLabel && bodyMessageLabel, "MotD body is null.")
        || !require(option1Label && option2Label, "MotD button labels are null.")
        || !require(static_cast<bool>(closeButton), "MotD close button is null."))
        return false;
    setLocLabel(titleLabel, myData->locTitle, true);
    setLocLabel(subheadingLabel, myData->locSubheading, false);
    setLocLabel(bodyTitleLabel, myData->locBodyTitle, false);
    setLocLabel(bodyMessageLabel, myData->locBodyText, false);
    setLocLabel(option1Label, myData->locAction1, true);
    setLocLabel(option2Label, myData->locAction2, true);
    closeButton->setActive(!myData->isCloseHidden);
    if (bodyHyperLinker)
        bodyHyperLinker->linkHandler = {this, &MOTDDialog::hyperLinkClicked};
    // Only a message that was never given a record has no key.
    return require(!dialogKey.empty(), "MotD action strings are null.");
}

bool MOTDDialog::previewGame()
{
    if (!require(lockedGameParent && lockedGamePreviewParent, "MotD game parents are null."))
        return false;
    // Both panels start hidden, and the branches below show at most one of them.
    lockedGameParent->setActive(false);
    lockedGamePreviewParent->setActive(false);
    game = myData->action1Game();
    if (!game)
        return true;

    Crittercism::LeaveBreadcrumb("MotD game is " + game->keyName);
    countDialog("new_game_normal", "", "", game->keyName, "view");
    // This is the game's own record of being seen, which is why init leaves out keys that contain
    // "new_game".
    LoLa::markNewGameSeen(game);
    Crittercism::LeaveBreadcrumb("MotD game is locked?");
    // A game without xp takes the unlocked path whatever its isUnlocked says, and showUnlockedGame
    // then treats it as a free preview unless it is progressive.
    return game->xp && !game->isUnlocked ? showLockedGame() : showUnlockedGame();
}

bool MOTDDialog::showUnlockedGame()
{
    Crittercism::LeaveBreadcrumb("MotD game is unlocked.");
    if (game->xp || game->isProgressive)
        return true;
    Crittercism::LeaveBreadcrumb("MotD game is a free preview.");
    lockedGamePreviewParent->setActive(true);
    if (!require(static_cast<bool>(previewLevelLabel), "MotD preview level label is null."))
        return false;
    previewLevelLabel->setText(CommonText::formatNumber(game->unlockLevel()));
    return true;
}

bool MOTDDialog::showLockedGame()
{
    Crittercism::LeaveBreadcrumb("MotD game locked.");
    // The lock panel goes with the default new-game title. A message with a title of its own keeps
    // the panel hidden but still gets the "ok" button.
    if (myData->locTitle == MOTDDialogData::DEFAULT_NEW_GAME_LOC_TITLE_STRING) {
        lockedGameParent->setActive(true);
        if (!require(lockedGameLabel && unlockLevelLabel, "MotD game lock labels are null."))
            return false;
        const std::string level = CommonText::formatNumber(game->unlockLevel());
        lockedGameLabel->setText(Localize::textUpper("reach_level_{0}_to_unlock", level));
        unlockLevelLabel->setText(level);
    }
    // The player can't enter a locked game, so the first button turns into an "ok" that passes on
    // an empty action.
    action1String.clear();
    option1Label->setText(Localize::textUpper("ok"));
    return true;
}

void MOTDDialog::countCrossPromotion(const char* genus) const
{
    if (LobbyGame::skuGameUnlock && action1String == "sku_game_unlock")
        countDialog("xpromo", getSkuGameUnlockPhylum(), "game_unlock_intro", "", genus);
}

// The action comes by value, so the last line does not read a member of a dialog that has already
// been told to close.
void MOTDDialog::choose(const char* answer, std::string action)
{
    countDialog(dialogKey, statName, action, "click");
    answerAndClose(answer);
    DoSomething::now(action);
}

void MOTDDialog::clickOption1()
{
    countCrossPromotion("click");
    choose("1", action1String);
}

// Serves the close button and the back button. It answers "no" and runs no action.
void MOTDDialog::clickClose()
{
    countDialog(dialogKey, statName, "close", "click");
    answerAndClose("no");
}

// A link to a game closes the dialog first, without an answer; other links leave it open while
// their action runs.
void MOTDDialog::hyperLinkClicked(std::string action)
{
    if (action.starts_with(DoSomething::GAME_PREFIX))
        Dialog::close(this);
    DoSomething::now(action);
}

} // namespace casino
