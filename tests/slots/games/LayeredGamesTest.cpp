/*
 * Builds layered slot games, in which one set of reels lies over another, and checks how reel
 * sets, reel ids, stop order and symbol replacements reach each layer. The layered() helper
 * supplies game data with the sets "back", "front" and "pair", and two layers with their roots.
 * The tests then call setEngine, setReelStopOrder where steps matter, and setReelSet, in that
 * order. Two of them hand the finished engine to the fixture's own game, so that its spin helpers
 * work on the layered reels. The last test needs no game and checks plain index arithmetic.
 */
#include "core/json/JSON.h"
#include "slots/engine/LayeredSlotEngine.h"
#include "slots/engine/SlidingSlotEngine.h"
#include "slots/engine/layers/MultiSlotLayer.h"
#include "slots/engine/layers/SlidingLayer.h"
#include "slots/games/layered/DeprecatedMultiSlotBaseGame.h"
#include "slots/games/layered/IndependentReels.h"
#include "slots/games/layered/LayeredReelInfo.h"
#include "slots/games/layered/LayeredSlotBaseGame.h"
#include "slots/games/layered/LayeredSlotFreeSpinGame.h"
#include "slots/games/layered/MultiSlotBaseGame.h"
#include "slots/games/layered/SlidingSlotBaseGame.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

/// A layered game without its start-up.
template <typename Game>
class Hosted : public Game {
protected:
    // Both hooks are emptied so that nothing runs before the test has filled in the data and
    // layers and made the engine by its own calls.
    void onCreate() override {}
    void update() override {}
};

/// Six reels behind, and a layer of four that the reel info puts in front of the middle ones.
class LayeredGamesTest : public ReelEngineTest {
public:
    template <typename Game>
    Ref<Game> layered()
    {
        const auto made = spawn<Hosted<Game>>();
        const Ref<Game> variant = made;
        List<JsonFields> back;
        // Stops are easy to trace on four entries: a stop names the bottom cell of a window of
        // three, so stop 3 here shows F6, M1, M2 from top to bottom.
        for (int reel = 0; reel < 6; ++reel)
            back.push_back({{"reel_strip", addStrip({"F5", "F6", "M1", "M2"})}});
        List<JsonFields> front;
        for (int reel = 0; reel < 4; ++reel)
            front.push_back({{"reel_strip", addStrip({"RP1", "M2", "BN", "WD"})}});
        // These are the first two front reels, for the games whose upper layer is narrower than
        // four.
        const List<JsonFields> pair(front.begin(), front.begin() + 2);
        const JsonFields data{{"key_name", "test01"},
            {"reel_sets",
                List<JsonFields>{{{"key_name", "back"}, {"reels", back}}, {{"key_name", "front"}, {"reels", front}},
                    {{"key_name", "pair"}, {"reels", pair}}}}};
        // The fields are written out as text and parsed again, so the game data is read from
        // parsed JSON and not from the test's own structures.
        variant->slotGameData = makeShared<SlotGameData>(JSON::parse(JsonValue(data).text()));
        // The symbol templates and the cache object are borrowed from the fixture's game, as this
        // game's start-up does not run.
        variant->symbolTemplates = game->symbolTemplates;
        variant->symbolCacheSceneObject = game->symbolCacheSceneObject;
        // Layer 0 gets six roots and layer 1 gets four, one for each reel of the sets "back" and
        // "front".
        for (const auto& [number, count] : {std::pair{0, 6}, std::pair{1, 4}}) {
            const auto layer = makeShared<ReelLayer>();
            layer->layer = number;
            layer->parent = SceneObject::create("Layer", variant->transform());
            layer->reelRoots = addRoots(count);
            variant->reelLayers.push_back(layer);
        }
        return variant;
    }

    static Shared<JSON> startData(const char* reelInfo)
    {
        // The argument is spliced in as raw JSON, so it must be a complete value itself, such as
        // "[]" for no entries.
        return JSON::parse(std::string(R"({"base_reel_set": "back", "reel_info": )") + reelInfo + "}");
    }
};

