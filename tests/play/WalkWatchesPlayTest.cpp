#include "bonus/BonusGameManager.h"
#include "bonus/BonusSpinPanel.h"
#include "bonus/summary/BonusSummary.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetGeometry.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/outlines/PaylineScript.h"
#include "slots/display/wins/PaylineOutcomeDisplayModule.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/CelebrationWatch.h"
#include "tests/support/LinesWonWatch.h"
#include "tests/support/MachinePlayTest.h"
#include "tests/support/OverTheReelsWatch.h"
#include "tests/support/ScreenEdgeWatch.h"
#include "tests/support/SpinsLeftWatch.h"
#include "tests/support/SymbolOverlapWatch.h"
#include "tests/support/TextFitWatch.h"
#include "tests/support/TextOverlapWatch.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace casino {
namespace {

/// The watches that the walk of every machine keeps, each shown the fault that it is there to see, put back on a
/// machine that had it, and shown the machine mended.
class WalkWatchesPlayTest : public MachinePlayTest {
public:
    /// Into the machine, from the lobby or from the one open.
    void visit(const std::string& key)
    {
        if (std::exchange(isStarted, true))
            moveTo(key);
        else
            enter(key);
    }

    /// Where the curtain's meter stood, past the left edge of a 4:3 window, before it was mended.
    static constexpr Vec3 WHERE_THE_METER_STOOD{-820, -60, 0};

    /// What the watch keeps over two seconds of the machine at rest.
    std::string watchAtRest(ScreenWatch& watch)
    {
        afterEachFrame = [&] { watch.frame(); };
        seconds(2);
        afterEachFrame = {};
        return watch.take();
    }

    /// The Emerald Curtain's meter, shown as its picking begins on a 4:3 window.
    Ref<SceneObject> curtainsMeterOnA4To3Window()
    {
        visit("oz00");
        Screen::setSize({1024, 768});
        server.force("oz00", "oz00_challenge");
        tap("Go/Spin");
        Ref<SceneObject> meter;
        EXPECT_TRUE(runUntil([&] {
            for (const Ref<SceneObject>& root : Scenes::roots()) {
                if (const Ref<SceneObject> found = root->find("Screen/Camera/Stage/Picking/Meter");
                    found && found->isActive())
                    meter = found;
            }
            return meter != nullptr;
        }));
        seconds(2);
        return meter;
    }

