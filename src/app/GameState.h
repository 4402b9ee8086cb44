#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class InboxItem;
class LobbyGame;

/// What the player is playing: a stack with one level for each game entered. An empty stack is the main lobby.
class GameState : public RuxoCoroutineBehaviour {
public:
    struct StackLevel {
        Shared<LobbyGame> game;
        /// Set when the level is a bonus game that a friend has sent.
        Shared<InboxItem> giftedBonus;
        int64_t gameBaseWagerMultiplier = 0;
    };

    static Held<GameState> instance();

    static Shared<LobbyGame> game();
    /// The key of game(), or empty.
    static std::string gameKey();
    static Shared<InboxItem> giftedBonus();
    static bool isMainLobby();
    /// Whether the player is in this game, or on the way into it. Opening it again then must change nothing: a
    /// second level of it and a second load of its scene would leave the spin panel bound to the first one's reels.
    static bool isEntered(const LobbyGame& game);
    /// For logs and telemetry.
    static std::string currentStateName();
    static int64_t baseWagerMultiplier();
    static int64_t bonusGameMultiplierForLockedWagers();
    static bool isDeprecatedMultiSlotBaseGame();

    static void pushGame(Shared<LobbyGame> game);
    static void pushGiftedBonus(Shared<InboxItem> giftedBonus);
    static void pop();

protected:
    void onCreate() override;

private:
    static StackLevel* stackTop();

    List<StackLevel> gameStack;
};

} // namespace casino
