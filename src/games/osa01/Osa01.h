#pragma once

#include "games/gen08/Gen08.h"
#include "games/osa01/Osa01Game.h"
#include "slots/games/SlotBaseGame.h"

#include <array>

namespace platform {
class Animator;
class ClipPlayer;
} // namespace platform

namespace casino {

class ReelGame;
class SlotReel;
class SlotSymbol;

/// The base game of the film machine. When the first and the last reel both stop full of one major symbol, that
/// symbol's feature plays: bubbles that stick through respins, wilds that a flying monkey carries in, or a pair of
/// slippers that drop a large wild before linked respins. The free spins play the same features: the road is
/// Osa01Game's, the staging is shared here as class-wide operations, and recognising the features, the side reels'
/// overlays and their large symbols are the candy machine's, which this family shares.
class Osa01 : public Osa01Game<SlotBaseGame> {
public:
    static void describe(Description<Osa01>& type);

    enum class ReelFeatureEnum {
        RegularSpin = -1,
        GlindaBubbleRespinsM1 = 0,
        RuraruWitchFireBallWildsM2 = 1,
        RubySlippersLinkedReelsM3 = 2
    };
    // The side reels' symbols and sides, and the steps that follow a feature, are the candy machine's.
    using LargeSymbolLocEnum = Gen08::LargeSymbolLocEnum;
    using Continuation = Gen08::Continuation;
    static constexpr const std::array<std::string, 3>& REEL_FEATURE_SYMBOL_NAMES = Gen08::REEL_FEATURE_SYMBOL_NAMES;

    static constexpr float FEATURE_SOUND_INTRO_DELAY_TIME = 1.2f;
    static constexpr float TIME_BETWEEN_GLINDA_BUBBLES = 0.35f;
    static constexpr float WAIT_AND_SHOW_RUBY_SLIPPER_TIME = 1.0f;
    static constexpr float MONKEY_FLY_IN_DURATION = 0.7f;
    static constexpr float MONKEY_FLY_OUT_DURATION = 0.7f;
    static constexpr float MONKEY_START_Y_POS = -7.5f;
    static constexpr float MONKEY_END_Y_POS = 7.5f;
    static constexpr const char* LARGE_SYMBOL_REVEAL_ANIMATION_NAME = "reveal";
    static constexpr const char* GLINDA_BUBBLE_ANIM_NAME = "anticipation_small_v01";
    static constexpr const char* BACKGROUND_MUSIC_SOUND_KEY = "reelspin_base";
    static constexpr const char* STACKED_REEL_1_EXPAND_SOUND_KEY = "stacked_reel_expand_1";
    static constexpr const char* STACKED_REEL_5_EXPAND_SOUND_KEY = "stacked_reel_expand_5";
    static constexpr const char* FS_STACKED_REEL_1_EXPAND_SOUND_KEY = "stacked_reel_freespin_expand_1";
    static constexpr const char* FS_STACKED_REEL_5_EXPAND_SOUND_KEY = "stacked_reel_freespin_expand_5";
    static constexpr const char* GLINDA_REEL_5_TRIGGER_SOUND_NAME = "GlindaWildBg";
    static constexpr const char* WITCH_REEL_5_TRIGGER_SOUND_NAME = "WitchWildBg";
    static constexpr const char* DOROTHY_REEL_5_TRIGGER_SOUND_NAME = "DorothyWildBg";
    static constexpr const char* DOROTHY_RESPIN_MUSIC = "DorothyRespin";
    static constexpr const char* MONKEY_SHRIEK_SOUND_NAME = "MonkeyShriekOSA01";
    static constexpr const char* MONKEY_SYMBOL_DROP_SOUND_NAME = "DropWildSparklyThud";
    static constexpr const char* RUBY_SLIPPER_CLICK_SOUND_NAME = "DorothyWildClickHeelsSparkly";
    static constexpr const char* GLINDA_BUBBLE_SOUND_NAME = "GlindaWildBubble";

    static constexpr float TRANSITION_SLIDE_TIME = 1.75f;
    static constexpr float BACKGROUND_TRANS_START_X_POS = 0.0f;
    static constexpr float BACKGROUND_TRANS_FINISH_X_POS = 1.0f;
    static constexpr float FREE_SPIN_BKG_START_X_POS = -22.3f;
    static constexpr float FREE_SPIN_BKG_END_X_POS = 0.0f;

