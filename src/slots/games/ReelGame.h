#pragma once

#include "core/Prelude.h"
#include "core/data/SpecialWinSurfacing.h"
#include "core/math/Vector2int.h"
#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "slots/data/PayTable.h"
#include "slots/engine/StopInfo.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/ModuleWalk.h"
#include "slots/games/ReelGameSettings.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class ExpandingReelSymbolBase;
class FreeSpinsOutcome;
class MutationManager;
class OutcomeDisplayController;
class ReelGameBackground;
class ReelSetData;
class SlotEngine;
class SlotGameData;
class SlotOutcome;
class SymbolAnimator;

/// Runs one slot machine: what its base game and its free-spin game have in common.
///
/// A subclass makes the engine, the win display and the mutation manager. docs/reel-games.md follows a spin through it.
class ReelGame : public RuxoCoroutineBehaviour, public ReelGameSettings {
public:
    using Symbols = List<Shared<SlotSymbol>>;

    static constexpr const char* BASE_GAME_BG_MUSIC_KEY = "prespin_idle_loop";
    static constexpr const char* BASE_GAME_SPIN_MUSIC_KEY = "reelspin_base";
    static constexpr const char* FREE_SPINS_BG_MUSIC_KEY = "freespin";
    static constexpr const char* FREE_SPINS_INTRO_VO_KEY = "freespin_intro_vo";
    static constexpr const char* SYMBOL_TEMPLATE_PATH2D = "Templates/Slots/Symbols/Basic 1x1 Symbol";
    static constexpr const char* SYMBOL_TEMPLATE_PATH3D = "Templates/Slots/Symbols/Basic 1x1 Symbol 3d";
    static constexpr float BASE_GAME_MUSIC_IDLE_TIME = 10;
    static constexpr float UNSKIPPABLE_REEVALUTION_SPIN_TIME = 0.25f;
    static constexpr float REEVALUATION_SPIN_STOP_TIME = 1.25f;
    /// How long the word that respins won nothing holds before the next spin's message replaces it.
    static constexpr float EMPTY_RESPINS_WORD_TIME = 1.5f;
    static constexpr float FULL_HEIGHT_SCALE = 1.405f;
    static constexpr float FS_FULL_HEIGHT_SCALE = 1.275f;
    /// As a count of free spins or autospins.
    static constexpr int ENDLESS_SPINS = -1;

    static void describe(Description<ReelGame>& type);

    /// The free-spin game while it plays and shows, else the base game, else none.
    static Ref<ReelGame> activeGame();

    bool isFreeSpinGame() const;
    /// The layered base game and the layered free-spin game say yes.
    virtual bool isLayeredGame() const { return false; }

    // The bet and the counters.
    virtual int64_t betAmount() const { return currentWager; }
    virtual void setBetAmount(int64_t amount) { currentWager = amount; }
    virtual int64_t multiplier() const { return _multiplier; }
    virtual void setMultiplier(int64_t value);
    /// The wager in lowest bets of the game.
    int64_t relativeMultiplier() const;
    virtual int numberOfFreespinsRemaining() const { return _numberOfFreespinsRemaining; }
    virtual void setNumberOfFreespinsRemaining(int count);
    virtual int autoSpins() const { return _autoSpins; }
    virtual void setAutoSpins(int count);
    bool hasFreespinsSpinsRemaining() const;
    bool hasAutoSpinsRemaining() const;
    const List<Shared<SlotOutcome>>& reevaluationSpins() const { return _reevaluationSpins; }
    void setReevaluationSpins(List<Shared<SlotOutcome>> spins) { _reevaluationSpins = std::move(spins); }
    int reevaluationSpinsRemaining() const { return _reevaluationSpinsRemaining; }
    void setReevaluationSpinsRemaining(int count) { _reevaluationSpinsRemaining = count; }
    bool hasReevaluationSpinsRemaining() const { return _reevaluationSpinsRemaining > 0; }
    /// The respin on the reels, or none between respins.
    const Shared<SlotOutcome>& currentReevaluationSpin() const { return _currentReevaluationSpin; }
    bool isSpinBlocked() const;

    // Modules.
    void cacheAttachedSlotModules();

    /// The test is a hook of SlotModule, followed by its arguments, or else a function of a module.
    template <typename Test, typename... Arguments>
    auto modulesThat(Test test, Arguments... arguments) const
    {
        const Held<const List<Ref<SlotModule>>> modules(lifetime(), &cachedAttachedSlotModules);
        if constexpr (std::is_member_function_pointer_v<Test>)
            return ModuleWalk(modules, [=](auto& module) { return (module.*test)(arguments...); });
        else
            return ModuleWalk(modules, test);
    }

