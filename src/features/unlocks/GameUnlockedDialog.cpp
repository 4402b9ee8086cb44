/*
 * Announces a machine that has opened and the next one to open, then acts on the player's answer.
 * showDialog sends both machines through the dialog's arguments, init reads them back, hides the
 * panels and fills them in, and onFadeInComplete starts the animation that reveals them. Closing
 * refreshes the lobby when the player is in it; playing also stores the chosen machine and makes
 * other offers wait. The opened machine can be missing, in which case the dialog closes itself
 * once it has faded in.
 */
#include "features/unlocks/GameUnlockedDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/Layers.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/RobustChallengesMOTD.h"
#include "features/friends/FacebookFeed.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/Sharing.h"
#include "features/promotions/motd/MOTDDialog.h"
#include "features/unlocks/GameUnlockedSimpleDialog.h"
#include "lobby/LobbyLoader.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/controls/TextInput.h"
#include "sdk/analytics/StatsManager.h"
#include "server/Server.h"
#include "services/identity/SocialMember.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(GameUnlockedDialog, DialogBase);

namespace {

// The layer to which reveal() brings objects back from the hidden one.
constexpr int UI_LAYER = 8;
// Height given to the background when the player has neither Facebook nor the device's sharing.
constexpr float HEIGHT_WITHOUT_SHARING = 1100;

std::string levelTextOf(const LobbyGame& game)
{
    return Localize::textUpper("from_level_{0}", CommonText::formatNumber(game.unlockLevel()));
}

// Stands in for a machine's picture when its texture could not be put on the renderer.
void showName(const Ref<RichText>& label, const LobbyGame& game)
{
    label->setText(game.name);
    label->sceneObject()->setActive(true);
}

} // namespace

void GameUnlockedDialog::describe(Description<GameUnlockedDialog>& type)
{
    type.method("shareClicked", &GameUnlockedDialog::shareClicked)
        .method("closeClicked", &GameUnlockedDialog::closeClicked)
        .field("unlockedLabel", &GameUnlockedDialog::unlockedLabel)
        .field("nextUnlockParent", &GameUnlockedDialog::nextUnlockParent)
        .field("unlockedFrameParent", &GameUnlockedDialog::unlockedFrameParent)
        .field("unlockedLockParent", &GameUnlockedDialog::unlockedLockParent)
        .field("nextUnlockedLockParent", &GameUnlockedDialog::nextUnlockedLockParent)
        .field("inputParent", &GameUnlockedDialog::inputParent)
        .field("closeButton", &GameUnlockedDialog::closeButton)
        .field("shareButton", &GameUnlockedDialog::shareButton)
        .field("background", &GameUnlockedDialog::background)
        .field("subTitleLabel", &GameUnlockedDialog::subTitleLabel)
        .field("currentLevelLabel", &GameUnlockedDialog::currentLevelLabel)
        .field("nextLevelLabel", &GameUnlockedDialog::nextLevelLabel)
        .field("messageInput", &GameUnlockedDialog::messageInput)
        .field("shareLabel", &GameUnlockedDialog::shareLabel)
        .field("unlockedGameLabel", &GameUnlockedDialog::unlockedGameLabel)
        .field("nextGameLabel", &GameUnlockedDialog::nextGameLabel)
        .field("unlockedParent", &GameUnlockedDialog::unlockedParent)
        .field("friendInfo", &GameUnlockedDialog::friendInfo)
        .field("unlockedRenderer", &GameUnlockedDialog::unlockedRenderer)
        .field("nextUnlockRenderer", &GameUnlockedDialog::nextUnlockRenderer);
}

void GameUnlockedDialog::showDialog(const Shared<LobbyGame>& unlockedGame, const Shared<LobbyGame>& nextUnlockGame)
{
    // The opened machine must be set, as it is read here without a check; the next one may be
    // null.
    if (unlockedGame->isVOZGame) {
        GameUnlockedSimpleDialog::showDialog(unlockedGame, "ZIZU");
        return;
    }
    countDialog("game_unlock", StatsManager::getGameTheme(), StatsManager::getGameName(), "gui", "view");
    // The order matters: showGames takes the opened machine's picture from index 0 and the next
    // machine's from index 1.
    List<std::string> images = {unlockedGame->lobbyImagePath("")};
    if (nextUnlockGame)
        images.push_back(nextUnlockGame->lobbyImagePath(""));
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE_KEY, images, Dict::create(D::OPTION, unlockedGame, D::OPTION1, nextUnlockGame));
}

