#include "games/ted01/ted01WheelGame.h"
#include "bonus/wheel/WheelPointerWithGlow.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "media/text/Localize.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "tests/games/ted01/MegaWheelTest.h"
#include "tests/support/Layering.h"
#include "tests/support/ScreenWatch.h"
#include "tests/support/TextOverlapWatch.h"

#include <array>
#include <cmath>
#include <set>

namespace casino {
namespace {

class ted01WheelGameTest : public MegaWheelTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("ted01");
    }

    Ref<ted01WheelGame> deal(const std::string& picks, const std::string& reveals, int stop)
    {
        game = dealMegaWheel<ted01WheelGame>("machines/ted01/mega_wheel", picks, reveals, stop);
        frames(2);
        return game;
    }
    void playToTheEnd()
    {
        waitFor("the end", [&] { return hasEnded(); }, 60);
    }
    float wheelAngle() const
    {
        return std::fmod(stage()->find("Wheel Mount/Wheel")->transform()->localEulerAngles().z + 720, 360.0f);
    }

    Ref<ted01WheelGame> game;
};

TEST_F(ted01WheelGameTest, WithNoPointerPickedTheSliceAfterTheStopPaysAndTheRestIsRevealedGreyed)
{
    deal("9", "1, 2, 3, 6, 5, 7, 8", 11);
    EXPECT_EQ(sliceText(0), shown(worth(0)));
    EXPECT_FLOAT_EQ(game->stopAngle(), 30 * 11 - 15);
    pick();
    EXPECT_FALSE(buttonsTakeTaps()) << "spin now ends the picking";
    seconds(0.5f + 7 * 0.3f + 0.5f);
    const Ref<Sprite> greyed = stage()->find("Reveals/Reveal1/Icon")->component<Sprite>();
    EXPECT_EQ(greyed->spriteName(), "white_boost_m");
    EXPECT_EQ(greyed->color(), Color::grey());
    screenshot("ted01_mega_wheel_spinning.png");
    waitFor("the stop", [&] { return stage()->find("Win/Glow")->isActive(); }, 40);
    EXPECT_NEAR(wheelAngle(), 315, 0.05f);
    EXPECT_TRUE(stage()->find("Wheel Mount/Pointers/Middle/Anticipation")->isActive());
    EXPECT_FALSE(stage()->find("Wheel Mount/Pointers/Left/Anticipation")->isActive());
    EXPECT_EQ(presenter->currentPayout, worth(0)) << "slice 11 + 1 wraps to slice 0";
    playToTheEnd();
}

// The banner's messages came to rest under the hint's plate, drawn behind the backdrop, so that no player read one, and
// each left to stand over the win. They now rest in sight between the board and the win, clear of every other text,
// and each is gone once it has left.
TEST_F(ted01WheelGameTest, EachBannerMessageRestsInSightClearOfTheOtherTextsAndThenGoes)
{
    deal("1, 9", "2, 3, 4, 5, 6, 7", 0);
    TextOverlapWatch watch;
    afterEachFrame = [&] { watch.frame(); };
    const Ref<SceneObject> kiss = stage()->find("Messages/Message1");
    seconds(0.5f);
    ASSERT_TRUE(kiss->isActive());
    EXPECT_EQ(kiss->component<Label>()->text(), Localize::text("select_a_kiss"));
    EXPECT_GT(pixelsShownBy({kiss}), 0) << "the player reads it";
    screenshot("ted01_mega_wheel_message.png");
    seconds(3);
    EXPECT_FALSE(kiss->isActive()) << "it has left, though no message came after it";

    pick();
    seconds(0.5f);
    const Ref<SceneObject> boosted = stage()->find("Messages/Message0");
    ASSERT_TRUE(boosted->isActive());
    EXPECT_EQ(boosted->component<Label>()->text(), Localize::text("values_increased"));
    EXPECT_GT(pixelsShownBy({boosted}), 0);
    waitFor("the buttons back", [&] { return buttonsTakeTaps(); });
    pick();
    playToTheEnd();
    afterEachFrame = {};
    EXPECT_EQ(watch.take(), "");
}

