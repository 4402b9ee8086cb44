#include "store/mysterygift/dialog/MysteryGiftDialog.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotAction.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"
#include "store/mysterygift/pieces/MysteryGiftBaseMatch.h"
#include "store/mysterygift/pieces/MysteryGiftBasePickem.h"
#include "store/mysterygift/sweetsurprize/SweetSurprizeDialog.h"
#include "tests/store/StoreTest.h"
#include "tests/store/mysterygift/GiftDialogs.h"
#include "tests/support/DialogPlayers.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/LogRecorder.h"

namespace casino {

namespace {

constexpr const char* giftMachine = "gen08";
constexpr const char* plainTemplate = "Mystery Gift/Mystery Gift";

/// The dialog on top, if it is a mystery gift.
Ref<MysteryGiftBaseDialog> giftDialog()
{
    return Dialog::current().as<MysteryGiftBaseDialog>();
}

/// One tap of a player who opens the gift to its end: the first closed present or star, the hub, then collect.
bool playGiftStep(GameTest& game)
{
    const Ref<MysteryGiftBaseDialog> dialog = giftDialog();
    if (!dialog || Dialog::isAnimating())
        return false;
    if (GameTest::isShown("Sizer/Summary/Close")) {
        game.seconds(2);
        game.tap(GameTest::isShown("Sizer/Summary/Collect") ? "Sizer/Summary/Collect" : "Sizer/Summary/Close");
        game.seconds(1);
        return true;
    }
    if (dialog->isWaitingForTouch) {
        if (GameTest::isShown("Sizer/Game/Wheel/Hub"))
            game.tap("Sizer/Game/Wheel/Hub");
        else if (GameTest::isShown("Sizer/Game/Scratch") && !dialog->unrevealedStars.empty())
            game.tap(dialog->unrevealedStars[0]->sceneObject());
        else if (!dialog->unrevealedGifts.empty())
            game.tap(dialog->unrevealedGifts[0]->sceneObject());
    }
    game.seconds(0.5);
    return true;
}

class MysteryGiftDialogTest : public StoreTest {
public:
    void enterGiftMachine(int64_t atLeast = 0)
    {
        startToLobby();
        openMachine(giftMachine);
        waitFor("the spin panel", [] { return SpinPanel::instance() && SpinPanel::instance()->isButtonsEnabled; });
        for (int index = 0; SpinPanel::betAmount() < atLeast; ++index)
            SpinPanel::instance()->setWager(index);
    }

    /// Spins with the tester's key for that shape of gift, and waits for the gift to open.
    Ref<MysteryGiftBaseDialog> spinForGift(int shape)
    {
        SlotAction::forceMysteryGiftWin = shape;
        tap("Go/Spin");
        waitFor("the gift", [] { return giftDialog() && giftDialog()->isWaitingForTouch; });
        return giftDialog();
    }

    /// Plays the open gift to its end and back to the reels.
    void playToTheEnd()
    {
        for (int step = 0; giftDialog() && step < 80; ++step)
            playGiftStep(*this);
        EXPECT_FALSE(giftDialog()) << "The gift did not end";
        waitUntilIdle();
    }

    void expectCreditsAgree()
    {
        exchangeBatch();
        EXPECT_EQ(clientCredits(), server.credits());
        expectNoCorrection();
    }

    void tapPresent(const Ref<MysteryGiftBaseDialog>& dialog) { tap(dialog->unrevealedGifts[0]->sceneObject()); }

    /// Opens a gift written out here, on a template of its own, as the game opens one.
    Ref<MysteryGiftBaseDialog> openGift(const std::string& templateName, const std::string& outcome, int64_t bet)
    {
        const Shared<JSON> json = JSON::parse(outcome);
        const auto presents = makeShared<WheelOutcome>(makeShared<SlotOutcome>(json), false, 0, false);
        queueGiftTemplate(templateName, Dict::create(D::CUSTOM_INPUT, presents, D::BET_CREDITS, bet));
        waitFor("the gift", [] { return giftDialog() && giftDialog()->isWaitingForTouch; });
        return giftDialog();
    }