    auto allModules() const
    {
        return modulesThat([](const SlotModule&) { return true; });
    }

    // Layout. Reels are counted from 0.
    Ref<SceneObject> getReelRootsAt(int reelID, int row = -1, int layer = -1);
    int getReelRootsLength();
    virtual Ref<SceneObject> getReelSceneObject(int reelID, int row = -1, int layer = -1);
    float symbolVerticalSpacingLocal() const { return symbolVerticalSpacing; }
    virtual float getSymbolVerticalSpacingAt(int reelID, int layer = 0) { return symbolVerticalSpacing; }
    void updateVerticalSpacingWorld();
    virtual Routine fitViewport();
    virtual void setSwipeableReels();
    void createActivePaylinesObject(const std::string& objectName);
    void destroyActivePaylinesObject();

    // For the reel setup tool, which works on a machine that was never started.
    bool isRunning() const { return hasBeenCreated; }
    Ref<SceneObject> getReelRootUsingArrayIndex(int reelRootsArrayIndex) const;
    virtual Ref<SceneObject> getReelRootsAtWhileApplicationNotRunning(
        int reelID, int row, int layer, const OrderedMap<int, List<int>>& independentReelVisibleSymbolSizes);
    List<Ref<SceneObject>> getReelRootsForEditor() const;

    // The order in which the reels stop. A lookup gives the step, or -1.
    virtual void setReelStopOrder();
    int getReelStopTimingIndex(int reelID, int row = 0, int layer = 0) const;
    int getReelStopIndex(const Shared<SlotReel>& reel) const;
    virtual bool isGameWithSyncedReels();
    List<int> getSyncedReelsIndices();

    // Reel sets. Who overrides one of two forms brings in the other with `using`.
    virtual void setReelSet(const std::string& reelSetKey, const Shared<JSON>& data);
    virtual void setReelSet(const std::string& reelSetKey);
    void setReelInfo();
    virtual void handleSetReelSet(const std::string& reelSetKey);
    virtual void setSpinPanelWaysToWin(const std::string& reelSetName);
    void applyInitialReelStops();

    // Outcomes.
    void setOutcome(const Shared<JSON>& data);
    /// The caller gives it to the engine afterwards.
    virtual void setOutcome(const Shared<SlotOutcome>& nextOutcome);
    virtual void setOutcomeNoExtraProcessing(const Shared<SlotOutcome>& nextOutcome) { outcome = nextOutcome; }
    /// The respin that is being played, or else the spin.
    Shared<SlotOutcome> getCurrentOutcome() const;
    virtual Shared<SlotOutcome> peekNextOutcome() { return nullptr; }
    bool doesOutcomeContainSymbolReplaceMulti() const;
    /// Clears the win display.
    void clearOutcome();

    // A spin, in the order of its steps.
    Routine executeGameStartModules();
    virtual void startSpin(
        bool isFromSwipe = false, SlotReel::ESpinDirection direction = SlotReel::ESpinDirection::Down);
    virtual Routine startSpinCoroutine(bool isFromSwipe, SlotReel::ESpinDirection direction) { return {}; }
    virtual Routine prespin();
    virtual Routine reelsSpinning();
    virtual void stopSpin();
    virtual Routine preReelsStopSpinning();
    virtual void onSpecificReelStopping(const Shared<SlotReel>& stoppingReel);
    void onSpecificReelStop(const Shared<SlotReel>& stoppedReel);
    virtual Routine handleSpecificReelStop(Shared<SlotReel> stoppedReel);
    virtual void reelsStoppedCallback();
    /// The engine's reels have all come to rest, before the wins that surface then and the reels-stopped callback.
    virtual void onReelsAtRest() {}
    Routine reelGameReelsStoppedCoroutine();
    Routine waitForEngineAnimations();
    Routine waitForModulesAtReelsStoppedCallback();
    virtual Routine handleNormalReelStop();
    /// Decides what follows: the wins, a respin, a free spin, the end of the free spins or nothing.
    virtual Routine doReelsStopped();
    virtual void onBonusGameEnded() {}
    void startAutoSpin(int spins);
    virtual void startNextAutospin() {}

    // Jackpots, gifts, quests and challenges that interrupt a spin with a dialog.
    Routine doSpecialWins(SpecialWinSurfacing surfaceTime);
    Routine waitForSpecialWinDialog();

