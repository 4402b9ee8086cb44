/*
 * Keeps the stack of games the player has entered and answers questions about its top level. The
 * static functions go through the one component that onCreate() stores in current, so most of the
 * questions have a fallback answer before it exists. PlayingState's functions at the end forward
 * to the same stack.
 */
#include "app/GameState.h"

#include "core/data/PersistentObject.h"
#include "core/data/PlayingState.h"
#include "features/inbox/InboxItem.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotsWagerSets.h"

namespace casino {

namespace {
Ref<GameState> current;
}

REGISTER_COMPONENT(GameState, RuxoCoroutineBehaviour);

void GameState::onCreate()
{
    current = this;
    // The stack outlasts scene loads, and goes with the other persistent objects in a game reset.
    Scenes::keepAcrossLoads(sceneObject());
    PersistentObject::registerObject(sceneObject());
}

Held<GameState> GameState::instance()
{
    return current ? current : nullptr;
}

// Null both in the main lobby and before the component exists. The pointer leads into gameStack,
// so do not keep it across a push or a pop.
GameState::StackLevel* GameState::stackTop()
{
    return current && !current->gameStack.empty() ? &current->gameStack.back() : nullptr;
}

Shared<LobbyGame> GameState::game()
{
    return stackTop() ? stackTop()->game : nullptr;
}

std::string GameState::gameKey()
{
    return game() ? game()->keyName : "";
}

Shared<InboxItem> GameState::giftedBonus()
{
    return stackTop() ? stackTop()->giftedBonus : nullptr;
}

bool GameState::isMainLobby()
{
    return current && current->gameStack.empty();
}

// A gifted bonus of the same game does not count as having entered it.
bool GameState::isEntered(const LobbyGame& game)
{
    const StackLevel* top = stackTop();
    return top && top->game && !top->giftedBonus && top->game->keyName == game.keyName;
}

std::string GameState::currentStateName()
{
    if (isMainLobby())
        return "main lobby";
    // Asked before game(), because a gifted level can hold a game too and would otherwise be
    // reported under that game's name.
    if (giftedBonus())
        return giftedBonus()->bonusGameType;
    return game() ? game()->name : "unknown";
}

int64_t GameState::baseWagerMultiplier()
{
    if (!game()) {
        logError("Game was somehow null, defaulting to 1, defaulting to 1 for base wager multiplier");
        return 1;
    }
    // A reference, so a level's initial 0 is replaced by 1 in the stack itself and not just in the
    // result.
    int64_t& multiplier = stackTop()->gameBaseWagerMultiplier;
    if (multiplier == 0)
        multiplier = 1;
    return multiplier;
}

int64_t GameState::bonusGameMultiplierForLockedWagers()
{
    if (game())
        return SlotsWagerSets::getMinMultiplierForGame(gameKey());
    // The error is logged only once the component exists; before that the answer is 1 without a
    // message.
    if (current)
        logError("(instance.stackTop == null || instance.stackTop.game == null)");
    return 1;
}

bool GameState::isDeprecatedMultiSlotBaseGame()
{
    const std::string key = gameKey();
    return containsText(key, "hi03") || containsText(key, "gen27") || containsText(key, "oz07");
}

// Needs the component to exist and a game that is not null, as both are dereferenced.
void GameState::pushGame(Shared<LobbyGame> game)
{
    current->gameStack.push_back({.game = game, .giftedBonus = nullptr});
    logInfo("pushed game" + game->name);
}

void GameState::pushGiftedBonus(Shared<InboxItem> giftedBonus)
{
    // The level's game is looked up by the gift's slotsGameKey, while the log names its
    // bonusGameKey. If the lookup gives null, the level still counts as outside the main lobby,
    // but game() is null.
    current->gameStack.push_back({.game = LobbyGame::find(giftedBonus->slotsGameKey), .giftedBonus = giftedBonus});
    logInfo("pushed gifted bonus game " + giftedBonus->bonusGameKey);
}

// Uncovers the level below: with two levels the player is back in the first game, and with one in
// the main lobby.
void GameState::pop()
{
    if (!stackTop()) {
        logError("GameState.pop() called when the gameStack had no objects in it to pop.");
        return;
    }
    current->gameStack.pop_back();
    logInfo("popped gameStack");
}

bool PlayingState::isInGame()
{
    return GameState::game() != nullptr;
}

std::string PlayingState::gameKey()
{
    return GameState::gameKey();
}

std::string PlayingState::stateName()
{
    return GameState::currentStateName();
}

void PlayingState::leaveGame()
{
    GameState::pop();
}

} // namespace casino
