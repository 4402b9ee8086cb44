#include "dialogs/Dialog.h"
#include "platform/render/Screen.h"
#include "platform/render/backend/Canvas.h"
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

} // namespace

} // namespace casino
