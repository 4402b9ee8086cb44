/*
 * Declares the module that stages a tornado reshuffle and, nested in it, the whirl that moves the
 * symbols. The whirl and its pieces keep a reference back to the module and read its settings
 * through it. Pieces sit in one of two lists: those still whirling, which are stepped along their
 * orbit, and those dropped, which tweens carry to their cells while only the trail is updated.
 */
#pragma once

#include "slots/modules/reshuffle/ReshuffleModule.h"
#include "slots/modules/reshuffle/ReshuffleWhirl.h"

namespace platform {
class Animator;
}

namespace casino {

/// A reshuffle by tornado. The stop of one reel starts a "reel remix" intro, which may hold until the reshuffle comes;
/// then the symbols are torn off the reels and whirled about the tornado, the ones bound to be wild fly to their cells
/// with a trail and turn wild, and the others drop into theirs one by one.
class TornadoReshuffleModule : public ReshuffleModule {
public:
    // Nested so that it can reach the module's protected settings and playMapped().
    class Reshuffle;

    static void describe(Description<TornadoReshuffleModule>& type);

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppingReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppingReel) override;
    Routine startReshuffle(SymbolMatrix newSymbolMatrix) override;

    void SetAllSymbolLayers(int layer);
    Ref<ReelGame> GetReelGame() const { return reelGame; }

protected:
    void update() override;
    void playMapped(const std::string& key, float delay = 0) const;

    static constexpr const char* FEATURE_VO_INTRO = "basegame_feature_vo";
    static constexpr const char* INTRO_SOUND = "basegame_feature_intro";
    static constexpr const char* INTRO_SOUND2 = "basegame_feature_intro2";
    static constexpr const char* FEATURE_MIDDLE_SOUND = "basegame_feature_middle";
    static constexpr const char* OUTRO_SOUND = "basegame_feature_outro";

    Ref<SceneObject> tornadoObject;
    // Must be set whenever featureStartAnimationName is, as the intro plays on it.
    Ref<SceneObject> reelRemixObject;
    // Cloned for each wild that is given a destination; without it the wilds fly with no trail.
    Ref<SceneObject> wildSymbolsTravelingEffect;
    Ref<SceneObject> wildSymbolsLandingEffect;
    // Subtracted from the symbol's position to place the trail, before the trail is turned about
    // the symbol.
    Vec3 wildSymbolsTravelingEffectOffset;
    // Seconds in which a held wild makes six full turns: 2160 / 5 = 432 degrees a second.
    float wildRotateTime = 5.0f;
    float wildEffectTrailFacingAngle = 0;
    // A duration and not a speed: the other symbols shrink to nothing over this many seconds, so a
    // larger value is slower.
    float nonWildScaleSpeed = 6.0f;
    std::string featureStartAnimationName;
    // Above 0 it also makes the intro hold until startReshuffle(); at 0 the intro runs on.
    float featureStartAnimationWait = 0;
    float featureStartAnimationEndWait = 0;
    int startFeatureAnimationReelId = 0;
    std::string featureEndAnimationName;
    float featureEndAnimationWait = 0;
    float TIME_FOR_DROP = 0.2f;
    float TIME_BETWEEN_LANDING_SYMBOL = 0.117f;
    float END_STAGE_0_WAIT = 4.5f;
    float SLOW_DOWN_TIME = 3.0f;
    float END_STAGE_1_WAIT = 2.0f;
    float PLAY_WILD_ANIM_WAIT = 0.6f;
    float FINISHING_WAIT = 0.65f;
    // Added to the head start from one symbol to the next; nothing waits for it.
    float TIME_FAKE_INCREMENT = 0.2f;
    float SYMBOL_ACCELERATION = 0.001f;
    float SYMBOL_MAX_SPEED = 0.5f;
    float SYMBOL_ORBIT_INCREASE = 3.0f;
    float SYMBOL_DISTANCE_SCALER = 2.0f;
    float LANDING_RANGE = 3.0f;
    float MAX_SLOWDOWN_SPEED = 3.0f;
    float VO_DELAY = 0.4f;
    // Used twice: to delay the second intro sound, and as the wait before a held intro goes on.
    float INTRO2_DELAY = 0;
    // After this many seconds a wild drops from wherever it is.
    float MAX_LANDING_SEARCH_TIME = 2.0f;
    // Lifetime of the landing effect. Keep it above the 0.2 seconds by which the wild shows before
    // the effect ends.
    float LANDING_SYMBOL_SwITCH_TIME = 0.55f;
    float INTRO_ANIMATION_START_DELAY = 0;
    float MIDDLE_AUDIO_START_DELAY = 0;
    std::string BG_SOUND = "basegame_feature_bg";
    std::string BG_SOUND_END;
    Vec3 startingTornadoPosition;
    Shared<Reshuffle> tornado;
    std::string SYMBOLS_COMING_LOOSE_SOUND = "basegame_feature_symbols_detach";
    std::string WILDS_FLY_IN_SOUND = "basegame_feature_symbols_fly_in";

private:
    Ref<Animator> reelRemixAnimator() const;
};

