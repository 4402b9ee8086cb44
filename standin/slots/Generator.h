#pragma once

#include "standin/core/Prelude.h"
#include "standin/slots/LinePays.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace standin {

class Dice;
class Generator;
class Bonus;
class Machine;
class ReelMode;
struct ReelSet;
class Trigger;
struct Round;
struct Win;
struct Spin;

/// What a generator is built from.
struct GeneratorSetup {
    Machine& machine;
    DataNode recipe;
    /// The bonus that it lies within, if any.
    const Generator* parent = nullptr;
    /// The reels that it belongs to. A bonus that another bonus leads to has none.
    ReelMode* mode = nullptr;
};

/// Makes the outcomes of one recipe of a machine record. Its constructor adds what it needs to the machine's strips
/// and data file; after that it keeps no state, since all players share it.
class Generator {
public:
    using Factory = std::unique_ptr<Generator> (*)(const GeneratorSetup&);

    static bool addType(const char* type, Factory factory);
    /// Throws a Fault for a recipe of unknown "type".
    static std::unique_ptr<Generator> create(const GeneratorSetup& setup);

    explicit Generator(const GeneratorSetup& setup);
    virtual ~Generator() = default;

    /// Adds what it pays when it gets that many turns for each paid spin, so that the line pays can leave room.
    virtual void expect(Expectation& expectation, double turns) const = 0;
    /// Adds to the "slots_game_started" event from what the account remembers.
    virtual void describeStart(const DataNode& memory, DataNode& event) const {}
    /// What it does with a symbol, in a sentence for that symbol's entry in the pay table; empty if nothing.
    virtual std::string symbolRole(const std::string& symbol) const { return {}; }
    /// Where a symbol must land to start a bonus whose trigger the generator keeps itself, rather than its mode, in a
    /// sentence for that symbol's entry; empty if none. The feature itself is still told on the page of features.
    virtual std::string triggerRole(const std::string& symbol) const { return {}; }
    /// What it adds to the spins of its mode, in a sentence for the pay table page of the bonus that it lies in.
    virtual std::string note() const { return {}; }
    /// The description of the one pay table page that these variants of a bonus within it share: by default the one
    /// that a recipe of them gives, or else the first's.
    virtual std::string variantsDescription(const List<const Bonus*>& variants) const;

    Machine& machine;
    const DataNode recipe;
    const Generator* const parent;
    /// Unique in the machine. A bonus is called so on the wire.
    const std::string name;

protected:
    // For the sentences of the pay table.
    /// Any names in a sentence's list: "a", "a or b", "a, b or c", joined last by `lastWord`.
    static std::string listed(List<std::string> names, std::string_view lastWord);
};

/// Something that happens on the reels. The hooks run on every spin of its mode, in the order of the recipes.
class SpinFeature : public Generator {
public:
    explicit SpinFeature(const GeneratorSetup& setup);

    /// May choose the reel set or the stops.
    virtual void beforeStops(Spin& spin) const {}
    /// May move stops that have just been drawn, as a forced feature that needs certain symbols must.
    virtual void adjustStops(Spin& spin) const {}
    /// Whether what the stops show, once the forced bonuses have landed too, suits it; if not, the stops are drawn
    /// again.
    virtual bool acceptsStops(const Spin& spin) const { return true; }
    /// May change the grid and the multiplier, before any win is looked for.
    virtual void mutate(Spin& spin) const {}
    /// May add wins, respins, tumbles or spins.
    virtual void afterWins(Spin& spin) const {}
    /// May add entries to the pay table of the bonus whose spins it lies in, for a client that reads them there.
    virtual void describeBonus(DataNode& payTable) const {}
    /// How often an average spin of its mode wins each trigger by what the feature brings onto the grid, as a tumble's
    /// refills do, where the stops alone miss it, on the strips as they are laid now. Asked once the pays of the reels
    /// alone stand.
    virtual std::map<const Trigger*, double> triggerHitsBroughtIn() const { return {}; }
    /// Whether it may bring symbols onto the grid that win a trigger.
    virtual bool bringsTriggersIn() const { return false; }
    /// Whether what it adds to a free spin grows with the spins before it in the run, as wilds that stay do, so that
    /// the spins that retriggers add, late in the run, are worth more than the first. Priced by playing it, it then
    /// plays runs that its mode's triggers lengthen as they do in a player's, each spin priced for an average one.
    virtual bool growsOverTheRun() const { return false; }