    // What the win display reports.
    Routine onPaylineDisplayed(Shared<SlotOutcome> win, PayTable::LineWin lineWin, Color paylineColor);
    Routine onPaylineHidden();
    virtual void mutateSymbolOnOutcomeDisplay(const std::string& symbol) {}
    void doModulesOnPaylines(bool winsShown, const Shared<RuxoCoroutine>& rollupCoroutine);
    virtual void onPayoutRollup(int64_t payoutValue);
    /// Takes "Good luck!", said as the reels start, off a panel's caption once the panel counts a win up.
    static void retireGoodLuck(const Ref<RichText>& caption, int64_t shownWin);
    /// The same once a win shows in any way, as its lines do when they are drawn all at once before it counts.
    static void retireGoodLuck(const Ref<RichText>& caption);
    virtual void onBigWinNotification(int64_t payout) {}
    Routine checkModulesAtBonusPoolCoroutineStop();
    virtual Routine onEndRollup(bool isAllowingContinueWhenReady);
    Routine waitForModulesAfterPaylines(bool winsShown);
    virtual void onOutcomeSpinBlockRelease() {}
    bool isModuleCurrentlySpinBlocking() const;
    virtual bool isOverBigWinThreshold(int64_t payout) const;
    /// For a module that shows a big win before the spin has ended.
    Routine forceTriggerBigWin(int64_t payout, float specificRollupTime = 0);

    // Respins.
    virtual void startReevaluationSpins() {}
    virtual void startNextReevaluationSpin();
    Routine autoStopReevaluatioinSpin();
    virtual void reevaluationReelStoppedCallback() {}
    virtual Routine handleReevaluationReelStop();
    Routine waitForModulesAtReevaluationReelsStoppedCallback();
    void clearReevaluationSpins();
    /// For the start of a spin: forgets the last one's respins and gives the engine its usual callback back.
    void resetReevaluationState();

