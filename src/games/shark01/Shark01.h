#pragma once

#include "slots/games/variants/ReshuffleGame.h"
#include "slots/modules/reshuffle/ReshuffleWhirl.h"

namespace platform {
struct Shader;
}

namespace casino {

class RuxoCoroutine;

/// The reef machine's base game. Its reshuffle is a squall that crosses the reels three times: it tears every symbol
/// off on the way out, drops the ones bound to be wild on the way back, and drops the rest on its last crossing.
class Shark01 : public ReshuffleGame {
public:
    class Tornado;

    static constexpr const char* PRETORNADO_SOUND = "TornadoPreRumble";
    static constexpr const char* BN1_SOUND = "SymbolAnimateDarezidarBN1";
    static constexpr const char* BN2_SOUND = "SymbolAnimateDarezidarBN2";
    static constexpr int FORCED_TIER = 593;

    static void describe(Description<Shark01>& type);

    void touchKey(KeyCode keyCode) override;
    Routine prespin() override;
    void playPrereshuffleEffects() override;
    Routine bonusAfterRollup(Shared<JSON> bonusPoolsJson, int64_t basePayout, int64_t bonusPayout,
        RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate) override;
    Routine startReshuffle(SymbolMatrix newSymbolMatrix) override;
    Routine playBonusAcquiredEffects() override;

    Ref<SceneObject> tornadoObject;
    Ref<SceneObject> tornadoParticle;
    List<Ref<SceneObject>> objectsToShake;
    Shared<Tornado> tornado;
    ForcedOutcomeTable tornadoForcedOutcomesWithPayline;
    ForcedOutcomeTable tornadoForcedOutcomesWithoutPayline;
    Shared<RuxoCoroutine> shakeCoroutine;

protected:
    void onCreate() override;
    void update() override;

private:
    /// Safe to call when no rumble runs, and more than once for one rumble.
    void stopRumble();
};

/// The squall: a plain object that the game makes once over its reels and steps every frame.
class Shark01::Tornado : public ReshuffleWhirl {
public:
    enum class TornadoStates { RESTING = 0, STARTING = 1, MOVING = 2, FINISHING = 3 };

    class TornadoPiece : public ReshuffleWhirl::ReshufflePiece {
    public:
        TornadoPiece(Shared<SlotSymbol> symbol, Ref<SceneObject> bottom);

        /// Its place on the circle about the squall's axis, at the height and distance it was picked up at, facing
        /// the axis.
        void changePostion(Vec3 speedModifiers, const Ref<SceneObject>& bottom);
        /// Takes the symbol's present display into the squall.
        void takeDisplay(const Ref<SceneObject>& bottom);

        const platform::Shader* originalShader = nullptr;
    };

    static constexpr int NUMBER_OF_TIMES_TO_CROSS_SCREEN = 3;
    static constexpr float TIME_TO_MOVE_BETWEEN_REELS = 0.3f;
    static constexpr float TIME_BETWEEN_PULLING_OFF_SYMBOLS = 0.075f;
    static constexpr float TIME_BETWEEN_LANDING_SYMBOL = 0.075f;
    static constexpr float TIME_FOR_DROP = 0.3f;
    static constexpr float TIME_TO_WAIT_OFFSCREEN = 1.5f;
    static constexpr float TIME_TO_TRANSFORM_TO_WILD = 0.25f;
    static constexpr float TIME_TO_WAIT_BEFORE_MOVING = 0;
    static constexpr const char* TORNADO_MOVING_SOUND = "TornadoBaseWipe";
    static constexpr const char* SYMBOLS_COMING_LOSE_SOUND = "TornadoSymbolReelsTearLoose";
    static constexpr const char* SYMBOLS_CHANGING_TO_WILD_SOUND = "TornadoSharkSplatTurnWild";
    static constexpr const char* SYMBOLS_LANDING_SOUND = "TornadoSymbolThud";
    static constexpr const char* FLYING_SHADER = "Unlit/GUI Texture No Cull";

    Tornado(Ref<SceneObject> bottom, Ref<SceneObject> tornadoParticle, List<Shared<SlotReel>> gameReels);

    void reset();
    Routine start(SymbolMatrix newSymbolMatrix);
    void update();
    bool isFinished() const { return tornadoState() == TornadoStates::RESTING; }
    TornadoStates tornadoState() const { return static_cast<TornadoStates>(reshuffleState); }

    Routine play() override;
    void addSymbol(const Shared<SlotSymbol>& symbol);
    Routine playWildAnimation(Shared<TornadoPiece> piece);
    Routine landSymbol(std::string symbolName, int reelID, int symbolID) override;
    Routine dropPiece(Shared<TornadoPiece> piece, Vec3 from, Vec3 to, float time);

    int currentReel() const { return currentGameReel; }
    int crossings() const { return timesCrossedScreen; }
    float elapsed() const { return age; }
    int piecesInFlight() const { return reshufflePieces.count(); }

protected:
    /// The symbols of the reel it is over, top first.
    Routine pickUp() override;
    /// Off the screen, and every reel in order again.
    Routine finish() override;

private:
    Routine move();
    /// The cells of the reel it is over whose new symbol is, or is not, bound to be wild.
    Routine landReel(bool wilds);
    Routine dwell(float seconds);
    float reelX(int reel) const;

    Ref<SceneObject> tornadoParticle;
    Vec3 TORNADO_SPEED_MODIFIERS{10, 1, 10};
    int currentGameReel = 0;
    bool movingRight = true;
    int timesCrossedScreen = 0;
    /// Paces the whole run; the wild turn shares it, as the squall always has.
    float age = 0;
};

} // namespace casino