void GameUnlockedDialog::init()
{
    unlockedGame = dialogArgs->valueOr(D::OPTION).valueOr(Shared<LobbyGame>());
    nextUnlockGame = dialogArgs->valueOr(D::OPTION1).valueOr(Shared<LobbyGame>());
    // A dialog kept for the lobby can come up levels after the one that opened its machine; by then the machine it
    // named as the next to unlock may lie below the player's level, and "from level 13" to a level-18 player is false.
    if (nextUnlockGame && nextUnlockGame->unlockLevel() <= LobbyGame::playerLevel())
        nextUnlockGame = nullptr;
    // isCrossPromoted compares unlockedGame, so that field has to be read from the arguments
    // before this point.
    subTitleLabel->setText(
        Localize::text(isCrossPromoted() ? "sku_game_unlock_subtitle" : "game_unlock_dialog_header"));
    if (isCrossPromoted())
        countCrossPromotion("view");

    hideUntilRevealed();
    if (unlockedGame) {
        showGames();
        labelShareButton();
    } else {
        // The dialog is not closed here; onFadeInComplete sees the missing machine and closes it.
        logError("GameUnlockedDialog: No option passed in.");
    }
    Audio::play("cheer_c");
}

void GameUnlockedDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    // Returning here also protects the lines below, which read the machine without a check.
    if (!unlockedGame) {
        cancelAutoClose();
        Dialog::close();
        return;
    }
    countDialog(
        unlockedGame->isVOZGame ? "voz_unlock_game" : "game_unlock", "view", currentLevelLabel->text(), "", "view");
    StatsManager::Instance()->LogMileStone("game_unlock_" + unlockedGame->keyName, unlockedGame->unlockLevel());
    // animateDialog is virtual, so a derived dialog's own sequence runs from here.
    StartCoroutine(animateDialog());
}

void GameUnlockedDialog::shareClicked()
{
    shareClickPrep();
    postAndClose();
}

void GameUnlockedDialog::closeClicked()
{
    countDialog("game_unlock", "close", currentLevelLabel->text(), "", "close");
    Dialog::close();
    // Outside the main lobby there is nothing to refresh, so closing queues no further step.
    if (GameState::isMainLobby())
        refreshLobby();
}

void GameUnlockedDialog::reveal(const Ref<SceneObject>& object)
{
    CommonSceneObject::setLayerRecursively(object, UI_LAYER);
}

void GameUnlockedDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &GameUnlockedDialog::closeClicked}, "dialog", "game_unlocked",
        StatsManager::getGameTheme(), StatsManager::getGameName(), "back", "click");
    // Typing a message counts as activity, so the dialog does not close by itself under a player
    // who is still writing.
    if (messageInput->isSelected())
        resetIdle();
    // Closing for idleness counts no click and queues no lobby refresh, unlike closeClicked.
    if (shouldAutoClose()) {
        cancelAutoClose();
        Dialog::close();
    }
}

void GameUnlockedDialog::shareClickPrep()
{
    // The player has answered, so the idle timer must no longer close the dialog while the share
    // is under way.
    cancelAutoClose();
    countDialog("game_unlock", "", currentLevelLabel->text(), "", "claim");
}

Routine GameUnlockedDialog::animateDialog()
{
    // The base version waits a single frame and reveals nothing: the panels stay on the hidden
    // layer until an override runs the steps below.
    co_yield nextFrame;
}

Routine GameUnlockedDialog::popInUnlockedGame()
{
    // All six sounds are scheduled at once, at 0 to 5 seconds. The coroutine does not wait for
    // them, so they go on after the panel has popped in.
    for (int i = 0; i < NUMBER_OF_FIREWORKS; ++i)
        Audio::playWithDelay(FIREWORK_SOUND, static_cast<float>(i) * FIREWORK_DELAY);
    Audio::play(PART1);
    co_yield StartCoroutine(popIn(unlockedParent));
}

