/*
 * Plays Teddy's party end to end through the machine's own interface: the fixture forces a named
 * bonus on the server, spins and takes the portal, and each test watches the scene from there. One
 * test picks glasses until the free spins open and follows those spins to their end, one measures
 * the footer's line at two screen sizes, and one lets a party of picks run out and compares the
 * credits. The static lookups read the running game afresh on each call, so the waits and frame
 * loops can poll them as the bonus comes and goes.
 */
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "games/ted01/PartyTime.h"
#include "games/ted01/PartyTimeFreeSpins.h"
#include "games/ted01/PartyTimePickem.h"
#include "platform/base/Log.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "slots/engine/SlotEngine.h"
#include "tests/support/InfoLog.h"
#include "tests/support/MachineVisitTest.h"
#include "ui/WidgetExt.h"

#include <algorithm>
#include <cmath>

namespace casino {
namespace {

/// Teddy's party played from the portal as a player would, against the server's deal.
class PartyTimePlayTest : public MachineVisitTest {
public:
    // Null while no challenge game is running, which lets callers use it as a condition in a wait.
    static Ref<PartyTimePickem> pickem()
    {
        const Held<ChallengeGame> game = ChallengeGame::instance();
        return game ? game->sceneObject()->componentInChildren<PartyTimePickem>() : nullptr;
    }
    static Held<PartyTimeFreeSpins> freeSpins() { return FreeSpinGame::instance().as<PartyTimeFreeSpins>(); }
    static int timesHeard(const std::string& name) { return std::ranges::count(Sounds::instance().played(), name); }
    /// The pieces of the footer's line on the screen, left to right: its words and the microphone between them. A
    /// label's box is its type size, so a word's width is the width that its text prints.
    static List<Bounds> footerPieces()
    {
        // Pieces with no rectangle on the screen are left out, so the count tells whether the
        // whole line is showing.
        List<Bounds> pieces;
        for (const Ref<Transform>& place : find("Screen/Camera/Stage/Party/Scroll/Line")->transform()->children()) {
            const Ref<SceneObject> piece = place->sceneObject();
            std::optional<Bounds> rect = ThemedSidebarFit::screenRectOf(piece);
            if (!rect)
                continue;
            // Only the width is replaced; the height stays the type size, which the footer test
            // uses as its unit. The printed width is in the label's own units and is scaled to
            // screen pixels to match the rest of the rectangle.
            if (const Ref<Label> word = piece->component<Label>())
                rect->size.x = WidgetExt::getLabelPixelSize(word).x * *ThemedSidebarFit::pixelsPerParentUnit(piece);
            pieces.push_back(*rect);
        }
        // Callers rely on this order: neighbours in the list are neighbours on the line, and front
        // and back are its two ends.
        std::ranges::sort(pieces, {}, [](const Bounds& rect) { return rect.center.x; });
        return pieces;
    }