TEST_F(LayeredGamesTest, TheFrontReelsTakeTheIdsOfTheColumnsTheyCoverAndStopBetweenTheReelsBehind)
{
    const Ref<LayeredSlotBaseGame> layered = this->layered<LayeredSlotBaseGame>();
    layered->setEngine();
    layered->setReelStopOrder();
    // RP1 stands in both the mega and the normal mappings below, which is what raises this error.
    // It has to be announced before the call that logs it.
    expectError("The replacement info should not contain duplicate mappings. Investigate!");
    layered->setReelSet("back", startData(R"([
        {"type": "background", "reel_set": "back", "z_index": 0},
        {"type": "foreground", "reel_set": "front", "z_index": 1, "starting_reel": 1,
         "replace_symbols": {"mega_symbols": {"RP1": "M1"}, "normal_symbols": {"RP1": "F5"}}},
        {"type": "freespin_foreground", "reel_set": "back", "z_index": 1},
        {"type": "foreground", "reel_set": "front", "z_index": 7}])"));

    const auto front = layered->getReelLayerAt(1);
    ASSERT_TRUE(front);
    List<int> ids;
    List<int> steps;
    for (const auto& reel : front->getReelArray()) {
        ids.push_back(reel->reelID);
        steps.push_back(layered->getReelStopIndex(reel));
    }
    // A starting reel counts from 0 and reel ids from 1, so starting reel 1 gives the four front
    // reels the ids 2 to 5.
    EXPECT_EQ(ids, (List<int>{2, 3, 4, 5}));
    EXPECT_EQ(steps, (List<int>{1, 2, 3, 4}));
    // Made again from a reel set, as a multi-game machine's layers are at every spin, they keep those ids.
    front->setReelSetData(front->reelSetData());
    // The rebuild gets the reel set alone, without the reel info entry, so the starting reel has
    // to be remembered by the layer for the id to stay 2.
    EXPECT_EQ(front->getReelArray()[0]->reelID, 2);
    EXPECT_EQ(layered->getReelStopIndex(front->getReelArray()[3]), 4);
    EXPECT_EQ(layered->getReelStopIndex(layered->getReelLayerAt(0)->getReelArray()[0]), 0);
    // Six reels behind and four in front make ten steps, 0 to 9. The first back reel opens the
    // order, the front reels take 1 to 4 and the last back reel closes it.
    EXPECT_EQ(layered->getReelStopIndex(layered->getReelLayerAt(0)->getReelArray()[5]), 9);
    // The count is still one after the reels were made a second time, so the rebuild does not join
    // the mappings again.
    EXPECT_EQ(timesLogged("duplicate mappings"), 1);
    EXPECT_EQ(timesLogged("Couldn't find a layer with value 7"), 1) << "the entry for no layer is passed over";
    EXPECT_EQ(front->reelSetData()->keyName, "front") << "the free spins' entry is not the base game's";
    Names fronts;
    for (const auto& reel : front->getReelArray()) {
        for (const auto& symbol : reel->visibleSymbols)
            fronts.push_back(symbol->name);
    }
    EXPECT_TRUE(fronts.contains("M1")) << "the replacement shows at once, by its mega mapping";
    // RP1 must be gone altogether, and F5 would mean that the normal mapping had won over the mega
    // one.
    EXPECT_FALSE(fronts.contains("RP1") || fronts.contains("F5"));

    // The front layer shows over the columns that it covers.
    game->engine = layered->engine;
    layered->engine->setReelsStoppedCallback([stops = stopCount] { ++*stops; });
    // The back reels all stop at 3. The front reel over column 4 stops at 0, where the window
    // wraps round the strip's end: entries 2, 3 and 0 are BN, WD and RP1.
    spinTo({{"reel_stops", List<int>(6, 3)},
        {"mutations",
            List<JsonFields>{{{"type", "layered_reel_stops"},
                {"foreground_reel_stops", JsonFields{{"1", 3}, {"2", 3}, {"3", 3}, {"4", 0}}}}}}});
    EXPECT_EQ(shown(0), (Names{"F6", "M1", "M2"}));
    EXPECT_EQ(shown(1), (Names{"M2", "BN", "WD"}));
    EXPECT_EQ(shown(4), (Names{"BN", "WD", "RP1"})) << "a spin's layer stops carry no replacements";
    EXPECT_EQ(shown(5), (Names{"F6", "M1", "M2"}));
}