    /// The bet multiplier from which it plays: its recipe's "checkpoint", below which it never comes up by its roll.
    int64_t opensAt() const { return std::max<int64_t>(recipe["checkpoint"].asLong(1), 1); }

    /// A role of `symbolRole`, written for a symbol's own entry, as a sentence of its own that names the symbols by
    /// their pictures: "Whole reels can turn into 🎆.". A sentence that the symbols open names them in `words`
    /// instead, one for each picture where it has them, so that it never starts with a bare picture: "The TNT crate
    /// turns wild where it lands, and turns other cells wild with it."
    static std::string roleTold(
        const std::string& role, const List<std::string>& pictures, const List<std::string>& words = {});

protected:
    /// What a feature priced by playing it adds to an average spin of its mode: the wins that it changes, counted in
    /// hits of the pay table, which hold at any scale of the pays, and how many times more (or fewer) than the stops
    /// alone each trigger is hit, as when a refill brings a bonus in or a reel in front covers its symbols.
    struct PlayedPrice {
        Expectation wins;
        std::map<const Trigger*, double> triggerHits;
    };

    /// Enough for a price within about a hundredth of a bet of what a million spins pay.
    static constexpr int pricingSpins = 40'000;
    /// The same for a battle that plays on until it is won or lost: each of these spins of its bonus is a whole battle
    /// of several spins.
    static constexpr int battlePricingSpins = 4'000;

    /// Plays so many spins of a mode on stops drawn from dice of that seed, and hands each to `play` with its grid
    /// shown (`landed` is left to the caller). A pricing asked to stop does so between two of them.
    static void playDrawnSpins(
        const ReelMode& mode, const std::string& seed, int spins, const std::function<void(Spin&)>& play);

    /// Adds the price that `priceByPlay` works out, the first time it is asked for, which is the price at the bet that
    /// opens it. Throws a Fault for a recipe that gives a "share", which nothing would read.
    void expectByPlay(Expectation& expectation, double turns) const;
    /// By default, for a feature that works through the grid, with its stops, its changes to the symbols and the
    /// multiplier of the wins, and what it pays beside them: plays it on its own reels. Wins of the table that it pays
    /// beside the grid's, through `Spin::payBeside`, count as hits too; the rest of its extra credits counts as bets
    /// (in `wins.otherReturn`), and a multiplier of what the run has won grows the run's count. It plays after the
    /// features listed before it in its mode, which change the grid that it plays on, and is priced as what it adds
    /// to them. In free spins it plays runs as long as the bonus that it lies in, so that what it keeps for the run is
    /// priced too. The bonuses that it brings or keeps away, by the stops it moves or the grid it changes, count as
    /// the hits of their triggers that it adds or takes.
    virtual PlayedPrice priceByPlay() const;
    /// The spins that the usual `priceByPlay` plays: more for a feature whose price varies more from spin to spin,
    /// fewer for one whose spins each play on for long. For `priceByPlayWhenUp`, a quarter of them is the most that it
    /// plays up, in blocks of a quarter of the usual, stopping once its price is known closely.
    virtual int spinsForPrice() const { return pricingSpins; }
    /// As the usual `priceByPlay`, for a feature that comes up seldom by its roll of once in `every` spins, and then
    /// pays much, such as respins: a price from the few spins in which it comes up would stray by a tenth or more. So
    /// it is played coming up on every spin, as though forced, and that is weighed by how often it comes up: by its
    /// roll, or by the reels alone, which is counted apart. What it changes on the other spins, as the stops that it
    /// keeps off its symbols, is priced by playing them. Its roll must be its only chance to come up beside the reels,
    /// and it keeps nothing from one spin to the next.
    PlayedPrice priceByPlayWhenUp(double usualEvery) const;
    /// Whether it is priced as what it and the features before it in its mode pay together on its own runs, less what
    /// the reels pay alone and what those features were priced at, rather than against runs played without it. For a
    /// feature whose runs pay so unevenly, as a multiplier that stays for the rest of a run does, that two sides played
    /// apart each stray further than the feature adds: priced so, what the mode's features pay together is one measure
    /// of one set of runs, and the strays of the prices before it no longer add to its own. Every feature before it
    /// must be priced by playing it.
    virtual bool isPricedOverThoseBefore() const { return false; }
    /// For `priceByPlayWhenUp`: the chance that the reels bring the feature by themselves on a spin of its mode, for
    /// one that its strips tell and that changes nothing on the spins that it does not play, so that those need not
    /// be played; below 0 for one whose spins without it are played for its price, which counts that chance too.
    virtual double chanceByTheReels(const ReelSet& reels) const { return -1; }

