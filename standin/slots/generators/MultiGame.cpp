#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/core/Refusal.h"
#include "standin/slots/LayerReels.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <list>
#include <set>

namespace standin {

namespace {

/// Plays a game of its own on each layer of the grid beside the mode's reels, as one outcome: every game has its stops,
/// its wins (unless its layer says it "pays" none but its bonus) and its bonuses, which the recipe's "bonuses" place on
/// a "layer" each. A layer that stands "in_front_of" a game plays none of its own: its reels cover that game's from the
/// column where it stands, and the game pays what the player sees. With "older_form" the outcome takes the shape that
/// the first two-game machines read. With "mutations_in_reevaluations" the spin's mutations, made by
/// the recipes after this one, are also sent as reevaluations after the games. A layer with "bonus_reels_every" plays
/// its game on reels without its bonus symbols, and one spin in that many on a set of its own that holds them, which
/// the outcome names as the game's reel set.
class MultiGame : public SpinFeature {
public:
    explicit MultiGame(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , mode(*setup.mode)
        , isOlderForm(recipe["older_form"].asBool())
        , hasMutationsInReevaluations(recipe["mutations_in_reevaluations"].asBool())
    {
        for (const DataNode& bonusRecipe : recipe["bonuses"].items()) {
            const Bonus& bonus = machine.add<Bonus>({machine, bonusRecipe, this, setup.mode});
            const int winId = setup.mode->addScatterWin(DataNode::object(
                {{"symbols", DataNode::array({Trigger::symbolOf(bonusRecipe)})}, {"bonus_game", bonus.name}}));
            LayerBonus& added = bonuses.emplace_back(
                LayerBonus{bonusRecipe["layer"].asInt(0), Trigger(bonusRecipe, mode.lineSet.shape), &bonus});
            added.trigger.prizes.push_back(
                {.winId = winId, .rate = 1 / bonusRecipe["every"].asDouble(100), .source = &bonus, .bonus = &bonus});
        }
        for (const LayerBonus& bonus : bonuses) {
            if (bonus.layer == 0)
                bonus.trigger.planStrips(setup.mode->stripPlan, mode.lineSet.shape);
        }

        const DataNode& shapes = mode.grid["layers"];
        for (int index = 0; index < shapes.items().count(); ++index) {
            const DataNode& shape = shapes[index];
            // Each game's reels are made like the first game's, and a layer in front of a game like the reels that
            // it covers, which bring that game's bonuses as often.
            const int covered = shape.has("in_front_of") ? shape["in_front_of"].asInt() : index + 1;
            const bool isBadCover = covered < 0 || covered > index + 1
                || (covered != index + 1 && covered > 0 && shapes[covered - 1].has("in_front_of"));
            if (isBadCover)
                throw Fault(name + ": a layer stands in front of a game listed before it");
            const int firstColumn =
                covered == index + 1 ? 0 : Spin::columnOf(shapes, index + 1) - Spin::columnOf(shapes, covered);
            List<int> columns;
            for (int reel = 0; reel < shape["reels"].asInt(1); ++reel)
                columns.push_back(firstColumn + reel);
            List<const Trigger*> triggers;
            for (const LayerBonus& bonus : bonuses) {
                if (bonus.layer == covered)
                    triggers.push_back(&bonus.trigger);
            }
            const std::string key = mode.key + "_game" + std::to_string(index + 1);
            const double bonusReelsEvery = shape["bonus_reels_every"].asDouble(0);
            if (bonusReelsEvery > 1 && covered == index + 1) {
                // The game's own reels hold none of its bonus symbols. A set of its own holds them, as often as brings
                // the bonuses as the recipes wish when it is played only one spin in so many.
                std::list<Trigger> scaled;
                List<const Trigger*> planned;
                for (const Trigger* trigger : triggers) {
                    Trigger& copy = scaled.emplace_back(*trigger);
                    for (Trigger::Prize& prize : copy.prizes)
                        prize.rate *= bonusReelsEvery;
                    planned.push_back(&copy);
                }
                games.push_back(LayerReels::build(machine, mode, shape, key, columns));
                bonusReels.push_back(&bonusReelSets.emplace_back(
                    LayerReels::build(machine, mode, shape, key + "_bonus", columns, planned)));
                bonusReelsShares.push_back(1 / bonusReelsEvery);
            } else {
                games.push_back(LayerReels::build(machine, mode, shape, key, columns, triggers));
                bonusReels.push_back(nullptr);
                bonusReelsShares.push_back(0);
            }
            startingReels.push_back(shape["starting_reel"].asInt(0));
            coveredGames.push_back(covered);
            paysLines.push_back(covered == index + 1 && shape["pays"].asBool(true));
            // A layer in front of a game takes the heights of the columns that it covers.
            if (covered == index + 1 && games.back().shape.rows != mode.lineSet.shape.rows)
                throw Fault(name + ": every game must have the reels of the first");
        }
        if (games.empty())
            throw Fault(name + " needs a grid with layers");
        for (const LayerBonus& bonus : bonuses) {
            if (bonus.layer < 0 || bonus.layer > games.count() || isFront(bonus.layer))
                throw Fault(bonus.bonus->name + " names a layer that the grid lacks");
        }
    }

    /// Every game pays its lines as the first does, and each bonus as often as its layer's reels bring it. A game
    /// with a layer in front of it pays what the layer shows over its reels.
    void expect(Expectation& expectation, double turns) const override
    {
        const int paying = machine.symbols.paying.count();
        // The mode prices the first game on its own reels; what a layer in front of them shows instead is priced here.
        if (hasFrontOver(0)) {
            expectWins(expectation, asShown(0, mode.reelSet), paying, turns);
            expectWins(expectation, mode.reelSet, paying, -turns);
        }
        for (int index = 0; index < games.count(); ++index) {
            if (!paysLines[index])
                continue;
            const double share = bonusReelsShares[index];
            expectWins(expectation, asShown(index + 1, games[index]), paying, turns * (1 - share));
            if (bonusReels[index])
                expectWins(expectation, asShown(index + 1, *bonusReels[index]), paying, turns * share);
        }
        for (const LayerBonus& bonus : bonuses) {
            if (bonus.layer == 0)
                bonus.trigger.expect(expectation, mode.reelSet, turns);
            else if (const ReelSet* reels = bonusReels[bonus.layer - 1])
                bonus.trigger.expect(expectation, *reels, turns * bonusReelsShares[bonus.layer - 1]);
            else
                bonus.trigger.expect(expectation, games[bonus.layer - 1], turns);
        }
    }

    void describeStart(const DataNode&, DataNode& event) const override
    {
        event["initial_reel_sets"]["0"] = mode.reelSet.key;
        event["reel_info"].push(DataNode::object(
            {{"type", "background"}, {"reel_set", mode.reelSet.key}, {"z_index", 0}, {"pay_table", mode.key}}));
        for (int index = 0; index < games.count(); ++index) {
            event["initial_reel_sets"][std::to_string(index + 1)] = games[index].key;
            // The older machines take the pay table of a layer numbered 1 from any entry, and would be offered a
            // foreground entry's twice.
            event["reel_info"].push(
                DataNode::object({{"type", isOlderForm ? "background" : "foreground"}, {"reel_set", games[index].key},
                    {"z_index", index + 1}, {"starting_reel", startingReels[index]}, {"pay_table", mode.key}}));
        }
    }

    void adjustStops(Spin& spin) const override
    {
        for (int draw = 0; draw < mostDraws; ++draw) {
            if (isWanted(spin, spin.reelSet->show(spin.stops), 0))
                return;
            spin.stops = spin.reelSet->randomStops(spin.round.dice);
        }
    }

    /// The other games are drawn before any mutation, which may carry wilds from one game into another. A layer in
    /// front of a game is drawn with it, and the game shows, and pays, what the layer lays over its reels.
    void mutate(Spin& spin) const override
    {
        spin.games.clear();
        for (int index = 0; index < games.count(); ++index)
            spin.games.push_back({.reels = playsBonusReels(spin, index + 1) ? bonusReels[index] : &games[index]});
        for (int game = 0; game <= games.count(); ++game) {
            if (!isFront(game))
                drawGame(spin, game);
        }
    }

    void afterWins(Spin& spin) const override
    {
        spin.round.markPlayed(*this);
        DataNode played = DataNode::array();
        // The first game's wins are its own, like every other game's.
        played.push(game(spin, *spin.reelSet, spin.stops, spin.grid, std::exchange(spin.wins, {}), 0));
        for (int index = 0; index < games.count(); ++index) {
            const ReelSet& reels = *spin.games[index].reels;
            const List<int>& stops = spin.games[index].stops;
            const Grid& grid = spin.games[index].grid;
            List<Win> wins = paysLines[index] ? spin.mode.winsOf(grid, spin.winMultiplier) : List<Win>();
            played.push(game(spin, reels, stops, grid, std::move(wins), index + 1));
            if (spin.isPriced)
                continue;
            // The client looks a reel's stop up by its id, which the starting reel has shifted.
            List<int> byId(startingReels[index], 0);
            byId.append(stops);
            played.items().back()["reel_stops"] = byId;
        }
        // A price counts what the games pay and the bonuses that they win, and tells no client of them.
        if (spin.isPriced)
            return;
        spin.extras["reevaluations"].push(isOlderForm ? olderForm(played) : DataNode::object({{"games", played}}));
        // A client that builds its mutations from the reevaluations finds each after the games.
        if (hasMutationsInReevaluations && spin.extras.has("mutations")) {
            for (const DataNode& mutation : spin.extras["mutations"].items())
                spin.extras["reevaluations"].push(mutation);
        }
    }

    /// Each game's bonus is told by where its symbol lands, and in which game, as the player sees the games stand.
    std::string triggerRole(const std::string& symbol) const override
    {
        List<const LayerBonus*> landed;
        for (const LayerBonus& bonus : bonuses) {
            if (bonus.trigger.symbol == symbol)
                landed.push_back(&bonus);
        }
        if (landed.empty())
            return {};
        if (landed.count() == 1)
            return landed[0]->trigger.describe({}, "the " + placeOf(landed[0]->layer) + " game");
        // Games whose bonuses land alike are told in one sentence: "... of a game to start its bonus: Oasis (left),
        // Tomb (right)."
        const auto landing = [](const LayerBonus* bonus) { return bonus->trigger.landing({}, "a game"); };
        List<std::string> roles;
        List<std::string> named;
        for (const LayerBonus* bonus : landed) {
            roles.push_back(bonus->trigger.describe({}, "the " + placeOf(bonus->layer) + " game"));
            named.push_back(bonus->bonus->title() + " (" + placeOf(bonus->layer) + ")");
        }
        if (std::ranges::all_of(landed, [&](const LayerBonus* bonus) { return landing(bonus) == landing(landed[0]); }))
            return landing(landed[0]) + " to start its bonus: " + join(named, ", ") + ".";
        return join(roles, " ");
    }

    std::string note() const override
    {
        // A layer in front of a game plays none of its own.
        const auto games = 1 + std::ranges::count_if(mode.grid["layers"].items(), [](const DataNode& layer) {
            return !layer.has("in_front_of");
        });
        return formatText("Every spin plays {0} games at once, each on its own reels with its own wins.", games);
    }

private:
    static constexpr int mostDraws = 20'000;

    struct LayerBonus {
        int layer = 0;
        Trigger trigger;
        const Bonus* bonus = nullptr;
    };

    bool isFront(int layer) const { return layer > 0 && coveredGames[layer - 1] != layer; }

    bool hasFrontOver(int game) const
    {
        for (int layer = 1; layer <= games.count(); ++layer) {
            if (isFront(layer) && coveredGames[layer - 1] == game)
                return true;
        }
        return false;
    }

    /// A game's reels as the player sees them, with the strips of the layers in front of it in place of those of the
    /// columns that they cover, for its price: priced on its own reels, the wilds of the layers in front went
    /// unpaid, and the line pays were set three points too high.
    ReelSet asShown(int game, const ReelSet& reels) const
    {
        ReelSet shown = reels;
        const DataNode& shapes = mode.grid["layers"];
        for (int layer = 1; layer <= games.count(); ++layer) {
            if (!isFront(layer) || coveredGames[layer - 1] != game)
                continue;
            const int firstColumn = Spin::columnOf(shapes, layer) - Spin::columnOf(shapes, game);
            const List<Strip>& front = games[layer - 1].strips;
            // Reels that stand beside the game, on either side, cover none of its own.
            const int pastLast = std::min(front.count(), shown.strips.count() - firstColumn);
            for (int reel = std::max(-firstColumn, 0); reel < pastLast; ++reel)
                shown.strips[firstColumn + reel] = front[reel];
        }
        return shown;
    }

    /// Where a game stands among the others: "left", "top right", or "third" in a long row.
    std::string placeOf(int layer) const
    {
        struct Place {
            int layer;
            double row;
            int column;
        };
        List<Place> places;
        std::set<double> rows;
        for (int game = 0; game <= games.count(); ++game) {
            if (isFront(game))
                continue;
            const double row = game == 0 ? 0 : mode.grid["layers"][game - 1]["row"].asDouble(0);
            places.push_back({game, row, Spin::columnOf(mode.grid["layers"], game)});
            rows.insert(row);
        }
        const auto self = std::ranges::find(places, layer, &Place::layer);
        List<int> columns;
        for (const Place& place : places) {
            if (place.row == self->row)
                columns.push_back(place.column);
        }
        std::ranges::sort(columns);
        const int index = static_cast<int>(std::ranges::find(columns, self->column) - columns.begin());
        static const List<std::string> ordinals = {"first", "second", "third", "fourth", "fifth", "sixth"};
        std::string across;
        if (columns.count() == 2)
            across = index == 0 ? "left" : "right";
        else if (columns.count() == 3)
            across = List<std::string>{"left", "middle", "right"}[index];
        else if (columns.count() > 3 && rows.size() == 1 && index < ordinals.count())
            across = ordinals[index];
        std::string down;
        if (rows.size() == 2)
            down = self->row == *rows.rbegin() ? "top" : "bottom";
        const std::string place = down.empty() || across.empty() ? down + across : down + " " + across;
        const int order = std::min<int>(self - places.begin(), ordinals.count() - 1);
        return place.empty() ? ordinals[order] : place;
    }

    /// Whether a game that has reels for its bonuses plays on them this spin: always when one of its bonuses is
    /// forced, never on a quiet spin, and otherwise one spin in so many.
    bool playsBonusReels(Spin& spin, int layer) const
    {
        if (!bonusReels[layer - 1])
            return false;
        for (const LayerBonus& bonus : bonuses) {
            if (bonus.layer == layer && bonus.trigger.isForced(spin))
                return true;
        }
        return !spin.isQuiet && spin.round.dice.oneIn(1 / bonusReelsShares[layer - 1]);
    }

    /// Draws a game's stops and those of the layers in front of it until the game shows what the spin wants. The
    /// first game's own stops are already drawn, and a tester's stops are kept as they are asked.
    void drawGame(Spin& spin, int game) const
    {
        List<int> drawn;
        if (game > 0)
            drawn.push_back(game);
        for (int layer = 1; layer <= games.count(); ++layer) {
            if (isFront(layer) && coveredGames[layer - 1] == game)
                drawn.push_back(layer);
        }
        List<int> free;
        for (const int layer : drawn) {
            Spin::Game& played = spin.games[layer - 1];
            played.stops = testerStops(spin, *played.reels, layer);
            if (played.stops.empty()) {
                played.stops = played.reels->randomStops(spin.round.dice);
                free.push_back(layer);
            }
        }
        const Grid behind = spin.grid;
        for (int draw = 0;; ++draw) {
            spin.gridOfGame(game) = game == 0 ? behind : spin.games[game - 1].reels->show(spin.games[game - 1].stops);
            for (const int layer : drawn) {
                Spin::Game& played = spin.games[layer - 1];
                played.grid = played.reels->show(played.stops);
                if (layer != game)
                    spin.layFrontOver(layer);
            }
            if (free.empty() || draw >= mostDraws || isWanted(spin, spin.gridOfGame(game), game))
                return;
            for (const int layer : free)
                spin.games[layer - 1].stops = spin.games[layer - 1].reels->randomStops(spin.round.dice);
        }
    }

    /// The stops that a tester's spin asks of a game's reels, by layer and reel from 0; none when it asks none.
    static List<int> testerStops(const Spin& spin, const ReelSet& reels, int layer)
    {
        const DataNode& asked = spin.round.action.get("layer_stops").get(std::to_string(layer));
        if (asked.size() == 0)
            return {};
        List<int> stops;
        for (int reel = 0; reel < reels.shape.reelCount(); ++reel) {
            const int stop = asked.get(std::to_string(reel)).asInt(-1);
            if (!reels.strips[reel].hasIndex(stop))
                throw Refusal("The forced stops do not fit the reels.");
            stops.push_back(stop);
        }
        return stops;
    }

    /// A forced bonus of the layer shows, and no other does on a quiet spin.
    bool isWanted(Spin& spin, const Grid& grid, int layer) const
    {
        for (const LayerBonus& bonus : bonuses) {
            if (bonus.layer != layer)
                continue;
            const bool isForced = bonus.trigger.isForced(spin);
            if (bonus.trigger.isHit(grid) != isForced && (isForced || spin.isQuiet))
                return false;
        }
        return true;
    }

    DataNode game(
        Spin& spin, const ReelSet& reels, const List<int>& stops, const Grid& grid, List<Win> wins, int layer) const
    {
        // The games' wins are wins of the mode's pay table, which a feature after this one that is priced by playing
        // it counts as hits; the bonuses that they win pay credits of their own.
        spin.payBeside(wins);
        for (const LayerBonus& bonus : bonuses) {
            if (bonus.layer == layer && bonus.trigger.isHit(grid)) {
                // Played for a price, the bonus counts as a hit of its trigger: a bonus played on one side of the price
                // and not the other would price it by its luck.
                if (spin.isPriced) {
                    spin.triggered.push_back(&bonus.trigger);
                    continue;
                }
                Spin won(spin.round, spin.mode, spin.memory);
                won.award(*bonus.bonus, bonus.trigger.prizes.front().winId);
                for (const Win& win : won.wins)
                    spin.extraCredits += win.total();
                wins.append(won.wins);
            }
        }
        if (spin.isPriced)
            return {};
        DataNode outcomes = DataNode::array();
        for (const Win& win : wins)
            outcomes.push(win.toOutcome());
        DataNode played = DataNode::object({{"reel_set", reels.key}, {"reel_stops", stops}});
        // Moved in, since a listed member is copied.
        played["outcomes"] = std::move(outcomes);
        return played;
    }

    /// The first game stops on the outcome's own "reel_stops", and the others' are keyed by their layer.
    static DataNode olderForm(const DataNode& played)
    {
        DataNode reevaluation = DataNode::object();
        for (int layer = 0; layer < played.items().count(); ++layer) {
            if (layer > 0)
                reevaluation["reel_stops"][std::to_string(layer)] = played[layer]["reel_stops"];
            reevaluation["games"][std::to_string(layer)]["outcomes"] = played[layer]["outcomes"];
        }
        return reevaluation;
    }

    const ReelMode& mode;
    const bool isOlderForm;
    const bool hasMutationsInReevaluations;
    std::list<LayerBonus> bonuses;
    List<ReelSet> games;
    /// For each game, the reels that hold its bonus symbols when its own hold none, and the share of spins played on
    /// them; none and 0 for a game whose own reels hold them.
    std::list<ReelSet> bonusReelSets;
    List<const ReelSet*> bonusReels;
    List<double> bonusReelsShares;
    /// Added to the ids of a game's reels, as the client's stop order wants them.
    List<int> startingReels;
    /// A game may pay nothing but its bonus; a layer in front of a game pays nothing of its own.
    List<bool> paysLines;
    /// The game that each layer's cells belong to: its own, or the one it stands in front of.
    List<int> coveredGames;
};

} // namespace

REGISTER_GENERATOR(MultiGame, "multi_game");

} // namespace standin
