/*
 * Plays the gen08 machine through outcomes forced on the server by name, then compares the reels,
 * the effects and the credits with what was paid. Each test enters the machine, forces a feature
 * before it starts the spin, and follows the play by polling live scene objects instead of
 * counting on fixed timings alone. The parameterized fixture covers the three base game features,
 * each played in three ways. The plain tests share the same server and taps, and cover the free
 * spins, the parade's path between the bars and the lollipops held through the respins.
 */
#include "dialogs/Dialog.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "games/gen08/Gen08.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/art/SymbolArt.h"
#include "platform/animation/Animator.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachinePlayTest.h"

namespace casino {

namespace {

/// How the candy machine ends each of its features, whichever way the player plays it.
class CandyFeatureTest : public MachinePlayTest,
                         public testing::WithParamInterface<std::tuple<const char*, const char*>> {
protected:
    // Reels count from 0 and visibleSymbols runs from the top, so index 0 is the top row.
    // getVisibleSymbolsBottomUpAt, used further down, runs the other way. The result is the
    // display name, such as "left_M1-4A", which is not the same as serverName().
    static std::string topOf(int reel)
    {
        return SlotBaseGame::instance()->engine->getReelArray()[reel]->visibleSymbols[0]->name;
    }

    /// The feature runs to its end, with a look at it on the way unless the player hurries it.
    void play(const std::string& feature, const std::string& way)
    {
        server.force("gen08", feature);
        // Only the start differs here. The forced outcome goes to the first of the ten spins, and
        // the caller's waitUntilIdle sits through the others.
        if (way == "autospin") {
            startTenAutospins();
        } else {
            tap("Go/Spin");
        }
        // Returning no earlier than this lets the test read game->outcome afterwards without a
        // null check.
        waitFor("the outcome", [] { return static_cast<bool>(SlotBaseGame::instance()->outcome); });
        if (way == "slam") {
            frames(5);
            SpinPanel::instance()->clickStop();
            // Each respin is stopped as soon as it spins, until the feature is over or asks for a tap.
            const Held<SlotBaseGame> game = SlotBaseGame::instance();
            Shared<SlotOutcome> slammed;
            // The loop has three ways out besides the cap of 3600 frames: the game is no longer
            // busy, a dialog is up, or a bonus button waits for a tap. The last two need the
            // player, so waiting on for the game to go idle would only use up the cap.
            for (int frame = 0; frame < 3600 && game->isGameBusy() && !Dialog::isShowing() && !bonusButton(); ++frame) {
                // Remembering the respin already stopped gives one click for each respin, though
                // the same one is seen on many frames. Between respins the pointer is null and
                // nothing is clicked.
                if (const Shared<SlotOutcome> respin = game->currentReevaluationSpin(); respin && respin != slammed) {
                    SpinPanel::instance()->clickStop();
                    slammed = respin;
                }
                frames(1);
            }
        } else if (way == "look") {
            // The three pictures are timed from the reels' stop, at 0, 2.4 and 5 seconds, so they
            // don't depend on how long the reels spun.
            waitFor("the reels", [] { return SlotBaseGame::instance()->engine->isStopped(); });
            screenshot(feature + "_revealed.png");
            seconds(2.4);
            screenshot(feature + "_title.png");
            seconds(2.6);
            screenshot(feature + "_playing.png");
        }
    }
};

TEST_P(CandyFeatureTest, EndsOnThePictureThatTheServerPaid)
{
    // Both parameters are const char*, which is why the comparisons below build a std::string: a
    // bare == would compare addresses and not text.
    const auto [feature, way] = GetParam();
    enter("gen08");
    play(feature, way);
    waitUntilIdle();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const auto& engine = game->engine;
    const List<Shared<SlotOutcome>> respins = game->outcome->getReevaluationSpins();
    // After autospins the current outcome belongs to a later spin, so the respins read above say
    // nothing of the feature. This way therefore checks only the spin count and the credits.
    if (way == std::string("autospin")) {
        // The feature came first, and the other spins followed it.
        EXPECT_EQ(game->autoSpins(), 0);
        expectCreditsAgree();
        return;
    }
    if (way == std::string("look"))
        screenshot(std::string(feature) + "_paid.png");

    if (feature == std::string("gen08_lollipop")) {
        // The count is asserted, as an empty list would let the loops below pass without comparing
        // a cell.
        ASSERT_EQ(respins.count(), 3);
        for (const Shared<SlotOutcome>& respin : respins) {
            // Sticky cells are nested as reel, then row, both from 0 and with rows from the
            // bottom. A cell held in any of the three respins has to show WD1 in the final picture
            // too.
            for (const auto& [reel, rows] : respin->getStickySymbols()) {
                for (const auto& [row, name] : rows) {
                    EXPECT_EQ(engine->getVisibleSymbolsBottomUpAt(reel)[row]->serverName(), "WD1")
                        << reel << ", " << row;
                }
            }
        }
        // The list is static, so an effect left in it would outlast this visit to the machine.
        EXPECT_TRUE(Gen08::usedLollipopEffects.empty());
        EXPECT_EQ(topOf(0), "left_M1-4A");
        EXPECT_EQ(topOf(4), "right_M1-4A");
    } else if (feature == std::string("gen08_chocolate")) {
        // triggerSymbolNames is indexed by reel and then by row from the bottom. An empty name
        // marks a cell that the mutation leaves alone, and the others must have turned into WD2.
        const auto mutation = game->mutationManager->mutations.at(0).as<StandardMutation>();
        int wilds = 0;
        for (int reel = 0; reel < engine->getReelArray().count(); ++reel) {
            const auto shown = engine->getVisibleSymbolsBottomUpAt(reel);
            for (int row = 0; row < shown.count(); ++row) {
                if (!mutation->triggerSymbolNames[reel][row].empty()) {
                    ++wilds;
                    EXPECT_EQ(shown[row]->serverName(), "WD2") << reel << ", " << row;
                }
            }
        }
        // Without this count a mutation that named no cell would pass the loop above.
        EXPECT_GT(wilds, 0);
        EXPECT_EQ(topOf(0), "left_M2-4A");
        EXPECT_EQ(topOf(4), "right_M2-4A");
        EXPECT_FALSE(Gen08::isRaining);
    } else {
        // What remains is the frosting feature, with a single respin. Its wild covers reels 1 to
        // 3, the ones between side reels 0 and 4. Only the top cell of reel 1 is pinned to its
        // full name; the other cells need just the WD-3 prefix.
        ASSERT_EQ(respins.count(), 1);
        EXPECT_EQ(topOf(1), "WD-3A-3A");
        for (int reel = 1; reel <= 3; ++reel) {
            for (const auto& symbol : engine->getReelArray()[reel]->visibleSymbols)
                EXPECT_TRUE(symbol->serverName().starts_with("WD-3")) << reel << ": " << symbol->name;
        }
    }
    expectCreditsAgree();

    // The next spin turns the side reels back into plain symbols.
    spin();
    for (const int reel : {0, 4}) {
        for (const auto& symbol : engine->getReelArray()[reel]->visibleSymbols)
            EXPECT_FALSE(symbol->name.starts_with("left_") || symbol->name.starts_with("right_")) << symbol->name;
    }
    expectCreditsAgree();
}

// Three features by three ways make nine tests. substr(6) cuts the "gen08_" prefix, so
// gen08_lollipop with slam is named lollipop_slam. A feature whose prefix has another length would
// be cut in the wrong place.
INSTANTIATE_TEST_SUITE_P(Candy, CandyFeatureTest,
    testing::Combine(testing::Values("gen08_lollipop", "gen08_chocolate", "gen08_frosting"),
        testing::Values("look", "slam", "autospin")),
    [](const auto& info) { return std::string(std::get<0>(info.param)).substr(6) + "_" + std::get<1>(info.param); });

// The three features run in one visit, so anything that one run leaves behind is carried into the
// next.
TEST_F(MachinePlayTest, CandyFreeSpinsPlayTheSideReelFeaturesAndTheBaseGameComesBackWhole)
{
    enter("gen08");
    // Each feature comes with a run of free spins of its own.
    for (const char* feature : {"gen08_free_lollipop", "gen08_free_chocolate", "gen08_free_frosting"}) {
        server.force("gen08", feature);
        tap("Go/Spin");
        waitFor("the parade", [] { return isShown("Candy Ride"); });
        seconds(2);
        if (feature == std::string("gen08_free_lollipop"))
            screenshot("candy_transition.png");
        // The instance is tested first because there is no free spin game until the parade has led
        // into it.
        waitFor("the free spins",
            [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
        const Ref<FreeSpinGame> freeSpins = FreeSpinGame::instance();
        // Both conditions are needed: the feature may be known while the reels still turn, and
        // stopped reels alone could belong to a regular spin.
        waitFor("the feature", [&] {
            return Gen08::getTriggeredFeature(freeSpins) != Gen08::ReelFeatureEnum::RegularSpin
                && freeSpins->engine->isStopped();
        });
        seconds(4);
        screenshot(std::string(feature) + ".png");
        waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 600);
        tap("Sizer/Collect");
        waitUntilIdle();
        EXPECT_TRUE(isShown("Background/Sky"));
        EXPECT_FALSE(isShown("Candy Ride"));
        // A top bar still shifted sideways after the free spins would show here as an x other than
        // 0.
        EXPECT_FLOAT_EQ(Overlay::instance()->top->transform()->localPosition().x, 0);
        expectCreditsAgree();
    }
    screenshot("candy_after_free_spins.png");
    spin();
    expectCreditsAgree();
}

// The parade of sweets that leads into the free spins crosses the screen between the top bar and the spin panel at
// either shape, so that no sweet passes behind them.
TEST_F(MachinePlayTest, CandyParadeCrossesBetweenTheTopBarAndTheSpinPanel)
{
    enter("gen08");
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Screen::setSize(size);
        frames(5);
        // Both bars are measured anew for each size, a few frames after the change, since the
        // layout depends on the screen's shape.
        const std::optional<Bounds> topBar =
            ThemedSidebarFit::screenRectOf(Overlay::instance()->top->sceneObject()->find("Background"));
        const std::optional<Bounds> panel =
            ThemedSidebarFit::screenRectOf(SpinPanel::instance()->sceneObject()->find("Normal/Bar/Background"));
        ASSERT_TRUE(topBar && panel);
        server.force("gen08", "gen08_free_lollipop");
        tap("Go/Spin");
        waitFor("the parade", [] { return isShown("Candy Ride"); });
        int sweetsSeen = 0;
        float worst = 0;
        for (int frame = 0; frame < 60 * 6 && isShown("Candy Ride"); ++frame) {
            for (const Ref<SceneObject>& sweet : find("Candy Ride/Wave")->children()) {
                const std::optional<Bounds> drawn = ThemedSidebarFit::screenRectOf(sweet);
                // A sweet wholly past the left or right edge is not on view and is skipped. On a
                // 1280 wide screen one spanning -90 to -5 is ignored, while one spanning -90 to 5
                // is measured.
                if (!drawn || drawn->max().x < 0 || drawn->min().x > size.width)
                    continue;
                ++sweetsSeen;
                // Screen y grows upwards. With the panel's top at 100 and a sweet's bottom at 97
                // the overlap is 3; with the top bar's lower edge at 640 and the sweet's top at
                // 650 it is 10, and worst becomes 10. A sweet clear of both gives negative values,
                // which the starting 0 outweighs.
                worst = std::max({worst, panel->max().y - drawn->min().y, drawn->max().y - topBar->min().y});
            }
            if (frame == 120)
                screenshot("candy_parade_" + std::to_string(size.width) + ".png");
            frames(1);
        }
        EXPECT_GT(sweetsSeen, 0) << "The sweets cross the screen.";
        EXPECT_LE(worst, 1) << "A sweet passes " << worst << " px behind the top bar or the spin panel.";
        // The free spins are played out and collected so that the next size starts from an idle
        // base game.
        waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 600);
        tap("Sizer/Collect");
        waitUntilIdle();
    }
    Screen::setSize(Screen::defaultSize);
}

// The lollipops held over the side reels through the respins pulse inside their frame, each in its own cell, from
// the reveal to the last respin.
TEST_F(MachinePlayTest, CandyHeldLollipopsPulseInsideTheirFrame)
{
    enter("gen08");
    server.force("gen08", "gen08_lollipop");
    tap("Go/Spin");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    int pulses = 0;
    int framesOver = 0;
    float worst = 0;
    // The game may not be busy yet right after the tap, so the first 60 frames run regardless.
    // After them the loop lasts while the game is busy, up to 1800 frames.
    for (int frame = 0; frame < 60 * 30 && (frame < 60 || game->isGameBusy()); ++frame) {
        frames(1);
        for (const char* side : {"Left", "Right"}) {
            const Ref<SceneObject> overlay = game->sceneObject()->find(std::string("Candy/Overlays/M1 ") + side);
            const std::optional<Bounds> frameArea = overlay && overlay->isActive()
                ? ThemedSidebarFit::screenRectOf(overlay->find("Art/Glow"))
                : std::nullopt;
            const Ref<Animator> animator = overlay ? overlay->component<Animator>() : nullptr;
            // A frame area exists only where an overlay was found, so testing it first keeps the
            // animator from being used when there is no overlay.
            if (!frameArea || !(animator->isInState("m1_anim") || animator->isInState("m1_idle")))
                continue;
            // The count is per side and per frame: with both sides pulsing, one frame adds two.
            ++pulses;
            bool isOver = false;
            for (const Ref<SceneObject>& icon : overlay->find("Art/Icons")->children()) {
                std::optional<Bounds> area = ThemedSidebarFit::screenRectOf(icon);
                if (!area)
                    continue;
                // A lollipop's painting leaves a margin round it for its outline and shadow.
                if (const Ref<Sprite> sprite = icon->component<Sprite>();
                    sprite && sprite->spriteName().starts_with("symbols/"))
                    area->size = area->size / SymbolArt::MARGIN;
                // This is the largest overhang on the four sides, negative when the icon lies
                // inside. For a frame from x 100 to 200 and an icon from 98 to 190, the left gives
                // 2 and the right -10, so 2 counts unless top or bottom exceeds it.
                const float over = std::max({frameArea->min().x - area->min().x, area->max().x - frameArea->max().x,
                    frameArea->min().y - area->min().y, area->max().y - frameArea->max().y});
                worst = std::max(worst, over);
                isOver = isOver || over > 1;
            }
            // However many lollipops of one side stand out, that side adds at most one for the
            // frame.
            framesOver += isOver ? 1 : 0;
        }
    }
    EXPECT_GT(pulses, 60) << "The lollipops never pulsed.";
    EXPECT_EQ(framesOver, 0) << "For " << framesOver << " frames a lollipop stood up to " << worst
                             << " px beyond its frame.";
}

} // namespace

} // namespace casino
