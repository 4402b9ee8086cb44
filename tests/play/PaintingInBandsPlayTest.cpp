#include "dialogs/Dialog.h"
#include "platform/render/Screen.h"
#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/ChangedAreas.h"
#include "platform/render/backend/ScenePainter.h"
#include "tests/support/PixelDifference.h"
#include "tests/support/WholeGameTest.h"

namespace casino {

namespace {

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

    int64_t paintedPixels = 0;
    int paintedFrames = 0;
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

} // namespace

} // namespace casino
