#include "games/com02/VudezadVsRazereBonus.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "media/text/Localize.h"
#include "platform/render/Image.h"
#include "platform/render/Screen.h"
#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/ScenePainter.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

namespace casino {
namespace {

/// The boot camp brawl on a deal of the test's own: twenty slots hide the picks and then the reveals, in order.
class VudezadVsRazereBonusTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("com02");
    }

    void deal(const std::string& picks, const std::string& reveals)
    {
        BonusGamePaytable::populateAll({JSON::parse(
            R"({"key_name": "pickem", "pay_tables": [{"key_name": "brawl", "cards": [{"id": "FIGHT", "group_code": "FIGHT"}]}]})")});
        dealInto<VudezadVsRazereBonus>("machines/com02/challenge", "brawl", picks, reveals);
        game = screen->componentInChildren<VudezadVsRazereBonus>();
    }

    Ref<SceneObject> slot(int index) const { return game->slots[index]; }
    std::string valueOn(int index) const { return slot(index)->find("Reveal/Label")->component<Label>()->text(); }
    void pick(int index)
    {
        waitFor("the game to take a pick", [&] { return game->inputEnabled(); });
        tap(slot(index)->find("Button"));
        frames(2);
    }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }

    Ref<VudezadVsRazereBonus> game;
};

TEST_F(VudezadVsRazereBonusTest, AfterTwoWonFightsAValuePaysThreeTimesAndALostFightEndsTheGame)
{
    deal(R"("100", "FIGHT", "FIGHT", "250", "FIGHT")", R"("40", "FIGHT", "300")");
    pick(0);
    pick(1);
    pick(2);
    waitFor("the game to take a pick", [&] { return game->inputEnabled(); });
    EXPECT_EQ(game->_multiplier, 3);
    EXPECT_EQ(valueOn(1), Localize::text("{0}X", 1));
    EXPECT_EQ(screen->find("Screen/Stage/Multiplier/Amount")->component<Label>()->text(), Localize::text("{0}X", 3));
    pick(3);
    seconds(0.7);
    EXPECT_EQ(valueOn(3), CreditsEconomy::convertCredits(scaled(250))) << "the base value until the trail lands";
    waitFor("the game to take a pick", [&] { return game->inputEnabled(); });
    EXPECT_EQ(valueOn(3), CreditsEconomy::convertCredits(scaled(750)));
    EXPECT_EQ(presenter->currentPayout, scaled(100 + 750));
    pick(4);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_TRUE(screen->find("Screen/Stage/Fight/Game Over")->isActive()) << "the lost fight stays on screen";
    EXPECT_EQ(valueOn(5), CreditsEconomy::convertCredits(scaled(40))) << "unpicked values are not multiplied";
    EXPECT_EQ(slot(5)->find("Reveal/Label")->component<Label>()->color(), Color::grey());
    EXPECT_EQ(presenter->currentPayout, scaled(850));
}

TEST_F(VudezadVsRazereBonusTest, WithoutATrailTheMultiplierAndTheMultipliedValueAreShownAllTheSame)
{
    deal(R"("FIGHT", "FIGHT", "200", "FIGHT")", R"("40")");
    game->multiplierSparkleTrailVfxTemplate = nullptr;
    pick(0);
    pick(1);
    waitFor("the game to take a pick", [&] { return game->inputEnabled(); });
    EXPECT_EQ(screen->find("Screen/Stage/Multiplier/Amount")->component<Label>()->text(), Localize::text("{0}X", 3));
    pick(2);
    waitFor("the game to take a pick", [&] { return game->inputEnabled(); });
    EXPECT_EQ(valueOn(2), CreditsEconomy::convertCredits(scaled(600))) << "the slot shows what is paid";
    EXPECT_EQ(presenter->currentPayout, scaled(600));
}

// The sparkle that carries a won fight's multiplier to the board's multiplier flies at the multiplier's size, drawn
// as the camp's brass: made at the bonus's root in world units, a stock sparkle filled the whole screen as it flew.
TEST_F(VudezadVsRazereBonusTest, TheMultipliersSparkleFliesSmallToTheBoard)
{
    deal(R"("FIGHT", "200", "FIGHT")", R"("40")");
    pick(0);
    Ref<SceneObject> glow;
    waitFor("the sparkle", [&] {
        for (const Ref<VisualEffectComponent>& effect : screen->componentsInChildren<VisualEffectComponent>())
            if (const Ref<SceneObject> found = effect->sceneObject()->find("Glow"))
                glow = found;
        return glow != nullptr;
    });
    screenshot("com02_brawl_sparkle.png");
    EXPECT_EQ(glow->component<Sprite>()->spriteName(), "art/com02/bonus/brass_sparkle");
    const std::optional<Bounds> shown = ThemedSidebarFit::screenRectOf(glow);
    ASSERT_TRUE(shown);
    EXPECT_LT(shown->size.y, Screen::size().height / 6.0f) << "the sparkle covers the screen";
    waitFor("the game to take a pick", [&] { return game->inputEnabled(); });
    EXPECT_EQ(screen->find("Screen/Stage/Multiplier/Amount")->component<Label>()->text(), Localize::text("{0}X", 2));
}

// A picked slot bursts into sparkles the size of the slot, in the stage's units: the burst, made under the slot, took
// the size of the screen's own units and painted every frame for a tenth of a second white, fights and prizes alike.
TEST_F(VudezadVsRazereBonusTest, APicksBurstStaysTheSizeOfItsSlot)
{
    deal(R"("200", "FIGHT", "FIGHT")", R"("40")");
    Canvas window(Screen::size(), true);
    window.setPaintsChangesOnly(true);
    paintScene(window);
    double whitest = 0;
    afterEachFrame = [&] {
        paintScene(window);
        const Image shown = window.readPixels();
        const auto white = std::ranges::count_if(
            shown.pixels(), [](Pixel pixel) { return pixel.r > 245 && pixel.g > 245 && pixel.b > 245; });
        whitest = std::max(whitest, static_cast<double>(white) / static_cast<double>(shown.pixels().size()));
    };
    pick(0);
    waitFor("the fight to end", [&] { return game->inputEnabled(); });
    afterEachFrame = {};
    EXPECT_LT(whitest, 0.2) << "a frame after the pick is mostly white";
}

} // namespace
} // namespace casino
