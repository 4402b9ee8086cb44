#pragma once

#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/wins/ClusterOutcomeDisplayModule.h"

#include <map>

namespace casino {

/// What the base game and the free spins of a cascade machine share: finding, showing, removing and refilling the
/// winning cells. Reels count from 0 at the left and rows from 0 at the bottom; lists of symbols are top first.
template <typename Host>
class TumbleGame : public Host {
public:
    using Cell = std::pair<int, int>;
    using Cluster = ClusterOutcomeDisplayModule::Cluster;
    using CellFlags = List<List<bool>>;
    using SymbolGrid = List<List<Shared<SlotSymbol>>>;

    /// The cells of one win. Scatter winners have an empty cluster.
    struct WinningCells {
        Cluster cluster;
        List<Cell> cells;
    };

    static constexpr float TIME_SHOW_DURATION = 0.5f;
    static constexpr float TIME_POST_SHOW = 0.3f;
    static constexpr float BASE_ROLLUP_TIME = 0.5f;
    static constexpr float DEFAULT_NO_OUTCOME_AUTOSPIN_DELAY = 0.75f;
    static constexpr const char* DESTROY_SYMBOLS_SOUND = "tumble_symbol_disappear";
    static constexpr const char* TUMBLE_SYMBOL_HIT_PREFIX = "tumble_symbol_hit_";
    static constexpr const char* PAYLINE_BASE_SOUND_MAP = "show_payline_base";
    static constexpr const char* PAYLINE_FREESPIN_SOUND_MAP = "show_payline_freespin";

    /// One more than the bonus symbols that neither vanish nor fall in the coming refill.
    static int calculateNumberOfBonusHits(const SymbolGrid& symbols, const CellFlags& removed);
    /// Gives the number of the next fanfare.
    static int playBonusSymbolFanfare(int reel, int bonusHits, float bonusSymbolFanfareDelay, bool always);
    /// A bonus symbol that has landed greets the player, in its full look.
    static void staticOnSymbolTweenFinish(const Shared<SlotSymbol>& symbol);

    /// A step without wins leaves the end of the spin to the end of the cascade, which rolls the last win up.
    Routine doReelsStopped() override;
    void isReadyForSymbolAnimations() { isReadyForAnimations = true; }
    virtual void clearOutHelperDataStructures();
    Routine fadeOutSymbols();
    Routine fadeInSymbols();
    /// Whether the outcome on display has scatter winners; a bonus answers for its first win.
    bool hasScatterWins() const;
    /// Spins at once, with no cascade of the last spin's symbols to wait for.
    virtual void startSpinSkipExtra();

    Ref<SceneObject> symbolCamera;
    Ref<SceneObject> revealTemplate;
    Vec3 revealTemplateScale = Vec3::one();
    float tumbleTime = 0.3f;
    float WINNING_SYMBOL_DESTROY_INTERVAL = 0.1f;
    float TIME_TO_DESTROY_REVEAL = 0.83f;
    float TIME_TO_DESTROY_SYMBOL = 0.2f;
    float TUMBLE_SYMBOL_SPEED = 10;
    float TIME_BETWEEN_PLOPS = 0.05f;
    /// The stagger of a plop machine's removals.
    float TIME_TO_REMOVE_SYMBOL = 0;
    float TIME_BETWEEN_REMOVALS = 0.1f;
    float BONUS_SYMBOL_FANFARE_DELAY = 0.15f;
    float CASCADE_AUDIO_DELAY = 0;
    float SYMBOL_FADE_TIME = 0;
    float TIME_EXTRA_WAIT_BEAT = 0.5f;
    float TIME_TO_WAIT_AT_END = 0.5f;
    float TIME_ROLLUP_TERMINATING_WAIT = 0.6f;
    float MAGIC_DISTANCE = 6;
    float WIN_SYMBOL_RAISE_DISTANCE = -0.6f;
    std::string DESTROY_SYMBOLS_SOUND_ROOT;
    std::string DESTROY_SYMBOLS_SOUND_SUFFIX;
    bool playDestroySymbolAudioOnce = true;
    bool alwaysPlayBonusSymbolFanfare = false;
    bool shouldPlayBonusSymbolFanfareOnBringDown = false;
    bool shouldPlayBonusSymbolFanfareWithAntAnim = false;
    bool useVisibleSymbolsCloneForScatter = true;

