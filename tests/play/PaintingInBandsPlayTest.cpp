#include "dialogs/Dialog.h"
#include "platform/base/DataNode.h"
#include "platform/render/Screen.h"
#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/ChangedAreas.h"
#include "platform/render/backend/ScenePainter.h"
#include "tests/support/PixelDifference.h"
#include "tests/support/WholeGameTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace casino {

namespace {

/// A first mission that the next spin meets, and the mission after it, whose card shows as the first is collected.
constexpr const char* twoMissions = R"({"settings": {"levels": {"max_level": 1}},
    "login": {"irka": {"challenge_voz": {"enabled": "false"}}, "challenges": [{"experiment": "challenge_campaigns",
    "enabled": true, "start_time": 1, "end_time": 2000000000, "events": [
        {"dialogs": {"complete": {"title_text": "Mission complete!", "description": "Your prizes are ready to collect.",
            "button_text": "COLLECT"}},
         "rewards": [{"definition": "credits", "count": "25000"}, {"definition": "xp", "count": "200"}],
         "types": [{"definition": "spin", "count": 1}]},
        {"dialogs": {"in_progress": {"title_text": "Orchard run",
            "description": "Meet both goals before the timer runs out."}},
         "rewards": [{"definition": "credits", "count": "50000"}, {"definition": "vip_point", "count": "5"}],
         "types": [{"definition": "spin", "count": 25, "games": "orchard01"}, {"definition": "spin", "count": 40}]}]}]}})";

/// The bounds of the pixels where two pictures of one size differ, for a failure to say where to look.
std::string whereTheyDiffer(const Image& a, const Image& b)
{
    int left = a.width();
    int top = a.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const size_t at = static_cast<size_t>(y) * a.width() + x;
            if (a.pixels()[at] == b.pixels()[at])
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    return right < 0 ? "nowhere" : fmt::format("x {}-{}, y {}-{}", left, right, top, bottom);
}

/// The software canvas paints most shapes itself, in bands over several threads; SDL's renderer paints them alone.
/// Both must give the player the same picture of every screen.
class PaintingInBandsPlayTest : public WholeGameTest {
public:
    void expectTheSamePicture(const std::string& what)
    {
        Canvas banded(Screen::size(), true);
        Canvas plain(Screen::size(), false);
        paintScene(banded);
        paintScene(plain);
        EXPECT_EQ(largestChannelDifference(banded.readPixels(), plain.readPixels()), 0) << what;
    }

    /// A window's canvas keeps its last frame and paints only where the next one changed, which must show what the
    /// same canvas painting every frame whole shows: pictures from SVG are painted at the largest size that a canvas
    /// has drawn them, so both see the same frames.
    void expectEachFrameAsAWholeCanvasPaintsIt(Canvas& kept, Canvas& whole, const std::string& what, int count)
    {
        for (int frame = 0; frame < count && !HasFailure(); ++frame) {
            frames(1);
            paintScene(kept);
            paintScene(whole);
            EXPECT_EQ(largestChannelDifference(kept.readPixels(), whole.readPixels()), 0)
                << what << ", frame " << frame;
            paintedPixels += kept.changedAreas()->pixelCount();
            ++paintedFrames;
        }
    }

    /// Paints every frame that runs from now on both ways, as a window's canvas and as a canvas that paints it whole,
    /// until `stopComparing`; the first frame that differs fails the test and says where.
    void compareEachFrame()
    {
        kept = std::make_unique<Canvas>(Screen::size(), true);
        kept->setPaintsChangesOnly(true);
        whole = std::make_unique<Canvas>(Screen::size(), true);
        comparedFrames = 0;
        cardFrames = 0;
        afterEachFrame = [this] {
            paintScene(*kept);
            paintScene(*whole);
            ++comparedFrames;
            if (Dialog::currentTypeKey() == "robust_challenges_motd")
                ++cardFrames;
            const Image shown = kept->readPixels();
            const Image painted = whole->readPixels();
            if (!std::ranges::equal(shown.pixels(), painted.pixels())) {
                ADD_FAILURE() << "frame " << comparedFrames << " of " << Screen::width() << "x" << Screen::height()
                              << " differs at " << whereTheyDiffer(shown, painted) << " in front of "
                              << Dialog::currentTypeKey();
                stopComparing();
            }
        };
    }
    void stopComparing() { afterEachFrame = {}; }

