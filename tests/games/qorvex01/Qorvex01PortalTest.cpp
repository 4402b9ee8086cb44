#include "app/player/SlotsPlayer.h"
#include "bonus/ChallengeGame.h"
#include "core/data/PlayerResource.h"
#include "games/qorvex01/Harvestia2PickAndGrow.h"
#include "games/qorvex01/Qorvex01BannerScript.h"
#include "games/qorvex01/Qorvex01PortalScript.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/GameTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The farm's portal, reached by a spin that wins its growing bonus.
class Qorvex01PortalTest : public GameTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        startToLobby();
        openMachine("qorvex01");
        waitUntilIdle();
    }

    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
    static Ref<SceneObject> pickMe(int root)
    {
        return find("Banner Roots/Root" + std::to_string(root) + "/template(Clone)/Pick Me");
    }
    static int shownSymbols()
    {
        int shown = 0;
        for (const auto& reel : SlotBaseGame::instance()->engine->getReelArray()) {
            for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols)
                shown += symbol->animator() && symbol->animator()->sceneObject()->isActiveSelf();
        }
        return shown;
    }
};

TEST_F(Qorvex01PortalTest, TheBoardEmptiesBeforeThePasturesAndAPickedPastureShowsTheBonusThenFreeSpinsAndCreditsDimmed)
{
    server.force("qorvex01", "qorvex01_animal_pickem_7");
    tap("Go/Spin");
    waitFor("the board to empty", [] { return SlotBaseGame::instance()->portal && shownSymbols() < 15; });
    EXPECT_FALSE(pickMe(0)) << "the pastures wait for the reels to empty";
    waitFor("the pastures", [this] { return pickMe(2) && canTap(pickMe(2)); }, 5);
    EXPECT_EQ(shownSymbols(), 0);
    seconds(4);
    screenshot("qorvex01_portal.png");

    const int chomps = timesHeard(Qorvex01BannerScript::GOAT_MUNCH_SOUND);
    tap(pickMe(1));
    frames(2);
    EXPECT_FALSE(find("Banner Roots/Root0/template(Clone)/Art/Click Sign")) << "a pick takes every sign down";
    seconds(3.3);
    EXPECT_EQ(timesHeard(Qorvex01BannerScript::GOAT_MUNCH_SOUND) - chomps, 1) << "one goat sound for the pasture";
    screenshot("qorvex01_portal_goats.png");
    // The others are revealed 5.35 s after the goats start, 0.75 s apart.
    seconds(3);
    const Ref<SceneObject> credits = find("CreditsLabel");
    ASSERT_TRUE(credits);
    const std::string digits = credits->component<Label>()->text();
    EXPECT_EQ(credits->component<Label>()->color(), Qorvex01PortalScript::DIM_GREY);
    // A made-up amount of 5 to 25 bets, one digit a line.
    std::string amount;
    for (const char c : digits) {
        if (c != '\n')
            amount += c;
    }
    EXPECT_EQ(digits.size(), 2 * amount.size() - 1);
    const int64_t bets = std::stoll(amount) / SpinPanel::betAmount();
    EXPECT_TRUE(bets % 5 == 0 && bets >= 5 && bets <= 25) << amount;
    screenshot("qorvex01_portal_revealed.png");
    waitFor(
        "the growing bonus", [] { return static_cast<bool>(ChallengeGame::instance().as<Harvestia2PickAndGrow>()); },
        10);
}

} // namespace
} // namespace casino