    CellFlags willBeRemoved;
    /// The cells that a refill has emptied and not yet filled, by reel and row.
    CellFlags nowEmptySymbolPositions;
    SymbolGrid visibleSymbolClone;
    /// The symbols that fell in this step's refill, by the reel and the list index of the cell they left.
    std::map<Cell, Shared<SlotSymbol>> fallenSymbols;
    List<WinningCells> symbolsToRemove;
    /// The height at which each cell's symbol comes to rest, by reel and row.
    List<List<float>> originalPositions;
    bool isReadyForAnimations = false;
    int bonusHits = 1;

protected:
    template <typename Type>
    static void describeCascade(Type& type)
    {
        type.field("symbolCamera", &TumbleGame::symbolCamera)
            .field("revealTemplate", &TumbleGame::revealTemplate)
            .field("revealTemplateScale", &TumbleGame::revealTemplateScale)
            .field("tumbleTime", &TumbleGame::tumbleTime)
            .field("WINNING_SYMBOL_DESTROY_INTERVAL", &TumbleGame::WINNING_SYMBOL_DESTROY_INTERVAL)
            .field("TIME_TO_DESTROY_REVEAL", &TumbleGame::TIME_TO_DESTROY_REVEAL)
            .field("TIME_TO_DESTROY_SYMBOL", &TumbleGame::TIME_TO_DESTROY_SYMBOL)
            .field("TUMBLE_SYMBOL_SPEED", &TumbleGame::TUMBLE_SYMBOL_SPEED)
            .field("TIME_BETWEEN_PLOPS", &TumbleGame::TIME_BETWEEN_PLOPS)
            .field("TIME_BETWEEN_REMOVALS", &TumbleGame::TIME_BETWEEN_REMOVALS)
            .field("TIME_TO_REMOVE_SYMBOL", &TumbleGame::TIME_TO_REMOVE_SYMBOL)
            .field("BONUS_SYMBOL_FANFARE_DELAY", &TumbleGame::BONUS_SYMBOL_FANFARE_DELAY)
            .field("CASCADE_AUDIO_DELAY", &TumbleGame::CASCADE_AUDIO_DELAY)
            .field("SYMBOL_FADE_TIME", &TumbleGame::SYMBOL_FADE_TIME)
            .field("TIME_EXTRA_WAIT_BEAT", &TumbleGame::TIME_EXTRA_WAIT_BEAT)
            .field("TIME_TO_WAIT_AT_END", &TumbleGame::TIME_TO_WAIT_AT_END)
            .field("TIME_ROLLUP_TERMINATING_WAIT", &TumbleGame::TIME_ROLLUP_TERMINATING_WAIT)
            .field("MAGIC_DISTANCE", &TumbleGame::MAGIC_DISTANCE)
            .field("WIN_SYMBOL_RAISE_DISTANCE", &TumbleGame::WIN_SYMBOL_RAISE_DISTANCE)
            .field("DESTROY_SYMBOLS_SOUND_ROOT", &TumbleGame::DESTROY_SYMBOLS_SOUND_ROOT)
            .field("DESTROY_SYMBOLS_SOUND_SUFFIX", &TumbleGame::DESTROY_SYMBOLS_SOUND_SUFFIX)
            .field("playDestroySymbolAudioOnce", &TumbleGame::playDestroySymbolAudioOnce)
            .field("alwaysPlayBonusSymbolFanfare", &TumbleGame::alwaysPlayBonusSymbolFanfare)
            .field("shouldPlayBonusSymbolFanfareOnBringDown", &TumbleGame::shouldPlayBonusSymbolFanfareOnBringDown)
            .field("shouldPlayBonusSymbolFanfareWithAntAnim", &TumbleGame::shouldPlayBonusSymbolFanfareWithAntAnim)
            .field("useVisibleSymbolsCloneForScatter", &TumbleGame::useVisibleSymbolsCloneForScatter);
    }

