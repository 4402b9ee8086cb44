/*
 * Handles actions that open games, switch lobbies or show unlock offers. Whether LobbyLoader has
 * an instance steers the game and lobby moves: with one, they go to MOTDFramework's queue, which
 * waits for the queued dialogs to close; without one, the choice is left in LobbyLoader, MainLobby
 * or Settings for the next lobby. The next_unlock action reaches its game through DoSomething::now
 * instead of queueing it itself. Surfacing tests look at games, campaigns and lobby options anew
 * at each call.
 */
#include "app/player/SlotsPlayer.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/levelup/UnlockAllGamesMotd.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDFramework.h"
#include "features/promotions/actions/DoSomethingAction.h"
#include "features/promotions/motd/MOTDDialog.h"
#include "lobby/LobbyLoader.h"
#include "lobby/MainLobby.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LoLa.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyInfo.h"
#include "lobby/data/LobbyOption.h"
#include "platform/net/ExternalLinks.h"
#include "platform/storage/Settings.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/charms/Charm.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPLobby.h"

namespace casino {

namespace {

/// Moves to the lobby once the dialogs have closed, or makes it the one that the player comes back to.
void switchLobby(const char* callToAction, LobbyInfo::Type lobby)
{
    // With a loader present only the queue is used, and the early return leaves lastLobby and
    // isFirstTime alone. Without one, those two fields carry the choice: voz_lobby, for example,
    // sets lastLobby to Type::VOZ.
    if (LobbyLoader::instance()) {
        MOTDFramework::queueCallToAction(callToAction);
        return;
    }
    LobbyLoader::lastLobby = lobby;
    MainLobby::isFirstTime = false;
}

void launchFromNextLobby(const std::string& gameKey)
{
    // Saved at once, so the key isn't lost if the app stops before a lobby has read it.
    Settings::setString("autoLoadGameKey", gameKey);
    Settings::save();
    MainLobby::isFirstTime = false;
    MainLobby::didLaunchGameSinceLastLobby = true;
}

Shared<LobbyGame> nextGameToUnlock()
{
    // Uses the player's level at the time of each call, so the game opened by a click can be a
    // later one than the game found when the action was offered.
    return LobbyGame::getNextUnlocked(LobbyGame::playerLevel());
}

// Shared by the highlight and the surfacing search, so the level highlighted is the level that was
// looked for.
constexpr int emeraldLevel = 1;

class DoSomethingGame : public DoSomethingAction {
    void doAction(Parameter parameter) override
    {
        // The order matters: without a loader the key is only stored for the next lobby and
        // LobbyGame::find isn't consulted. With one, empty and unknown keys are logged and
        // dropped, and only a key that find knows is queued.
        if (!LobbyLoader::instance())
            launchFromNextLobby(parameter);
        else if (parameter.empty())
            logError("DoSomething.gameDelegate: game key is empty.");
        else if (LobbyGame::find(parameter))
            MOTDFramework::queueCallToAction(parameter);
        else
            logError("DoSomething.gameDelegate: game not found for " + parameter);
    }

    bool getIsValidParameter(Parameter parameter) override
    {
        // Validity rests on an active lobby option, while doAction looks for the game itself, so
        // the two can answer differently.
        return static_cast<bool>(LobbyOption::activeGameOption(parameter));
    }
};
REGISTER_ACTION("game", DoSomethingGame);

class DoSomethingNextUnlock : public DoSomethingAction {
    void doAction(Parameter) override
    {
        if (const auto game = nextGameToUnlock())
            DoSomething::now(DoSomething::GAME_PREFIX, game->keyName);
    }

    bool getIsValidToSurface(Parameter) override { return static_cast<bool>(nextGameToUnlock()); }
};
REGISTER_ACTION("next_unlock", DoSomethingNextUnlock);

class DoSomethingSneakPreview : public DoSomethingAction {
    void doAction(Parameter) override
    {
        if (LobbyGame::sneakPreviewGame)
            LobbyGame::sneakPreviewGame->askInitialBetOrTryLaunch(true);
    }