    static std::string text(const Ref<RichText>& label) { return label ? label->text() : ""; }
};

TEST_F(MysteryGiftDialogTest, ADoubleBetThenAPlainPresentPaysTheBetTimesBoth)
{
    enterGiftMachine(3000);
    const int64_t before = clientCredits();
    const Ref<MysteryGiftBaseDialog> dialog = spinForGift(2);
    ASSERT_TRUE(dialog.as<SweetSurprizeDialog>());
    screenshots("sweet_surprize_presents");

    tapPresent(dialog);
    waitFor("the second pick", [&] { return dialog->isWaitingForTouch; });
    EXPECT_EQ(dialog->betMultiplier, 2);
    EXPECT_EQ(textOf("Sizer/Game/Common/Bet/Value"), "6,000");
    // A double bet opens only its own present.
    EXPECT_EQ(dialog->unrevealedGifts.count(), 8);

    tapPresent(dialog);
    waitFor("the summary", [] { return isShown("Sizer/Summary/Win/Value"); });
    seconds(1);
    screenshots("sweet_surprize_summary");
    EXPECT_EQ(dialog->totalWin, 3000 * 2 * dialog->multiplier);
    // The second round's other seven contents went on the seven presents still closed.
    EXPECT_TRUE(dialog->unrevealedGifts.empty());
    const int64_t won = dialog->totalWin;
    playToTheEnd();
    EXPECT_EQ(clientCredits() - before, won - 3000);
    expectCreditsAgree();
}

TEST_F(MysteryGiftDialogTest, EachShapeOfGiftPlaysToItsEndWithTheCreditsAgreeing)
{
    enterGiftMachine(3000);
    LogRecorder log;
    for (const int shape : {1, 2, 3, 4}) {
        const Ref<MysteryGiftBaseDialog> dialog = spinForGift(shape);
        if (shape >= 3)
            tapPresent(dialog);
        if (shape == 3) {
            waitFor("the wheel", [] { return isShown("Sizer/Game/Wheel/Hub") && giftDialog()->isWaitingForTouch; });
            screenshots("sweet_surprize_wheel");
            log.take();
        } else if (shape == 4) {
            waitFor("the card", [] { return isShown("Sizer/Game/Scratch/Star") && giftDialog()->isWaitingForTouch; });
            screenshots("sweet_surprize_scratch");
            log.take();
        }
        playToTheEnd();
        expectCreditsAgree();
    }
    EXPECT_EQ(log.take(), "");
}

TEST_F(MysteryGiftDialogTest, OnThePlainDialogADoubleBetOfAHundredThenFiveWinsAThousand)
{
    enterGiftMachine();
    const Ref<MysteryGiftBaseDialog> dialog = openGift(plainTemplate, R"({"bonus_game": "mystery_gift",
        "bonus_game_pay_table": "mystery_gift_presents",
        "outcomes": [{"outcome_type": "wheel", "win_id": 1}, {"outcome_type": "wheel", "win_id": 16}]})",
        100);
    ASSERT_TRUE(dialog.as<MysteryGiftDialog>());
    screenshots("mystery_gift_presents");
    tapPresent(dialog);
    waitFor("the second pick", [&] { return dialog->isWaitingForTouch; });
    EXPECT_EQ(textOf("Sizer/Game/Common/Bet/Value"), "200");
    tapPresent(dialog);
    waitFor("the summary", [] { return isShown("Sizer/Summary/Win/Value"); });
    EXPECT_EQ(dialog->totalWin, 1000);
    EXPECT_EQ(textOf("Sizer/Summary/Multiplier/Value"), "5X");
    seconds(2);
    screenshots("mystery_gift_summary");
    const int64_t before = clientCredits();
    tap("Sizer/Summary/Collect");
    seconds(2);
    EXPECT_EQ(clientCredits() - before, 1000);
}

} // namespace

REGISTER_DIALOG_PLAYER(MysteryGiftBaseDialog::DIALOG_TYPE, playGiftStep);

REGISTER_DIALOG_SAMPLE(MysteryGiftBaseDialog::DIALOG_TYPE, [](GameTest& game) {
    game.openMachine(giftMachine);
    MysteryGiftBaseDialog::showDialog(JSON::parse(R"({"bonus_game": "mystery_gift",
        "bonus_game_pay_table": "mystery_gift_presents", "outcomes": [{"outcome_type": "wheel", "win_id": 4}]})"),
        0);
});

} // namespace casino
