#pragma once

#include "slots/modules/reshuffle/ReshuffleModule.h"
#include "slots/modules/reshuffle/ReshuffleWhirl.h"

namespace casino {

/// A "reel remix": the symbols dissolve off the reels into a swarm that circles a centre, the wilds drop into their
/// cells and burst into wilds, and the others drop into theirs to a rising count of thuds.
class LarkmoorReshuffleModule : public ReshuffleModule {
public:
    class Reshuffle;

    static void describe(Description<LarkmoorReshuffleModule>& type);

    Routine startReshuffle(SymbolMatrix newSymbolMatrix) override;

    void SetAllSymbolLayers(int layer);

protected:
    void update() override;

    static constexpr const char* SYMBOLS_COMING_LOOSE_SOUND = "RemixSymbolsDissolve";
    static constexpr const char* REMIX_START_STATE = "Larkmoor01_Reel_remix_start";
    static constexpr const char* REMIX_END_STATE = "Larkmoor01_Reel_remix_end";

    Ref<SceneObject> tornadoObject;
    Ref<SceneObject> reelRemixObject;
    Ref<SceneObject> mutationEffect;
    Vec3 startingTornadoPosition;
    Shared<Reshuffle> tornado;
};

/// The swarm: a plain object that the module makes once over its reels and steps every frame.
class LarkmoorReshuffleModule::Reshuffle : public ReshuffleWhirl {
public:
    class ReshufflePiece : public ReshuffleWhirl::ReshufflePiece {
    public:
        ReshufflePiece(Shared<SlotSymbol> symbol, Ref<SceneObject> bottom, float forceTimePassed);

        void update(Vec3 speedModifiers);
        void changePostion(Vec3 speedModifiers);

        /// How far above and below the centre the piece may circle, in the centre's own units, so that it stays over
        /// the reels; 0 leaves its circle whole.
        float verticalReach = 0;
    };

    static constexpr float TIME_FOR_DROP = 0.3f;
    static constexpr float TIME_BETWEEN_LANDING_SYMBOL = 0.167f;
    static constexpr float END_STAGE_0_WAIT = 2.5f;
    static constexpr float END_STAGE_1_WAIT = 2.0f;
    static constexpr float PLAY_WILD_ANIM_WAIT = 0.6f;
    static constexpr float FINISHING_WAIT = 0.65f;
    static constexpr float TIME_FAKE_INCREMENT = 0.2f;
    static constexpr const char* INTRO_SOUND = "RemixIntro";
    static constexpr const char* REMIX_BG_SOUND = "RemixBG";
    static constexpr const char* WILDS_FLY_IN_SOUND = "RemixWildsFlyIn";
    static constexpr const char* WILD_LAND_SOUND = "RemixWildTransform";
    static constexpr const char* NONWILD_LAND_SOUND_PREFIX = "RemixSymbolThud";
    static constexpr const char* BASE_BG_SOUND = "BaseLarkmoor";
    static constexpr const char* REMIX_OUTRO_SOUND = "RemixOutro";

    Reshuffle(Ref<SceneObject> bottom, List<Shared<SlotReel>> gameReels);

    Routine start(SymbolMatrix newSymbolMatrix);
    void update();
    void addSymbol(const Shared<SlotSymbol>& symbol, float forceTimePassed);
    Routine landSymbol(std::string symbolName, int reelID, int symbolID) override;
    Routine dropPiece(Shared<ReshufflePiece> reshufflePiece, Vec3 from, Vec3 to, float time);
    Routine playWildAnimation(Shared<ReshufflePiece> tornadoPiece);

    /// Half the height from the top row's middle to the bottom row's, in the centre's units.
    float reachOfTheRows() const;

    /// The thud of an ordinary landing, numbered by how many pieces are still to land.
    static std::string thudOf(int piecesThatNeedToLand);

    Ref<SceneObject> mutationEffect;
    Vec3 RESHUFFLE_SPEED_MODIFIERS{4, 4, 1};
    /// Half the height of the reels' rows, from the top row's middle to the bottom row's, in the centre's units.
    float verticalReach = 0;
    int piecesThatNeedToLand = 0;

protected:
    void playLandingSoundOfWild() override;
    void playWildsFlyingInSound() override;

    Routine pickUp() override;
    Routine finish() override;
    float wildsSettlingSeconds() const override;
    float secondsBetweenLandings() const override;
};

} // namespace casino
