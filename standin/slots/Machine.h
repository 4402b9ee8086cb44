#pragma once

#include "platform/base/NameWords.h"
#include "standin/slots/LinePays.h"
#include "standin/slots/MachinePrices.h"
#include "standin/slots/MachineRecord.h"
#include "standin/slots/ReelMode.h"

namespace standin {

/// Names the features forced inside an offered choice of free spins, which wait for the player to take it.
inline constexpr const char* FORCED_KEY = "forced_within";

/// A machine as its record describes it: the strips and pay tables that clients are given, and the spins on them.
class Machine {
public:
    /// Throws a Fault when the record is unsound. With the prices that it settled on when it was made before, it
    /// takes them as they are rather than play its features again for them.
    Machine(const std::string& key, const Content& content, const std::optional<MachinePrices>& settled = std::nullopt);
    Machine(const Machine&) = delete;

    const std::string& key() const { return record.key(); }
    /// The smallest bet, whose multiplier is 1.
    int64_t baseWager() const { return smallestWager; }
    /// The multipliers of the bets that its wager set offers, from the smallest.
    const List<int64_t>& betMultipliers() const { return offeredMultipliers; }
    /// The smallest bet multiplier that plays as this one does, with the same features gated by the bet open: two
    /// bets with the same answer pay alike for each credit bet.
    int64_t playsAsAt(int64_t betMultiplier) const;
    /// What its parts are priced to return together: its record's "return", or the usual mark. Where features gated by
    /// the bet play at some of its bets only, the smallest bet returns as far under it as the largest over it.
    double mark() const;
    /// What its parts are priced to return together at a bet multiplier, on the pays that it settled on.
    double pricedReturnAt(int64_t betMultiplier) const;
    const ReelMode& baseMode() const { return *base; }
    /// The base game's reels, and those of every bonus that spins reels of its own.
    const List<std::unique_ptr<ReelMode>>& reelModes() const { return modes; }
    /// Only there once the machine is built.
    const LinePays& linePays() const { return pays; }
    /// What a machine made again from the same record may take as it is.
    MachinePrices prices() const;

    // For the constructors of generators.
    ReelMode& addMode(const std::string& modeKey, const DataNode& recipe, const Generator* owner);
    /// A recipe's "strips" with the machine's own and the defaults beneath.
    DataNode stripRecipe(const DataNode& recipe) const;

    /// Builds a recipe's generator, which must be a SpinFeature or a Bonus as asked.
    template <typename Kind>
    const Kind& add(const GeneratorSetup& setup)
    {
        const Generator& generator = addGenerator(setup);
        if (const auto* ofKind = dynamic_cast<const Kind*>(&generator))
            return *ofKind;
        throw Fault(generator.name + " is a feature where a bonus belongs, or the other way round");
    }

    DataNode describeStart(const DataNode& memory) const;
    Spin play(Round& round) const;

    List<std::string> generatorNames() const;
    bool canForce(const std::string& name) const;
    /// Takes a generator's name or type, or "win", "big_win" or "loss". What leads to a generator is forced with it.
    void force(Round& round, const std::string& name) const;
    /// Forces the recipes that have this "tier", as the developer panel's keys do.
    void forceTier(Round& round, int tier) const;
    /// Forces every recipe whose `with_stops` lists the tester's stops of the round, for a developer key whose stops
    /// bring a bonus beside the feature of its tier.
    void forceByStops(Round& round) const;
    /// The free spins that a friend may give as a present, if the machine has any.
    const Bonus* giftableFreeSpins() const;
    /// None when the name is a feature's, or no generator's.
    const Bonus* bonusNamed(const std::string& name) const;
    /// The names of the features that come up by themselves and that neither their page of the pay table nor a
    /// special symbol's entry tells of.
    List<std::string> untoldFeatures() const;
    /// The lines that tell of a feature: on the page of features for the base game's, on its bonus's page for a
    /// bonus's; none for one that a special symbol's entry tells already.
    List<std::string> featureLines(const SpinFeature& feature) const;
    /// The bonuses that the pay table gives a page each, in the order of the data file but for a bonus that leads on
    /// to others, which comes before them: each bonus, but the variants of one bonus once. Variants are bonuses that
    /// lie in one bonus or feature and read alike: under one title, or, within a bonus, told in words that differ only
    /// in their numbers. Those within a bonus are told by its own page and have none; the others share the page of the
    /// first of them, which tells them all.
    List<List<const Bonus*>> bonusPages() const;

    const Content& content() const { return contentRef; }

    const MachineRecord record;
    Symbols symbols;
    /// The machine's data file.
    DataNode gameData;

private:
    const Generator& addGenerator(const GeneratorSetup& setup);
    const Generator* findGenerator(const std::string& nameOrType) const;
    void settlePays();
    void layStripsForWhatFeaturesBringIn();
    LinePays tableFor(const Expectation& expectation, double bets) const;
    /// The record's `pays`: how the table falls from symbol to symbol and rises from reel to reel.
    PayShape payShape() const;
    LinePays tableOfTheReelsAlone() const;
    void finishGameData();
    void publishCheckpoints();
    /// Lists the bonuses' pages as "bonus_games", and tells each shared page's variants in one description.
    void publishBonusPages();
    /// The pay table's entry of a special symbol, before its own description; null for a symbol without one.
    DataNode specialEntryOf(const std::string& name) const;
    bool isOnAnyStrip(const std::string& name) const;
    bool startsABonus(const std::string& name) const;
    /// The text of a special symbol's pay table entry: what its machine's recipes do with it, or else the usual text.
    std::string describeSymbol(const std::string& name, const std::string& usual) const;
    /// What the wild stands in for, naming the special symbols of this machine that it does not.
    std::string describeWild(const std::string& usual) const;
    /// The feature whose work a special symbol's entry tells already.
    bool isToldBySymbol(const SpinFeature& feature) const;
    /// A symbol's name in words, by what its drawing shows; empty for a symbol that the theme draws by its emoji.
    std::string drawingNamed(const std::string& symbol) const;
    /// Forced only, by a tester, so a player never meets it.
    static bool isTestersOnly(const SpinFeature& feature);
    Spin playOnce(Round& round) const;
    bool meetsAim(const Spin& spin) const;

    const Content& contentRef;
    /// How the words of a drawing's file name are written, where a person writes them otherwise than the file does.
    NameWords drawingWords;
    int64_t smallestWager = 0;
    List<int64_t> offeredMultipliers;
    List<std::unique_ptr<Generator>> generators;
    List<std::unique_ptr<ReelMode>> modes;
    const ReelMode* base = nullptr;
    LinePays pays;
};

} // namespace standin
