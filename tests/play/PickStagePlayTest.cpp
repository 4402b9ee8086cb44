/*
 * Plays the bonus picks of several slot machines from the first tap to the settled credits, and
 * holds what the scene shows against the outcome the server dealt. Each test enters a machine, has
 * the server force a named result, taps Spin, and then polls the scene until a pick is up. The
 * pick's JSON is read from the running free spin game, and the spins left, labels and symbols are
 * compared with it. Timing matters throughout: values that a tap changes are read before it, and
 * screenshots follow fixed waits that let animations get far enough.
 */
#include "bonus/BonusSpinPanel.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/json/JSON.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/base/Format.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <sstream>

namespace casino {
namespace {

/// The free spins whose every spin opens with a pick of wilds, played as a player would.
class PickStagePlayTest : public MachineVisitTest, public testing::WithParamInterface<const char*> {
public:
    // Null until a free spin game exists, so it can be polled from the moment Spin is tapped. A
    // stage that is found may still be inactive; isStageOpen() tells the two apart.
    static Ref<SceneObject> stage()
    {
        const Held<FreeSpinGame> game = FreeSpinGame::instance();
        return game ? game->sceneObject()->find("Wild Pick Stage/Wild Pick/Stage") : nullptr;
    }

    static bool isStageOpen()
    {
        const Ref<SceneObject> shown = stage();
        return shown && shown->isActive();
    }

