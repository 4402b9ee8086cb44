#pragma once

#include "core/scene/InspectorArrays.h"
#include "slots/modules/sticky/StickyAmassingRespinsModule.h"

namespace platform {
class Animator;
class Label;
class RichText;
} // namespace platform

namespace casino {

struct AlphaRestoreData;

/// Stages the SC respins as a feature of their own: the SC lands on one of the majors, its face and a pay table of
/// counts come in, each respin's new stickies lock with a reveal, the count and its win follow every respin, and the
/// last win flies to the winnings and is paid as the spin's bonus.
class AlignedReelsStickyRespinsModule : public StickyAmassingRespinsModule {
public:
    static void describe(Description<AlignedReelsStickyRespinsModule>& type);

    static constexpr float STICKY_SYMBOL_Z_POS = -2.0f;
    /// Behind the held symbol, and still in front of the strip.
    static constexpr float HELD_CELL_Z_POS = 1.0f;
    static constexpr float SC_REVEAL_Z_POS = -3.0f;

    bool needsToExecuteOnSpinEnding(const Shared<SlotReel>& stoppedReel) override { return !firstSCReveal; }
    void executeOnSpinEnding(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnChangeSymbolToSticky() override { return true; }
    Routine executeOnChangeSymbolToSticky(Shared<SlotSymbol> symbol, std::string name) override;
    bool needsToExecuteAfterPaylines() override;
    Routine executeAfterPaylinesCallback(bool winsShown) override;
    Routine executeOnReevaluationReelsStoppedCallback() override;
    void executeOnReleaseSymbolInstance(const Ref<SymbolAnimator>& animator) override;

protected:
    void onCreate() override;
    Routine playSCSymbolEffect(Shared<SlotSymbol> symbol) override;
    Routine changeSymbolTo(Shared<SlotSymbol> symbol, std::string name) override;

    virtual void startReelTweenDown();
    virtual void startReelTweenUp();
    virtual void endOfReelTweenUp() {}
    virtual void endOfReelTweenDown() {}
    virtual Routine cleanUp();
    virtual void playSCRevealOn(Ref<SceneObject> target);

    void saveSlideReelPositions();
    void rollUpCounter(int64_t rollupValue);
    /// The local depth of a reveal on a sticky.
    virtual float stickyRevealDepth() const { return SC_REVEAL_Z_POS; }

    Ref<Animator> featurePaytable;
    std::string PAYTABLE_INTRO_ANIMATION = "intro";
    std::string PAYTABLE_EXIT_ANIMATION = "outro";
    Ref<Label> counter;
    Ref<Label> amount;
    Ref<RichText> counter_SdfText;
    Ref<RichText> amount_SdfText;
    List<Ref<SceneObject>> reelToSlide;
    float TIME_SLIDE_REELS = 1.0f;
    List<float> BOTTOM_REEL_POSITION{-1.805f, -1.81f, -1.8f};
    Ref<SceneObject> scRevealTemplate;
    /// A plate of the reels' own colour laid under each held symbol, so that the strip spinning on beneath it does not
    /// show through the open corners of its cell.
    Ref<SceneObject> heldCellTemplate;
    List<Ref<SceneObject>> majorFaceArray;
    Vec3 FIRST_REVEAL_POSITION_DELTA;
    Inspector2DFloatArray SC_CYCLE_TIMES;
    float AFTER_SYMBOL_CHANGE_WAIT_TIME = 0;
    float AFTER_REELS_STOP_WAIT_TIME = 0;
    List<std::string> MAJOR_SC_REVEAL_NAMES{"sc_landing M1", "sc_landing M2", "sc_landing M3", "sc_landing M4"};
    float TIME_BETWEEN_COUNT = 0.4f;
    float TIME_SC_CYCLE_OVER = 0;
    float FIRST_CHANGE_SYMBOL_TO_WAIT = 0.25f;
    Ref<SceneObject> rollupAnimation;
    Ref<SceneObject> rollUpParticle;
    std::string ROLLUP_PARTICLE_STATE_NAME;
    Ref<SceneObject> sparkleParticle;
    std::string SPARKLE_PARTICLE_STATE_NAME;
    float GAME_END_WAIT = 0;
    float TIME_MOVE_SPARKLE = 1.0f;
    float TIME_ROLL_UP_FEATURE = 0.5f;
    List<Ref<SceneObject>> objectsToFade;
    float TIME_FADE = 0;
    bool ANIMATE_SYMBOLS_ON_LOCK = false;
    bool needsToCleanUp = false;
    List<Ref<SceneObject>> scRevealsToClean;
    List<float> reelToSlideStartingPoistion;
    int64_t lastWin = 0;
    int64_t lastCount = 0;
    bool firstSCReveal = false;
    bool firstHammer = true;
    int64_t lastCounterRollup = 0;
    bool isInCleanUp = false;
    OrderedMap<std::string, int> symbolNameToFaceIndex{{"M1", 0}, {"M2", 1}, {"M3", 2}, {"M4", 3}};
    std::string RESPIN_MUSIC;
    std::string PAYTABLE_SLIDE_SOUND;
    std::string PAYTABLE_EXIT_SOUND;
    std::string ADVANCE_COUNTER_SOUND;
    std::string MAJOR_SOUND_KEY_PREFIX = "scatter_pay_table_M";
    std::string SC_SYMBOLS_LAND;
    std::string GAME_END_VO_SOUND;
    std::string GAME_END_SOUND = "ScatterWildPayTableFinalWinSparklyFlourish";
    std::string SPARKLE_TRAVEL_SOUND;
    std::string SPARKLE_LAND_SOUND;
    std::string MATCHED_SYMBOL_LOCKS_SOUND;
    float MATCHED_SYMBOL_LOCKS_SOUND_DELAY = 0;
    std::string M1_SOUND;
    std::string M2_SOUND;
    std::string M3_SOUND;
    OrderedMap<Ref<SceneObject>, Shared<AlphaRestoreData>> restoreAlphaMaps;

private:
    Routine startFeature(bool winsShown);
    void announceMajor();
    /// The win that the respin's pay table gives for the count, if it names one.
    std::optional<int64_t> winForCount(int64_t count) const;
    Routine finishFeature();
    Routine sendSparkleToWinnings();
    static Routine waitWhileInState(Ref<Animator> animator, std::string state);
    static void showText(const Ref<Label>& label, const Ref<RichText>& text, const std::string& shown);
};

} // namespace casino
