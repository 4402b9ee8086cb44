#include "bonus/BonusGamePresenter.h"
#include "bonus/picking/PickingGameBase.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachinePlayTest.h"

#include <set>

namespace casino {
namespace {

/// The gold rush's strongbox bonus, played on its own screen in the real game.
class Gen27StrongboxPlayTest : public MachinePlayTest {
public:
    static Ref<SceneObject> strongbox(int index)
    {
        return find("challenge/Screen/Stage0/Picks/Pick" + std::to_string(index));
    }
    static std::string amountOn(int index)
    {
        const Ref<SceneObject> amount = strongbox(index)->find("Amount/Label");
        return amount && amount->isActive() ? amount->component<Label>()->text() : "";
    }
};

// The bonus used to be paid with a Big Win and the word "Bonus!" alone: now three strongboxes are offered, the one
// opened shows what it paid and the two left show what they held.
TEST_F(Gen27StrongboxPlayTest, TheStrongboxOpenedShowsWhatItPaysAndTheOthersWhatTheyHeld)
{
    enter("gen27");
    server.force("gen27", "gen27_strongbox");
    tap("Go/Spin");
    waitFor("the strongboxes", [] { return board() && board()->inputEnabled; }, 60);
    EXPECT_TRUE(showsText(Localize::text("gen27_strongbox_hint"))) << "The board says how it is played.";
    ASSERT_FALSE(strongbox(3)) << "Three strongboxes, no more.";
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(amountOn(index), "") << "Strongbox " << index << " is shut until it is opened.";

    tap(strongbox(1));
    waitFor("the coins inside", [] { return !amountOn(1).empty(); }, 10);
    waitFor(
        "the win counted", [] { return !board()->inputEnabled && BonusGamePresenter::instance()->currentPayout > 0; },
        10);
    seconds(0.5);
    const int64_t paid = BonusGamePresenter::paidFor(BonusGamePresenter::instance()->currentPayout);
    EXPECT_EQ(amountOn(1), CreditsEconomy::convertCredits(paid)) << "The strongbox opened shows what it pays.";
    waitFor("the others opened", [] { return !amountOn(0).empty() && !amountOn(2).empty(); }, 15);
    const std::set<std::string> held{amountOn(0), amountOn(1), amountOn(2)};
    EXPECT_EQ(held.size(), 3u) << "Each strongbox holds a prize of its own.";
    screenshot("gen27_strongbox_opened.png");

    waitUntilIdle();
    expectCreditsAgree();
    // The machine writes its lines on its own plaques, so the spin panel's empty ones stay away after the bonus too.
    EXPECT_FALSE(isShown("Sides/Tag0") || isShown("Sides/Tag1"));
    screenshot("gen27_after_the_strongbox.png");
}

} // namespace
} // namespace casino
