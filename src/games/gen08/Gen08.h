#pragma once

#include "games/gen08/Gen08Game.h"
#include "slots/games/SlotBaseGame.h"

#include <array>

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class ReelGame;
class SlotReel;
class SlotSymbol;

/// The base game of the candy machine. When the first and the last reel both stop full of one major symbol, that
/// symbol's feature plays: sticky lollipop wilds over respins, wilds under chocolate rain, or a frosted mega wild for
/// one more spin. The free spins play the same features: the road through a spin is Gen08Game's, and the staging is
/// shared here as class-wide operations that take the calling game and its own scene references.
class Gen08 : public Gen08Game<SlotBaseGame> {
public:
    static void describe(Description<Gen08>& type);

    enum class ReelFeatureEnum {
        RegularSpin = -1,
        LollipopWildRespinsM1 = 0,
        ChocolateRainWildsM2 = 1,
        SugarFrostingM3 = 2
    };
    enum class LargeSymbolLocEnum { Left = 0, Right = 1 };

    using Continuation = Delegate<void()>;

    static const std::array<std::string, 3> REEL_FEATURE_SYMBOL_NAMES;

    /// How a machine of this family dresses its side reels. Another machine with full side reels of M1 to M3 shares
    /// the operations below through a look of its own; the candy machine's is `CANDY_LOOK`.
    struct SideReelLook {
        /// The overlays' reveal state names its feature ("m1_reveal"), or else is plain "reveal".
        bool statesNameFeature = true;
        /// The large side symbols name their side ("left_M1-4A"), or else are plain ("M1-4A").
        bool namesSides = true;
        /// Played once the last reel has matched the first; the first feature's becomes the music.
        std::array<const char*, 3> reel5Sounds{};
        float loopedMusicFadeout = 0;
        /// Large side symbols split into what they cover, rather than coming back as plain majors.
        bool splitsLargeSymbols = false;
    };
    static const SideReelLook CANDY_LOOK;

    static constexpr const char* STACKED_REEL_1_EXPAND_SOUND_KEY = "stacked_reel_expand_1";
    static constexpr const char* FS_STACKED_REEL_1_EXPAND_SOUND_KEY = "stacked_reel_freespin_expand_1";
    static constexpr const char* STACKED_REEL_5_EXPAND_SOUND_KEY = "stacked_reel_expand_5";
    static constexpr const char* FS_STACKED_REEL_5_EXPAND_SOUND_KEY = "stacked_reel_freespin_expand_5";
    static constexpr const char* M1_FEATURE_REEL_5_TRIGGER_SOUND_NAME = "HardCandyWildBG";
    static constexpr const char* M2_FEATURE_REEL_5_TRIGGER_SOUND_NAME = "ChocolateWildBG";
    static constexpr const char* M3_FEATURE_REEL_5_TRIGGER_SOUND_NAME = "CupcakeWildBg";
    static constexpr const char* LARGE_SYMBOL_REVEAL_ANIMATION_NAME = "reveal";
    static constexpr float FEATURE_SOUND_INTRO_DELAY_TIME = 1.2f;
    static constexpr const char* FEATURE_TEXT_ANIM_NAME = "anim";
    static constexpr const char* IDLE_ANIM_NAME = "idle";

    static constexpr float TIME_BETWEEN_STICKY_M1_WILDS = 0.35f;
    static constexpr const char* M1_WILD_STICK_SOUND = "HardCandyTransformWild";
    static constexpr float WAIT_BETWEEN_LOLLIPOP_RESPIN = 0.5f;
    static constexpr const char* SPARKLY_WAND_WAVE_SOUND_NAME = "SparklyWandWave";
    static constexpr const char* UMBRELLA_OPEN_SOUND = "UmbrellaOpen";
    static constexpr float UMBRELLA_OEPN_SOUND_DEALY = 0.6f;
    static constexpr float CHOCOLATE_RAIN_STARTUP_TIME = 1.0f;
    static constexpr float TIME_BETWEEN_CHOCOLATE_REVEALS = 0.35f;
    static constexpr const char* CHOCOLATE_WILD_REVEAL_ANIM_NAME = "reveal";
    static constexpr float CHOCOLATE_WILD_REVEAL_ANIM_LENGTH = 0.767f;
    static constexpr const char* CHOCOLATE_RAIN_PLOP_SOUND = "ChocolatePlop";
    static constexpr const char* CHOCOLATE_WILD_TRANSFORM_SOUND = "ChocolateTransformWild";
    static constexpr const char* CHOCOLATE_RAIN_DRIP_ANIM_NAME = "drip";
    static constexpr float CHOCOLATE_RAIN_DRIP_ANIM_LENGTH = 0.8f;
    static constexpr float MIN_DELAY_BETWEEN_RAIN_WAVES = 0.2f;
    static constexpr float MAX_DELAY_BETWEEN_RAIN_WAVES = 0.5f;
    static constexpr const char* CUPCAKE_MEGA_VO = "CupcakeWildVO";
    static constexpr const char* SPARKLY_FALLS_CANDY_SOUND = "SparklyFallsCandy";
    static constexpr const char* SUGAR_FROSTING_START_ANIM_NAME = "anim";
    static constexpr float SUGAR_FROSTING_START_ANIM_LENGTH = 0.6f;
    static constexpr const char* CUPCAKE_WILD_TRANSFORM_SOUND = "CupcakeTransformWild";
    static constexpr float SHOW_CAKE_SYMBOL_TIME = 1.2f;
    static constexpr const char* FROSTING_RESPIN_MUSIC = "CupcakeRespin";
    static constexpr float CAKE_MUSIC_SYNC_DELAY = 0.3f;
    static constexpr float WAIT_AND_SHOW_MEGA_SYMBOL = 1.5f;