    /// Rolls for the feature: once in the recipe's "every" spins, and always when forced. Ask once a spin.
    bool comesUp(Spin& spin, double usualEvery) const;
    /// As `comesUp`, for a feature that moves the stops and so is asked again when they are drawn again: one that has
    /// come up on this spin stays up for it, though no longer forced, and comes up on a later spin only by its roll.
    bool cameUp(Spin& spin, double usualEvery) const;
    /// A tester's forced feature lands its symbol on each of `onReels`, in turn, and keeps it off each of `offReels`,
    /// so that the spin shows what it plays on; on a spin where it is not forced, does nothing.
    void landWhenForced(
        Spin& spin, const std::string& symbol, const List<int>& onReels, const List<int>& offReels = {}) const;
    /// For `acceptsStops`: a forced feature takes only stops whose landed grid wins as `wins` asks, and any others
    /// take every stop.
    bool acceptsWhenForced(const Spin& spin, const std::function<bool(const Win&)>& wins) const;
    /// The first `count` reels of the spin's reels, fewer where it has fewer.
    static List<int> firstReels(const Spin& spin, int count);
    /// The recipe's "reels", counted from 1 there and from 0 here, or these when it names none.
    List<int> recipeReels(int reelCount, List<int> usual) const;

    // For the sentences of the pay table.
    /// "reel 3" or "reels 1, 3 and 5", from reels counted from 0.
    static std::string reelsNamed(const List<int>& reels);
    /// A special symbol by its name, "the wild", and a paying one by its picture.
    std::string symbolNamed(const std::string& symbol) const;
    /// Several symbols so, each once: "🍒", "🍒 or 🍋", "🍒, 🍋 and 🍊", joined last by `lastJoin`.
    std::string symbolsNamed(const List<std::string>& symbols, std::string_view lastJoin) const;

private:
    /// How a price lets the feature's roll fall: as it falls, up on every spin, or never up.
    enum class Roll { AsItFalls, Up, Down };
    /// How far what a feature priced in blocks adds to the machine's return may stray, as two standard errors, before
    /// it stops: three quarters of a point.
    static constexpr double closeEnoughPrice = 0.0075;
    /// What each run of a price played in blocks added to an average spin, in bets on the table of the reels alone,
    /// weighed as the price weighs its runs up and its suited stops: how far their mean may stray.
    struct PriceSpread {
        double upWeight = 0;
        double suitedWeight = 0;
        double runs = 0;
        double sum = 0;
        double squares = 0;

        void add(double value);
        /// The standard error of their mean; unknown, and so endless, before two.
        double error() const;
    };

