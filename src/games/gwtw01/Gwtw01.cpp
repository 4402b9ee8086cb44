#include "games/gwtw01/Gwtw01.h"

#include "bonus/BonusGameManager.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/games/forced/ForcedOutcome.h"

namespace casino {

REGISTER_COMPONENT(Gwtw01, MultiSlotBaseGame);

namespace {

constexpr int GAMES = 4;
constexpr int REELS_PER_GAME = 5;

/// The stops of the main reel set and then of each of the four games, reel by reel.
Shared<ForcedOutcome> forcedOf(const int (&stops)[GAMES + 1][REELS_PER_GAME])
{
    List<int> main(std::begin(stops[0]), std::end(stops[0]));
    List<ForcedLayerOutcomeInfo> layers;
    for (int layer = 0; layer < GAMES; ++layer) {
        OrderedMap<int, int> reelToStop;
        for (int reel = 0; reel < REELS_PER_GAME; ++reel)
            reelToStop[reel] = stops[layer + 1][reel];
        layers.push_back(ForcedLayerOutcomeInfo(layer, reelToStop));
    }
    return makeShared<ForcedOutcome>(Gwtw01::FORCED_TIER, main, layers);
}

} // namespace

void Gwtw01::describe(Description<Gwtw01>&) {}

Gwtw01::Gwtw01()
    : symbolsToCache({"M1", "M2", "M3", "F4", "F5", "F6", "F7", "F8"})
    , tallSymbolsToCache({"M1-3A", "M2-3A", "M3-3A"})
{
}

void Gwtw01::onCreate()
{
    MultiSlotBaseGame::onCreate();
    Bonus1["gwtw01"] =
        forcedOf({{84, 9, 90, 9, 30}, {84, 9, 90, 9, 30}, {39, 3, 28, 3, 56}, {60, 3, 50, 3, 50}, {53, 3, 33, 3, 23}});
    StackedWild["gwtw01"] =
        forcedOf({{1, 95, 1, 1, 1}, {1, 95, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}});
    Scatter["gwtw01"] =
        forcedOf({{1, 4, 1, 1, 7}, {1, 4, 1, 1, 7}, {1, 1, 1, 1, 22}, {1, 1, 1, 1, 6}, {1, 1, 1, 1, 7}});
}

void Gwtw01::setReelStopOrder()
{
    stopOrder = stopOrderTable();
}

StopOrder Gwtw01::stopOrderTable()
{
    // Game after game, each from its left reel to its right.
    StopOrder order;
    for (int layer = 0; layer < GAMES; ++layer) {
        for (int reel = 0; reel < REELS_PER_GAME; ++reel)
            order.push_back({{reel, 0, layer}});
    }
    return order;
}

void Gwtw01::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    // The free spins add their win to the total of the games' bonuses, which the base game's win pays only once no
    // free-spin game is left; a new spin must not pay what an earlier spin's free spins left there again.
    if (const Held<BonusGameManager> manager = BonusGameManager::instance())
        manager->multiBonusGamePayout = 0;
    MultiSlotBaseGame::setOutcome(nextOutcome);
    // Every game's mutations ride on the reevaluations, not on the outcome's own list.
    if (outcome && mutationManager)
        mutationManager->setMutationsFromOutcome(outcome->getJsonObject(), true);
}

Routine Gwtw01::finishLoading(Shared<JSON> slotGameStartedData)
{
    for (const std::string& name : symbolsToCache) {
        co_yield StartCoroutine(
            cacheSymbolsToPoolCoroutine(name, NUMBER_OF_SYMBOLS_TO_CACHE_AT_ONCE, NUMBER_OF_SYMBOLS_TO_CACHE_AT_ONCE));
    }
    for (const std::string& name : tallSymbolsToCache) {
        co_yield StartCoroutine(cacheSymbolsToPoolCoroutine(
            name, NUMBER_OF_TALL_SYMBOLS_TO_CACHE_AT_ONCE, NUMBER_OF_TALL_SYMBOLS_TO_CACHE_AT_ONCE));
    }
    co_yield StartCoroutine(cacheSymbolsToPoolCoroutine("WD", WILDS_TO_CACHE, WILDS_TO_CACHE));
    co_yield StartCoroutine(cacheSymbolsToPoolCoroutine("BN", BONUS_SYMBOLS_TO_CACHE, BONUS_SYMBOLS_TO_CACHE));
    co_yield StartCoroutine(MultiSlotBaseGame::finishLoading(slotGameStartedData));
}

void Gwtw01::touchKey(KeyCode keyCode)
{
    touchNumberKeys(keyCode, {&Bonus1, &StackedWild, &Scatter});
}

} // namespace casino