// The couch's kisses that an all-slice boost brings stay to the end, and stood where the messages rest, so that every
// later message was written across them: they line up apart.
TEST_F(ted01WheelGameTest, TheCouchKissesStandClearOfTheMessagesThatFollowThem)
{
    deal("5, 6, 9", "2, 3, 4, 7, 8", 0);
    pick();
    seconds(1);
    waitFor("the buttons back", [&] { return buttonsTakeTaps(); });
    seconds(0.5f);
    const Ref<SceneObject> message = stage()->find("Messages/Message1");
    ASSERT_TRUE(message->isActive());
    EXPECT_EQ(message->component<Label>()->text(), Localize::text("select_a_kiss"));
    screenshot("ted01_mega_wheel_couch_kisses.png");
    for (int i = 0; i < 4; ++i) {
        const Ref<SceneObject> kiss = stage()->find("Couch/Kiss" + std::to_string(i));
        ASSERT_TRUE(kiss && kiss->isActive()) << i;
        const Layering over = layeringOf(message, kiss);
        EXPECT_EQ(over.firstOnTop + over.secondOnTop, 0) << "the message is written across kiss " << i;
    }
    pick();
    seconds(1.5f);
    pick();
    playToTheEnd();
}

// The hint said what each pair of lips does in words too many for its plate, which shrank them to letters about nine
// pixels high beside the board's larger words: it now says less, at a size that reads.
TEST_F(ted01WheelGameTest, TheHintReadsAtTheSizeItWasLaidOutAt)
{
    deal("1, 9", "2, 3, 4, 5, 6, 7", 0);
    const Ref<SceneObject> hint = stage()->find("Hint");
    const Ref<RichText> text = hint->component<RichText>();
    ASSERT_TRUE(text);
    frames(2);
    EXPECT_EQ(text->fontSize(), text->largestFontSize()) << "it fits its box without shrinking";
    struct Screen : ScreenWatch {
        using ScreenWatch::cameraDrawing;
    };
    const Ref<Camera> camera = Screen::cameraDrawing(*hint);
    ASSERT_TRUE(camera);
    const Ref<Transform> at = hint->transform();
    const float pixels = std::abs(camera->worldToScreenPoint(at->toWorld({0, text->fontSize(), 0})).y
        - camera->worldToScreenPoint(at->toWorld({0, 0, 0})).y);
    EXPECT_GE(pixels, 20.0f) << "letters a player reads at a glance";
    screenshot("ted01_mega_wheel_hint.png");
}

TEST_F(ted01WheelGameTest, BoostsRaiseTheirSlicesByTheBaseValueAndGiveTheButtonsBackWhenTheirSlicesAreDone)
{
    deal("4, 4, 4, 5, 9", "1, 2, 3", 2);
    for (int boost = 0; boost < 3; ++boost) {
        pick();
        seconds(2.1f);
        EXPECT_FALSE(buttonsTakeTaps()) << "a colour's three slices take 2.2 s";
        seconds(0.15f);
        EXPECT_TRUE(buttonsTakeTaps());
    }
    EXPECT_EQ(sliceText(3), shown(4 * worth(3))) << "boosted three times, four times its base";
    EXPECT_EQ(sliceText(7), shown(4 * worth(7)));
    EXPECT_EQ(sliceText(2), shown(worth(2))) << "another colour stays";
    pick();
    seconds(5.7f);
    EXPECT_FALSE(buttonsTakeTaps()) << "twelve slices take 5.8 s";
    seconds(0.15f);
    EXPECT_TRUE(buttonsTakeTaps());
    EXPECT_EQ(sliceText(2), shown(2 * worth(2)));
    screenshot("ted01_mega_wheel_boosted.png");
    pick();
    waitFor("the stop", [&] { return stage()->find("Win/Glow")->isActive(); }, 40);
    EXPECT_EQ(presenter->currentPayout, 5 * worth(3));
    playToTheEnd();
}

TEST_F(ted01WheelGameTest, PointerPicksLightTheSidesAndRaiseTheMiddleWhichEachPayTheirSliceAtTheirMultiplier)
{
    deal("6, 7, 7, 8, 9", "1, 2, 3", 10);
    for (int pointer = 0; pointer < 4; ++pointer) {
        pick();
        seconds(1.3f);
        EXPECT_TRUE(buttonsTakeTaps()) << "a pointer's show takes 1.2 s";
    }
    EXPECT_EQ(stage()->find("Wheel Mount/Multiplier")->component<Label>()->text(), "3x");
    EXPECT_EQ(game->pointer(1)->multiplier, 1);
    EXPECT_TRUE(game->pointer(4)->active);
    pick();
    waitFor("the stop", [&] { return stage()->find("Win/Glow")->isActive(); }, 40);
    // Slice 10 under the left pointer, 11 under the middle one, and 10 + 2 wraps to slice 0 on the right.
    EXPECT_EQ(presenter->currentPayout, worth(10) + 3 * worth(11) + worth(0));
    playToTheEnd();
}

