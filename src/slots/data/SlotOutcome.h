#pragma once

#include "slots/data/SlotTypes.h"

namespace casino {

class BaseBonusGameOutcome;
class ReelGame;
struct BonusRule;

/// One result from the server: a spin, or a win, respin, cascade step or bonus inside it.
///
/// A getter reads the outcome's own JSON and, for a key that is not there, that of the outcomes around it. What
/// describes one step alone (its wins, respins, mutations, stickies, anticipation and bonus) is never inherited.
class SlotOutcome : public Counted {
public:
    static constexpr const char* OUTCOME_TYPE_LINE = "line";
    static constexpr const char* OUTCOME_TYPE_CLUSTER = "cluster";
    static constexpr const char* OUTCOME_TYPE_SCATTER = "scatter";
    static constexpr const char* OUTCOME_TYPE_SYMBOL_COUNT = "symbol_count";
    static constexpr const char* OUTCOME_TYPE_BONUS_GAME = "bonus_game";
    static constexpr const char* OUTCOME_TYPE_BONUS_SYMBOL = "bonus_symbol";

    explicit SlotOutcome(Shared<JSON> json, int layer = -1);

    const Shared<JSON>& getJsonObject() const { return json; }
    void setParentOutcome(Shared<SlotOutcome> outcome) { parent = std::move(outcome); }

    /// Reads a key that has no getter of its own. The getter is called with a JSON and the key.
    template <typename Getter>
    auto getOutcomeJsonValue(Getter getter, const std::string& key, bool isRecursive = true) const
    {
        return getter(isRecursive ? holderOf(key).json : json, key);
    }

    /// These write to the log at its lowest level.
    void printOutcome() const;
    void printReelStops() const;

    // A win.
    std::string getType() const;
    std::string getOutcomeType() const;
    int getWinId() const;
    std::string getPayLine() const;
    bool getPaylineFromRight() const;
    List<int> getLandedReels() const;
    int64_t getCredits() const;
    int64_t getMultiplier() const;
    int64_t getBonusMultiplier() const;
    int64_t getBetMultiplierOverride() const;
    int64_t getWager() const;
    std::string getPayTable() const;
    std::string getNewPayTable() const;
    std::string getPayLineSet() const;
    int getNumberOfVisibleReels() const;

    // The reels.
    std::string getReelSet() const;
    List<int> getReelStops() const;
    /// The places in getReelStops() of the reels that stand still during a respin.
    List<int> getStaticReels() const;
    /// Reel id to strip key.
    OrderedMap<int, std::string> getReelStrips() const;
    /// Reel ids and strip keys, by rising id.
    List<std::pair<int, std::string>> getForegroundReelStrips() const;
    List<int> getLinkedReelsAsArray() const;
    /// "linked_reels" read only as a list of numbers, from this outcome or those it lies within.
    List<int> getLinkedReelsIntArray() const;
    List<Shared<JSON>> getMegaReels() const;
    ReplacementMap getNormalReplacementSymbols() const;
    ReplacementMap getMegaReplacementSymbols() const;
    List<Shared<JSON>> getMutations() const;
    bool hasStickySymbols() const;
    StickySymbolMap getStickySymbols() const;
    StickySymbolMap getStickySCSymbols() const;
    /// What the server says that each layer must show, unless the game has turned that check off.
    List<SymbolMatrix> getDebugServerSymbols() const;
    /// Milliseconds to wait before each step of the game's stop order. A step with 0 lands with the one before.
    List<int> getReelTiming(const Ref<ReelGame>& reelGame) const;

    // Anticipation. Reels are counted from 1.
    std::optional<AnticipationTriggers> getAnticipationTriggers() const;
    List<int> getAnticipationSounds() const;
    AnticipationSymbols getAnticipationSymbols() const;
    LayeredAnticipationTriggers getReevaluationAnticipationTriggers() const;
    OrderedMap<int, List<int>> getReevaluationAnticipationSounds() const;