    // Sticky symbols. Rows count from the bottom.
    virtual Routine handleReevaluationStickySymbols(Shared<SlotOutcome> spin);
    virtual Routine handleReevaluationStickySCSymbols(Shared<SlotOutcome> spin);
    virtual Routine handleStickySymbols(StickySymbolMap stickySymbols);
    virtual Routine changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row);
    void addStickySymbolAnimator(const Ref<SymbolAnimator>& animator);
    void setStickyOverlaysVisible(bool isVisible);
    virtual void preReleaseStickySymbolAnimator(const Ref<SymbolAnimator>& animator) {}
    void clearReevalStickySymbolInfo();

    // Free spins. As they are here, they are played on the base game's own reels.
    virtual void initFreespins();
    virtual Routine continueToBasegameFreespins();
    virtual void startNextFreespin();
    Routine startNextFreespinCoroutine();
    /// The server's spins are the ones that are played: a count that has spins left when the server's have run out
    /// ends, so that no spin starts without an outcome to stop on, and one that ran out before them, having missed
    /// spins added on the way, is raised to them, so that none that the server paid goes unplayed. Either is logged.
    void matchFreespinCountToServer();
    Routine showAdditionalInformation();
    virtual void gameEnded();
    virtual Routine waitForModulesThenEndGame();

    // The pool of symbols.
    /// None for a name without a template. The caller places it.
    virtual Ref<SymbolAnimator> getSymbolInstance(
        const std::string& name, int columnIndex = -1, bool forceNewInstance = false);
    void releaseSymbolInstance(const Ref<SymbolAnimator>& animator);
    virtual void handleSymbolAnimatorCreated(const Ref<SymbolAnimator>& symbol) {}
    virtual void SymbolAnimatingCallback(const Ref<SymbolAnimator>& animator) {}
    Shared<SymbolInfo> findSymbolInfo(const std::string& key, bool canSearchForMegaIfNotFound = false);
    /// The template of the top part of the large symbol that the key is a part of.
    Shared<SymbolInfo> findBaseSymbolInfo(const std::string& key);
    List<std::string> getListOfSymbolTemplateNames() const;
    void cacheSymbolsToPool(const std::string& name, int count, bool useCoroutineVersion = false);
    /// Makes one whole batch a frame.
    Routine cacheSymbolsToPoolCoroutine(std::string name, int count, int numberOfSymbolsAtOnce = 1);
    void validateSymbolPool();
    List<Ref<SymbolAnimator>> getAllCachedSymbolAnimators();
    void clearSymbolCache();
    void logPoolInfo();

    // Flattened symbols: each template's art as one mesh, for while it does not animate.
    bool isGameUsingOptimizedFlattenedSymbols() const;
    /// Gives the template back, or none when its art cannot be merged.
    Shared<SymbolInfo> createFlattenedSymbolInfoForSymbol(
        const Ref<SceneObject>& storage, const Shared<SymbolInfo>& info);
    void createFlattenedSymbolTemplates();
    Routine createFlattenedSymbolTemplatesOverTime();
    void createFlattenedSymbolTemplatesWhileNotRunning();
    bool areSymbolTemplatesAlreadyFlattened() const;
    bool hasAlreadyPreflattendSymbols() const;

    // One large symbol over a block of reels that begins at the left. Sizes are in cells.
    /// The reel's top symbol, if all that it shows have that name.
    Shared<SlotSymbol> getReelStackSymbol(int reelID);
    /// Empty when fewer than two reels are stacked alike.
    std::string getExpandingSymbolName();
    virtual Routine overlayExpandingSymbol(std::string name, float fadeInTime = 1, float fadeOutTime = 1);
    void playExpandingSymbolSounds(const std::string& sym);
    Routine doOverlay();
    Vector2int checkForOverlay(const Shared<SlotSymbol>& symbol, int reelIndex = 0);
    Vec2 getOverlayPosFromSize(int width, int height);
    /// A time of -1 stands for the overlay's own.
    void fadeOutUnderSymbols(const Ref<ExpandingReelSymbolBase>& overlay, int width, int height, float fadeTime = -1);
    void fadeInUnderSymbols(const Ref<ExpandingReelSymbolBase>& overlay, int width, int height, float fadeTime = -1);
    /// Gives the last symbol that it changed.
    Shared<SlotSymbol> mutateAll(const std::string& from, const std::string& to);
    void showWilds(const std::string& symbolName, int excludedReel = -1);

    // Sound.
    virtual void playBgMusic();
    void playSpinMusic();
    std::string determineRollupType(int64_t payout, bool shouldBigWin) const;
    std::string getRollupSound(int64_t payout, bool shouldBigWin = true);
    std::string getRollupTermSound(int64_t payout, bool shouldBigWin = true);
    /// -1 leaves the rollup its own time.
    float getSpecificRollupTime(const std::string& soundKey);
    bool needsToOverridePaylineSounds(const Symbols& slotSymbols);
    bool needsToOverridePaylineSounds(const std::string& symbolName);
    void playOverridenPaylineSounds(const Symbols& slotSymbols);
    void playOverridenPaylineSounds(const std::string& symbolName);
    virtual bool needsToPlaySymbolSoundOnAnimateOutcome(const Shared<SlotSymbol>& symbol);
    virtual void playPlaySymbolSoundOnAnimateOutcome(const Shared<SlotSymbol>& symbol);
    virtual std::string getFeatureAnticipationName();

    // What a portal shows on its credit choice. For any other bonus the last two show one of the machine's own credit
    // prizes, drawn anew each time, or make up an amount for a machine that lists none.
    int64_t getCreditBonusValue() const;
    int64_t getCreditMadeupValue() const;
    std::string getCreditBonusValueText(bool isVertical = false) const;
    /// One of the prizes that the machine's credit bonus lists in its pay table, drawn anew, in credits of the smallest
    /// bet; none for a machine that lists no credit prizes.
    static std::optional<int64_t> drawOwnCreditPrize();

    Routine waitThenDestroy(Ref<SceneObject> go, float time);
    Routine waitThenDeactivate(Ref<SceneObject> go, float time);

    // The parts of the machine.
    Shared<SlotGameData> slotGameData;
    Shared<SlotEngine> engine;
    Shared<MutationManager> mutationManager;
    Ref<OutcomeDisplayController> outcomeDisplayController;
    Ref<ReelGameBackground> reelGameBackground;
    List<Ref<SlotModule>> cachedAttachedSlotModules;
    Ref<SceneObject> symbolCacheSceneObject;
    Ref<SceneObject> activePaylinesSceneObject;
    Ref<SceneObject> gameScaler;
    Delegate<void(const Ref<SymbolAnimator>&)> symbolAnimatingCallback;

    // Sizes, now and as the machine began.
    float symbolVerticalSpacingWorld = 0.5f;
    float startingSymbolVerticalSpacingWorld = 0;
    Vec2 startingPayBoxSize;
    bool isViewportScalingDone = false;

    // The reel set.
    Shared<ReelSetData> reelSetData;
    std::string defaultReelSetName;
    std::string currentReelSetName;
    Shared<JSON> reelSetDataJson;
    std::optional<List<Shared<JSON>>> reelInfo;
    OrderedMap<int, std::string> freeSpinInitialReelSet;
    StopOrder stopOrder;
    int initialWaysLinesNumber = 0;
    /// Counted from 0.
    int spotlightReelStartIndex = 0;

    // The spin.
    Shared<SlotOutcome> outcome;
    int64_t currentWager = 0;
    /// What the earlier steps of this spin have won.
    int64_t payoutCarriedOver = 0;
    int64_t mutationCreditsAwarded = 0;
    int64_t lastPayoutRollupValue = 0;
    int64_t runningPayoutRollupValue = 0;
    bool isSkippingPreWinThisSpin = false;
    bool isSpecialWinActive = false;
    /// Symbol names that stay wild for the rest of this reel game.
    List<std::string> permanentWildReels;
    float idleTimer = 0;
    bool shouldPlaySpinMusic = true;
    bool wakeBySpin = false;

    // Its respins.
    bool hadRevalsLastSpin = false;
    /// Whether this spin played respins and they, with the spin, won nothing: what has been won stands where it stood
    /// when the spin began.
    bool didRespinsComeToNothing(int64_t wonBeforeTheSpin) const
    {
        return hadRevalsLastSpin && runningPayoutRollupValue + lastPayoutRollupValue == wonBeforeTheSpin;
    }
    StickySymbolMap prevHandledReevalStickySymbols;
    List<Ref<SymbolAnimator>> reevalStickySymbolAnimators;

    // Free spins.
    bool playFreespinsInBasegame = false;
    bool hasFreespinGameStarted = false;
    bool isFirstSpin = true;
    Shared<FreeSpinsOutcome> freeSpinsOutcomes;
    Shared<PayTable> freespinsPaytable;
    /// Takes the place of "good luck" on the bonus spin panel.
    std::string additionalInfo;

    /// The idle symbols in the pool.
    int currentCacheSize = 0;
    bool alreadyPreflattend = false;

