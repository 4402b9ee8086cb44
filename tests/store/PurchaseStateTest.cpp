#include "store/PurchaseState.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogBase.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

class PurchaseStateTest : public GameTest {
protected:
    PurchaseStateTest()
    {
        startToLobby();
        closeDialogs();
    }

    /// A notice that is not the purchase's, open when the purchase ends.
    Ref<DialogBase> openOtherNotice()
    {
        PurchaseState::showNotice("error", "products_failed");
        waitFor("the other notice", [] { return Dialog::isShowing() && !Dialog::isAnimating(); });
        return Dialog::current();
    }
};

// The end of a purchase closes the waiting notice that it put up and nothing else: a purchase that the store reports
// again after a restart has none, and leaves what is open, or the empty stack, alone.
TEST_F(PurchaseStateTest, AnEndClosesOnlyTheWaitingNoticeOfItsOwnPurchase)
{
    using End = void (PurchaseState::*)();
    for (const End end : {&PurchaseState::endWithFailure, &PurchaseState::endWithCancel}) {
        PurchaseState state;
        (state.*end)();
        seconds(1);
        EXPECT_FALSE(Dialog::isShowing());

        const Ref<DialogBase> other = openOtherNotice();
        (state.*end)();
        seconds(1);
        EXPECT_EQ(Dialog::current(), other) << "a purchase not begun closes nothing";

        state.begin("coins_5", 4.99, "coins_5", {.transactionName = "purchase-package-coins_5"});
        waitFor("the waiting notice", [&] { return Dialog::current() != other && !Dialog::isAnimating(); });
        (state.*end)();
        seconds(1);
        EXPECT_EQ(Dialog::current(), other) << "the waiting notice went, and only it";
        (state.*end)();
        seconds(1);
        EXPECT_EQ(Dialog::current(), other) << "a second end closes nothing more";
        Dialog::close(other);
        seconds(1);
    }
    EXPECT_EQ(timesLogged("Close called when there was no dialog"), 0);
}

} // namespace
} // namespace casino
