/*
 * Carries the main lobby from creation to destruction. onCreate finds the lobby's data, preAwake
 * lays out the options and sets up sound and top bar, and postAwake settles the to-do list and
 * chooses the prompts. From then on update watches the back key and two unlocks that can run out,
 * while lateUpdate reports whether the screen is at rest. Static flags outlive the single lobby
 * and tell the next one whether it is the first, a rebuild or a return from a game. The editions'
 * lobbies add their own layout, scrolling and transitions by overriding the virtual methods.
 */
#include "lobby/MainLobby.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/Data.h"
#include "core/data/DisposableObject.h"
#include "core/data/LiveData.h"
#include "core/game/ScreenShown.h"
#include "core/math/Vector2int.h"
#include "core/scene/SafeSet.h"
#include "devtools/DevGUI.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/age/AgeGateDialog.h"
#include "dialogs/prompts/IntroDialog.h"
#include "dialogs/prompts/XPromoPQNSlotsUnlockDialog.h"
#include "features/campaigns/DailyChallenge.h"
#include "features/campaigns/DailyChallengeOver.h"
#include "features/campaigns/VOZLobby.h"
#include "features/friends/AntisocialDialog.h"
#include "features/inbox/InboxDialog.h"
#include "features/levelup/FTUEGameUnlockDialog.h"
#include "features/promotions/MOTDFramework.h"
#include "features/quests/Quest.h"
#include "features/races/DailyRace.h"
#include "lobby/LobbyLoader.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/MainLobbyMVL.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LoLa.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyInfo.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/data/Pinned.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/render/Particles.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/logging/CustomLog.h"
#include "server/Server.h"
#include "store/vip/VIPLobby.h"
#include "ui/WidgetExt.h"

#include <utility>