    /// What one bet of the spread's runs makes of the machine's return, about.
    double spreadOnTheReturn(const PriceSpread& spread) const;
    /// For a feature priced over those before it: takes off a price played with them what the mode's reels pay alone
    /// and what each of them was priced at.
    void takeOffWhatThoseBeforePay(PlayedPrice& price, const List<const SpinFeature*>& before) const;
    /// Adds a price to another, so many times over.
    static void addPrice(PlayedPrice& sum, const PlayedPrice& added, double times);
    /// With `playedShare`, counts into it the share of the spins that it plays on, and prices only the others. With
    /// `onSuitedStops`, adds to it what the feature adds to the stops that it moved to, as when the reels bring it.
    /// With `spread`, adds what each run pays to it. A `block` past the first plays on dice of its own.
    PlayedPrice playForPrice(int spins, Roll roll, double* playedShare = nullptr, PlayedPrice* onSuitedStops = nullptr,
        PriceSpread* spread = nullptr, int block = 0) const;

    /// The reels that it belongs to.
    const ReelMode* const ownMode;
    /// Worked out while the machine settles its pays, before any player spins.
    mutable std::optional<PlayedPrice> playedPrice;
};

struct BonusResult {
    /// The outcome of type "bonus_game".
    DataNode outcome;
    /// For a bet multiplier of 1.
    int64_t credits = 0;
    /// What the win of the bonus that led here is multiplied by, before these credits are added to it.
    int64_t multiplier = 1;
};

/// A game of its own, decided in full by the spin that wins it.
class Bonus : public Generator {
public:
    using Generator::Generator;

    BonusResult play(Round& round) const;

    /// The recipe's "average_win", in bets.
    double averageWin() const;
    void expect(Expectation& expectation, double turns) const override;

    /// What its pay table page calls it and says of it: the recipe's "title" and "description", or else what its
    /// kind of bonus usually says, worked out from the recipe.
    std::string title() const;
    std::string description() const;
    /// The most that one pick or prize of the bonus pays, in credits; 0 where it has no such prize.
    virtual int64_t topPrize() const { return 0; }
    /// What it is expected to multiply the win of the bonus that led to it by, as `BonusResult::multiplier` does.
    virtual double expectedMultiplier() const { return 1; }
    /// The bonuses that it offers the player to choose among, each played once chosen, as a request of its own.
    virtual List<const Bonus*> offered() const { return {}; }

protected:
    virtual std::string usualTitle() const { return "Bonus"; }
    virtual std::string usualDescription() const { return {}; }

    /// Adds the rounds, picks or spins to an outcome that already names the bonus and its pay table.
    virtual void fill(Round& round, BonusResult& result) const = 0;

    /// Lists the bonus in the data file, with its pay table of a type such as "pickem", "wheel" or "free_spin".
    void publish(const std::string& payTableType, DataNode payTable);
    /// Lists a further pay table, for an outcome that the bonus holds within its own; the table names its own key.
    void publishPayTable(const std::string& payTableType, DataNode payTable);
    /// The client keeps all machines' bonus pay tables in one registry, so this names the machine too.
    std::string payTableKey() const;
    /// A round of a wheel's pay table whose wins, numbered on from `firstId`, pay those credits one each. A wheel adds
    /// to each win what its slice does beside paying.
    static DataNode wheelRound(const List<int64_t>& credits, int firstId = 1);
    /// A prize of two significant digits, which reads well on a button; at least 1 unless there is none.
    static double roundedPrize(double credits);
    /// The mean of what `play` wins over some thousands of games, dealt from dice seeded by the bonus's name, so that
    /// a board is priced alike on every run.
    double meanWinOverTrials(const std::function<double(Dice&)>& play) const;
};

} // namespace standin

#define REGISTER_GENERATOR(Class, type)                                                                                \
    [[maybe_unused]] static const bool added##Class = ::standin::Generator::addType(                                   \
        type, [](const ::standin::GeneratorSetup& setup) -> std::unique_ptr<::standin::Generator> {                    \
            return std::make_unique<Class>(setup);                                                                     \
        })
