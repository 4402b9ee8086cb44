#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

/// The duck machine's base game. When the server turns cells wild, every trigger turns wild at once, then a duck flies
/// in from the side onto each named cell in turn, and the cell becomes what the server named. Its free spins fly the
/// same ducks through the class-wide routine here.
class DuckDyn01 : public SlotBaseGame {
public:
    static void describe(Description<DuckDyn01>& type);

    using Continuation = Delegate<void()>;

    /// The ducks' set-up, from the scene template.
    struct DuckInfo {
        static void describe(Description<DuckInfo>& type);

        /// May carry an animator with the state "duck_land".
        Ref<SceneObject> flyingDuckTemplate;
        /// Where the ducks for reels 0 to 2 start.
        Ref<SceneObject> leftDuckStart;
        /// Where the ducks for reels 3 and up start.
        Ref<SceneObject> rightDuckStart;
        float duckTweenSpeed = 12;
        float duckLandingTime = 1.25f;
        float ducklandingOffset = 8;
    };

    static constexpr const char* TRIGGER_SOUND = "TriggerWildTaDa";
    static constexpr const char* DUCK_FLIES_SOUND = "TriggerWildDuck";
    static constexpr const char* DUCK_FLAP_SOUND = "DuckFlockFlap";
    static constexpr const char* DUCK_LANDS_SOUND = "WildDuckLands";
    static constexpr const char* TRIGGER_SYMBOL = "TW";
    static constexpr const char* TRIGGER_WILD_SYMBOL = "TWWD";
    static constexpr const char* DUCK_LAND_STATE = "duck_land";
    static constexpr float WAIT_AROUND_DUCKS = 0.25f;
    static constexpr float DUCK_SCALE = 0.004f;
    static constexpr float APPROACH_HEIGHT = 0.95f;
    static constexpr float LANDING_HEIGHT = 0.45f;
    static constexpr float LANDING_SPEED_FACTOR = 0.75f;
    /// Reels up to this one are flown from the left.
    static constexpr int LAST_LEFT_REEL = 2;

    void reelsStoppedCallback() override;

    /// The staging after the stop, for the base game and the free spins alike. It touches only the given game, its
    /// engine and its mutations, and calls `callback` once: at once without mutations, otherwise after the ducks.
    static Routine doDuckWilds(Ref<ReelGame> reelGame, DuckInfo duckInfo, Continuation callback);

    DuckInfo duckInfo;

private:
    static Routine flyDuckTo(
        Ref<ReelGame> reelGame, DuckInfo duckInfo, int reel, int row, Shared<SlotSymbol> symbol, std::string newName);
};

} // namespace casino