protected:
    void onCreate() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

    /// The key of the game that is being played.
    static std::string currentGameKey();

    int64_t _multiplier = 0;
    int _autoSpins = 0;
    int _numberOfFreespinsRemaining = 0;
    /// The outcome's respins in the order they play; the next one is the count less those remaining.
    List<Shared<SlotOutcome>> _reevaluationSpins;
    int _reevaluationSpinsRemaining = 0;
    Shared<SlotOutcome> _currentReevaluationSpin;
    /// The reels stopped while something still animated, so a later frame must go on with autospin.
    bool _autoSpinReminder = false;
    /// Modules are still at work on the stopped reels. A win that one of them shows in that time may end its rollup,
    /// but the spin goes on only from the reels' own handling of the stop, which follows and reads the outcome.
    bool isWaitingForModulesAtReelsStopped = false;
    /// The engine's callback of ordinary spins, while respins have put in theirs.
    GenericDelegate _oldReelStoppedCallback;
    /// Each reel's normal and mega replacements of ordinary spins, while respins have put in theirs.
    List<std::pair<ReplacementMap, ReplacementMap>> _replacementsBeforeRespins;

private:
    void readReplacements(const Shared<JSON>& replaceSymbols, ReplacementMap& normal, ReplacementMap& mega) const;
    OrderedMap<int, OrderedMap<int, int>> initialStopsByLayer() const;
    void continueWithoutWins();
    void restoreStickySymbols();
    void addStickyOverlay(const Shared<SlotSymbol>& symbol, const std::string& name, int row);
    void setUpFreespinPayout();

    static std::string flattenedKeyOf(const std::string& name);
    void addPoolKey(const std::string& key, const Shared<SymbolInfo>& info);
    Ref<SymbolAnimator> takePooledSymbol(const std::string& key);
    Ref<SymbolAnimator> createSymbolInstance(const std::string& name);
    void applyWildLook(SymbolAnimator& animator) const;
    void evictPooledSymbol();
    std::string keyToCache(const std::string& name);
    void addNewSymbolsToPool(const std::string& key, int count);
    void flattenSymbolsIfWanted();
    void flattenTemplatesInto(const Ref<SceneObject>& storage);

    void setUpExpandedSymbol(const Shared<SlotSymbol>& overlay, const std::string& name);
    void prepareExpandedSymbolToAnimate(const Shared<SlotSymbol>& overlay);
    void persistExpandedSymbol(const std::string& name, int width);
    List<Ref<SymbolAnimator>> animatorsInBlock(int width, int height);

    bool hasBeenCreated = false;
    bool isSymbolPoolBuilt = false;
    OrderedMap<std::string, Shared<SymbolInfo>> _symbolMap;
    /// The top of each stack is its last item.
    OrderedMap<std::string, List<Ref<SymbolAnimator>>> _symbolPool;
    Ref<SceneObject> _symbolTemplate;
};

} // namespace casino
