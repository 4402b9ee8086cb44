#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/picking/configurable/GenericPickemGameCore.h"
#include "platform/base/DataNode.h"
#include "platform/storage/Resources.h"
#include "tests/support/MachineVisitTest.h"

#include <set>

namespace casino {

namespace {

class PickemStageTypesPlayTest : public MachineVisitTest, public testing::WithParamInterface<const char*> {
protected:
    static Ref<GenericPickemGameCore> board()
    {
        const bool isPlaying = BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive;
        return isPlaying && ChallengeGame::instance() ? ChallengeGame::instance().as<GenericPickemGameCore>() : nullptr;
    }

    /// Picks the round's buttons in order, once the game takes a pick, until the bonus ends; each stage type's first
    /// round is pictured after its first pick.
    void playBoard(std::set<std::string>& seen)
    {
        int shownRound = -1;
        for (int steps = 0; board(); ++steps) {
            if (steps == 3000)
                throw Fault("The bonus does not end");
            const Ref<GenericPickemGameCore> game = board();
            if (!game->inputEnabled) {
                seconds(0.1);
                continue;
            }
            for (int index = 0; index < game->getButtonLengthInRound(); ++index) {
                if (game->isButtonAvailableToSelect(index)) {
                    tap(game->getButtonUsingIndexAndRound(index));
                    break;
                }
            }
            const int round = game->currentStage;
            const std::string type = enumName(game->PICKEM_STAGE_TYPES[round]);
            if (round != shownRound && seen.insert(type).second) {
                seconds(1.5);
                screenshot("pickem_stage_" + type + ".png");
            }
            shownRound = round;
            seconds(0.1);
        }
    }
};

} // namespace

TEST_P(PickemStageTypesPlayTest, EachStageTypeOfItsBonusIsReachedPlayedAndPaid)
{
    const std::string key = GetParam();
    std::set<std::string> wanted;
    for (const DataNode& round : Resources::data("machines/" + key + "/machine")->get("bonuses")[0]["rounds"].items())
        wanted.insert(round["stage"].asString());
    enter(key);
    std::set<std::string> seen;
    for (int game = 0; game < 12 && seen.size() < wanted.size(); ++game) {
        server.force(key, key + "_challenge");
        tap("Go/Spin");
        waitFor("the board", [] { return bool(board()); });
        playBoard(seen);
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_EQ(seen, wanted);
}

/// The forge's mine shows its running multiplier from the start of the round, before any multiplier is dug up.
TEST_F(PickemStageTypesPlayTest, TheForgesMineShowsItsRunningMultiplierFromTheStart)
{
    enter("forge01");
    server.force("forge01", "forge01_challenge");
    tap("Go/Spin");
    waitFor("the carts", [] { return board() && board()->inputEnabled; });
    tap(board()->getButtonUsingIndexAndRound(0));
    waitFor("the mine", [] { return board() && board()->inputEnabled && board()->currentStage == 1; });
    EXPECT_EQ(textOf("Screen/Meter/Amount"), "1X");
}

INSTANTIATE_TEST_SUITE_P(
    Carriers, PickemStageTypesPlayTest, testing::Values("forge01", "arcana01", "dojo01", "tomb01"));

} // namespace casino
