#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/scatter/GenericScatterBonus.h"
#include "bonus/scatter/Grandma01ScatterBonus.h"
#include "bonus/scatter/ScatterBonusIcon.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

class ScatterBonusPlayTest : public MachineVisitTest {
public:
    static Ref<GenericScatterBonus> bonus()
    {
        const auto game = ChallengeGame::instance().as<GenericScatterBonus>();
        return game && !game->icons().empty() ? game : nullptr;
    }

    static std::string amountOn(const Ref<ScatterBonusIcon>& icon) { return icon->winAmountTextStyler->label->text(); }
};

TEST_F(ScatterBonusPlayTest, EachCountOfScattersLaysOutItsOwnPanelAndRevealsThePrizesNotWonInOrder)
{
    enter("starfall01");
    tap("Bet Up");
    for (const int count : {3, 4, 5}) {
        SCOPED_TRACE(count);
        server.force("starfall01", "starfall01_scatter_" + std::to_string(count));
        tap("Go/Spin");
        waitFor("the scatter pick", [] { return static_cast<bool>(bonus()); });
        const Ref<GenericScatterBonus> game = bonus();
        const List<ScatterObjectPanel>& panel = game->panelFor(count);
        ASSERT_EQ(game->icons().count(), count);
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(game->icons()[i]->sceneObject()->transform()->isWithin(panel[i].scatterObject->transform()));
        seconds(1);
        screenshot("scatter_" + std::to_string(count) + "_pick.png");

        const int picked = count - 1;
        tap(game->icons()[picked]->sceneObject());
        seconds(0.5);
        const ScatterPrizes& prizes = game->shownPrizes();
        EXPECT_EQ(amountOn(game->icons()[picked]), CreditsEconomy::convertCredits(prizes.wonCredits));
        seconds(0.9);
        screenshot("scatter_" + std::to_string(count) + "_revealed.png");
        // The objects not picked show, in their order, every prize but the one won.
        int prize = 0;
        for (int i = 0; i < count; ++i) {
            if (i == picked)
                continue;
            if (prize == prizes.pick->winIndex)
                ++prize;
            EXPECT_EQ(amountOn(game->icons()[i]), CreditsEconomy::convertCredits(prizes.revealedCredits[prize++]));
        }

        waitUntilIdle();
        expectCreditsAgree();
    }
}

TEST_F(ScatterBonusPlayTest, SixScattersUseTheFiveObjectPanel)
{
    enter("starfall01");
    server.force("starfall01", "starfall01_scatter_3");
    tap("Go/Spin");
    waitFor("the scatter pick", [] { return static_cast<bool>(bonus()); });
    EXPECT_EQ(&bonus()->panelFor(6), &bonus()->panelFor(5));
    EXPECT_NE(&bonus()->panelFor(4), &bonus()->panelFor(5));
    EXPECT_NE(&bonus()->panelFor(3), &bonus()->panelFor(4));
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino

namespace casino {
namespace {

TEST_F(ScatterBonusPlayTest, TheSnowPilesStopTheDogPantingAtThePickAndRevealTheRestInOrder)
{
    enter("grandma01");
    server.force("grandma01", "grandma01_scatter_4");
    tap("Go/Spin");
    const auto piles = [] {
        const auto game = ChallengeGame::instance().as<Grandma01ScatterBonus>();
        return game && !game->icons().empty() ? game : nullptr;
    };
    waitFor("the snow piles", [&] { return static_cast<bool>(piles()); });
    const Ref<Grandma01ScatterBonus> game = piles();
    ASSERT_EQ(game->icons().count(), 4);
    seconds(1);
    EXPECT_TRUE(game->isDogPanting());
    screenshot("scatter_snow_pick.png");
    tap(game->icons()[1]->sceneObject());
    frames(2);
    EXPECT_FALSE(game->isDogPanting());
    seconds(2.4);
    screenshot("scatter_snow_revealed.png");
    const ScatterPrizes& prizes = game->shownPrizes();
    EXPECT_EQ(amountOn(game->icons()[1]), CreditsEconomy::convertCredits(prizes.wonCredits));
    int prize = 0;
    for (const int i : {0, 2, 3}) {
        if (prize == prizes.pick->winIndex)
            ++prize;
        EXPECT_EQ(amountOn(game->icons()[i]), CreditsEconomy::convertCredits(prizes.revealedCredits[prize++]));
    }
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