namespace casino {

REGISTER_COMPONENT(MainLobby, Component);

REGISTER_RESET(MainLobby);

namespace {

constexpr const char* MUSIC_KEY = "spookylandingloop";
constexpr const char* AMBIENCE_KEY = "lobbyambienceloop0";
constexpr float MUSIC_FADEOUT = 2;

} // namespace

void MainLobby::describe(Description<MainLobby>& type)
{
    type.method("vipLobbyClicked", &MainLobby::vipLobbyClicked)
        .method("inboxClicked", &MainLobby::inboxClicked)
        .field("inboxCountLabel", &MainLobby::inboxCountLabel)
        .field("earlyAccessTag", &MainLobby::earlyAccessTag)
        .field("touchSparkle", &MainLobby::touchSparkle)
        .field("optionButtonTemplateProgressive1X2", &MainLobby::optionButtonTemplateProgressive1X2)
        .field("optionButtonTemplateMultiProgressive1X2", &MainLobby::optionButtonTemplateMultiProgressive1X2)
        .field("optionButtonTemplateGiantProgressive1X2", &MainLobby::optionButtonTemplateGiantProgressive1X2)
        .field("optionButtonTemplateMysteryGift1X2", &MainLobby::optionButtonTemplateMysteryGift1X2)
        .field("optionButtonTemplateBigSlice1X2", &MainLobby::optionButtonTemplateBigSlice1X2)
        .field("optionButtonTemplateLearnMore1X2", &MainLobby::optionButtonTemplateLearnMore1X2);
}

Ref<SceneObject> MainLobby::featureTileTemplate(const LobbyOption& option) const
{
    // The giant tile is asked for before the plain progressive one, so an option that answers to
    // both gets the giant. The progressive branch reads option.game, so such an option must have
    // its game set.
    if (option.isGiantProgressive1X2())
        return optionButtonTemplateGiantProgressive1X2;
    if (option.isProgressive1X2())
        return option.game->isMultiProgressive ? optionButtonTemplateMultiProgressive1X2
                                               : optionButtonTemplateProgressive1X2;
    if (option.isMysteryGift1X2())
        return optionButtonTemplateMysteryGift1X2;
    if (option.isBigSlice1X2())
        return optionButtonTemplateBigSlice1X2;
    return nullptr;
}

Held<MainLobbyMVL> MainLobby::mvl()
{
    return current.as<MainLobbyMVL>();
}

Held<MainLobbyJXT> MainLobby::jxt()
{
    return current.as<MainLobbyJXT>();
}

// A static flag added to the class needs a line here too, or its value outlasts the reset. The
// held instance is left as it is.
void MainLobby::resetStaticClassData()
{
    isFirstTime = true;
    didLaunchGameSinceLastLobby = false;
    isRebuilding = false;
    wasUnlockAllGames = false;
    wasSneakPreviewActive = false;
    pageBeforeGame = -1;
}

void MainLobby::playLobbyMusic()
{
    // A lobby in transition is passed over, so while the main lobby slides away the music is that
    // of the VIP or themed lobby, if one is up and not itself moving. If none qualifies, the music
    // is left as it is.
    if (current && !current->isTransitioning)
        current->playLobbyInstanceMusic();
    else if (const auto room = VIPLobby::instance(); room && !room->isTransitioning)
        room->playLobbyInstanceMusic();
    else if (const auto themed = VOZLobby::instance(); themed && !themed->isTransitioning)
        themed->playLobbyInstanceMusic();
}

void MainLobby::refresh(Shared<Dict> args)
{
    ToDoList::removeFunction(&refresh);
    // A dialog queued before this one may have sent the player into a machine, as a bet chosen for it does: the lobby
    // left behind is built afresh on the way back, and building it now would pull the player out of the machine.
    if (!GameState::isMainLobby())
        return;
    // Raised only after the check above: set while the player is in a machine, it would last until
    // the real return and make postAwake skip beginArrival there.
    isRebuilding = true;
    Loading::show(Loading::LoadingTransactionTarget::LOBBY);
    Glb::loadLobby();
}

void MainLobby::refreshEarlyAccessTag()
{
    const Shared<LobbyGame> game = LobbyGame::vipEarlyAccessGame;
    // The tag needs the switch on, a game to announce, and a key other than the one stored. With
    // "a" stored and "b" as the current game it shows; once "b" is stored it goes.
    SafeSet::sceneObjectActive(
        earlyAccessTag, Glb::SHOW_EARLY_ACCESS_TAG && game && game->keyName != Settings::getString("lastNewVIPGame"));
}

Shared<LobbyOption> MainLobby::getPinnedOption(int page, int x, int y) const
{
    // An option may hold several spots and is found from any of them: one pinned to (0, 0) and (0,
    // 1) is returned for both. Where two claim a spot, the first in the list wins, and a free spot
    // gives null.
    for (const Shared<LobbyOption>& option : lobbyInfo->pinnedOptions.valueOr(page)) {
        if (option->pinned->spots.contains(Vector2int{x, y}))
            return option;
    }
    return nullptr;
}

void MainLobby::vipLobbyClicked()
{
    if (isTransitioning)
        return;
    // Must be read before the transition starts; the click is logged only if the tag was showing
    // at that moment.
    if (earlyAccessTag && earlyAccessTag->isActiveSelf())
        StatsManager::Instance()->LogCount("bottom_nav", "vip_room", "early_access", "", "click");
    startRoutine(transitionToVIPLobby());
}

void MainLobby::inboxClicked()
{
    Overlay::instance()->top->inboxButtonClicked("bottom_nav");
}

// Does only the opening that a move to the VIP room needs, and builds no room itself. It ends with
// the flag raised and mouse input off, so whoever completes the move must see that input comes
// back, as postAwake does for a new main lobby.
Routine MainLobby::transitionToVIPLobby()
{
    co_yield nextFrame;
    // From here on the back key, further VIP clicks, this lobby's music and the at-rest state are
    // all held off.
    isTransitioning = true;
    Audio::play("SelectPremiumAction");
    // Unwinds whatever lies above the main lobby's state, which must therefore be on the stack for
    // the loop to end.
    while (!GameState::isMainLobby())
        GameState::pop();
    WidgetExt::disableAllMouseInput();
}

// The same opening as for the VIP room, but without the sound and without unwinding the game
// state.
Routine MainLobby::transitionToVOZLobby()
{
    co_yield nextFrame;
    isTransitioning = true;
    WidgetExt::disableAllMouseInput();
}

// Copies the race's present id and rank into static fields that outlive the lobby. An override
// that leaves out this call leaves the older values there.
void MainLobby::cleanupBeforeDestroy()
{
    DailyRace::lastTooltipRaceId = DailyRace::currentRaceId;
    DailyRace::lastTooltipPlayerRank = DailyRace::playerRank;
}

void MainLobby::playLobbyInstanceMusic()
{
    // Without the check, each call to restore the music would switch to the track that is already
    // playing.
    if (!Audio::isPlaying(MUSIC_KEY))
        Audio::switchMusicKeyImmediate(MUSIC_KEY, MUSIC_FADEOUT);
}

void MainLobby::onCreate()
{
    // Set before preAwake, which starts the music through the static playLobbyMusic and so needs
    // the current lobby in place.
    current = this;
    // Also corrects the record after a fallback from the VIP or themed lobby, so that the next
    // load comes back here rather than trying the other one again.
    LobbyLoader::lastLobby = LobbyInfo::Type::MAIN;
    lobbyInfo = LobbyInfo::find(LobbyInfo::Type::MAIN);
    if (!lobbyInfo)
        logError("No main lobby data found.");
    // The options are organized in the first step, since the second may restore a scroll position
    // among them.
    preAwake();
    postAwake();
}

void MainLobby::update()
{
    // Under the loading screen the lobby is not yet in front: a back key then is not the player's to leave it.
    if (!isTransitioning && Dialog::instance() && !Dialog::isShowing() && !DevGUI::isActive()
        && !CustomLog::Log::isActive() && !Loading::isLoading())
        AndroidUtil::checkBackButton(GenericDelegate{this, &MainLobby::backPressed});

    if (wasUnlockAllGames && !SlotsPlayer::instance()->isUnlockAllGames()) {
        // Cleared before the refresh is asked for, so the request goes out once and not on every
        // frame after the unlock ends.
        wasUnlockAllGames = false;
        Server::forceGameRefresh("Unlock all games expired", "unlock_all_games_expired", false);
    }
    if (wasSneakPreviewActive && !LoLa::isSneakPreviewOpen()) {
        wasSneakPreviewActive = false;
        // The games are updated before the buttons, which would otherwise be refreshed while the
        // preview still stood.
        LobbyGame::expireSneakPreview();
        LobbyInfo::refreshAllLobbyOptionButtons();
    }
}

// Nothing plays in a lobby that the player only looks at: its sparkles and shines may take fewer frames once the
// player has been away a while. A dialog, a machine, a move to another lobby or a loading screen ends that at once.
void MainLobby::lateUpdate()
{
    // Set anew on each frame, so a change in any of these conditions takes effect within the frame
    // without its cause having to call Screen.
    Screen::setAtRest(GameState::isMainLobby() && !isTransitioning && !Dialog::isShowing() && !Dialog::isAnimating()
        && !Loading::isLoading());
}

void MainLobby::onDisable()
{
    // No lateUpdate follows to take the state back, so a lobby disabled while at rest would leave
    // the screen marked so.
    Screen::setAtRest(false);
}

void MainLobby::onDestroy()
{
    Screen::setAtRest(false);
}

// An override that organizes its own options can rely on the object being anchored by then, and on
// the music and top bar coming after.
void MainLobby::preAwake()
{
    WidgetExt::attachToAnchor(sceneObject(), WidgetExt::SceneAnchor::CENTER, transform()->localPosition());
    DisposableObject::registerObject(sceneObject());
    organizeOptions();
    // The ambience may still be playing from an earlier lobby, and a second start is avoided.
    if (!Audio::isPlaying(AMBIENCE_KEY))
        Audio::play(AMBIENCE_KEY);
    playLobbyMusic();

    const Ref<OverlayTop> topBar = Overlay::instance()->top;
    topBar->hideLobbyButton();
    topBar->show(true);
    topBar->updateInboxCount();
    refreshEarlyAccessTag();
}

void MainLobby::postAwake()
{
    // A lobby that opens on no machine ends a way to one: the player stays here, and what stood aside for it opens.
    if (LobbyLoader::autoLaunchGameResult == LobbyGame::LaunchResult::NO_LAUNCH)
        ToDoList::endWayForPlay(false);
    // The prompts that this arrival kept back wait for a real return, rather than come up as the lobby is rebuilt.
    if (!std::exchange(isRebuilding, false))
        ToDoList::beginArrival();
    if (!isFirstTime)
        restorePreviousScrollPosition();
    // Has to run before didLaunchGameSinceLastLobby is cleared below, because shouldShowMFS reads
    // it.
    showEntryPrompt();
    XPromoPQNSlotsUnlockDialog::checkPromo(false);
    LobbyGame::checkSkuGameUnlock(false);

    if (isFirstTime) {
        // Taken at the first lobby only; later ones keep the static flags. An unlock that runs out
        // while the player is in a machine is thus still noticed by the next lobby's update, which
        // finds the flag true and the unlock gone.
        wasUnlockAllGames = SlotsPlayer::instance()->isUnlockAllGames();
        wasSneakPreviewActive = LoLa::isSneakPreviewOpen();
    } else {
        MOTDFramework::showGlobalMOTD(MOTDFramework::SURFACE_POINT::RTL);
    }
    if (const auto challenge = Quest::activeQuest.as<DailyChallenge>(); challenge && challenge->checkExpired())
        DailyChallengeOver::showDialog();
    if (!MOTDFramework::callToActionFreeSpins.empty())
        MOTDFramework::queueCallToActionFunction();

    didLaunchGameSinceLastLobby = false;
    // Undoes the block that a transition leaves behind, once the prompts above have been dealt
    // with.
    WidgetExt::enableAllMouseInput();
}

void MainLobby::backPressed()
{
    AndroidUtil::androidQuit();
}

bool MainLobby::shouldShowMFS() const
{
    // A gift prompt is for a return from a game, so it needs a launch since the last lobby, and it
    // is left out when the inbox has launched a bonus game.
    return SlotsPlayer::isFacebookUser() && didLaunchGameSinceLastLobby && !InboxDialog::didLaunchBonusGame;
}

// At most one prompt comes of an arrival: the first branch that applies ends the search even if it
// shows nothing, as when no friend is left to send a gift to.
void MainLobby::showEntryPrompt()
{
    const bool hasSpun = GameExperience::totalSpinCount > 0;
    // An anonymous player with 5 spins and no login dialog recorded gets that dialog. With 0 spins
    // the same player passes on, and may reach the age gate, whose stored value counts as 1 when
    // missing, or the intro if no game was launched.
    if (SlotsPlayer::isAnonymous() && hasSpun && Settings::getInt("hasShownLoginDialog") == 0)
        AntisocialDialog::showDialog(nullptr);
    else if (shouldShowMFS() && !FTUEGameUnlockDialog::hasFtueWaiting()) {
        // Once every friend has had today's gift the selector would open empty, offering nothing. One held back for a
        // later return still stands for this one, so returns in a row do not stack copies of it.
        if (MFSDialog::canPopulateFriends(mfsMode) && !ToDoList::isDialogQueued(MFSDialog::DIALOG_TYPE_KEY))
            MFSDialog::showDialog(mfsMode);
    } else if (!hasSpun && Data::liveData->getBool("SHOULD_SHOW_AGE_GATE")
        && CustomPlayerData::getInt(CustomPlayerData::SHOW_AGE_GATE, 1) == 1)
        AgeGateDialog::showDialog();
    else if (LobbyLoader::autoLaunchGameResult == LobbyGame::LaunchResult::NO_LAUNCH)
        IntroDialog::onFirstStarted();
}

std::optional<int> ScreenShown::lobbyScroll()
{
    const Held<MainLobby> lobby = MainLobby::instance();
    // An empty result means that no main lobby is up, which a plain 0 could not tell apart from a
    // lobby at its start or one that does not track its scrolling.
    return lobby ? std::optional(lobby->getTrackedScrollPosition()) : std::nullopt;
}

} // namespace casino