    /// A label laid over the middle of the reels, as the frame's camera draws it, under `parent` when one is given.
    Ref<Label> labelOverTheReels(const std::string& name, const std::string& text, Ref<SceneObject> parent = nullptr)
    {
        const Ref<SceneObject> game = SlotBaseGame::instance()->sceneObject();
        const Ref<SceneObject> rim = game->find("Frame/Rim");
        if (!parent) {
            parent = SceneObject::create("Fixture", game->transform());
            parent->setLayer(rim->layer());
            parent->transform()->setPosition(rim->transform()->position());
        }
        const Ref<SceneObject> holder = SceneObject::create(name, parent->transform());
        holder->transform()->setLocalScale({0.3f, 0.3f, 1});
        const Ref<Label> label = holder->addComponent<Label>();
        label->setText(text);
        return label;
    }

private:
    bool isStarted = false;
};

// Harbour Lights' top reels stand on a row of their own above the first row of its reels: the symbols that wait below
// the top reels' cells stood over that row, a fishing rod over a wild that paid as wild, until the layer showed its
// cells alone.
TEST_F(WalkWatchesPlayTest, TheOverlapWatchSeesASymbolOverAnotherAsHarbourLightsShowedThem)
{
    visit("hi03");
    spin();
    SymbolOverlapWatch watch;
    EXPECT_EQ(watchAtRest(watch), "");
    const Ref<Panel> cells = SlotBaseGame::instance()->sceneObject()->find("Layers/Layer0")->component<Panel>();
    ASSERT_TRUE(cells);
    cells->clipSize = {};
    EXPECT_NE(watchAtRest(watch).find("one over the other at rest"), std::string::npos);
}

/// Lays the object and all that it holds on the layer, keeping in `before` the layer that each stood on.
void layAllOn(const Ref<SceneObject>& object, int layer, List<std::pair<Ref<SceneObject>, int>>* before = nullptr)
{
    if (before && object->layer() != layer)
        before->push_back({object, object->layer()});
    object->setLayer(layer);
    for (const Ref<Transform>& child : object->transform()->children())
        layAllOn(child->sceneObject(), layer, before);
}

// shark03's respins tag once hung on the big win's own layer, nearer the camera, and "TRIDENT RESPINS" showed through
// the big win's title and coins. A plate laid on the layer of the screen's topmost notices stands likewise in front of
// a bonus's summary; laid on the free spins' reels, which play on the bonus's own scene while the base game is put
// away, it went unseen while the watch looked only at the machine's games. Put back, the watch names each piece; the
// machine as it stands passes.
TEST_F(WalkWatchesPlayTest, TheCelebrationWatchSeesAPieceOfTheMachineInFrontOfABigWinOrASummary)
{
    using testing::HasSubstr;
    visit("shark03");
    const Ref<SceneObject> game = SlotBaseGame::instance()->sceneObject();
    const Ref<SceneObject> tag = game->find("Teaser");
    ASSERT_TRUE(tag);
    for (const bool isTagOnTheBigWinsLayer : {false, true}) {
        SCOPED_TRACE(isTagOnTheBigWinsLayer ? "the tag on the big win's layer" : "the tag as it stands");
        CelebrationWatch watch;
        List<std::pair<Ref<SceneObject>, int>> layersBefore;
        afterEachFrame = [&] {
            const Ref<SlotBaseGame> base = SlotBaseGame::instance();
            if (isTagOnTheBigWinsLayer && base->bigWinEffect && base->bigWinSceneObject)
                layAllOn(tag, base->bigWinSceneObject->layer(), &layersBefore);
            watch.frame();
        };
        server.force("shark03", "big_win");
        spin();
        afterEachFrame = {};
        for (const auto& [object, layer] : layersBefore)
            object->setLayer(layer);
        EXPECT_EQ(watch.celebrationsSeen(), 1);
        const std::string seen = watch.take();
        if (isTagOnTheBigWinsLayer)
            EXPECT_THAT(seen, HasSubstr("Teaser")) << seen;
        EXPECT_EQ(seen.find("stands in front of the big win") != std::string::npos, isTagOnTheBigWinsLayer) << seen;
    }

    readsSummaries = true;
    const int topmostLayer = Resources::data("layers")->get("topUi").asInt();
    for (const bool isPlateInFront : {false, true}) {
        SCOPED_TRACE(isPlateInFront ? "a plate in front of the summary" : "the summary as it stands");
        CelebrationWatch watch(isPlateInFront ? "celebration_plate_in_front" : "celebration_plate_away");
        Ref<SceneObject> plate;
        afterEachFrame = [&] {
            if (isPlateInFront && !plate && Dialog::currentTypeKey() == BonusSummary::DIALOG_TYPE
                && Dialog::current()) {
                // Over the middle of the summary, as the camera of the screen's top draws it.
                const Ref<Transform> summary = Dialog::current()->sceneObject()->transform();
                // The free spins' reels stand on the bonus's own scene behind their summary, the base game put away.
                const Ref<SceneObject> shown = BonusGameManager::instance()->sceneObject();
                plate = SceneObject::create("Plate", shown->transform());
                layAllOn(plate, topmostLayer);
                plate->addComponent<Sprite>()->setSpriteName("art/panel");
                plate->transform()->setPosition(summary->position());
                const Vec3 units = summary->worldScale();
                const Vec3 holder = shown->transform()->worldScale();
                plate->transform()->setLocalScale({600 * units.x / holder.x, 300 * units.y / holder.y, 1});
            }
            watch.frame();
        };
        server.force("shark03", "shark03_freespin");
        tap("Go/Spin");
        waitUntilIdle();
        afterEachFrame = {};
        if (plate)
            destroy(plate);
        EXPECT_GE(watch.celebrationsSeen(), 1) << "no summary came";
        const std::string seen = watch.take();
        EXPECT_EQ(seen.find("Plate stands in front of the bonus's summary") != std::string::npos, isPlateInFront)
            << seen;
    }
    expectCreditsAgree();
}

// Reef Squall's whirlwind carries the symbols about once its reels have stopped, before they land again: the reels do
// not rest until the machine waits for the next spin, and what the whirlwind crosses is no symbol over another.
TEST_F(WalkWatchesPlayTest, TheOverlapWatchLeavesAlonePiecesThatAFeatureCarriesBeforeTheReelsRest)
{
    visit("shark01");
    SymbolOverlapWatch watch;
    afterEachFrame = [&] { watch.frame(); };
    server.force("shark01", "shark01_squall");
    tap("Go/Spin");
    waitUntilIdle();
    seconds(2);
    afterEachFrame = {};
    EXPECT_EQ(watch.take(), "");
}

// Moonrise Hollow's counter read 0 while the stars' spins were still to play: the watch sees a spin that starts under
// a count of none. A count that the stars raise in time, as the server sends them, is no fault.
TEST_F(WalkWatchesPlayTest, TheSpinsLeftWatchSeesASpinPlayedAfterTheCounterReadNone)
{
    for (const bool isCountHeldAtNone : {false, true}) {
        SCOPED_TRACE(isCountHeldAtNone ? "the counter held at 0" : "the counter as the game keeps it");
        visit("qorvex03");
        SpinsLeftWatch watch;
        bool isHeld = false;
        afterEachFrame = [&] {
            const Held<FreeSpinGame> game = FreeSpinGame::instance();
            const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
            // The stars' spins never reach the counter: it reads 0 from the spin that the run first showed as its last.
            isHeld =
                isHeld || (isCountHeldAtNone && game && game->outcomes() && game->numberOfFreespinsRemaining() <= 2);
            if (isHeld && game && panel && panel->spinCountLabel)
                panel->spinCountLabel->setText("0");
            watch.frame();
        };
        server.force("qorvex03", "free_spins");
        tap("Go/Spin");
        waitUntilIdle();
        afterEachFrame = {};
        const std::string seen = watch.take();
        EXPECT_EQ(seen.find("played a spin after it read 0 spins left") != std::string::npos, isCountHeldAtNone)
            << seen;
    }
}

// Aurora Drift's sliding panel showed a bare "6" until its first spin wrote the caption beside it: a number that says
// nothing of what it counts. Put back, the watch sees it; the counter under its caption passes.
TEST_F(WalkWatchesPlayTest, TheSpinsLeftWatchSeesACountShownWithoutItsCaption)
{
    for (const bool isCaptionCleared : {false, true}) {
        SCOPED_TRACE(isCaptionCleared ? "the caption cleared" : "the caption as the game writes it");
        visit("aurora01");
        SpinsLeftWatch watch;
        afterEachFrame = [&] {
            const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
            if (isCaptionCleared && FreeSpinGame::instance() && panel && panel->spinsRemainingLabel)
                panel->spinsRemainingLabel->setText("");
            watch.frame();
        };
        server.force("aurora01", "free_spins");
        tap("Go/Spin");
        waitUntilIdle();
        afterEachFrame = {};
        const std::string seen = watch.take();
        EXPECT_EQ(seen.find("with no caption that says what it counts") != std::string::npos, isCaptionCleared) << seen;
    }
}

// A wheel's prize written one character a line may stand so where the game writes it, and reads upright there however
// the wheel turns; anywhere else it is a figure split between lines. A figure upside down reads wrong anywhere.
TEST_F(WalkWatchesPlayTest, TheTextWatchSeesAFigureSplitOrUpsideDown)
{
    visit("orchard01");
    TextFitWatch watch(true, {"Slice*/Prize"});
    const Ref<Label> figure = labelOverTheReels("Figure", "8,000");
    EXPECT_EQ(watchAtRest(watch), "");
    figure->transform()->parent()->setLocalEulerAngles({0, 0, 180});
    EXPECT_NE(watchAtRest(watch).find("\"8,000\" reads upside down, turned 180 degrees"), std::string::npos);

    labelOverTheReels("Amount", "8\n0\n0\n0");
    EXPECT_NE(watchAtRest(watch).find("breaks a figure between its lines: 8|0"), std::string::npos);

    const Ref<Label> prize = labelOverTheReels("Prize", "8\n0\n0\n0", labelOverTheReels("Slice3", "")->sceneObject());
    prize->transform()->parent()->parent()->setLocalEulerAngles({0, 0, 200});
    EXPECT_EQ(watchAtRest(watch), "") << "A column on the wheel's lower half keeps upright.";
}

// Two prizes revealed side by side, each wider than its room, run into each other and a player reads neither: the
// watch sees two such figures, and leaves alone the same two apart, one faded out or not drawn, and one on a panel of
// its own.
TEST_F(WalkWatchesPlayTest, TheTextOverlapWatchSeesTwoFiguresRunIntoEachOther)
{
    visit("orchard01");
    const Ref<Label> left = labelOverTheReels("Left", "8,000,000");
    const Ref<Label> right = labelOverTheReels("Right", "8,000,000", left->transform()->parent()->sceneObject());
    // The width of its letters as drawn, in the label's own space.
    WidgetGeometry letters;
    left->fill(letters);
    float from = std::numeric_limits<float>::max();
    float to = std::numeric_limits<float>::lowest();
    for (int i = 0; i < 9; ++i) {
        for (int corner = 0; corner < 4; ++corner) {
            from = std::min(from, letters.quad(i)[corner].position.x);
            to = std::max(to, letters.quad(i)[corner].position.x);
        }
    }
    const float width = to - from;
    const auto standApart = [&](float share) { right->transform()->setLocalPosition({width * share * 0.3f, 0, 0}); };

    standApart(1.1f);
    TextOverlapWatch apart;
    EXPECT_EQ(watchAtRest(apart), "");

    standApart(0.6f);
    TextOverlapWatch over;
    const std::string seen = watchAtRest(over);
    EXPECT_NE(seen.find("/Left & "), std::string::npos) << seen;
    EXPECT_NE(seen.find("\"8,000,000\" runs"), std::string::npos) << seen;

    // Touching at their letters' edges is no fault.
    standApart(0.97f);
    TextOverlapWatch touching;
    EXPECT_EQ(watchAtRest(touching), "");

    standApart(0.6f);
    right->setColor(right->color().withAlpha(0.1f));
    TextOverlapWatch faded;
    EXPECT_EQ(watchAtRest(faded), "");

    right->setColor(right->color().withAlpha(1));
    right->setEnabled(false);
    TextOverlapWatch hidden;
    EXPECT_EQ(watchAtRest(hidden), "");

    right->setEnabled(true);
    right->sceneObject()->addComponent<Panel>();
    TextOverlapWatch layered;
    EXPECT_EQ(watchAtRest(layered), "");
}

// Tycoon's Wheel wrote 10000 down its slice at three o'clock turned with the slice, and a player read "0000 1" lying on
// its side; on the lower half the column stood upside down. Turning, a wheel's "3X" stood its digit and its X corner to
// corner on a spoke that leaned a third of the way across, and read "X 3". However its slice is turned, a column that
// the game draws stands each digit upright and reads in one piece from the top left; drawn as it was, the watch sees
// it.
TEST_F(WalkWatchesPlayTest, TheTextWatchSeesAColumnTurnedWithItsSliceOrReadBackwards)
{
    visit("orchard01");
    TextFitWatch watch(true, {"Slice*/Prize"});
    const Ref<Label> prize =
        labelOverTheReels("Prize", "1\n0\n0\n0\n0", labelOverTheReels("Slice1", "")->sceneObject());
    // The daily wheels write theirs in a rich text.
    const Ref<SceneObject> slice = labelOverTheReels("Slice2", "")->sceneObject();
    const Ref<RichText> rich = SceneObject::create("Prize", slice->transform())->addComponent<RichText>();
    rich->setText("2\n5\n0");
    rich->setFontSize(40);
    for (const float angle : {0.0f, 22.5f, 30.0f, 36.0f, 45.0f, 72.0f, 90.0f, 135.0f, 144.0f, 180.0f, 216.0f, 225.0f,
             270.0f, 315.0f, 324.0f, -100.0f}) {
        SCOPED_TRACE(angle);
        prize->transform()->parent()->parent()->setLocalEulerAngles({0, 0, angle});
        slice->transform()->parent()->setLocalEulerAngles({0, 0, angle});
        EXPECT_EQ(watchAtRest(watch), "");
    }

    using Drawn = List<TextFitWatch::DrawnCharacter>;
    const auto across = [](Vec2 up, bool isFromTheRight) {
        Drawn drawn;
        for (int i = 0; i < 5; ++i)
            drawn.push_back(
                {i == 0 ? "1" : "0", {static_cast<float>(isFromTheRight ? 100 - 20 * i : 20 * i), 300}, up});
        return drawn;
    };
    const Drawn down = {{"1", {50, 300}, {0, -1}}, {"0", {50, 280}, {0, -1}}, {"0", {50, 260}, {0, -1}}};
    const Drawn cornerToCorner = {{"3", {50, 300}, {0, 1}}, {"X", {70, 335}, {0, 1}}};
    const Drawn stacked = {{"3", {50, 300}, {0, 1}}, {"X", {58, 265}, {0, 1}}};
    const Drawn inARow = {{"3", {50, 300}, {0, 1}}, {"X", {72, 302}, {0, 1}}};
    // "12 500 000" set in its groups, a row of them under another; and a column that steps down a character at a time.
    const Drawn inGroups = {{"1", {45, 300}, {0, 16}}, {"2", {55, 300}, {0, 16}}, {"5", {40, 280}, {0, 16}},
        {"0", {50, 280}, {0, 16}}, {"0", {60, 280}, {0, 16}}, {"0", {40, 260}, {0, 16}}, {"0", {50, 260}, {0, 16}},
        {"0", {60, 260}, {0, 16}}};
    const Drawn downTheStairs = {
        {"1", {50, 300}, {0, 16}}, {"0", {40, 285}, {0, 16}}, {"0", {30, 270}, {0, 16}}, {"0", {20, 255}, {0, 16}}};
    const std::string tenThousand = "1\n0\n0\n0\n0";
    for (const auto& [text, drawn, fault] :
        {
            std::tuple{tenThousand, across({1, 0}, true),
                "\"10000\" written a character a line stands its characters turned 90 degrees"},
            std::tuple{tenThousand, across({0, 1}, true),
                "\"10000\" written a character a line reads \"00001\", from its last character to its first"},
            std::tuple{std::string("1\n0\n0"), down,
                "\"100\" written a character a line stands its characters turned 180 degrees"},
            std::tuple{tenThousand, across({0, 1}, false), ""},
            std::tuple{std::string("3\nX"), cornerToCorner,
                "\"3X\" written a character a line stands in pieces: its \"X\" is neither below its \"3\" nor beside "
                "it"},
            std::tuple{std::string("3\nX"), stacked, ""},
            std::tuple{std::string("3\nX"), inARow, ""},
            std::tuple{std::string("1\n2\n5\n0\n0\n0\n0\n0"), inGroups, ""},
            std::tuple{std::string("1\n0\n0\n0"), downTheStairs,
                "\"1000\" written a character a line stands in pieces: its \"0\" is neither below its \"0\" nor beside "
                "it"},
        }) {
        EXPECT_EQ(TextFitWatch::columnFault(text, drawn).value_or(""), fault);
    }
}

// The Boulevard Wheel's pointer hung down over the slice under it, its point on the first digit of "5 000 000": the
// player read "000 000". Laid with its point above the prize, it covers only the rim; put back where it stood, the
// watch sees it, at either shape of the window.
TEST_F(WalkWatchesPlayTest, TheTextWatchSeesAWheelsPointerOverAPrize)
{
    visit("ruru01");
    playAtTheHighestBet();
    server.force("ruru01", "ruru_common_wheel");
    tap("Go/Spin");
    Ref<SceneObject> pointer;
    ASSERT_TRUE(runUntil([&] {
        for (const Ref<SceneObject>& root : Scenes::roots()) {
            if (const Ref<SceneObject> found = root->find("Screen/Camera/Stage/Wheel Mount/Pointer");
                found && found->isActive())
                pointer = found;
        }
        return pointer != nullptr;
    }));
    seconds(2);
    const Vec3 laid = pointer->transform()->localPosition();
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Screen::setSize(size);
        TextFitWatch mended(true, {"Slice*/Prize"});
        pointer->transform()->setLocalPosition(laid);
        EXPECT_EQ(watchAtRest(mended), "");
        TextFitWatch putBack(true, {"Slice*/Prize"});
        pointer->transform()->setLocalPosition({0, 495, laid.z});
        EXPECT_NE(watchAtRest(putBack).find("the wheel's pointer lies over the \"5\" of the prize \"5000000\""),
            std::string::npos);
        // Scaled to nothing, as a pointer is before it pops in, it covers no prize.
        TextFitWatch shrunk(true, {"Slice*/Prize"});
        const Vec3 scale = pointer->transform()->localScale();
        pointer->transform()->setLocalScale({0, 0, scale.z});
        EXPECT_EQ(watchAtRest(shrunk), "");
        pointer->transform()->setLocalScale(scale);
    }
    Screen::setSize({1280, 720});
    pointer->transform()->setLocalPosition(laid);
    waitUntilIdle();
}

