#include "bonus/BonusGamePresenter.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "slots/display/BigWinWings.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/BackdropCover.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/MachinePlayTest.h"

#include <sstream>

namespace casino {

namespace {

constexpr PixelSize tall{900, 1200};
constexpr PixelSize wide{1600, 600};

/// A bonus screen played on a window of another shape than 4:3 or 16:9.
class BonusScreenShapesPlayTest : public MachinePlayTest {
public:
    void TearDown() override
    {
        // The resizes are told of, and are not warnings.
        std::istringstream told(log.take());
        for (std::string line; std::getline(told, line);)
            EXPECT_TRUE(line.starts_with("Screen resolution changed")) << line;
        MachinePlayTest::TearDown();
    }

    void resize(PixelSize size)
    {
        Screen::setSize(size);
        frames(5);
    }

    LogRecorder log;
};

struct Family {
    const char* kind;
    const char* machine;
    const char* forced;
    PixelSize first;
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.kind << " on " << family.first.width << "x" << family.first.height;
}

class EveryFamilysBonusScreenTest : public BonusScreenShapesPlayTest, public testing::WithParamInterface<Family> {};

// A pick game, a wheel, a portal and the free spins of a cascade each stand before a backdrop that covers a window
// as tall as an upright phone's and one far wider than 16:9, entered on the one and followed to the other.
TEST_P(EveryFamilysBonusScreenTest, StandsBeforeABackdropThatCoversATallAndAWideWindow)
{
    const Family family = GetParam();
    resize(family.first);
    enter(family.machine);
    server.force(family.machine, family.forced);
    tap("Go/Spin");
    waitFor("the bonus's screen", [] {
        const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
        return (presenter && presenter->isGameActive) || FreeSpinGame::instance();
    });
    seconds(2);
    for (const PixelSize size : {family.first, family.first.width == tall.width ? wide : tall}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        resize(size);
        screenshot(std::string("bonus_shape_") + family.machine + "_" + std::to_string(size.width) + ".png");
        expectNoBandsAtTheEdges();
        expectBackdropsCoverTheWindow();
    }
    resize(family.first);
    waitUntilIdle();
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(Families, EveryFamilysBonusScreenTest,
    testing::Values(Family{"pick", "ani04", "ani04_challenge", tall},
        Family{"wheel", "compass01", "compass01_wheel", wide}, Family{"portal", "gen18", "gen18_portal", tall},
        Family{"cascade", "quarry01", "free_spins", wide}),
    [](const auto& info) { return std::string(info.param.kind) + "_" + std::to_string(info.param.first.width); });

/// Whether a part stands whole on the window, with a pixel to spare for rounding.
void expectWholeOnTheScreen(const Ref<SceneObject>& part)
{
    ASSERT_TRUE(part);
    SCOPED_TRACE(part->path());
    const std::optional<Bounds> shown = ThemedSidebarFit::screenRectOf(part);
    ASSERT_TRUE(shown);
    EXPECT_GE(shown->min().x, 1);
    EXPECT_LE(shown->max().x, static_cast<float>(Screen::width()) - 1);
}

// On the narrowest screen, 4:3, the mega wheel's board of buttons stands whole, clear of the screen's right edge,
// which its outer column touched: Doubloon Harbour's coins and Teddy's Night Out's kisses, and Teddy's instruction.
class MegaWheelShapeTest : public BonusScreenShapesPlayTest,
                           public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MegaWheelShapeTest, AtFourToThreeItsCoinsStandWhole)
{
    const auto [machine, bonus] = GetParam();
    resize({1024, 768});
    enter(machine);
    server.force(machine, bonus);
    tap("Go/Spin");
    const auto coinsShow = [] {
        const Ref<SceneObject> coin = find("Buttons/Button7/Disc");
        return coin && ThemedSidebarFit::screenRectOf(coin);
    };
    // Teddy's wheel is won by picking one of the banners that stand on its reels.
    waitFor("the wheel or its banners", [&] { return coinsShow() || find("Root1/Pick Me"); }, 30);
    if (!coinsShow()) {
        seconds(1);
        tap("Root1/Pick Me");
        waitFor("the wheel's coins", coinsShow, 30);
    }
    seconds(1);
    screenshot(std::string("mega_wheel_") + machine + "_1024.png");
    for (int i = 0; i < 8; ++i)
        expectWholeOnTheScreen(find("Buttons/Button" + std::to_string(i) + "/Disc"));
    // So does what a machine stands beside them, such as the plate of Teddy's instruction, whose right end the
    // screen's edge cut.
    if (const Ref<SceneObject> plate = find("Screen/Camera/Stage/Hint Plate"))
        expectWholeOnTheScreen(plate);
}

INSTANTIATE_TEST_SUITE_P(Machines, MegaWheelShapeTest,
    testing::Values(std::pair{"lls01", "lls_challenge"}, std::pair{"ted01", "ted01_challenge"}),
    [](const auto& info) { return std::string(info.param.first); });

// The marsh rat rests beside Marsh Embers' free spins whole on a 4:3 screen, where the screen's left edge cut it.
TEST_F(BonusScreenShapesPlayTest, AtFourToThreeTheMarshRatRestsWhole)
{
    resize({1024, 768});
    enter("pb01");
    server.force("pb01", "pb01_freespin");
    tap("Go/Spin");
    waitFor("the books", [] { return static_cast<bool>(find("Books/Book2")); }, 30);
    seconds(1);
    tap("Books/Book2");
    waitFor("the free spins", [] { return static_cast<bool>(find("Marsh Rat/Art/Body")); }, 20);
    // It rests at one end of its run before the first spin and at the other after each.
    const Ref<SceneObject> rat = find("Marsh Rat");
    const float start = rat->transform()->localPosition().x;
    ASSERT_LT(start, 0);
    frames(2);
    expectWholeOnTheScreen(find("Marsh Rat/Art/Body"));
    waitFor("the rat's run", [&] { return rat && rat->transform()->localPosition().x >= -start - 0.001f; }, 30);
    frames(2);
    screenshot("marsh_rat_1024.png");
    expectWholeOnTheScreen(find("Marsh Rat/Art/Body"));
}

// The side panels of a big win reach the edges of a window far wider than 16:9, where they stood clear of them.
TEST_F(BonusScreenShapesPlayTest, ABigWinsSidePanelsReachTheEdgesOfAWideWindow)
{
    resize(wide);
    enter("forest01");
    server.force("forest01", "big_win");
    tap("Go/Spin");
    waitFor("the big win's panels", [] { return !Scenes::findComponents<BigWinWings>().empty(); });
    seconds(1.5);
    screenshot("big_win_wings_1600.png");
    const Ref<SceneObject> sheet = Scenes::findComponents<BigWinWings>().front()->sceneObject();
    const std::optional<Bounds> left = ThemedSidebarFit::screenRectOf(sheet->find("Left"));
    const std::optional<Bounds> right = ThemedSidebarFit::screenRectOf(sheet->find("Right"));
    ASSERT_TRUE(left && right);
    EXPECT_LE(left->min().x, 1);
    EXPECT_GE(right->max().x, wide.width - 1);
    // They keep to the sides of the 4:3 middle, where the celebration stands.
    EXPECT_NEAR(left->max().x, wide.width / 2.0f - 1024 * (wide.height / 1536.0f), 2);
    EXPECT_NEAR(right->min().x, wide.width / 2.0f + 1024 * (wide.height / 1536.0f), 2);
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace

} // namespace casino