Routine GameUnlockedDialog::swellAndFade(Ref<SceneObject> object)
{
    constexpr float duration = 0.25f;
    for (float progress = 0; progress < 1;) {
        // The cap at 1 makes the last pass end exactly at scale 1.5 and alpha 0. With frames of
        // 0.1 seconds, progress runs 0.4, 0.8, 1, the scale 1.2, 1.4, 1.5 and the alpha 0.6, 0.2,
        // 0.
        progress = std::min(progress + Time::delta() / duration, 1.0f);
        object->transform()->setLocalScale(Vec3::one() * (1 + progress / 2));
        CommonSceneObject::alphaUISceneObject(object, 1 - progress);
        currentLevelLabel->setAlpha(1 - progress);
        co_yield nextFrame;
    }
}

Routine GameUnlockedDialog::makeRoomForNextGame()
{
    co_yield WaitSeconds{0.5f};
    // Slides the opened machine from the centre to the mirror image of the next panel's place:
    // with that panel at x 300, it goes to -300. The position is local, to match the value it is
    // taken from.
    Tween::moveTo(unlockedParent, Axes::x(-nextUnlockParent->transform()->localPosition().x),
        {.time = 0.5f, .ease = Ease::OutQuad, .local = true});
    // Lasts as long as the slide, so the second sound starts when the panel arrives.
    co_yield WaitSeconds{0.5f};
    Audio::play(PART2);
}

Routine GameUnlockedDialog::popIn(Ref<SceneObject> panel)
{
    constexpr float duration = 0.75f;
    // The panel is still at the tenth of its size set by hideUntilRevealed, so it appears small
    // and then springs to full size.
    reveal(panel);
    Tween::scaleTo(panel, Vec3::one(), {.time = duration, .ease = Ease::OutElastic});
    co_yield WaitSeconds{duration};
}

void GameUnlockedDialog::forceGameRefresh(Shared<Dict> args)
{
    // Takes its own entry off the list before refreshing, so that the refresh is not asked for
    // again from there.
    ToDoList::removeFunction(&GameUnlockedDialog::forceGameRefresh);
    Server::forceGameRefresh("SKU Game Unlock", "sku_game_unlock_force_game_refresh_message", false);
}

void GameUnlockedDialog::countCrossPromotion(const std::string& genus)
{
    countDialog("xpromo", MOTDDialog::getSkuGameUnlockPhylum(), "game_unlock_granted", "", genus);
}

bool GameUnlockedDialog::isCrossPromoted() const
{
    // The first test keeps a missing machine from matching when skuGameUnlock is not set either.
    return unlockedGame && unlockedGame == LobbyGame::skuGameUnlock;
}

void GameUnlockedDialog::hideUntilRevealed()
{
    // These are switched off, whereas the panels below are hidden by their layer, which is what
    // reveal() undoes.
    SafeSet::sceneObjectListActive({closeButton, shareButton, inputParent, unlockedLabel}, false);
    if (!SlotsPlayer::isFacebookUser() && !Sharing::isAvailable())
        CommonTransform::setHeight(background, HEIGHT_WITHOUT_SHARING);
    // The opened machine starts in the centre; makeRoomForNextGame moves it aside later.
    CommonTransform::setX(unlockedParent->transform(), 0);
    for (const Ref<SceneObject>& panel : {unlockedParent, nextUnlockParent})
        panel->transform()->setLocalScale(Vec3::one() / 10);
    for (const Ref<SceneObject>& object : {unlockedParent, nextUnlockParent, nextUnlockedLockParent})
        CommonSceneObject::setLayerRecursively(object, Layers::ID_HIDDEN);
}