// After a boost, the Doubloon Wheel set "4 000 000" and "3 000 000" in rows either side of its top column, each a
// third of a digit off the column's "0" between them, and the player read one figure of sixteen digits. Two rows read
// apart where the room between them, or between either and what stands between them, is a digit wide.
TEST(TextFitWatchFigureTest, RowsReadAsOneFigureWhereLessThanADigitParts)
{
    using Prize = TextFitWatch::DrawnPrize;
    constexpr float digit = 12.8f;
    constexpr float letter = 20;
    // A row of the figure's characters drawn from `left`, a group's space half a digit wide.
    const auto row = [](const std::string& figure, float left, float y, float spoke) {
        Prize prize{{}, spoke, true};
        float x = left;
        for (const char c : figure) {
            if (c == ' ') {
                x += digit / 2;
                continue;
            }
            prize.characters.push_back({std::string(1, c), {x, y}, {0, letter}});
            x += digit;
        }
        return prize;
    };
    Prize column{{}, 1.57f, false};
    for (int i = 0; i < 8; ++i)
        column.characters.push_back({i == 0 ? "2" : "0", {437, 460 - 15.5f * static_cast<float>(i)}, {0, letter}});
    const auto shadowOf = [](Prize prize) {
        for (TextFitWatch::DrawnCharacter& character : prize.characters)
            character.middle += Vec2{2, -2};
        return prize;
    };
    const Prize left = row("4 000 000", 419 - 7 * digit, 406, 2.2f);
    const Prize right = row("3 000 000", 456, 406, 0.94f);
    const Prize furtherLeft = row("4 000 000", 419 - 8 * digit, 406, 2.2f);
    const Prize furtherRight = row("3 000 000", 456 + digit, 406, 0.94f);
    const Prize besideItsRow = row("2 400 000", 419 + 1.6f * digit, 406, 0.6f);
    const Prize aboveIt = row("5 000 000", 419 + 1.6f * digit, 406 + letter * 1.2f, 0.6f);
    struct Case {
        const char* what;
        List<Prize> prizes;
        std::optional<int> readsWith;
    };
    for (const Case& at : List<Case>{
             {"either side of a column", {left, column, right}, 2},
             {"a digit further apart", {furtherLeft, column, furtherRight}, std::nullopt},
             {"one a digit further off", {furtherLeft, column, right}, std::nullopt},
             {"beside the column alone", {left, column}, std::nullopt},
             {"side by side", {left, besideItsRow}, 1},
             {"a row above", {left, aboveIt}, std::nullopt},
             {"its own shadow", {left, shadowOf(left)}, std::nullopt},
         })
        EXPECT_EQ(TextFitWatch::readsAsOneWith(at.prizes, 0, digit), at.readsWith) << at.what;
}