    // What the outcome holds. Each call makes new outcomes.
    List<Shared<JSON>> getJsonSubOutcomes() const;
    bool hasSubOutcomes() const;
    /// The wins; when there are none, those of the reevaluations that are no respin or reshuffle.
    List<Shared<SlotOutcome>> getSubOutcomes();
    List<Shared<JSON>> getTumbleOutcomes() const;
    List<Shared<SlotOutcome>> getTumbleOutcomesAsSlotOutcomes();
    /// "reevaluations" where it is an object rather than a list.
    Shared<JSON> getReevaluations() const;
    List<Shared<JSON>> getArrayReevaluations() const;
    List<Shared<SlotOutcome>> getReevaluationsAsSlotOutcomes();
    List<Shared<SlotOutcome>> getReevaluationSpins();
    /// The wins of each game of a multi-game, with their layer and bonus flags set.
    List<Shared<SlotOutcome>> getReevaluationSubOutcomesByLayer();
    List<std::string> getReevaluationFeatureSymbols() const;
    /// One matrix for each layer.
    List<SymbolMatrix> getReevaluatedSymbolMatrix() const;
    int getSpotlightReelStartIndex() const;
    Shared<JSON> getBonusPools() const;

    // A bonus game's data.
    std::string getBonusGame() const;
    bool hasBonusGame() const;
    std::string getBonusGamePayTableName() const;
    Shared<JSON> getBonusGamePayTable() const;
    Shared<JSON> getNewBonusGamePayTable() const;
    List<Shared<JSON>> getBonusGameRounds() const;
    List<std::string> getPicks() const;
    List<std::string> getReveals() const;
    List<Shared<JSON>> getJsonPicks() const;
    List<Shared<JSON>> getJsonReveals() const;
    Shared<JSON> getJsonModifiers() const;
    int getFirstRoundStopID() const;
    int getRoundStop(int roundStopNumber) const;
    int getParameter() const;
    int64_t getAwardMultiplier() const;
    std::string getBoard() const;
    OrderedMap<std::string, int64_t> getWords() const;
    List<Shared<JSON>> getReelInfo() const;
    OrderedMap<int, std::string> getFreeSpinInitialReelSet() const;

    /// Sets the bonus flags by the game's bonus rules and hands the bonus manager the outcomes of what was won.
    void processBonus();
    void processMysteryGifts();
    /// Takes the named bonus as this outcome's free spins, if it holds one of that name.
    bool isGiftingBonus(const std::string& bonusGameName);
    bool isBonus() const { return isGifting || isChallenge || isCredit || isScatter || isPortal; }

    /// The named bonus in the outcome or at any depth below it, as an outcome of its own. A find is recorded in the
    /// bonus manager.
    static Shared<SlotOutcome> getBonusGameOutcome(const Shared<SlotOutcome>& outcome, const std::string& bonusGame,
        bool updateSummaryScreenName = true, bool givePriorityToMysteryGifts = false);
    /// The first of the bonuses named by the prefix and a number from 1 up.
    static Shared<SlotOutcome> getPickMajorFreeSpinOutcome(
        const Shared<SlotOutcome>& outcome, const std::string& freeSpinOutcomeName, int numberOfMajorSymbols);

    /// The layer of a multi-game's win, else -1.
    int layer = -1;
    bool isGifting = false;
    bool isChallenge = false;
    bool isCredit = false;
    bool isScatter = false;
    bool isPortal = false;
    /// A plain credit bonus's award at the lowest bet.
    int64_t winAmount = 0;

private:
    /// The nearest outcome that has the key, or else this one.
    const SlotOutcome& holderOf(const std::string& key) const;
    const JSON& inherited(const std::string& key) const { return *holderOf(key).json; }

    List<Shared<SlotOutcome>> asChildren(const List<Shared<JSON>>& items, int childLayer = -1);
    List<Shared<JSON>> jsonReevaluationSubOutcomes() const;
    List<Shared<JSON>> jsonWins() const;
    /// The games of every multi-game reevaluation, each with its layer.
    List<std::pair<int, Shared<JSON>>> layeredGames() const;

    /// An empty name finds any bonus.
    Shared<JSON> findBonusJson(const std::string& bonusGame, bool isOutermostOnly = false) const;
    Shared<JSON> findBonusAmongWins(const std::string& bonusGame, bool isOutermostOnly = false) const;
    /// The entry of a reevaluation's "bonus_games" that holds the bonus.
    Shared<JSON> findReevaluationBonus(const std::string& bonusGame) const;
    Shared<JSON> findBonusGameChoices() const;
    /// Sets the flags, and returns the rules that apply.
    List<BonusRule> classifyBonus();
    void storeBonus(const BonusRule& rule, bool isMainBonus);
    Shared<BaseBonusGameOutcome> readBonus(const BonusRule& rule);

    Shared<JSON> json;
    Shared<SlotOutcome> parent;
    mutable bool areMysteryGiftsQueued = false;
};

} // namespace casino