    /// From a machine, the spin that meets the first mission, its dialog played to the collect and the next mission's
    /// card after it, each frame painted both ways.
    void playToTheNextMissionsCard(PixelSize size, double step)
    {
        Screen::setSize(size);
        server.overrideTables(DataNode::parse(twoMissions));
        startToLobby();
        closeDialogs();
        openMachine(machine);
        waitFor("the machine", isMachineIdle);
        frameSeconds = step;
        compareEachFrame();
        server.force(machine, "loss");
        tap("Go/Spin");
        waitForDialog("robust_challenges_complete");
        // Long enough for the prizes to take the goals' place and the button to come in with them.
        waitFor("the collect", [] { return isShown("Sizer/Collect"); }, 15);
        seconds(1);
        tap("Sizer/Collect");
        waitForDialog("robust_challenges_motd");
        seconds(2);
        EXPECT_GT(cardFrames, 10) << "The frames from the spin to the card are painted both ways.";
        screenshot(fmt::format("mission_card_after_complete_{}.png", size.width));
        stopComparing();
    }

    int64_t paintedPixels = 0;
    int paintedFrames = 0;
    std::unique_ptr<Canvas> kept;
    std::unique_ptr<Canvas> whole;
    int comparedFrames = 0;
    int cardFrames = 0;
};

TEST_F(PaintingInBandsPlayTest, TheLobbyADialogAndASpinningMachineLookTheSame)
{
    startToLobby();
    if (Dialog::isShowing())
        expectTheSamePicture("a dialog over the lobby");
    closeDialogs();
    expectTheSamePicture("the lobby");

    openMachine(machine);
    waitUntilIdle();
    expectTheSamePicture("the machine");
    server.force(machine, "big_win");
    tap("Go/Spin");
    for (int frame = 0; frame < 12 && !HasFailure(); ++frame) {
        frames(15);
        expectTheSamePicture("a spin, frame " + std::to_string(frame * 15));
    }
    screenshot("spin_painted_in_bands.png");
}

TEST_F(PaintingInBandsPlayTest, ACanvasThatPaintsOnlyWhatChangedShowsEachFrameAsAWholeCanvasPaintsIt)
{
    Canvas kept(Screen::size(), true);
    kept.setPaintsChangesOnly(true);
    Canvas whole(Screen::size(), true);
    startToLobby();
    expectEachFrameAsAWholeCanvasPaintsIt(kept, whole, "the lobby with its first dialog", 10);
    closeDialogs();
    // Long enough for what lies beneath the lobby's sparkles and turning bursts to be kept, and kept anew.
    expectEachFrameAsAWholeCanvasPaintsIt(kept, whole, "the lobby", 80);
    const int64_t lobbyPixels = paintedPixels;
    const int lobbyFrames = paintedFrames;

    openMachine(machine);
    waitUntilIdle();
    server.force(machine, "big_win");
    tap("Go/Spin");
    expectEachFrameAsAWholeCanvasPaintsIt(kept, whole, "a spin", 40);
    // What the lobby moves while it waits is a small part of the screen.
    EXPECT_LT(lobbyPixels / lobbyFrames, int64_t{Screen::width()} * Screen::height() / 2);
}

// The card of the next mission comes as "Mission complete!" closes over the machine: the frames between them, where
// one dialog slides out as the other comes, show what a whole canvas paints, on both shapes of the screen. At 4:3 the
// frames come as on a busy machine, a fifteenth of a second apart, so that the slide-out ends within a few of them.
TEST_F(PaintingInBandsPlayTest, TheNextMissionsCardAfterMissionCompleteShowsWhatAWholeCanvasPaints)
{
    playToTheNextMissionsCard({1280, 720}, 1.0 / 60);
}

TEST_F(PaintingInBandsPlayTest, TheNextMissionsCardAfterMissionCompleteShowsWhatAWholeCanvasPaintsAt4To3)
{
    playToTheNextMissionsCard({1024, 768}, 1.0 / 15);
}

} // namespace

} // namespace casino