    bool getIsValidToSurface(Parameter) override
    {
        // The range is tested for null before isActive is called on it.
        return ExperimentWrapper::SneakPreview::isInExperiment() && LobbyGame::sneakPreviewGame
            && LoLa::sneakPreviewTimeRange && LoLa::sneakPreviewTimeRange->isActive();
    }

    Shared<GameTimer> getTimer(Parameter) override { return endOf(LoLa::sneakPreviewTimeRange); }
};
REGISTER_ACTION("sneak_preview", DoSomethingSneakPreview);

class DoSomethingSkuGameUnlock : public DoSomethingAction {
    void doAction(Parameter) override
    {
        if (LobbyGame::skuGameUnlock)
            ExternalLinks::open(LobbyGame::skuGameUnlock->xp->xpromoUrl);
    }

    bool getIsValidToSurface(Parameter) override { return false; }
};
REGISTER_ACTION("sku_game_unlock", DoSomethingSkuGameUnlock);

class DoSomethingSkuGameUnlockMotd : public DoSomethingAction {
    void doAction(Parameter) override
    {
        if (LobbyGame::skuGameUnlock)
            MOTDFramework::showMOTD(MOTDDialog::getSkuGameUnlockName());
    }

    bool getIsValidToSurface(Parameter) override { return static_cast<bool>(LobbyGame::skuGameUnlock); }
};
REGISTER_ACTION("sku_game_unlock_motd", DoSomethingSkuGameUnlockMotd);

class DoSomethingUnlockAllGames : public DoSomethingAction {
    void doAction(Parameter) override { UnlockAllGamesMotd::showDialog(); }

    bool getIsValidToSurface(Parameter) override { return SlotsPlayer::instance()->isUnlockAllGames(); }

    Shared<GameTimer> getTimer(Parameter) override
    {
        if (!SlotsPlayer::instance()->isUnlockAllGames())
            return nullptr;
        const auto charm = Charm::activeCharm();
        // The charm's timer comes first, but only if the active charm is of this type and has one.
        // Otherwise the countdown is the end of unlockAllGamesTimer, which is a range despite its
        // name and may be null.
        if (charm && charm->timer && Charm::isActiveCharmType("unlock_all_games"))
            return charm->timer;
        return endOf(SlotsPlayer::instance()->unlockAllGamesTimer);
    }
};
REGISTER_ACTION("unlock_all_games", DoSomethingUnlockAllGames);

class DoSomethingVOZLobby : public DoSomethingAction {
    void doAction(Parameter) override { switchLobby(MOTDFramework::VOZ_LOBBY_CALL_TO_ACTION, LobbyInfo::Type::VOZ); }

    bool getIsValidToSurface(Parameter) override { return VOZCampaign::hasActiveInstance(); }
};
REGISTER_ACTION("voz_lobby", DoSomethingVOZLobby);

class DoSomethingVipRoom : public DoSomethingAction {
    void doAction(Parameter) override { switchLobby(MOTDFramework::VIP_ROOM_CALL_TO_ACTION, LobbyInfo::Type::VIP); }
};
REGISTER_ACTION("vip_room", DoSomethingVipRoom);

class DoSomethingVipEmeraldGame : public DoSomethingAction {
    void doAction(Parameter) override
    {
        // Set before the room is queued, so the level is in place whenever the queue runs.
        VIPLobby::highlightGameLevel = emeraldLevel;
        MOTDFramework::queueCallToAction(MOTDFramework::VIP_ROOM_CALL_TO_ACTION);
    }

    bool getIsValidToSurface(Parameter) override
    {
        const auto lobby = LobbyInfo::find(LobbyInfo::Type::VIP);
        if (!lobby)
            return false;
        // Options without a game and games without a VIP level are passed over. With levels none,
        // 3 and 1 in the list, the third option answers true and ends the search.
        for (const auto& option : lobby->allLobbyOptions) {
            if (option && option->game && option->game->vipLevel && option->game->vipLevel->levelNumber == emeraldLevel)
                return true;
        }
        return false;
    }
};
REGISTER_ACTION("vip_emerald_game", DoSomethingVipEmeraldGame);

} // namespace

} // namespace casino