/// The whirl itself: a plain object that the module makes once over its reels and steps every frame.
class TornadoReshuffleModule::Reshuffle : public ReshuffleWhirl {
public:
    class ReshufflePiece : public ReshuffleWhirl::ReshufflePiece {
    public:
        ReshufflePiece(Ref<TornadoReshuffleModule> module, Shared<SlotSymbol> symbol, Ref<SceneObject> bottom,
            float rotateTime, float forceTimePassed, float waitTime);

        void update();
        void changePostion();
        void updateFXPos();
        static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation);

        Ref<SceneObject> fxGO;
        // World position the wild flies to, meaningful only once haveDest is true.
        Vec3 endPos;
        Vec3 wildSymbolsTravelingEffectOffset;
        float wildEffectTrailFacingAngle = 0;
        // Seconds still to wait; the piece does not orbit while this is above 0.
        float waitTime = 0;
        // Whether lastPosition has been filled yet.
        bool isRunning = false;
        Vec3 lastPosition;
        float timeToRotate = 0;
        float curSpeed = 0;
        Ref<TornadoReshuffleModule> tMod;
        bool haveDest = false;
    };

    static constexpr const char* WILD_LAND_SOUND = "basegame_feature_wilds_land";
    static constexpr const char* NONWILD_LAND_SOUND_PREFIX = "basegame_feature_nonwilds_land";
    static constexpr const char* BASE_BG_SOUND = "reelspin_base";

    Reshuffle(Ref<SceneObject> bottom, List<Shared<SlotReel>> gameReels, Ref<TornadoReshuffleModule> module);

    Routine start(SymbolMatrix newSymbolMatrix);
    void update();
    void addSymbol(const Shared<SlotSymbol>& symbol, float forceTimePassed, float waitTime);
    Routine landSymbol(std::string symbolName, int reelID, int symbolID) override;
    Routine dropPiece(Shared<ReshufflePiece> reshufflePiece, Vec3 from, Vec3 to, float time);
    Routine PlayLandingEffect(Ref<SceneObject> parentGO, Vec3 pos);
    Routine playWildAnimation(Shared<ReshufflePiece> tornadoPiece);

    const List<Shared<ReshufflePiece>>& dropped() const { return droppedReshufflePieces; }

protected:
    void playLandingSoundOfWild() override;
    void playWildsFlyingInSound() override;

    Routine pickUp() override;
    Routine finish() override;
    float wildsSettlingSeconds() const override;
    float secondsBetweenLandings() const override;

private:
    // Must run after the symbols are filed, as it looks the pieces up by name.
    void giveWildsTheirDestinations();

    Ref<TornadoReshuffleModule> tModule;
    List<Shared<ReshufflePiece>> droppedReshufflePieces;
    // The trails made for this whirl, kept so that finish() can destroy those left over.
    List<Ref<SceneObject>> fxObjects;
};

} // namespace casino
