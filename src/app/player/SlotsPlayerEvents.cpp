/*
 * Handles the server's events on experience multipliers, customer support messages and game
 * unlocks. The two multiplier events change the profile first and then call
 * validateSpinXpMultiplier(), which settles the last spin against the new value. Unlock events run
 * as a routine, since their dialog may have to wait for the lobby. unlockGame() is the step that
 * really opens a machine, and it also answers the event that offered it.
 */
#include "app/player/SlotsPlayer.h"

#include "app/GameState.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/prompts/IntroDialog.h"
#include "features/levelup/FTUEGameUnlockDialog.h"
#include "features/levelup/LapsedGameUnlockMotd.h"
#include "features/levelup/SelectGameUnlockDialog.h"
#include "features/levelup/XPMultiplierDialog.h"
#include "features/promotions/carousel/CarouselData.h"
#include "features/unlocks/GameUnlockedDialog.h"
#include "lobby/LobbyLoader.h"
#include "lobby/MainLobby.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyInfo.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "lobby/overlay/XPUI.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/math/Color.h"
#include "platform/routines/RoutineRunner.h"
#include "sdk/logging/CustomLog.h"
#include "server/Server.h"
#include "server/actions/RequestAction.h"
#include "slots/games/SlotBaseGame.h"
#include "store/NewEconomyManager.h"