    // Recognising the feature from the stopped reels. Reel numbers are indexes from 0.
    static bool doesReelContainAllFeatureSymbol(const Ref<ReelGame>& reelGame, int reelNum, ReelFeatureEnum feature);
    static ReelFeatureEnum getReelStopFeature(const Ref<ReelGame>& reelGame, int reelNum);
    static bool isTriggeringRealFeature(const Ref<ReelGame>& reelGame, ReelFeatureEnum feature);
    static ReelFeatureEnum getTriggeredFeature(const Ref<ReelGame>& reelGame);
    static bool isAnticipatingFeature(const Ref<ReelGame>& reelGame, ReelFeatureEnum feature);
    static ReelFeatureEnum getAnticipatedFeature(const Ref<ReelGame>& reelGame);
    static std::string getFeatureAnticipationName(const Ref<ReelGame>& reelGame);

    // The overlays over the side reels and the large symbols that take their place.
    static Routine checkAndPlayReelFeature(Ref<ReelGame> reelGame, Shared<SlotReel> stoppedReel,
        Animators glindaLargeSymbols, Animators ruraruWitchLargeSymbols, Animators dorothyLargeSymbols,
        bool isFreeSpins);
    static void swapOverlaysForSymbolInstance(const Ref<ReelGame>& reelGame, const Animators& glindaLargeSymbols,
        const Animators& ruraruWitchLargeSymbols, const Animators& dorothyLargeSymbols, bool isFreeSpins);
    static void swapOverlaysForSymbolInstanceOnReel(const Ref<ReelGame>& reelGame, const Animators& glindaLargeSymbols,
        const Animators& ruraruWitchLargeSymbols, const Animators& dorothyLargeSymbols, bool isFreeSpins,
        int reelIndex);
    static void turnOffLargeSymbols(const Animators& glindaLargeSymbols, const Animators& ruraruWitchLargeSymbols,
        const Animators& dorothyLargeSymbols);
    static bool areLargeSymbolOverlaysAnimating(const Animators& glindaLargeSymbols,
        const Animators& ruraruWitchLargeSymbols, const Animators& dorothyLargeSymbols);
    static void splitAnyLargeSideSymbols(const Ref<ReelGame>& reelGame);
    static Routine playFeatureTextAnimation(Ref<SceneObject> featureText, Ref<ClipPlayer> animation);
    static void playLoopedMusic(const std::string& musicKey);

    // The three features.
    static void changeSymbolToBubble(
        const Ref<ReelGame>& reelGame, const Shared<SlotSymbol>& symbol, const std::string& stickSymbolName, int row);
    static Routine doGlindaBubbleRespins(Ref<ReelGame> reelGame, Continuation gameReelStoppedCallback);
    static Routine doRuraruWitchFireballWilds(Ref<ReelGame> reelGame, Continuation gameReelStoppedCallback,
        Ref<SceneObject> monkey, Ref<SceneObject> monkeyHeldSymbol, Animators ruraruWitchLargeSymbols,
        bool isFreeSpins);
    static Routine doMonkeyReplaceSymbol(
        Ref<SceneObject> monkey, Ref<SceneObject> monkeyHeldSymbol, Shared<SlotSymbol> symbol);
    static Routine doRubySlippersLinkedReels(Ref<ReelGame> reelGame, Continuation startNextReevaluationSpin,
        Ref<SceneObject> rubySlipperAnticipation, bool isFreeSpins);

    using Osa01Game::getFeatureAnticipationName;
    Routine onBonusGameEndedCorroutine() override;

    // The slide into the free spins.
    Routine doFreeSpinsTransition();
    void slideBackgrounds(float slideAmount);
    void onBackgroundSlideComplete();

    Ref<SceneObject> gameBackground;
    Ref<SceneObject> gameFrame;
    Ref<SceneObject> freeSpinBackground;
    bool isTransitionComplete = false;

protected:
    void onCreate() override;
    void switchBackToNormalBkgMusic() override;
    Routine doBonusEntry() override;
    Routine restoreAfterBonusEntry() override;

private:
    /// The bonus that the slide led into is over, whatever it was.
    bool hasBonusEnded = false;
};

} // namespace casino
