/*
 * Opens a machine, puts bonus game choices into the shared BonusGameManager, spawns the choice
 * portal and checks which place each choice takes and what its label says. The choices are set
 * before the spawn, and each test calls init itself before it reads the places.
 */
#include "bonus/portals/BonusGameChoicePortal.h"
#include "bonus/BonusGameManager.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

/// Shows the places that it gave the choices.
class OpenChoicePortal : public BonusGameChoicePortal {
public:
    static void describe(Description<OpenChoicePortal>& type) {}

    using BonusGameChoicePortal::listOfPosibleGames;
};

// Registration lets the spawn JSON name this class, so that the component lookup in spawnPortal
// can find it.
REGISTER_COMPONENT(OpenChoicePortal, BonusGameChoicePortal);

class BonusGameChoicePortalTest : public GameTest {
public:
    BonusGameChoicePortalTest()
    {
        startToLobby();
        openMachine("getaway01");
    }

    Ref<OpenChoicePortal> spawnPortal(const List<std::pair<std::string, std::string>>& choices)
    {
        // This is a reference into the manager, so the edits below change the state that the
        // manager holds; clearing the list keeps earlier choices out.
        auto& offered = BonusGameManager::instance()->possibleBonusGameChoices;
        offered.keyName = "test_choice";
        offered.gameChoices.clear();
        for (const auto& [key, wilds] : choices)
            offered.gameChoices.push_back({.keyName = key, .extraInfo = wilds});
        const Ref<SceneObject> screen = spawnJson(R"({
            "extends": "kit/bonus/choice_portal", "with": {"class": "OpenChoicePortal"}
        })");
        return screen->component<OpenChoicePortal>();
    }

    static std::string descriptionOf(const Ref<OpenChoicePortal>& portal, int slot)
    {
        // Slots count from 0, in step with the indices of listOfPosibleGames.
        return portal->sceneObject()
            ->find("Screen/Choices/Choice" + std::to_string(slot) + "/Description")
            ->component<Label>()
            ->text();
    }
};

TEST_F(BonusGameChoicePortalTest, EachChoiceTakesThePlaceAndCountThatItsKeyNames)
{
    // The choices are given out of order to show that the key decides the place: "5_spin" goes
    // first, "7_spin" second and "long" third. The spin count follows the key too, with "long"
    // showing 9, while the wilds come from the second string.
    const Ref<OpenChoicePortal> portal =
        spawnPortal({{"x_gifting_7_spin", "10"}, {"x_gifting_5_spin", "14"}, {"x_gifting_long", "7"}});
    portal->init();
    EXPECT_EQ(portal->listOfPosibleGames[0], "x_gifting_5_spin");
    EXPECT_EQ(portal->listOfPosibleGames[1], "x_gifting_7_spin");
    EXPECT_EQ(portal->listOfPosibleGames[2], "x_gifting_long");
    EXPECT_EQ(descriptionOf(portal, 0), "5 free spins, 14 wilds on each of reels 2 to 5");
    EXPECT_EQ(descriptionOf(portal, 1), "7 free spins, 10 wilds on each of reels 2 to 5");
    EXPECT_EQ(descriptionOf(portal, 2), "9 free spins, 7 wilds on each of reels 2 to 5");
}

TEST_F(BonusGameChoicePortalTest, OfTwoChoicesForOnePlaceTheLaterHoldsIt)
{
    // Both keys end in "5_spin" and so claim place 0; the later one replaces the name and the
    // label's wild count together, 4 instead of 3.
    const Ref<OpenChoicePortal> portal = spawnPortal({{"a_5_spin", "3"}, {"b_5_spin", "4"}});
    portal->init();
    EXPECT_EQ(portal->listOfPosibleGames[0], "b_5_spin");
    EXPECT_EQ(descriptionOf(portal, 0), "5 free spins, 4 wilds on each of reels 2 to 5");
}

} // namespace
} // namespace casino
