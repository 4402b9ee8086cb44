#include "core/routines/RuxoCoroutineBehaviour.h"
#include "core/waits/SkippableWait.h"
#include "store/mysterygift/common/BlinkingAmount.h"
#include "store/mysterygift/common/GiftWin.h"
#include "store/mysterygift/common/UnchosenReveals.h"
#include "tests/support/SceneTest.h"

#include <set>

namespace casino {

namespace {

/// Closed pieces that take the reveals in turn.
struct Pieces : Counted {
    bool revealOne(int index)
    {
        if (closed == 0)
            return false;
        --closed;
        shown.push_back(index);
        return true;
    }

    int closed = 0;
    List<int> shown;
};

class GiftPiecesTest : public SceneTest {
public:
    Shared<RuxoCoroutine> start(int count, const Shared<SkippableWait>& wait)
    {
        return spawn<RuxoCoroutineBehaviour>()->StartCoroutine(UnchosenReveals::run(spawn<RuxoCoroutineBehaviour>(),
            {.count = count, .reveal = {pieces, &Pieces::revealOne}, .tooManyWarning = "too many", .wait = wait}));
    }

    Shared<Pieces> pieces = makeShared<Pieces>();
};

TEST_F(GiftPiecesTest, TheWinIsTheBetTimesBothMultipliersInSixtyFourBits)
{
    EXPECT_EQ(GiftWin::total(100, 2, 5), 1000);
    EXPECT_EQ(GiftWin::totalBet(100, 2), 200);
    EXPECT_EQ(GiftWin::total(5'000'000, 4, 250), 5'000'000'000);
}

TEST_F(GiftPiecesTest, UnchosenPiecesOpenAQuarterSecondApart)
{
    pieces->closed = 4;
    const auto wait = makeShared<SkippableWait>();
    start(3, wait);
    EXPECT_EQ(pieces->shown, (List<int>{0}));
    seconds(0.3);
    EXPECT_EQ(pieces->shown, (List<int>{0, 1}));
    seconds(0.5);
    EXPECT_EQ(pieces->shown, (List<int>{0, 1, 2}));
    EXPECT_EQ(pieces->closed, 1);
}

TEST_F(GiftPiecesTest, ASkipEndsEveryLaterGapAndRunningOutOfPiecesWarnsOnce)
{
    pieces->closed = 5;
    const auto wait = makeShared<SkippableWait>();
    start(7, wait);
    wait->isSkipping = true;
    frames(6);
    EXPECT_EQ(pieces->shown, (List<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(timesLogged("too many"), 1);
}

TEST_F(GiftPiecesTest, TheSummaryAmountIsEitherFullyShownOrHidden)
{
    std::set<float> seen;
    for (int frame = 0; frame < 120; ++frame) {
        seen.insert(BlinkingAmount::alphaNow());
        frames(1);
    }
    EXPECT_EQ(seen, (std::set<float>{0.0f, 1.0f}));
}

} // namespace

} // namespace casino