    // Counts the visible symbols whose server name is "WD", each match adding 1. It uses the game
    // instance without a check, so call it only while the free spins are running.
    static int wildsInView()
    {
        int wilds = 0;
        for (const Shared<SlotReel>& reel : FreeSpinGame::instance()->engine->getReelArray()) {
            for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols)
                wilds += symbol->serverName() == "WD";
        }
        return wilds;
    }
};

TEST_P(PickStagePlayTest, EveryFreeSpinOpensWithAPickWhoseWildsLandAndStayUntilTheLastSpinPick)
{
    const std::string key = GetParam();
    enter(key);
    server.force(key, "free_spins");
    tap("Go/Spin");
    int stages = 0;
    bool hasEnded = false;
    while (!hasEnded) {
        // Waiting for the pick alone would miss a run that stops early. If the machine goes idle
        // instead, the loop breaks with hasEnded still false and the check after the loop fails.
        waitFor("the pick or the end of the free spins", [] { return isStageOpen() || isMachineIdle(); }, 300);
        if (!isStageOpen())
            break;
        ++stages;
        const std::string picture = formatText("pick_{0}_{1}", key, stages);
        // Looked up while the stage is open and kept, because the checks below still need it once
        // the reels have stopped. The pick must be the first mutation of the entry.
        const Shared<JSON> pick = FreeSpinGame::instance()->outcomes()->lookAtNextEntry()->getMutations().front();
        seconds(0.6);
        if (stages <= 2)
            screenshot(picture + "_open.png");
        const Ref<SceneObject> picked = stage()->find("Board/Content/Pick1");
        tap(picked);
        seconds(0.8);
        const bool isLast = pick->getBool("picks.pick.last_spin");
        // The two sides are compared as booleans, so this also fails when an ordinary pick shows
        // the whole "Last" sign.
        EXPECT_EQ(picked->find("Last")->isActive() && picked->find("Last/Label")->isActive(), isLast);
        if (isLast)
            EXPECT_EQ(FreeSpinGame::instance()->numberOfFreespinsRemaining(), 0) << "the pick ends the run at once";
        seconds(1.3);
        if (stages <= 2 || isLast)
            screenshot(picture + "_revealed.png");

        // The wilds come down while the reels spin, and stand where the server put them once they stop.
        waitFor("the wilds to come down", [] { return !isStageOpen(); });
        // A pick worth no wilds skips this block, as waiting for a count is meant only for picks
        // that bring some.
        if (pick->getInt("picks.pick.wilds") > 0) {
            waitFor("the count", [] {
                return FreeSpinGame::instance()->sceneObject()->find("Wild Pick Stage/Reel Shroud")->isActive();
            });
            seconds(0.15);
            if (stages <= 2)
                screenshot(picture + "_counting.png");
        }
        seconds(0.8);
        if (stages <= 2)
            screenshot(picture + "_dropping.png");
        waitFor("the reels", [] { return FreeSpinGame::instance()->engine->isStopped(); }, 60);
        // At least, not exactly: the reels may show more wilds than the pick brought. With a pick
        // of 3, a view of 4 passes and a view of 2 fails.
        EXPECT_GE(wildsInView(), pick->getInt("picks.pick.wilds")) << picture;
        if (stages <= 2)
            screenshot(picture + "_landed.png");
        // Set only after the reels have stopped, so the last spin gets the same landing checks as
        // the others.
        hasEnded = isLast;
    }
    EXPECT_TRUE(hasEnded) << "the run ends on a last-spin pick";
    EXPECT_GE(stages, 5);
    waitUntilIdle();
    expectCreditsAgree();
    // One more spin after the run checks that the machine still plays and that the credits still
    // agree.
    spin();
    expectCreditsAgree();
}

/// A retrigger on the first free spin adds spins long before the last pick: the player is shown them, and plays every
/// one, the last pick coming so many spins later. It cuts off at most the two spins that it may end the run early by.
class RetriggeredPickStagePlayTest : public PickStagePlayTest {};

TEST_P(RetriggeredPickStagePlayTest, SpinsThatARetriggerAddsBeforeTheLastPickArePlayed)
{
    const std::string key = GetParam();
    enter(key);
    server.force(key, "retrigger");
    tap("Go/Spin");
    waitFor("the free spins", [] { return FreeSpinGame::instance() && isStageOpen(); }, 300);
    // The number of spins first granted. It seeds countLastSeen, so the first stage is expected to
    // open on one fewer.
    const int spins = FreeSpinGame::instance()->outcomes()->paytable->getInt("free_spins");
    int stages = 0;
    int shownAdded = 0;
    // -1 means that no last-spin pick has been met; the count stored on meeting one ends the loop.
    int countBeforeLastPick = -1;
    int countLastSeen = spins;
    while (countBeforeLastPick < 0) {
        waitFor("the pick or the end of the free spins", [] { return isStageOpen() || isMachineIdle(); }, 300);
        ASSERT_TRUE(isStageOpen()) << "the free spins ended without a last-spin pick";
        ++stages;
        // The count that the stage opens on is the one after this spin; a rise since the last one is a retrigger's.
        const int count = FreeSpinGame::instance()->numberOfFreespinsRemaining();
        // Without a retrigger the count falls by one per stage. If the last stage showed 7 and
        // this one shows 9, then 9 - (7 - 1) = 3 spins were added. The max keeps a larger fall
        // from being taken off the total.
        shownAdded += std::max(0, count - (countLastSeen - 1));
        countLastSeen = count;
        const Shared<JSON> pick = FreeSpinGame::instance()->outcomes()->lookAtNextEntry()->getMutations().front();
        seconds(0.6);
        if (stages == 2)
            screenshot(formatText("retrigger_{0}_counted.png", key));
        tap(stage()->find("Board/Content/Pick1"));
        seconds(2.5);
        if (pick->getBool("picks.pick.last_spin")) {
            // This is the count from before the tap. The last pick sets the number remaining to 0,
            // so reading it now would hide how many spins were cut off.
            countBeforeLastPick = count;
            screenshot(formatText("retrigger_{0}_last_pick.png", key));
        }
        // Without this wait the next pass could find the same stage still open and count it twice.
        waitFor("the pick to close", [] { return !isStageOpen(); });
    }
    EXPECT_GE(shownAdded, 1) << "the forced retrigger showed its spins";
    EXPECT_LE(countBeforeLastPick, 2) << "the last pick ends the run on none of the spins that were added";
    // With 8 spins granted and 3 added, a last pick that comes with 2 left is the ninth stage: 8 -
    // 2 + 3 = 9.
    EXPECT_GE(stages, spins - 2 + shownAdded);
    waitUntilIdle();
    expectCreditsAgree();
}

/// The key's pick in the free spins, opened again and again until each kind of award has been picked.
TEST_F(MachineVisitTest, AKeyInTheFreeSpinsOpensAPickWhoseAwardIsPaidAsTheServerBooksIt)
{
    enter("grotto01");
    List<int> kinds;
    // Which award comes up is not forced, so the bonus is replayed up to six times and stops early
    // once three different kinds are recorded.
    for (int run = 0; run < 6 && kinds.count() < 3; ++run) {
        server.force("grotto01", "grotto01_free_spins_trigger_pick");
        tap("Go/Spin");
        const auto pickShown = [] {
            const Held<FreeSpinGame> game = FreeSpinGame::instance();
            const Ref<SceneObject> shown =
                game ? game->sceneObject()->find("Trigger Pick Stage/Trigger Pick/Stage") : nullptr;
            return shown && shown->isActive();
        };
        // Wild picks can come before the key's pick. Each one is opened and waited out here, or
        // the run would stay at that stage and never reach the key.
        while (!pickShown()) {
            waitFor("the key's pick", [&] { return pickShown() || PickStagePlayTest::isStageOpen(); }, 300);
            if (PickStagePlayTest::isStageOpen()) {
                tap(PickStagePlayTest::stage()->find("Board/Content/Pick0"));
                waitFor("the chest to close", [] { return !PickStagePlayTest::isStageOpen(); });
            }
        }
        const Ref<SceneObject> stage =
            FreeSpinGame::instance()->sceneObject()->find("Trigger Pick Stage/Trigger Pick/Stage");
        // Searches the current outcome by type, so the award need not be the first mutation. If
        // there is none, the null result stops the test at the assertion below.
        const Shared<JSON> award = [] {
            for (const Shared<JSON>& mutation : FreeSpinGame::instance()->outcome->getMutations()) {
                if (mutation->getString("type") == "free_spins_award_mutator")
                    return mutation;
            }
            return Shared<JSON>();
        }();
        ASSERT_TRUE(award);
        // Kind 0 is a multiplier, 1 is extra spins and 2 is anything else. The multiplier is
        // tested first, so an award holding both would count as kind 0.
        const int kind = award->getInt("picks.pick.multiply_rest") > 0 ? 0
            : award->getInt("picks.pick.free_spins_count") > 0         ? 1
                                                                       : 2;
        // Must be read before the tap, since the award may add to it.
        const int spinsBefore = FreeSpinGame::instance()->numberOfFreespinsRemaining();
        seconds(1.5);
        if (!kinds.contains(kind))
            screenshot(formatText("trigger_pick_{0}_open.png", kind));
        tap(stage->find("Pick1"));
        seconds(2.5);
        if (!kinds.contains(kind))
            screenshot(formatText("trigger_pick_{0}_revealed.png", kind));
        // Checked for every kind: an award whose free_spins_count is 0 must leave the number of
        // spins unchanged.
        EXPECT_EQ(FreeSpinGame::instance()->numberOfFreespinsRemaining(),
            spinsBefore + award->getInt("picks.pick.free_spins_count"));
        if (kind == 0) {
            // The award is added to a multiplier of 1, then scaled by the base game's. With
            // multiply_rest at 2 and a base multiplier of 5, the game must hold (2 + 1) * 5 = 15,
            // while the badge reads "3X" without the base part.
            EXPECT_EQ(FreeSpinGame::instance()->multiplier(),
                (award->getInt("picks.pick.multiply_rest") + 1) * SlotBaseGame::instance()->multiplier());
            const auto badge =
                FreeSpinGame::instance()->sceneObject()->find("Trigger Pick Stage/Trigger Pick/Badge/Value");
            EXPECT_EQ(badge->component<LabelWrapperComponent>()->text(),
                formatText("{0}X", award->getInt("picks.pick.multiply_rest") + 1));
        }
        // Recorded only after both screenshots, which are taken just for a kind not yet in the
        // list.
        if (!kinds.contains(kind))
            kinds.push_back(kind);
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_EQ(kinds.count(), 3) << "each kind of award was picked";
}

/// The box that counts the wilds down shows whole, above the machine's title rather than over its letters, on a
/// square screen and a wide one.
TEST_P(PickStagePlayTest, TheWildsCountBoxStandsOnScreenClearOfTheTitle)
{
    const std::string key = GetParam();
    enter(key);
    server.force(key, "free_spins");
    tap("Go/Spin");
    const auto isCounting = [] {
        const Held<FreeSpinGame> game = FreeSpinGame::instance();
        return game && game->sceneObject()->find("Wild Pick Stage/Reel Shroud")->isActive();
    };
    // Opens picks until one starts a count. Picks without wilds simply lead to the next pass, and
    // the limit of 20 keeps a run that never brings wilds from going on.
    for (int stages = 0; !isCounting(); ++stages) {
        ASSERT_LT(stages, 20) << "no pick brings wilds";
        waitFor("a pick or the count", [&] { return isStageOpen() || isCounting() || isMachineIdle(); }, 300);
        ASSERT_FALSE(isMachineIdle()) << "the free spins ended before a pick brought wilds";
        if (isStageOpen()) {
            seconds(0.6);
            tap(stage()->find("Board/Content/Pick1"));
            waitFor("the pick to close", [] { return !isStageOpen(); });
            seconds(0.5);
        }
    }
    const Ref<SceneObject> root = FreeSpinGame::instance()->sceneObject();
    const Ref<SceneObject> box = root->find("Wild Pick Stage/Wild Pick/Count Box/Box/Panel");
    // The box's parent is scaled as it appears, so measuring earlier would give too small a
    // rectangle. The limit sits just under 1 to allow for rounding.
    waitFor("the box at its full size", [&] { return box->transform()->parent()->localScale().x >= 0.999f; });
    const Ref<SceneObject> title = root->find("Frame/Title");
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
        Screen::setSize(size);
        // Lets the scene run with the new size before anything is measured.
        frames(2);
        const std::optional<Bounds> boxPlace = ThemedSidebarFit::screenRectOf(box);
        const std::optional<Bounds> titlePlace = ThemedSidebarFit::screenRectOf(title);
        const std::optional<float> pixelsPerUnit = ThemedSidebarFit::pixelsPerParentUnit(title);
        ASSERT_TRUE(boxPlace && titlePlace && pixelsPerUnit);
        // Uses the top of the printed letters rather than of the title's rectangle, which can
        // differ. The text bounds are in the title's units, so they are scaled to pixels: a centre
        // at 700, letters reaching 20 units up and 1.5 pixels per unit give 730.
        const float printedTop = titlePlace->center.y + title->component<RichText>()->bounds().max().y * *pixelsPerUnit;
        // Screen y grows upwards here, so the box's lower edge must be at or above the letters,
        // and its upper edge within the screen height.
        EXPECT_GE(boxPlace->min().y, printedTop) << key << " at " << size.width;
        EXPECT_LE(boxPlace->max().y, static_cast<float>(size.height)) << key << " at " << size.width;
        screenshot(formatText("wilds_count_{0}_{1}.png", key, size.width));
    }
    // Changing the screen size writes to the log, so those lines are accepted; a line that begins
    // any other way fails the test.
    std::istringstream told(log.take());
    for (std::string line; std::getline(told, line);)
        EXPECT_TRUE(line.starts_with("Screen resolution changed")) << line;
}

/// The harbor's first free spin brings a pick whose buoy tells how many spins are left.
TEST_F(MachineVisitTest, TheHarborsPickFliesInAndItsBuoySetsTheSpinsLeft)
{
    enter("harbor01");
    server.force("harbor01", "free_spins");
    tap("Go/Spin");
    // Gives null before the free spin game exists, which lets the wait below poll it straight
    // after the spin.
    const auto buoy = [](int index) {
        const Held<FreeSpinGame> game = FreeSpinGame::instance();
        return game ? game->sceneObject()->find(formatText("Pick/Holder{0}/Shell", index)) : Ref<SceneObject>();
    };
    waitFor("the buoys", [&] { return buoy(3) && buoy(3)->isActive(); }, 300);
    seconds(0.5);
    screenshot("harbor01_pick_flying_in.png");
    seconds(1.5);
    screenshot("harbor01_pick_open.png");
    // Looks the buoy up without a null check, so it may be used only once the buoys are there.
    const auto shown = [&](int index) {
        return buoy(index)->find("Amount/Label")->component<LabelWrapperComponent>()->text();
    };
    // Splits the wheel into the selected value and the rest, keeping the rest in the server's
    // order because the leftovers are compared in that order.
    int picked = 0;
    List<std::string> others;
    for (const Shared<JSON>& reveal :
        FreeSpinGame::instance()->outcome->getMutations().front()->getJsonArray("wheel")) {
        if (reveal->getBool("selected"))
            picked = reveal->getInt("value");
        else
            others.push_back(std::to_string(reveal->getInt("value")));
    }
    // The second tap follows at once on another buoy and must not count: the checks below expect
    // buoy 1 to hold the picked value and buoy 2 a leftover.
    tap(buoy(1));
    tap(buoy(2));
    seconds(1.8);
    // The value is the new count itself, not an addition to the old one.
    EXPECT_EQ(FreeSpinGame::instance()->numberOfFreespinsRemaining(), picked) << "the pick replaces the count";
    EXPECT_EQ(shown(1), std::to_string(picked));
    seconds(3.5);
    screenshot("harbor01_pick_revealed.png");
    ASSERT_EQ(others.count(), 3);
    // If the wheel holds 5, 8, 10 and 12 with 8 selected, buoy 1 shows 8 and buoys 0, 2 and 3 show
    // 5, 10 and 12.
    EXPECT_EQ((List<std::string>{shown(0), shown(2), shown(3)}), others) << "the leftovers step past the picked buoy";
    waitUntilIdle();
    expectCreditsAgree();
}

// The machine key becomes the test's name suffix, so keys must be unique here and hold only
// characters that GoogleTest allows in a name.
INSTANTIATE_TEST_SUITE_P(Machines, PickStagePlayTest,
    testing::Values("moon01", "shark03", "nitwicks01", "rhw01", "grotto01"),
    [](const auto& info) { return std::string(info.param); });

// A derived fixture does not take over its base's TEST_P cases, so this list runs only the
// retrigger test. A machine added above must be added here too if it is to be tested for
// retriggers.
INSTANTIATE_TEST_SUITE_P(Machines, RetriggeredPickStagePlayTest,
    testing::Values("moon01", "shark03", "nitwicks01", "rhw01"),
    [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace casino