// A pointer pick goes without a caption, so its icon says what it does: it is the pointer that it lights, in the
// colour that pointer wears, where a plain dot of a colour that no pointer wore told a player nothing.
TEST_F(ted01WheelGameTest, APointerPickShowsThePointerThatItLightsInTheColourThatPointerWears)
{
    deal("6, 7, 8, 9", "", 0);
    const std::array<const char*, 3> sides = {"Left", "Middle", "Right"};
    for (size_t side = 0; side < sides.size(); ++side) {
        pick();
        seconds(1.3f);
    }
    std::set<Texture*> looks;
    for (size_t side = 0; side < sides.size(); ++side) {
        const Ref<Sprite> icon = stage()->find("Reveals/Reveal" + std::to_string(side) + "/Icon")->component<Sprite>();
        const Ref<Sprite> pointer =
            stage()->find(std::string("Wheel Mount/Pointers/") + sides[side] + "/Pointer")->component<Sprite>();
        EXPECT_EQ(icon->texture(), pointer->texture()) << sides[side];
        looks.insert(pointer->texture().get());
    }
    EXPECT_EQ(looks.size(), sides.size()) << "each pointer is told apart by its colour";
    screenshot("ted01_mega_wheel_pointer_picks.png");
    pick();
    playToTheEnd();
}

// An order that runs out before a spin-now pick, or before the buttons do, still spins.
TEST_F(ted01WheelGameTest, AnOrderWithoutASpinNowPickSpinsOnceItRunsOutOrTheButtonsDo)
{
    deal("1, 2", "", 0);
    pick();
    seconds(2.3f);
    pick();
    seconds(2.3f);
    pick();
    waitFor("the stop", [&] { return stage()->find("Win/Glow")->isActive(); }, 40);
    EXPECT_EQ(presenter->currentPayout, 2 * worth(1));
    EXPECT_EQ(stage()->find("Reveals/Reveal2/Icon")->component<Sprite>()->alpha(), 0) << "nothing to show";
    playToTheEnd();
}

// A pick's icon takes the size of its drawing: every reveal, chosen or greyed, stands clear of its neighbours, where
// the hearts of a colour's boost, drawn twice the size of the balls, the bottle and Teddy, ran into one another.
TEST_F(ted01WheelGameTest, EveryRevealStandsClearOfItsNeighbours)
{
    deal("1, 5, 8, 9", "2, 3, 6, 4", 0);
    for (const float showing : {2.3f, 5.9f, 1.3f}) {
        pick();
        seconds(showing);
    }
    pick();
    seconds(0.5f + 4 * 0.3f + 0.5f);
    List<Bounds> icons;
    for (int i = 0; i < 8; ++i) {
        const std::optional<Bounds> icon =
            ThemedSidebarFit::screenRectOf(stage()->find("Reveals/Reveal" + std::to_string(i) + "/Icon"));
        ASSERT_TRUE(icon) << i;
        icons.push_back(*icon);
    }
    screenshot("ted01_mega_wheel_reveals.png");
    const auto overlap = [](const Bounds& a, const Bounds& b) {
        return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
    };
    for (int i = 0; i < 8; ++i) {
        for (int j = i + 1; j < 8; ++j)
            EXPECT_FALSE(overlap(icons[i], icons[j])) << "reveals " << i << " and " << j;
    }
    playToTheEnd();
}

TEST_F(ted01WheelGameTest, TheLastButtonSpinsTheWheelWhateverItHeld)
{
    deal("2, 2, 2, 2, 2, 2, 2, 6", "", 0);
    for (int i = 0; i < 7; ++i) {
        pick();
        seconds(2.3f);
    }
    pick();
    waitFor("the stop", [&] { return stage()->find("Win/Glow")->isActive(); }, 40);
    EXPECT_EQ(presenter->currentPayout, worth(0) + 8 * worth(1));
    playToTheEnd();
}

} // namespace
} // namespace casino