    void onCreate() override;

    virtual void findClusterWinningSymbols();
    virtual void findScatterWinningSymbols();
    virtual void findLineWinningSymbols();
    virtual List<std::string> scatterWinningNames() const = 0;

    virtual Routine displayWinningSymbols();
    virtual Routine showWinningCluster(List<Cell> symbolList, Cluster cluster);
    virtual Routine doWinMovementAndPaybox(
        Shared<SlotSymbol> symbol, Cell cell, Cluster cluster, int symbolNum, bool hasDoneCluster);
    virtual void doSpecialOnSymbolBelow(const Shared<SlotSymbol>& symbol) {}
    virtual void doSpecialOnSymbolsBelowAfterPayboxes() {}

    virtual Routine removeWinningSymbols() { return removeAllWinningSymbols(); }
    virtual Routine removeAllWinningSymbols();
    virtual Routine removeASymbol(Shared<SlotSymbol> symbol, bool shouldUseRevealTemplate);
    virtual Routine doExtraBeforePloppingNewSymbols() { co_yield nextFrame; }

    virtual Routine plopNewSymbols();
    virtual Routine tumbleColumn(int reel);
    virtual Routine tumbleSymbolAt(int reel, int row);
    virtual Routine doSpecialTWAnims(Shared<SlotSymbol> symbol) { co_yield nextFrame; }
    virtual void onSymbolDropped(const Shared<SlotSymbol>& symbol) {}
    virtual float dropHeight() const { return MAGIC_DISTANCE; }

    Routine dropAllSymbols();
    /// The first half of a step: shows the wins, lets their rollup end, and takes the winners away.
    Routine clearWinners(Shared<RuxoCoroutine> firstRollup, bool firstGo);
    /// The second half, once the new symbols lie in place.
    Routine evaluateStep(float pause);
    Routine fadeLastSpin();
    void destroySymbols();
    /// The symbols on the screen: the clone's and those that fell this step.
    List<Shared<SlotSymbol>> liveSymbols() const;
    /// The stop button would stop what the player has only just started; autospin keeps it.
    void disableStopButtonOutsideAutospin() const;
    void showSymbolCamera(bool isShown);

private:
    static constexpr bool IS_FREE_SPINS = requires(Host& game) { game.cameFromTransition; };
    static constexpr float TIME_FADE_SHOW_IN = IS_FREE_SPINS ? 0.125f : 0.35f;
    static constexpr float TIME_FADE_SHOW_OUT = TIME_FADE_SHOW_IN;
    static constexpr float CALCULATED_TIME_PER_CLUSTER = IS_FREE_SPINS ? 1.65f : 2.3f;
    static constexpr float TIME_EXTRA_WAIT_AFTER_PAYBOXES = 0.1f;

    /// A plop machine keeps no clone: its symbols never leave their cells.
    List<Shared<SlotSymbol>>& columnOf(int reel) const;
    int columnCount() const;
    int rowsOf(int reel) const { return columnOf(reel).count(); }
    Shared<SlotSymbol>& symbolAt(int reel, int row) { return columnOf(reel)[rowsOf(reel) - 1 - row]; }
    void markWinner(WinningCells& win, Cell cell);
    Routine playFirstOutcomes();
    Routine cascadeDestroyAudio();
    void playNumberedVanishSound(int number) const;
    float liftAboveCell(const Shared<SlotSymbol>& symbol);
    void bringDown(int reel, int fromRow, int toRow);
    void dropNewSymbol(int reel, int row);
    void greetBonusSymbol(const Shared<SlotSymbol>& symbol, int reel);
    void onSymbolTweenFinish(Shared<SlotSymbol> symbol);
};

} // namespace casino