namespace casino {

namespace {

// In seconds. A period of 59 seconds still starts, with its timer and slide, but without the
// dialog.
constexpr int shortestAnnouncedPeriod = 60;
constexpr const char* xpFixReason = "xp multiplier fix";

void refreshXpMeter()
{
    if (const auto overlay = Overlay::instance(); overlay && overlay->top && overlay->top->xpUI)
        overlay->top->xpUI->checkEventStates();
}

// The remaining time is preferred, and 0 counts as not given. The end time is then measured
// against the game's clock: an end of 1000 at time 940 leaves 60 seconds. An end that has passed
// gives a negative number.
int secondsLeftOf(const Shared<JSON>& period)
{
    if (const int seconds = period->getInt("time_remaining"); seconds != 0)
        return seconds;
    const int now = GameTimer::currentTime();
    const int seconds = period->getInt("end_time") - now;
    CustomLog::Log::log(
        "xpMultiplierOnEvent using end_time. timeNow: " + toText(now) + ", remaining: " + toText(seconds));
    return seconds;
}

// Searches only the inactive slides, so a slide that is already showing ends in the log line, as
// does a multiplier outside the list, such as 7.
void showSlide(int multiplier)
{
    const List<std::string>& actions = SlotsPlayer::xpMultiplierSlideActions;
    if (const auto slide =
            actions.hasIndex(multiplier) ? CarouselData::findInactiveByAction(actions[multiplier]) : nullptr)
        slide->activate(true);
    else
        CustomLog::Log::log("xpMultiplierOnEvent CarouselData slide is null. Multiplier : " + toText(multiplier));
}

void hideSlide(int multiplier)
{
    const List<std::string>& actions = SlotsPlayer::xpMultiplierSlideActions;
    if (const auto slide =
            actions.hasIndex(multiplier) ? CarouselData::findActiveByAction(actions[multiplier]) : nullptr)
        slide->deactivate();
}

// The flags are set before setIsUnlocked() is called, and the lists and the main lobby are brought
// up to date before the dialog appears, so that the player returns from it to a lobby that already
// has the game.
void unlockForGood(const Shared<LobbyGame>& game)
{
    game->xp->isPermanentUnlock = true;
    game->xp->isPendingPlayerUnlock = false;
    game->setIsUnlocked();
    SelectGameUnlockDialog::removeGameFromLists(game);
    if (const auto lobby = LobbyInfo::find(LobbyInfo::Type::MAIN))
        lobby->organizeOptions();
    SelectGameUnlockDialog::setupGameList();
    GameUnlockedDialog::showDialog(game, nullptr);
}

} // namespace

void SlotsPlayer::registerEventDelegates()
{
    Server::registerEventDelegate("timed_xp_multiplier_on", &xpMultiplierOnEvent, true);
    Server::registerEventDelegate("timed_xp_multiplier_off", &xpMultiplierOffEvent, true);
    Server::registerEventDelegate("contact_customer_support", &customerSupportEvent, true);
    Server::registerEventDelegate("select_game_unlock", &selectGameUnlockEvent, true);
    // Goes to the store's purchase code, not to selectGameUnlockEvent(), which only offers a
    // choice of games.
    Server::registerEventDelegate("game_unlock", &NewEconomyManager::creditPurchase, true);
}

void SlotsPlayer::xpMultiplierOnEvent(Shared<JSON> data)
{
    CustomLog::Log::log("xpMultiplierOnEvent: " + data->ToString(), Color::green());
    const Shared<SlotsPlayer> player = instance();
    // Taken over from each event, also during a running period; a missing value means 1, the
    // normal rate.
    player->xpMultiplier = data->getInt("multiplier", 1);
    // While a period is running, a further event leaves its timer, slide and dialog as they are.
    if (!player->shouldAwardXPMultiplier)
        player->startXpMultiplierPeriod(data);
    validateSpinXpMultiplier();
}

// Called only when no period is running, and after xpMultiplier has been set, because the slide is
// chosen by it. The timer is in place before the meter is refreshed.
void SlotsPlayer::startXpMultiplierPeriod(const Shared<JSON>& data)
{
    shouldAwardXPMultiplier = true;
    shouldShowXPMultiplierDialog = data->getBool("show_dialog");
    const int seconds = secondsLeftOf(data);
    xpMultiplierTimer = makeShared<GameTimer>(seconds);
    refreshXpMeter();
    showSlide(xpMultiplier);

    // The dialog would get in the way of a game that is being launched automatically. It also
    // needs the server's show_dialog, startup dialogs being allowed, and a period that is long
    // enough.
    const bool isLaunchingGame = LobbyLoader::autoLaunchGameResult != LobbyGame::LaunchResult::NO_LAUNCH;
    if (IntroDialog::shouldShowStartupDialogs() && seconds >= shortestAnnouncedPeriod && shouldShowXPMultiplierDialog
        && !isLaunchingGame)
        XPMultiplierDialog::showDialog();
}

void SlotsPlayer::xpMultiplierOffEvent(Shared<JSON> data)
{
    if (!data)
        return;
    CustomLog::Log::log("xpMultiplierOffEvent: " + data->ToString(), Color::red());

    const Shared<SlotsPlayer> player = instance();
    // Must come before the multiplier goes back to 1. Afterwards the search would be for
    // "single_xp", and the slide of, say, multiplier 3 would stay in the carousel.
    hideSlide(player->xpMultiplier);
    player->shouldAwardXPMultiplier = false;
    player->shouldShowXPMultiplierDialog = false;
    player->xpMultiplier = 1;
    player->xpMultiplierTimer.reset();
    refreshXpMeter();
    // Comes last, since it compares the spin with the multiplier that was just reset.
    validateSpinXpMultiplier();
}

// Does nothing outside a slot game, when the spin's recorded multiplier is 0, or when both sides
// agree. Otherwise the difference is paid or taken back: with a bet of 100, a spin made at 1 while
// the server says 3 earns 100 * (3 - 1) = 200 more, and one made at 3 while the server says 1
// loses 200.
void SlotsPlayer::validateSpinXpMultiplier()
{
    const auto game = SlotBaseGame::instance();
    const Shared<SlotsPlayer> player = instance();
    if (!game || game->lastSpinXPMultiplier == 0 || game->lastSpinXPMultiplier == player->xpMultiplier)
        return;

    // Recording the new multiplier keeps the next event from correcting the same spin again.
    const int spunWith = std::exchange(game->lastSpinXPMultiplier, player->xpMultiplier);
    const int64_t adjustment = game->betAmount() * (player->xpMultiplier - spunWith);
    logWarning("Spin XP multiplier discrepency detected, spun with " + toText(spunWith)
        + ", server says: " + toText(player->xpMultiplier) + ", adjusting xp by " + toText(adjustment));
    // subtract() is given the size of the loss as a positive number, hence the sign change.
    if (adjustment > 0)
        player->xp->add(adjustment, xpFixReason, false, false);
    else
        player->xp->subtract(-adjustment, xpFixReason);
}

void SlotsPlayer::customerSupportEvent(Shared<JSON> data)
{
    const std::string title = Localize::text(data->getString("title_loc"));
    const std::string body = Localize::text(data->getString("body_loc"));
    // Both texts are needed: if either comes out empty, no dialog is shown.
    if (!title.empty() && !body.empty())
        GenericDialog::showDialog(Dict::create(D::TITLE, title, D::MESSAGE, body), true);
}

void SlotsPlayer::selectGameUnlockEvent(Shared<JSON> data)
{
    RoutineRunner::instance()->StartCoroutine(unlockEvent(data));
}

// The data is taken by value so that the routine holds its own share of it. A reference could be
// gone by the time the routine resumes after a wait.
Routine SlotsPlayer::unlockEvent(Shared<JSON> data)
{
    // The game can count as being in the main lobby before the lobby object exists, so this looks
    // again each frame. In any other place it goes straight on.
    if (GameState::isMainLobby()) {
        while (!MainLobby::instance())
            co_yield nextFrame;
    }

    const std::string feature = data->getString("feature_name", "generic");
    const std::string eventId = data->getString("event");
    // This feature has its own rule for showing. If that says no, the general selection dialog is
    // not tried in its place.
    if (feature == "ftue_game_unlocks") {
        if (FTUEGameUnlockDialog::shouldShowDialog())
            FTUEGameUnlockDialog::showDialog(feature, eventId, data->getInt("game_count"), {});
    } else if (SelectGameUnlockDialog::shouldShowDialog(feature, eventId)) {
        if (feature == "braq_based_game_unlock")
            LapsedGameUnlockMotd::showDialog(feature, eventId);
        else
            SelectGameUnlockDialog::showDialog(feature, eventId);
    }
}

void SlotsPlayer::unlockGame(const std::string& eventName, const std::string& gameKey)
{
    // A machine that our other app promotes counts as open while it is offered, though only the server's unlock opens
    // it for good; that unlock is announced too, and the lobby reloads with the machine in it.
    const auto option = LobbyOption::activeGameOption(gameKey);
    const bool isOffered =
        option && option->game->xp && option->game->xp->isSkuGameUnlock && !option->game->xp->isPermanentUnlock;
    // An offered machine passes even though it counts as unlocked. Once its unlock is permanent, a
    // repeated call changes nothing and announces nothing.
    if (option && (!option->game->isUnlocked || isOffered))
        unlockForGood(option->game);
    // Sent even when the game is unknown or was open already, so that the event does not stay
    // pending.
    if (!eventName.empty())
        RequestAction::declineEvent(eventName);
}

} // namespace casino