    void enterTheParty(const std::string& forced)
    {
        enter("ted01");
        // The outcome must be forced before the spin is tapped, since that spin is the one meant
        // to bring it.
        server.force("ted01", forced);
        tap("Go/Spin");
        takePortal("Root1/Pick Me");
        waitFor("the party", [] { return pickem() && ChallengeGame::instance().as<PartyTime>(); }, 60);
    }
};

TEST_F(PartyTimePlayTest, ThreeMicrophonesStartTheKaraokeFreeSpinsOnThePartysOwnScreenFromItsCredits)
{
    enterTheParty("ted01_karaoke_freespin");
    waitFor("the glasses", [] { return isShown("Screen/Camera/Stage/Party/Board"); }, 30);
    seconds(6);
    screenshotBothShapes("ted01_party");
    int64_t collected = -1;
    // The frame limit, five minutes at 60 frames a second, keeps a party that never reaches its
    // free spins from looping forever.
    for (int frame = 0; frame < 60 * 300 && !freeSpins(); ++frame) {
        if (const Ref<SceneObject> glass = bonusButton())
            tap(glass);
        // The -1 in collected means not yet read, so the payout is taken once, on the first frame
        // that shows three microphones, and a payout of zero still counts as read.
        if (pickem() && pickem()->microphonesPicked == 3 && collected < 0) {
            collected = BonusGamePresenter::portalPayout;
            screenshot("ted01_party_microphones.png");
        }
        frames(1);
    }
    // Stops the test here if the loop ran out, because the lines below dereference the free spins.
    ASSERT_TRUE(freeSpins()) << "three microphones lead into the party's own free spins";
    EXPECT_GE(collected, 0);
    EXPECT_EQ(freeSpins()->runningPayoutRollupValue, collected) << "the free spins go on from the picks' credits";

    // Each spin as it starts: the wild sounds heard so far, and whether its reels 0 and 4 were wild at any time.
    // Meanwhile the spin panel names the bonus three ways in turn, two seconds each.
    InfoLog log;
    const std::string bail = "We're below our threshold, time to bail.";
    // Rounded, as a quotient falling just under a whole number would otherwise lose a frame. With
    // two-second labels at 60 frames a second this is 120, so the labels are read at frames 60,
    // 180, 300 and 420; the fourth reading shows the names starting over.
    const int labelFrames = static_cast<int>(std::lround(PartyTime::LABEL_SECONDS / frameSeconds));
    List<std::string> labels;
    List<int> soundsBySpin;
    List<bool> wildBySpin;
    for (int frame = 0; frame < 60 * 600 && freeSpins(); ++frame) {
        const Held<PartyTimeFreeSpins> game = freeSpins();
        // Half a label's time in, clear of the moment it changes.
        if (frame % labelFrames == labelFrames / 2 && labels.count() < 4)
            labels.push_back(textOf("Bonus/Bar/Kind"));
        if (frame == labelFrames * 3)
            screenshotBothShapes("ted01_karaoke");
        // The list holds one entry per spin seen, so a counter above its length marks a new spin.
        // The sounds are a running total: 0 at the first spin, 1 at the second, 4 at the fifth.
        if (game->moveCounter > soundsBySpin.count()) {
            soundsBySpin.push_back(timesHeard(PartyTimeFreeSpins::WILD_MOVES_SOUND));
            wildBySpin.push_back(false);
        }
        // Once set, a spin's flag stays set, so one frame with exactly these reels wild is enough.
        // The empty check covers the frames before the first spin, when there is no last entry.
        if (!wildBySpin.empty() && game->engine->wildReelIndexes == List<int>{0, 4})
            wildBySpin.back() = true;
        frames(1);
    }
    EXPECT_EQ(labels, (List<std::string>{"PARTY FREE SPINS", "PARTY TIME", "FREE SPINS", "PARTY FREE SPINS"}));
    // Six spins are needed both for the indexes read below and for the claim that the sixth adds
    // no sound.
    ASSERT_GE(soundsBySpin.count(), 6);
    EXPECT_EQ(soundsBySpin[0], 0) << "none on the first spin";
    EXPECT_EQ(soundsBySpin[1], 1);
    EXPECT_EQ(soundsBySpin[4], 4);
    EXPECT_EQ(timesHeard(PartyTimeFreeSpins::WILD_MOVES_SOUND), 4) << "none from the sixth";
    EXPECT_TRUE(std::ranges::all_of(wildBySpin, [](bool wild) { return wild; }));
    EXPECT_EQ(log.count(bail), 0) << "the last spin leaves none, and the game ends without going below";
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(PartyTimePlayTest, TheFooterReadsAsOneLineOfPlainSpacesSwayingAboutTheGlassesOnEveryScreen)
{
    enterTheParty("ted01_partytime_pickem");
    waitFor("the footer on the screen", [] { return footerPieces().count() == 9; }, 30);
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        // Lets the layout follow the new size before anything is measured.
        frames(2);
        log.take();
        const List<Bounds> pieces = footerPieces();
        ASSERT_EQ(pieces.count(), 9) << "eight words and the microphone";
        // The limits below scale with the type, so they hold at either size: type 40 pixels high
        // allows gaps between 4 and 20 pixels and row centres up to 8 apart.
        const float typeSize = pieces[0].size.y;
        for (int i = 1; i < pieces.count(); ++i) {
            const float gap = pieces[i].min().x - pieces[i - 1].max().x;
            EXPECT_GT(gap, 0.1f * typeSize) << "between pieces " << i - 1 << " and " << i;
            EXPECT_LT(gap, 0.5f * typeSize) << "a plain space, not a spread, between " << i - 1 << " and " << i;
            EXPECT_NEAR(pieces[i].center.y, pieces[0].center.y, 0.2f * typeSize) << "on one row";
        }
        // The line sways: the middle of its left- and rightmost places is the middle of the glasses.
        const Bounds glasses = *ThemedSidebarFit::screenRectOf(find("Screen/Camera/Stage/Party/Board"));
        // Both start far outside the screen, so the first sample replaces them.
        float leftmost = 1e9f;
        float rightmost = -1e9f;
        // The step matches the frames played in the body, giving 96 samples over 480 frames. The
        // window has to take in both ends of the sway, or the midpoint below would lean to one
        // side.
        for (int frame = 0; frame < 60 * 8; frame += 5) {
            const List<Bounds> now = footerPieces();
            const float middle = (now.front().min().x + now.back().max().x) / 2;
            leftmost = std::min(leftmost, middle);
            rightmost = std::max(rightmost, middle);
            frames(5);
        }
        EXPECT_NEAR((leftmost + rightmost) / 2, glasses.center.x, 0.02f * size.width);
        EXPECT_LT(rightmost - leftmost, 0.1f * size.width) << "a sway, not a drift off the screen";
        const Bounds win = *ThemedSidebarFit::screenRectOf(find("Screen/Camera/Stage/Party/Win"));
        // Screen y grows upwards, so the footer's top must lie below the win box's bottom. The
        // first piece stands for the row, whose centres were compared above.
        EXPECT_LT(pieces[0].max().y, win.min().y) << "clear of the win box";
        EXPECT_GT(pieces[0].min().y, 0) << "on the screen";
    }
    screenshotBothShapes("ted01_party_footer");
}

TEST_F(PartyTimePlayTest, APartyOfPicksIsPaidAsTheServerBooks)
{
    enterTheParty("ted01_partytime_pickem");
    // The test taps no glass itself; the party has to play to its end within this wait before the
    // credits can be compared.
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
