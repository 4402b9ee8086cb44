/*
 * Tests the parts that the mystery gift dialogs share, without opening a dialog. The first fixture
 * covers the win sum, the timing of unchosen reveals and the blinking amount, with a simple
 * counter in place of real pieces. The second spawns real presents and sweets from the kit's
 * templates, runs their pick coroutines on a separate owner and reads the resulting sprites and
 * active objects. Expected errors are announced before the call that logs them.
 */
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/json/JSON.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "store/mysterygift/common/BlinkingAmount.h"
#include "store/mysterygift/common/GiftWin.h"
#include "store/mysterygift/common/UnchosenReveals.h"
#include "store/mysterygift/pieces/MysteryGiftPickemGift.h"
#include "store/mysterygift/sweetsurprize/SweetSurprizeChocolate.h"
#include "store/mysterygift/sweetsurprize/SweetSurprizeCupcake.h"
#include "tests/support/SceneTest.h"
#include "ui/touch/SkippableWait.h"

#include <set>

namespace casino {

namespace {

/// Closed pieces that take the reveals in turn.
struct Pieces : Counted {
    // Opens one piece and notes the index it was called with. False means that none was left,
    // which is how the reveal routine learns that it was asked for too many.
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
    // One behaviour runs the coroutine and another is handed to the routine. The caller keeps the
    // wait, so it can start a skip while the reveals are under way.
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
    // The result is beyond 2,147,483,647, so a 32-bit step anywhere in the product would give a
    // wrong amount.
    EXPECT_EQ(GiftWin::total(5'000'000, 4, 250), 5'000'000'000);
}

TEST_F(GiftPiecesTest, UnchosenPiecesOpenAQuarterSecondApart)
{
    // Set before the start, because the first piece opens within the start itself, before any
    // frame has passed.
    pieces->closed = 4;
    const auto wait = makeShared<SkippableWait>();
    start(3, wait);
    EXPECT_EQ(pieces->shown, (List<int>{0}));
    // Reveals fall at 0, 0.25 and 0.5 seconds, so at 0.3 the second has opened and the third has
    // not.
    seconds(0.3);
    EXPECT_EQ(pieces->shown, (List<int>{0, 1}));
    // At 0.8 seconds a fourth reveal would have been due too, but the count of 3 ends the run and
    // leaves one piece closed.
    seconds(0.5);
    EXPECT_EQ(pieces->shown, (List<int>{0, 1, 2}));
    EXPECT_EQ(pieces->closed, 1);
}

TEST_F(GiftPiecesTest, ASkipEndsEveryLaterGapAndRunningOutOfPiecesWarnsOnce)
{
    pieces->closed = 5;
    const auto wait = makeShared<SkippableWait>();
    start(7, wait);
    // Set after the first reveal. Six frames are far less than the gaps would take, so the rest
    // can only have opened by skipping them.
    wait->isSkipping = true;
    frames(6);
    EXPECT_EQ(pieces->shown, (List<int>{0, 1, 2, 3, 4}));
    // Seven reveals were asked of five pieces; the two that are missing must share one warning.
    EXPECT_EQ(timesLogged("too many"), 1);
}

TEST_F(GiftPiecesTest, TheSummaryAmountIsEitherFullyShownOrHidden)
{
    // A set keeps each different value once, so the comparison fails on a half-faded value as well
    // as on a blink that never changes.
    std::set<float> seen;
    for (int frame = 0; frame < 120; ++frame) {
        seen.insert(BlinkingAmount::alphaNow());
        frames(1);
    }
    EXPECT_EQ(seen, (std::set<float>{0.0f, 1.0f}));
}

/// A present's content as the pay table gives it. Its credits are set as the bet would scale them.
Shared<WheelPick> content(const std::string& json, int64_t credits)
{
    const auto pick = makeShared<WheelPick>(JSON::parse(json));
    // Overwrites what parsing worked out, since there is no bet here to scale by. A pay table
    // value of 25 with credits of 25,000 is what a bet of 1,000 would give.
    pick->credits = credits;
    return pick;
}

Shared<PickemPick> star(int64_t value)
{
    const auto pick = makeShared<PickemPick>();
    pick->baseCredits = value;
    return pick;
}

class GiftPieceTemplatesTest : public SceneTest {
public:
    /// Outside a machine the pay table's credits are scaled by 1, which the pick complains of.
    GiftPieceTemplatesTest()
    {
        allowError("for base wager multiplier");
        allowError("Could not find bonusGamesPaytableDictionary");
    }

    // The class name is filled into the kit template and the component is then looked up by type,
    // so pieceClass has to name the same class as Piece.
    template <typename Piece>
    Ref<Piece> spawnPiece(const std::string& kitPiece, const std::string& pieceClass)
    {
        return spawnJson(R"({"extends": "kit/bonus/)" + kitPiece + R"(", "with": {"class": ")" + pieceClass + R"("}})")
            ->template component<Piece>();
    }