TEST_F(LayeredGamesTest, InitialReelSetsGoToLayersByTheirPlaceInTheList)
{
    const Ref<LayeredSlotBaseGame> layered = this->layered<LayeredSlotBaseGame>();
    layered->setEngine();
    expectError("Not enough layered reels set, expecting 3 only have 2");
    // Three entries meet two layers. That logs the error, yet both layers still receive their
    // sets, and the free spins' list is stored apart with its two entries.
    layered->setReelSet("back", JSON::parse(R"({"initial_reel_sets": {"1": "front", "2": "front", "x": "back"},
        "freespin_initial_reel_sets": {"0": "back", "1": "front"}})"));
    EXPECT_EQ(layered->reelLayers[0]->reelSetData()->keyName, "back");
    EXPECT_EQ(layered->reelLayers[1]->reelSetData()->keyName, "front");
    EXPECT_EQ(layered->freeSpinInitialReelSet.count(), 2);

    expectError("Unable to find reel set data for key missing");
    layered->handleSetReelSet("missing");
    // An unknown key leaves the game with no reel set at all, not with the one it had before.
    EXPECT_FALSE(layered->reelSetData);
    expectError("layer will case an index error!");
    // The third argument is the layer. With two layers, 2 is one past the end and gives no root,
    // while layer 1 below gives its own root for reel 3.
    EXPECT_FALSE(layered->getReelRootsAtWhileApplicationNotRunning(0, 0, 2, {}));
    EXPECT_EQ(layered->getReelRootsAtWhileApplicationNotRunning(3, 0, 1, {}), layered->reelLayers[1]->reelRoots[3]);
}

TEST_F(LayeredGamesTest, TheFreeSpinsReadTheirOwnEntriesAndFallBackOnlyWithoutAnyReelInfo)
{
    const Ref<LayeredSlotFreeSpinGame> spins = this->layered<LayeredSlotFreeSpinGame>();
    spins->setEngine("");
    // Here the reel info exists but holds nothing for the free spins, which must not count as
    // having no reel info.
    spins->reelInfo = List<Shared<JSON>>{JSON::parse(R"({"type": "foreground", "reel_set": "back", "z_index": 1})")};
    spins->handleSetReelSet("back");
    EXPECT_FALSE(spins->reelLayers[1]->reelSetData()) << "a base game's entry does not serve the free spins";

    spins->reelInfo = List<Shared<JSON>>{
        JSON::parse(R"({"type": "freespin_foreground", "reel_set": "front", "z_index": 1, "starting_reel": 1})")};
    spins->handleSetReelSet("back");
    EXPECT_EQ(spins->reelLayers[1]->getReelArray()[0]->reelID, 2);

    // Resetting removes the list itself, unlike an empty list. Only now does the game turn to its
    // initial reel sets, and as none were given it logs the error.
    spins->reelInfo.reset();
    expectError("No initialReelSet!");
    spins->handleSetReelSet("back");
}