    static constexpr const char* M1_FEATURE_START_VO_SOUND_NAME = "HPWholeRainbowOfFlavors";
    static constexpr const char* CHOCOLATE_RAIN_VO = "ChocolateWildVO";
    static constexpr const char* BACKGROUND_MUSIC_SOUND_KEY = "reelspin_base";
    static constexpr const char* BACKGROUND_TRANSITION_ANIM_NAME = "transition";
    static constexpr float BACKGROUND_TRANSITION_LENGTH = 4.0f;
    static constexpr float TRANSITION_WAIT_AFTER_SYMBOL_FADE = 1.0f;

    // Recognising the feature from the stopped reels. Reel indexes count from 0.
    static bool doesReelContainAllFeatureSymbol(const Ref<ReelGame>& reelGame, int reelNum, ReelFeatureEnum feature);
    static ReelFeatureEnum getReelStopFeature(const Ref<ReelGame>& reelGame, int reelNum);
    static bool isTriggeringRealFeature(const Ref<ReelGame>& reelGame, ReelFeatureEnum feature);
    static ReelFeatureEnum getTriggeredFeature(const Ref<ReelGame>& reelGame);
    static bool isAnticipatingFeature(const Ref<ReelGame>& reelGame, ReelFeatureEnum feature);
    static ReelFeatureEnum getAnticipatedFeature(const Ref<ReelGame>& reelGame);
    static std::string getFeatureAnticipationName(const Ref<ReelGame>& reelGame);

    // The overlays over the side reels and the tall symbols that take their place.
    static Routine checkAndPlayReelFeature(Ref<ReelGame> reelGame, Shared<SlotReel> stoppedReel,
        Animators m1LargeSymbols, Animators m2LargeSymbols, Animators m3LargeSymbols, bool isFreeSpins,
        SideReelLook look = CANDY_LOOK);
    static void turnOffLargeSymbols(
        const Animators& m1LargeSymbols, const Animators& m2LargeSymbols, const Animators& m3LargeSymbols);
    static bool areLargeSymbolOverlaysAnimating(const Animators& m1LargeSymbols, const Animators& m2LargeSymbols,
        const Animators& m3LargeSymbols, const SideReelLook& look = CANDY_LOOK);
    static void swapOverlaysForSymbolInstance(const Ref<ReelGame>& reelGame, const Animators& m1LargeSymbols,
        const Animators& m2LargeSymbols, const Animators& m3LargeSymbols, bool isFreeSpins,
        const SideReelLook& look = CANDY_LOOK);
    static void swapOverlaysForSymbolInstanceOnReel(const Ref<ReelGame>& reelGame, const Animators& m1LargeSymbols,
        const Animators& m2LargeSymbols, const Animators& m3LargeSymbols, bool isFreeSpins, int reelIndex,
        const SideReelLook& look = CANDY_LOOK);
    static void splitAnyLargeSideSymbols(const Ref<ReelGame>& reelGame, const SideReelLook& look = CANDY_LOOK);
    static void resetWD1SymbolsLayer(const Ref<ReelGame>& reelGame);
    static void placeWD1SymbolsOnOverlayLayer(const Ref<ReelGame>& reelGame);
    static Routine playFeatureTextAnimation(Ref<Animator> featureText);
    static void playLoopedMusic(const std::string& musicKey, float fadeout = 0);

    // The three features.
    static void changeSymbolToLollipop(const Ref<ReelGame>& reelGame, const Shared<SlotSymbol>& symbol,
        const std::string& stickSymbolName, int row, const Ref<SceneObject>& lollipopEffectTemplate);
    static void hideAllLollipopOverlays();
    static Routine startLollipopRespin(Animators m1LargeSymbols, Continuation startNextReevaluationSpinCallback);
    static Routine doLollipopRespins(Ref<ReelGame> reelGame, Continuation gameReelStoppedCallback);
    static Routine doChocolateRainWilds(Ref<ReelGame> reelGame, Continuation gameReelStoppedCallback,
        Ref<SceneObject> chocolateRainEffectsParent, Ref<SceneObject> chocolateWildRevealTemplate,
        Animators ambientRainAnimators, Animators m2LargeSymbols, bool isFreeSpins);
    static Routine doAmbientChocolateRain(Animators ambientRainAnimators);
    static Routine playAmbientRainDropAnim(Ref<Animator> rainDropAnimator, Shared<Animators> freeAmbientRainAnimators);
    static Routine doChocolateWildReplaceSymbol(Ref<SceneObject> chocolateRainEffectsParent,
        Ref<SceneObject> chocolateWildRevealTemplate, Shared<SlotSymbol> symbol);
    static Routine doFrostingLinkedReels(Ref<ReelGame> reelGame, Continuation startNextReevaluationSpin,
        Ref<SceneObject> m3FeatureAnticipation, Ref<Animator> sugarFrostingRespinStartAnim, Animators m3LargeSymbols,
        Animators featureTexts, bool isFreeSpins);
    static void unparentAnimationsObjects();
    /// How many drops a wave of rain lets fall while this many rain animators are free.
    static int rainDropsInWave(int freeCount, int dropMaximum);

    static bool isRaining;
    static List<Ref<SceneObject>> freeChocolateWildRevealEffects;
    static int numEffectsBeingWaitedOn;
    static List<Ref<SceneObject>> freeLollipopEffects;
    static List<Ref<SceneObject>> usedLollipopEffects;

    using Gen08Game::getFeatureAnticipationName;
    Routine onBonusGameEndedCorroutine() override;

protected:
    void onDestroy() override;
    void switchBackToNormalBkgMusic() override;

    Routine doFreeSpinsTransition() override;

    Ref<SceneObject> gameBackground;
    Ref<Animator> freeSpinTransitionAnimator;
};

} // namespace casino
