#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

#include <algorithm>

namespace casino {
namespace {

/// One place of a machine's choice of free spins.
struct Choice {
    std::string key;
    /// The path of the place, without its number.
    std::string place;
    int index;
    int spins;
};

void PrintTo(const Choice& choice, std::ostream* out)
{
    *out << choice.key << " " << choice.index;
}

/// The free-spin choice portals: the place chosen is the game that the server plays, on that place's own template,
/// and a second click chooses nothing.
class ChoicePortalPlayTest : public GameTest, public testing::WithParamInterface<Choice> {};

TEST_P(ChoicePortalPlayTest, TheChosenPlaceIsPlayedOnItsOwnFreeSpinsAndNoOtherIsSent)
{
    const Choice& choice = GetParam();
    LogRecorder log;
    startToLobby();
    openMachine(choice.key);
    waitUntilIdle();
    tap("Bet Up");
    server.force(choice.key, choice.key + "_bonus_choice");
    tap("Go/Spin");
    const std::string place = choice.place + std::to_string(choice.index);
    const std::string other = choice.place + std::to_string((choice.index + 1) % 3);
    waitFor("the choice", [&] { return isShown(place) && canTap(find(place)); }, 30);
    seconds(2);
    if (choice.index == 0)
        screenshot(choice.key + "_choice.png");
    tap(place);
    tap(find(other));
    seconds(1.2);
    screenshot(choice.key + "_choice_" + std::to_string(choice.index) + ".png");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 30);

    const List<DataNode> sent = actionsOfType("play_bonus_choice_game2");
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent[0]["bonus_game"].asString(), choice.key + "_gifting_" + std::to_string(choice.spins) + "_spin");
    // The place's template is the one that the record names for it, the machine's own free spins by default.
    const std::string part = choice.index == 0 ? "free_spins" : "free_spins_" + std::to_string(choice.index + 1);
    const DataNode& resources = Resources::data("machines/" + choice.key + "/machine")->get("resources");
    const std::string path = resources[part].asString("machines/" + choice.key + "/free_spins");
    EXPECT_EQ(FreeSpinGame::instance()->sceneObject()->name(), path.substr(path.rfind('/') + 1) + "(Clone)");
    EXPECT_EQ(FreeSpinGame::instance()->numberOfFreespinsRemaining(), choice.spins);
    seconds(2);
    screenshot(choice.key + "_choice_" + std::to_string(choice.index) + "_spins.png");
    waitUntilIdle();
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    log.expectNoWarnings();
}

/// Each place of each machine whose bonus is a choice of free spins, with the spins that it leads to.
List<Choice> everyChoice()
{
    return {Choice{"gen05", "Choices/Choice", 0, 5}, Choice{"gen05", "Choices/Choice", 1, 7},
        Choice{"gen05", "Choices/Choice", 2, 9}, Choice{"wow05", "Choices/Choice", 0, 5},
        Choice{"wow05", "Choices/Choice", 1, 7}, Choice{"wow05", "Choices/Choice", 2, 9},
        Choice{"gen20", "Banners/Banner", 0, 9}, Choice{"gen20", "Banners/Banner", 1, 7},
        Choice{"gen20", "Banners/Banner", 2, 5}, Choice{"getaway01", "Choices/Choice", 0, 5},
        Choice{"getaway01", "Choices/Choice", 1, 7}, Choice{"getaway01", "Choices/Choice", 2, 9}};
}

INSTANTIATE_TEST_SUITE_P(Machines, ChoicePortalPlayTest, testing::ValuesIn(everyChoice()),
    [](const testing::TestParamInfo<Choice>& info) { return info.param.key + "_" + std::to_string(info.param.index); });

// The machine walk takes only the first place of a choice, so a machine that this table leaves out would have its other
// free spins played nowhere.
TEST(ChoicePortalTableTest, HoldsEveryPlaceOfEveryMachinesChoice)
{
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        for (const DataNode& recipe : Resources::data("machines/" + key + "/machine")->get("bonuses").items()) {
            if (recipe["type"].asString() != "bonus_choice")
                continue;
            for (int index = 0; index < recipe["bonuses"].items().count(); ++index) {
                EXPECT_TRUE(std::ranges::any_of(
                    everyChoice(), [&](const Choice& choice) { return choice.key == key && choice.index == index; }))
                    << key << "'s place " << index;
            }
        }
    }
}

} // namespace
} // namespace casino