TEST_F(LayeredGamesTest, SlidingReelsCoverTheColumnsThatTheirStripsNameWhichStopNowhereBehind)
{
    const Ref<SlidingSlotBaseGame> sliding = this->layered<SlidingSlotBaseGame>();
    // The plain layers are exchanged for sliding ones before setEngine, so that the engine is made
    // with layers that can move.
    sliding->reelLayers = LayeredReelInfo::copiesOf<SlidingLayer>(sliding->reelLayers);
    // The set "pair" has two reels, so the front layer keeps two roots to match.
    sliding->reelLayers[1]->reelRoots.resize(2);
    sliding->setEngine();
    sliding->setReelStopOrder();
    sliding->setReelSet("back", startData(R"([{"type": "background", "reel_set": "back", "z_index": 0},
        {"type": "foreground", "reel_set": "pair", "z_index": 1}])"));

    game->engine = sliding->engine;
    sliding->engine->setReelsStoppedCallback([stops = stopCount] { ++*stops; });
    const std::string strip = addStrip({"WD", "BN", "M2", "M1"});
    // The keys 2 and 5 are reel ids, so they mean columns 1 and 4. The sliding reels use the stops
    // of those columns, 3 and 2, which show entries 1 to 3 and 0 to 2 of the strip.
    spinTo({{"reel_stops", List<int>{0, 3, 0, 0, 2, 0}},
        {"foreground_reel_strips", JsonFields{{"2", strip}, {"5", strip}}}});

    const auto front = sliding->getReelLayerAt(1);
    const auto back = sliding->getReelLayerAt(0);
    List<int> steps;
    for (const auto& reel : front->getReelArray())
        steps.push_back(sliding->getReelStopIndex(reel));
    EXPECT_EQ(front->getReelArray()[0]->reelID, 2);
    EXPECT_EQ(front->getReelArray()[1]->reelID, 5);
    EXPECT_EQ(steps, (List<int>{1, 4}));
    // The layer's root has really moved across, to the same x as the column that it covers.
    EXPECT_EQ(front->reelRoots[1]->transform()->position().x, back->reelRoots[4]->transform()->position().x);
    // A covered back reel reports -1, as it has no stop of its own to reach. Reel 2 is uncovered
    // and keeps the 0 from the outcome.
    EXPECT_EQ(back->getStopIndexForReel(back->getReelArray()[1]), -1);
    EXPECT_EQ(back->getStopIndexForReel(back->getReelArray()[4]), -1);
    EXPECT_EQ(back->getStopIndexForReel(back->getReelArray()[2]), 0);
    EXPECT_EQ(shown(1), (Names{"BN", "M2", "M1"}));
    EXPECT_EQ(shown(4), (Names{"WD", "BN", "M2"}));
}