    // A missing object counts as hidden, so expecting false does not prove that the object exists.
    static bool isShown(const Ref<SceneObject>& object) { return object && object->isActive(); }
};

TEST_F(GiftPieceTemplatesTest, APresentShowsItsContentWhenPickedAndItsGreyFormWhenRevealed)
{
    using Content = MysteryGiftPickemGift::Content;
    struct Case {
        const char* json;
        int64_t credits;
        Content content;
    };
    // The bonus game's name goes before a multiplier, so the first case is a wheel although it
    // also has multiplier 1. Credits of zero with nothing else make the content invalid.
    const Case cases[] = {
        {R"({"bonus_game": "mystery_gift_wheel", "multiplier": 1})", 0, Content::WHEEL},
        {R"({"bonus_game": "mystery_gift_scratch_card"})", 0, Content::SCRATCH_CARD},
        {R"({"multiplier": 1, "continue": true})", 0, Content::BET_MULTIPLIER},
        {R"({"credits": 25})", 25000, Content::MULTIPLIER},
        {R"({"credits": 0})", 0, Content::INVALID},
    };
    for (const Case& each : cases)
        EXPECT_EQ(MysteryGiftPickemGift::contentOf(*content(each.json, each.credits)), each.content) << each.json;

    const auto gift = spawnPiece<MysteryGiftPickemGift>("gift_box", "MysteryGiftPickemGift");
    const auto owner = spawn<RuxoCoroutineBehaviour>();
    owner->StartCoroutine(gift->pick(content(R"({"bonus_game": "mystery_gift_wheel", "multiplier": 1})", 0)));
    EXPECT_TRUE(isShown(gift->wheel));
    EXPECT_FALSE(isShown(gift->doubleBet)) << "A wheel with a bet multiplier is the wheel.";

    // The same present is picked again, so the wheel from the first pick has to be put away. The
    // sprite is named after the table's 25, not the scaled 25,000.
    owner->StartCoroutine(gift->pick(content(R"({"credits": 25})", 25000)));
    EXPECT_EQ(gift->multiplierSprite->spriteName(), "25x");
    EXPECT_FALSE(isShown(gift->wheel));
    gift->reveal(content(R"({"credits": 25})", 25000));
    EXPECT_EQ(gift->multiplierSprite->spriteName(), "25x_desat");
}

TEST_F(GiftPieceTemplatesTest, APickedPresentTakesAFrameAndItsRevealAndOneWorthNothingHidesItself)
{
    const auto gift = spawnPiece<MysteryGiftPickemGift>("gift_box", "MysteryGiftPickemGift");
    const auto owner = spawn<RuxoCoroutineBehaviour>();
    const auto picking = owner->StartCoroutine(gift->pick(content(R"({"credits": 5})", 5000)));
    // The reveal's length is read one frame into the pick, once its animation is the current one.
    frames(1);
    const float length = gift->animator->currentLength();
    EXPECT_GT(length, 0);
    // Checks both sides of the end: 0.1 seconds before the reveal is over the pick still runs, and
    // 0.1 seconds after it the pick is done.
    seconds(length - 0.1);
    EXPECT_FALSE(picking->isFinished());
    seconds(0.2);
    EXPECT_TRUE(picking->isFinished());

    expectError("Unexpected data to pick mystery gift.");
    owner->StartCoroutine(gift->pick(content(R"({"credits": 0})", 0)));
    EXPECT_FALSE(gift->sceneObject()->isActive());
}

TEST_F(GiftPieceTemplatesTest, TheSweetsNumberTheirBoxesFromTwoAndBurstOnTheirLargeValues)
{
    const auto chocolate = spawnPiece<SweetSurprizeChocolate>("gift_box", "SweetSurprizeChocolate");
    chocolate->setup(1);
    // Box names start at 1 while the index starts at 0, so index 1 has the cover Chocolate 2.
    EXPECT_EQ(chocolate->sceneObject()->find("Cover")->component<Sprite>()->spriteName(), "Chocolate 2");

    EXPECT_EQ(SweetSurprizeCupcake::particleIndexOf(10), 0);
    EXPECT_EQ(SweetSurprizeCupcake::particleIndexOf(15), 2);
    EXPECT_EQ(SweetSurprizeCupcake::particleIndexOf(25), 3);
    // A value without a burst gives -1.
    EXPECT_EQ(SweetSurprizeCupcake::particleIndexOf(20), -1);
    const auto owner = spawn<RuxoCoroutineBehaviour>();
    // 15 has a burst and 20 has none. Each value gets a new cupcake, so an effect left on by the
    // first cannot show on the second.
    for (const int64_t value : {int64_t{15}, int64_t{20}}) {
        const auto cupcake = spawnPiece<SweetSurprizeCupcake>("gift_star", "SweetSurprizeCupcake");
        owner->StartCoroutine(cupcake->pick(star(value)));
        // All four effects are looked at, so a wrong burst or a second one fails too; across both
        // values only effect 2 of the 15 may show.
        for (int effect = 0; effect < 4; ++effect)
            EXPECT_EQ(isShown(cupcake->sceneObject()->find("Effect" + toText(effect))), value == 15 && effect == 2)
                << value << " effect " << effect;
        EXPECT_EQ(cupcake->multiplierSprite->spriteName(), toText(value) + "x");
    }
    expectError("SweetSurpriseCupake::pick - Data was null!");
    owner->StartCoroutine(spawnPiece<SweetSurprizeCupcake>("gift_star", "SweetSurprizeCupcake")->pick(nullptr));
}

} // namespace

} // namespace casino
