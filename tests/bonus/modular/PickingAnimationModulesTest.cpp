/*
 * Checks when a module that animates on certain numbers of remaining picks decides to play. A
 * one-round pick game is spawned with the targets 1 and 3, and no item is ever tapped: the test
 * writes the game's pick counters itself and asks the module for its answer. The counters on the
 * game are thus the whole input, together with the module's chosen direction.
 */
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/modules/PickingGameAnimateOnPicksRemainingModule.h"
#include "bonus/outcomes/BasePick.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/RoundPicks.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

class PickingAnimationModulesTest : public GameTest {
public:
    PickingAnimationModulesTest() { startToLobby(); }

    Ref<ModularChallengeGame> spawnGame()
    {
        const Ref<SceneObject> screen = spawnJson(R"({
            "components": {"BonusGamePresenter": {}, "ModularChallengeGame": {"pickingRounds": [{"roundVariants": ["Round"]}]}},
            "children": {"Round": {
                "extends": "kit/slots/modular_pick_round", "with": {"items": 4},
                "components": {"PickingGameAnimateOnPicksRemainingModule": {"targetPickCounts": [1, 3]}}
            }}})");
        const auto game = screen->component<ModularChallengeGame>();
        const auto rounds = makeShared<NewBaseBonusGameOutcome>();
        List<Shared<BasePick>> picks;
        // One pick for each of the board's four items, with no leftovers.
        for (int i = 0; i < 4; ++i) {
            picks.push_back(makeShared<BasePick>());
            picks.back()->credits = 10;
        }
        rounds->roundPicks.add(0, makeShared<RoundPicks>(picks, List<Shared<BasePick>>{}));
        // The outcome must be listed for the round before init() starts the game.
        game->addVariantOutcomeOverrideToListForRound(0, makeShared<ModularChallengeGameOutcome>(rounds));
        game->init();
        return game;
    }
};

TEST_F(PickingAnimationModulesTest, APicksRemainingTargetPlaysOnlyWhenTheCountMovesTheChosenWay)
{
    const Ref<ModularChallengeGame> game = spawnGame();
    const auto module = game->sceneObject()->componentInChildren<PickingGameAnimateOnPicksRemainingModule>();
    struct Case {
        int before;
        int after;
        bool onPicksDecreasing;
        bool plays;
    };
    // From 4 to 3 is a pick; 2 to 3 is a pick that adds two; 3 to 2 reaches no target.
    for (const Case c : {Case{4, 3, true, true}, Case{4, 3, false, false}, Case{1, 3, true, false},
             Case{1, 3, false, true}, Case{3, 2, true, false}, Case{3, 2, false, false}}) {
        game->realPicksTotal = c.after;
        // With nothing added and nothing made, the total alone gives the picks remaining, which is
        // `after`; previousPicks supplies the count before.
        game->picksAdded = game->picksToBeAdded = game->totalPicksMade = 0;
        game->previousPicks = c.before;
        module->onPicksDecreasing = c.onPicksDecreasing;
        // Both the arrival and the direction matter: 4 to 3 lands on target 3 going down, so it
        // plays with onPicksDecreasing set and not without it.
        EXPECT_EQ(module->needsToExecuteOnAdvancePick(), c.plays)
            << c.before << " to " << c.after << (c.onPicksDecreasing ? " going down" : " going up");
    }
}

} // namespace
} // namespace casino