// A pointer's outline holds what lies inside it or on its rim, traced either way round, and an outline with no area
// holds nothing: drawn to a point, every prize of its wheel lay under it.
TEST(TextFitWatchOutlineTest, AnOutlineHoldsOnlyWhatItsAreaCovers)
{
    const List<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const List<Vec2> turned{{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    const List<Vec2> toAPoint{{3, 3}, {3, 3}, {3, 3}};
    const List<Vec2> alongALine{{0, 0}, {5, 5}, {10, 10}};
    const List<Vec2> none;
    struct Case {
        const List<Vec2>& outline;
        Vec2 point;
        bool isInside;
    };
    for (const Case& at :
        List<Case>{{square, {5, 5}, true}, {turned, {5, 5}, true}, {square, {10, 5}, true}, {turned, {0, 0}, true},
            {square, {11, 5}, false}, {turned, {-1, 4}, false}, {toAPoint, {3, 3}, false}, {toAPoint, {4, 3}, false},
            {alongALine, {5, 5}, false}, {alongALine, {5, 6}, false}, {none, {0, 0}, false}})
        EXPECT_EQ(TextFitWatch::isInside(at.outline, at.point), at.isInside)
            << at.outline.count() << " points, at " << at.point.x << ", " << at.point.y;
}

// Titan Grove's sign of its canopy wilds hung over the rim and reel 5's first cell, and Moonlit Meadow's words for the
// first spin over its bottom row: the watch sees each put back where it stood.
TEST_F(WalkWatchesPlayTest, TheOverTheReelsWatchSeesAPieceOverPartOfACell)
{
    for (const auto& [key, piece, where] : {std::tuple{"titan01", "Canopy Sign/Art", Vec3{0.1f, 2.45f, 0}},
             std::tuple{"nimsey01", "Meadow/Instructions", Vec3{0, -330, 0}}}) {
        SCOPED_TRACE(key);
        visit(key);
        OverTheReelsWatch watch;
        EXPECT_EQ(watchAtRest(watch), "");
        SlotBaseGame::instance()->sceneObject()->find(piece)->transform()->setLocalPosition(where);
        EXPECT_NE(watchAtRest(watch).find("lies over part of a cell"), std::string::npos);
    }
}

// A badge laid on the band of the rim, as the week away's badge sat on Savanna Splash's frame, hides the frame that
// holds the reels though it touches no cell; off the rim, beside the reels, it is the machine's own to place.
TEST_F(WalkWatchesPlayTest, TheOverTheReelsWatchSeesAPieceOverTheFrame)
{
    visit("orchard01");
    const Ref<SceneObject> game = SlotBaseGame::instance()->sceneObject();
    const Ref<SceneObject> rim = game->find("Frame/Rim");
    const Ref<SceneObject> holder = SceneObject::create("Fixture", game->transform());
    holder->setLayer(rim->layer());
    const Ref<SceneObject> badge = SceneObject::create("Badge", holder->transform());
    badge->setLayer(rim->layer());
    badge->addComponent<Sprite>()->setSpriteName("art/panel");
    const Vec3 rimSize = rim->transform()->worldScale();
    const Vec3 holderSize = holder->transform()->worldScale();
    badge->transform()->setLocalScale({rimSize.x * 0.2f / holderSize.x, rimSize.y * 0.015f / holderSize.y, 1});
    for (const auto& [where, isOnTheFrame] : {std::pair{0.6f, false}, std::pair{0.483f, true}}) {
        SCOPED_TRACE(isOnTheFrame ? "on the rim's band" : "above the rim");
        badge->transform()->setPosition(rim->transform()->toWorld({0, where, 0}));
        OverTheReelsWatch watch;
        const std::string seen = watchAtRest(watch);
        EXPECT_EQ(seen.find("lies over the reels' frame") != std::string::npos, isOnTheFrame) << seen;
    }
}

// A machine's own picture drawn over the symbols, as a crater or a microphone laid half over a cell, hides what the
// player plays; the same picture drawn behind them, as a reel's backing, lies under the symbols and hides nothing.
TEST_F(WalkWatchesPlayTest, TheOverTheReelsWatchSeesAMachinesOwnPictureOverACellButNotBehindIt)
{
    visit("orchard01");
    const Ref<SceneObject> game = SlotBaseGame::instance()->sceneObject();
    const Shared<SlotSymbol> symbol = SlotBaseGame::instance()->engine->getAllSlotReels().at(1)->visibleSymbols.at(1);
    const Ref<SceneObject> cell = symbol->animator()->sceneObject();
    const List<Ref<Camera>> cameras = Camera::allByDepth();
    const auto drawing = std::ranges::find_if(cameras, [&](const Ref<Camera>& camera) { return camera->draws(*cell); });
    ASSERT_NE(drawing, cameras.end());
    const Ref<Camera> camera = *drawing;
    const Ref<SceneObject> holder = SceneObject::create("Fixture", game->transform());
    holder->setLayer(cell->layer());
    const Ref<SceneObject> prop = SceneObject::create("Prop", holder->transform());
    prop->setLayer(cell->layer());
    const Ref<Sprite> picture = prop->addComponent<Sprite>();
    picture->setSpriteName("art/orchard01/symbols/peach");
    picture->depth = 1000;
    const float size = SlotBaseGame::instance()->symbolVerticalSpacingWorld;
    const Vec3 holderSize = holder->transform()->worldScale();
    prop->transform()->setLocalScale({size / holderSize.x, size / holderSize.y, 1});
    // Its middle on a corner of the cell, so that it covers a quarter of four cells.
    const Vec3 corner = cell->transform()->position() + Vec3{size / 2, size / 2, 0};
    const Vec3 away = camera->transform()->forward() * size;
    for (const auto& [where, isOver] : {std::pair{corner - away, true}, std::pair{corner + away, false}}) {
        SCOPED_TRACE(isOver ? "in front of the symbols" : "behind them");
        prop->transform()->setPosition(where);
        OverTheReelsWatch watch;
        const std::string seen = watchAtRest(watch);
        EXPECT_EQ(
            seen.find("a picture of art/orchard01/symbols/peach lies over part of a cell") != std::string::npos, isOver)
            << seen;
    }
}

// Neon Arcade's sparks run down its reels as they spin; one left behind by a reel that stopped under the anticipation
// stood at rest on the middle symbol, and the watch, which took every twinkle for light, did not see it. A spark that
// stands there in one light is seen; one that comes and goes is light.
TEST_F(WalkWatchesPlayTest, TheOverTheReelsWatchSeesASparkLeftStandingOverACellButNotOneThatTwinkles)
{
    visit("rnx39");
    spin();
    OverTheReelsWatch watch;
    EXPECT_EQ(watchAtRest(watch), "");
    const Ref<SceneObject> spark = SlotBaseGame::instance()->sceneObject()->find("Sparks/Reel1/Spark");
    ASSERT_TRUE(spark);
    const Ref<Sprite> icon = spark->find("Icon")->component<Sprite>();
    ASSERT_TRUE(icon);
    spark->setActive(true);
    icon->setAlpha(1);
    EXPECT_NE(watchAtRest(watch).find("Sparks/Reel1/Spark/Icon"), std::string::npos);

    int frame = 0;
    afterEachFrame = [&] {
        icon->setAlpha(0.5f + 0.4f * static_cast<float>(++frame % 10) / 10);
        watch.frame();
    };
    seconds(2);
    afterEachFrame = {};
    EXPECT_EQ(watch.take(), "") << "A spark that comes and goes is light.";
}

// On a 4:3 window the Emerald Curtain's meter stood past the left edge, its dial and its icons cut or off the screen,
// and the walk's watches judged nothing outside the reels: the edge watch sees a piece cut by the window's edge, and
// leaves alone what its template tags to bleed.
TEST_F(WalkWatchesPlayTest, TheEdgeWatchSeesTheCurtainsMeterCutByTheWindowsEdge)
{
    const Ref<SceneObject> meter = curtainsMeterOnA4To3Window();
    ASSERT_TRUE(meter);
    ScreenEdgeWatch watch;
    EXPECT_EQ(watchAtRest(watch), "") << "The meter stands inside a 4:3 window.";

    // Where it stood before it was mended.
    meter->transform()->setLocalPosition(WHERE_THE_METER_STOOD);
    const std::string cut = watchAtRest(watch);
    EXPECT_NE(cut.find("Picking/Meter/Dial is cut by the window's edge"), std::string::npos) << cut;
    EXPECT_NE(cut.find("past the left by"), std::string::npos) << cut;

    meter->setTag(ScreenEdgeWatch::BLEEDS);
    ScreenEdgeWatch another;
    EXPECT_EQ(watchAtRest(another), "") << "What the template tags to bleed may pass the edge.";
    Screen::setSize(Screen::defaultSize);
}

// A meter pushed wholly past the window's edge shows nothing that the edge cuts, so a watch of cut pieces passed it,
// though the player can read none of it. Standing there still while it is shown, it is seen; parked there to slide in,
// as a board waits for its feature, it is not, nor while it slides.
TEST_F(WalkWatchesPlayTest, TheEdgeWatchSeesTheCurtainsMeterPushedWhollyPastTheWindowsEdge)
{
    const Ref<SceneObject> meter = curtainsMeterOnA4To3Window();
    ASSERT_TRUE(meter);
    const Vec3 inPlace = meter->transform()->localPosition();
    const Vec3 pushedOut{-1500, inPlace.y, inPlace.z};

    meter->transform()->setLocalPosition(pushedOut);
    ScreenEdgeWatch pushed;
    const std::string lost = watchAtRest(pushed);
    EXPECT_NE(lost.find("Picking/Meter/Dial stands wholly outside the window's edge"), std::string::npos) << lost;
    EXPECT_NE(lost.find("px past the left"), std::string::npos) << lost;
    meter->setTag(ScreenEdgeWatch::PARKED);
    ScreenEdgeWatch waiting;
    EXPECT_EQ(watchAtRest(waiting), "") << "What the template parks off the screen waits there for its cue.";
    meter->setTag({});

    // Parked off the screen for a while, then slid in from there.
    ScreenEdgeWatch parked;
    afterEachFrame = [&] { parked.frame(); };
    seconds(2);
    for (int step = 1; step <= 30; ++step) {
        meter->transform()->setLocalPosition(pushedOut + (inPlace - pushedOut) * (step / 30.0f));
        frames(1);
    }
    seconds(1);
    afterEachFrame = {};
    EXPECT_EQ(parked.take(), "") << "A meter that slides in from off the screen is on its way.";
    Screen::setSize(Screen::defaultSize);
}

// Midnight Matinee's free spins raise their panel from under the window for two seconds, and the watch took the
// panel's wells for cut by the edge: a piece is judged where it comes to stand, not as it slides across the edge, but
// one that moves along the edge, cut by as much all the way, is cut.
TEST_F(WalkWatchesPlayTest, TheEdgeWatchJudgesAPieceWhereItStandsAndNotAsItSlidesAcrossTheEdge)
{
    const Ref<SceneObject> meter = curtainsMeterOnA4To3Window();
    ASSERT_TRUE(meter);
    const Vec3 mended = meter->transform()->localPosition();
    const auto watchAsItMoves = [&](const Delegate<Vec3(float)>& placeAt) {
        ScreenEdgeWatch watch;
        float elapsed = 0;
        afterEachFrame = [&] {
            elapsed += 1.0f / 60;
            meter->transform()->setLocalPosition(placeAt(std::min(elapsed / 2, 1.0f)));
            watch.frame();
        };
        seconds(2.5);
        afterEachFrame = {};
        return watch.take();
    };
    const auto slidingIn = [&](float progress) {
        return WHERE_THE_METER_STOOD + (mended - WHERE_THE_METER_STOOD) * progress;
    };
    EXPECT_EQ(watchAsItMoves(slidingIn), "") << "The meter slides in from past the left edge to its place.";

    const auto alongTheEdge = [&](float progress) { return WHERE_THE_METER_STOOD + Vec3{0, 300 * progress, 0}; };
    const std::string cut = watchAsItMoves(alongTheEdge);
    EXPECT_NE(cut.find("Picking/Meter/Dial is cut by the window's edge"), std::string::npos) << cut;

    // Sliding in and stopping short, cut.
    const auto stoppingShort = [&](float progress) {
        return WHERE_THE_METER_STOOD + (mended - WHERE_THE_METER_STOOD) * std::min(progress, 0.3f);
    };
    EXPECT_NE(watchAsItMoves(stoppingShort).find("Picking/Meter/Dial is cut by the window's edge"), std::string::npos);
    Screen::setSize(Screen::defaultSize);
}

// Clover Hollow Farm's winning symbols rise from a patch of shade that the reels' camera draws with them: the band
// that camera draws across the window is the reels' window, whose top and bottom cut what the reels carry, as they cut
// the symbols, and are no edge of the window.
TEST_F(WalkWatchesPlayTest, TheEdgeWatchLeavesTheReelsBandToTheReelsWindow)
{
    visit("qorvex01");
    const Ref<SceneObject> game = SlotBaseGame::instance()->sceneObject();
    const Ref<SceneObject> reelCamera = game->find("Reel Camera");
    ASSERT_TRUE(reelCamera);
    const Ref<Camera> camera = reelCamera->component<Camera>();
    ASSERT_TRUE(camera);
    ASSERT_GT(camera->pixelRect().yMin(), 1) << "The reels' camera draws a band across the window.";
    const Shared<SlotSymbol> symbol = SlotBaseGame::instance()->engine->getReelArray()[2]->symbolList[0];
    const Ref<SceneObject> shade = SceneObject::create("Fixture Shade", game->transform());
    shade->setLayer(symbol->getAnimator()->sceneObject()->layer());
    const Vec3 bandsFoot = camera->viewportToWorldPoint({0.5f, 0, 0});
    shade->transform()->setPosition({bandsFoot.x, bandsFoot.y, symbol->getAnimator()->transform()->position().z});
    shade->transform()->setLocalScale({0.3f, 0.3f, 1});
    const Ref<Label> label = shade->addComponent<Label>();
    label->setText("SHADE");
    ScreenEdgeWatch watch;
    EXPECT_EQ(watchAtRest(watch), "") << "The reels' window cuts the shade, not the window's edge.";

    // Moved past the window's right edge, along the band, it is cut.
    const Vec3 bandsRight = camera->viewportToWorldPoint({1, 0.5f, 0});
    shade->transform()->setPosition({bandsRight.x, bandsRight.y, shade->transform()->position().z});
    const std::string cut = watchAtRest(watch);
    EXPECT_NE(cut.find("Fixture Shade is cut by the window's edge"), std::string::npos) << cut;
    EXPECT_NE(cut.find("past the right by"), std::string::npos) << cut;
}

// Free spins rest between their spins for less than a second at a time. A caption left standing over their reels is
// seen over the rests of the run as it stands through them; the same caption fading in and out with each spin's
// news, as the plate that tells of spins won does, passes.
TEST_F(WalkWatchesPlayTest, TheOverTheReelsWatchSeesAPieceLeftStandingOverTheFreeSpinsReels)
{
    for (const bool isFading : {false, true}) {
        SCOPED_TRACE(isFading ? "fading with each spin" : "left standing");
        visit("orchard01");
        server.force("orchard01", "free_spins");
        tap("Go/Spin");
        waitFor("the free spins",
            [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
        const Ref<SceneObject> game = FreeSpinGame::instance()->sceneObject();
        const Ref<SceneObject> rim = game->find("Frame/Rim");
        ASSERT_TRUE(rim);
        const Ref<SceneObject> holder = SceneObject::create("Fixture", game->transform());
        holder->setLayer(rim->layer());
        holder->transform()->setPosition(rim->transform()->position());
        const Ref<SceneObject> caption = SceneObject::create("Caption", holder->transform());
        caption->transform()->setLocalScale({0.3f, 0.3f, 1});
        const Ref<Label> label = caption->addComponent<Label>();
        label->setText("LEFT BEHIND");
        OverTheReelsWatch watch;
        int frame = 0;
        afterEachFrame = [&] {
            if (isFading && label)
                label->setColor(label->color().withAlpha(static_cast<float>(++frame % 40) / 40));
            watch.frame();
        };
        waitUntilIdle();
        afterEachFrame = {};
        const std::string seen = watch.take();
        EXPECT_EQ(seen.find("Fixture/Caption \"LEFT BEHIND\" lies over part of a cell") != std::string::npos, !isFading)
            << seen;
    }
}

// Harbour Lights lays a board of buoys over its free spins' reels and waits for the player's pick: the board, its
// shade and its heading stand there on purpose until the spins go on. A buoy brought back after the pick, and left
// over the spins that follow, is seen.
TEST_F(WalkWatchesPlayTest, TheOverTheReelsWatchLeavesAFreeSpinsPickBoardAloneUntilTheSpinsGoOn)
{
    for (const bool isLeftBehind : {false, true}) {
        SCOPED_TRACE(isLeftBehind ? "a buoy left behind" : "as the machine plays it");
        visit("harbor01");
        server.force("harbor01", "free_spins");
        tap("Go/Spin");
        OverTheReelsWatch watch;
        bool wasShown = false;
        afterEachFrame = [&] {
            const Held<FreeSpinGame> game = FreeSpinGame::instance();
            const Ref<SceneObject> buoy = game ? game->sceneObject()->find("Pick/Holder0/Shell") : nullptr;
            if (buoy && buoy->isActiveSelf())
                wasShown = true;
            else if (buoy && wasShown && isLeftBehind)
                buoy->setActive(true);
            watch.frame();
        };
        waitUntilIdle();
        afterEachFrame = {};
        EXPECT_TRUE(wasShown) << "the board was never laid";
        const std::string seen = watch.take();
        EXPECT_EQ(seen.find("Pick/Holder0/Shell") != std::string::npos, isLeftBehind) << seen;
    }
}

// oz00's free spins walk a reel-tall cyclone across the reels with "WILD" written low on it: the word stands on the
// backing that hides the whole reel and is judged with it. Without the backing, as the wild was first drawn, only a
// hollow frame stood round the reel, the symbols showed through it and the word lay over the last one, and is seen.
TEST_F(WalkWatchesPlayTest, TheOverTheReelsWatchJudgesAWordOnAReelTallWildWithWhatHidesTheReel)
{
    for (const bool isHollow : {false, true}) {
        SCOPED_TRACE(isHollow ? "a hollow frame round the reel" : "as the machine plays it");
        visit("oz00");
        server.force("oz00", "free_spins");
        tap("Go/Spin");
        waitFor("the free spins",
            [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
        const Ref<SceneObject> wild = FreeSpinGame::instance()->sceneObject()->find("Walking Wild");
        ASSERT_TRUE(wild && wild->find("Backing") && wild->find("Word"));
        if (isHollow)
            wild->find("Backing")->component<Sprite>()->setEnabled(false);
        OverTheReelsWatch watch;
        afterEachFrame = [&] { watch.frame(); };
        waitUntilIdle();
        afterEachFrame = {};
        const std::string seen = watch.take();
        EXPECT_EQ(seen.find("Walking Wild/Word \"WILD\" lies over part of a cell") != std::string::npos, isHollow)
            << seen;
    }
}

} // namespace
// A line is drawn only for a win of the spin on the reels. The lines of a win pass; the same lines left standing
// under a spin that won nothing, as an earlier spin's would, are each named.
TEST_F(WalkWatchesPlayTest, TheLinesWatchSeesALineDrawnThatTheSpinDidNotWin)
{
    visit("vine01");
    server.force("vine01", "win");
    tap("Go/Spin");
    const Ref<ReelGame> game = SlotBaseGame::instance();
    const Ref<OutcomeDisplayController> controller = game->outcomeDisplayController;
    ASSERT_TRUE(
        runUntil([&] { return controller->getCurrentState() == OutcomeDisplayController::DisplayState::LoopDisplay; }));
    const Ref<PaylineOutcomeDisplayModule> lines = controller->sceneObject()->component<PaylineOutcomeDisplayModule>();
    ASSERT_TRUE(lines);
    ASSERT_FALSE(lines->drawnPaylinesByWin().empty());
    LinesWonWatch watch;
    afterEachFrame = [&] { watch.frame(); };
    seconds(2);
    EXPECT_EQ(watch.take(), "");

    const Shared<SlotOutcome> won = game->outcome;
    game->outcome = makeShared<SlotOutcome>(JSON::parse(R"({"outcomes": []})"));
    for (const auto& [outcome, payline] : lines->drawnPaylinesByWin())
        payline->setLineOnlyAlpha(1);
    seconds(2);
    afterEachFrame = {};
    game->outcome = won;
    EXPECT_NE(watch.take().find("which the spin on the reels did not win"), std::string::npos);
}

} // namespace casino