void GameUnlockedDialog::showGames()
{
    // A machine with an unlock level below 1 gets an empty label. The label's text also goes into
    // the counts of views and clicks, which are then sent without a level.
    const bool hasLevel = unlockedGame->unlockLevel() >= 1 && !unlockedGame->isVOZGame;
    currentLevelLabel->setText(hasLevel ? levelTextOf(*unlockedGame) : "");
    if (!downloadedTextureToRenderer(unlockedRenderer, 0))
        showName(unlockedGameLabel, *unlockedGame);

    nextUnlockParent->setActive(static_cast<bool>(nextUnlockGame));
    // Everything below reads the next machine, which is null when none was given or when init
    // dropped it as already within the player's level.
    if (!nextUnlockGame)
        return;
    nextLevelLabel->setText(levelTextOf(*nextUnlockGame));
    if (!downloadedTextureToRenderer(nextUnlockRenderer, 1))
        showName(nextGameLabel, *nextUnlockGame);
}

void GameUnlockedDialog::labelShareButton()
{
    // The device's sharing comes before the Facebook feed: with it the button says "share", with
    // Facebook alone "share_and_play", with neither "play". postAndClose chooses in the same
    // order, so a change here must be made there too.
    const bool postsToFeed = !Sharing::isAvailable() && SlotsPlayer::isFacebookUser();
    shareLabel->setText(Localize::textUpper(postsToFeed ? "share_and_play"
            : Sharing::isAvailable()                    ? "share"
                                                        : "play"));
    if (postsToFeed && friendInfo)
        friendInfo->setMember(SlotsPlayer::instance()->socialMember);
}

void GameUnlockedDialog::postAndClose()
{
    // An input left untouched still holds its default text, which is sent as an empty message
    // rather than as the player's own words.
    const std::string message = messageInput->text() == messageInput->defaultText() ? "" : messageInput->text();
    // Sharing ends the function here: it does not go on to close the dialog, store the machine or
    // move others out of the way, in keeping with a button that says only "share".
    if (Sharing::isAvailable()) {
        Sharing::shareGameEventWithScreenShot(
            "game_unlock_share_subject", "", message, "game_unlock_share_body", "game_unlock", unlockedGame->name);
        return;
    }
    if (SlotsPlayer::isFacebookUser())
        FacebookFeed::postGameUnlocked(unlockedGame->keyName, message);
    Dialog::close();

    // The choice is stored and saved before any step towards the lobby is queued below, so it is
    // in place by the time they run.
    Settings::setString("autoLoadGameKey", unlockedGame->keyName);
    Settings::save();
    // The player asked to play this machine: nothing that can wait, as a mission's card, comes between them and it. A
    // level-up that opens several machines queues a dialog for each, and the player chose this one: the others follow
    // at a later visit of the lobby, rather than open on the way and send the player wherever their own button says.
    // They answered the collect of the level-up, so only their type tells them apart from what the player asks now;
    // a themed lobby's machines come in its smaller dialog, in the same queue.
    ToDoList::makeWayForPlay(unlockedGame->keyName, &offersAMachine);
    // In the lobby a refresh is enough; from inside a machine the player first has to be taken
    // back to it.
    if (GameState::isMainLobby())
        refreshLobby();
    else
        ToDoList::addFunction(&LobbyLoader::returnToLobbyAfterDialogCloses);
}

bool GameUnlockedDialog::isAnnouncement(const std::string& typeKey)
{
    // This dialog has one fixed type, matched whole; the smaller one is matched by its prefix, so
    // whatever follows the prefix makes no difference.
    return typeKey == DIALOG_TYPE_KEY || typeKey.starts_with(GameUnlockedSimpleDialog::DIALOG_TYPE_PREFIX);
}

bool GameUnlockedDialog::offersAMachine(const std::string& typeKey)
{
    // A mission's message comes back as its completion closes, in answer to the collect; opening now, it would send the
    // player who chose this machine to the mission's instead.
    return isAnnouncement(typeKey) || typeKey == RobustChallengesMOTD::DIALOG_KEY;
}

void GameUnlockedDialog::refreshLobby()
{
    // A cross-promoted machine calls for a refresh of the whole game instead of the lobby alone.
    // Both are queued rather than run on the spot, as the dialog has only just been asked to
    // close.
    if (isCrossPromoted()) {
        countCrossPromotion("click");
        ToDoList::addFunction(&GameUnlockedDialog::forceGameRefresh);
    } else {
        ToDoList::addFunction(&MainLobby::refresh);
    }
}

} // namespace casino