TEST_F(LayeredGamesTest, EachGameOfAMultiGameTakesItsReelSetAndALayerWithoutMapsOfItsOwnTakesThoseForAll)
{
    const Ref<MultiSlotBaseGame> multi = this->layered<MultiSlotBaseGame>();
    // The list order is turned round on purpose, so that a lookup by place in the list would give
    // each layer the other game's set.
    std::swap(multi->reelLayers[0], multi->reelLayers[1]);
    multi->reelLayers = LayeredReelInfo::copiesOf<MultiSlotLayer>(multi->reelLayers);
    multi->setEngine();
    multi->setReelSet("front", startData("[]"));

    // A layer is built again when its game changes reel set, and so shows the spin's replacements afresh.
    const auto spinWith = [&](const char* replaceSymbols, const char* first = "front", const char* second = "pair") {
        // Doubled braces are literal ones for formatText. The third argument continues the JSON
        // object, so it must be empty or begin with a comma.
        multi->outcome = makeShared<SlotOutcome>(JSON::parse(formatText(R"({{"reevaluations": [{{"games": [
            {{"reel_set": "{0}", "reel_stops": [0, 0, 0, 0]}}, {{"reel_set": "{1}", "reel_stops": [0, 0, 0, 0]}}]
            {2}}}]}})",
            first, second, replaceSymbols)));
        // The outcome has to be in place first, because the reel set of each game is read from its
        // reevaluations.
        multi->handleSetReelSet("");
    };
    // Each front strip shows its replacement symbol in one place or another.
    const auto replacementOf = [&](int layer) {
        // Only RP1 is ever mapped, so the first symbol that is not M2, BN or WD is either RP1
        // itself or what replaced it.
        for (const auto& symbol : multi->getReelLayerAt(layer)->getReelArray()[0]->symbolList) {
            if (symbol->name != "M2" && symbol->name != "BN" && symbol->name != "WD")
                return symbol->name;
        }
        return std::string();
    };
    // Layer 1 has the map "game1" and takes M1 from it. Layer 0 has no map of its own and falls
    // back to the normal one, F5.
    spinWith(R"(, "replace_symbols": {"game1": {"RP1": "M1"}, "normal_symbols": {"RP1": "F5"}})");
    EXPECT_EQ(multi->getReelLayerAt(0)->reelSetData()->keyName, "front") << "by layer number, not place in the list";
    EXPECT_EQ(multi->getReelLayerAt(1)->reelSetData()->keyName, "pair");
    EXPECT_EQ(replacementOf(1), "M1");
    EXPECT_EQ(replacementOf(0), "F5") << "this spin's maps for all, not the last spin's";
    // The two sets change places so that both layers are rebuilt. Without "game1" this time, layer
    // 1 must take F6 and not keep M1.
    spinWith(R"(, "replace_symbols": {"normal_symbols": {"RP1": "F6"}})", "pair", "front");
    EXPECT_EQ(replacementOf(1), "F6");
    spinWith("");
    EXPECT_EQ(replacementOf(0), "RP1") << "a spin without replacements clears the last spin's";
    EXPECT_EQ(replacementOf(1), "RP1");

    expectError("No Reevaluations were found in the outcome for this Multi Slot Game");
    multi->outcome = makeShared<SlotOutcome>(JSON::parse("{}"));
    multi->handleSetReelSet("");
}

TEST_F(LayeredGamesTest, TheOlderTwoGameMachineTakesTheFirstPayTableItIsOffered)
{
    const Ref<DeprecatedMultiSlotBaseGame> older = this->layered<DeprecatedMultiSlotBaseGame>();
    older->setEngine();
    older->setReelSet("back", startData(R"([{"type": "background", "reel_set": "back", "z_index": 0},
        {"type": "foreground", "reel_set": "front", "z_index": 1, "pay_table": "F"}])"));
    EXPECT_EQ(older->foregroundReelPaytableName, "F");
    // One setReelSet call offers the pay table twice. The first offer is stored and the second
    // only logs this message.
    EXPECT_EQ(timesLogged("Trying to set foregroundReelPaytableName with F, but it's already been set to F."), 1);
}

TEST(IndependentReelsTest, CellsStopColumnByColumnAndFindTheirRootsFromTheSizesBeforeThem)
{
    const StopOrder order = IndependentReels::cellStopOrder({0, 1});
    // There is one step for each cell of five columns by five rows, and each step holds an entry
    // per layer. Step 7 is 1 * 5 + 2, so column 1, row 2.
    ASSERT_EQ(order.count(), 25);
    EXPECT_EQ(order[7][0].reelID, 1);
    EXPECT_EQ(order[7][0].row, 2);
    EXPECT_EQ(order[7][1].layer, 1);
    EXPECT_EQ(order[24][0].reelID, 4);

    const OrderedMap<int, List<int>> sizes{{0, {1, 1, 1, 1, 1}}, {1, {2, 1, 1, 1}}};
    // The root index adds up all sizes before the reel: five for layer 0, then 2 + 1 for the first
    // two reels of layer 1, which makes 8.
    EXPECT_EQ(IndependentReels::rootIndexOf(1, 2, sizes), 8);
    EXPECT_EQ(IndependentReels::rootIndexOf(0, 0, sizes), 0);
    // Layer 1 has only four reels and layer 2 does not exist, so neither has a root to find.
    EXPECT_FALSE(IndependentReels::rootIndexOf(1, 4, sizes));
    EXPECT_FALSE(IndependentReels::rootIndexOf(2, 0, sizes));
}

} // namespace
} // namespace casino
