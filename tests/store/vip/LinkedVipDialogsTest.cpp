#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "server/actions/NetworkAction.h"
#include "standin/core/Player.h"
#include "standin/features/LinkedVip.h"
#include "store/vip/LinkedVIPCongrats.h"
#include "store/vip/LinkedVipConnectDialogMVL.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/LinkedVipProgramDialog.h"
#include "store/vip/LinkedVipStatusDialog.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

/// The linked program switched on, with the stand-in's connect incentive.
class LinkedVipDialogsTest : public GameTest {
public:
    void start()
    {
        server.overrideTables(DataNode::parse(R"({"login": {"irka": {"linked_vip": {"enabled": "true"}}}})"));
        startToLobby();
        // Eligible from the first level, so that the player's level need not be forged.
        Glb::LINKED_VIP_MIN_LEVEL = 1;
        closeDialogs();
        // Eligibility depends on the login data and the lowered level together, so it is checked
        // once both are in place.
        ASSERT_TRUE(LinkedVipProgram::isEligible());
    }

    ~LinkedVipDialogsTest() override
    {
        // The level limit and the two flags are static and would carry over into other tests.
        Glb::LINKED_VIP_MIN_LEVEL = minLevel;
        LinkedVipProgram::isConnected = false;
        LinkedVipProgram::isPending = false;
    }

    // Initialised when the fixture is constructed, before start() lowers the limit, so it holds
    // the value to restore.
    const int minLevel = Glb::LINKED_VIP_MIN_LEVEL;

    void linkPending(const std::string& email)
    {
        // Changes the server's side alone. The client's flags stay as they were until a reply
        // brings the new state, so the caller has to open a dialog or send a request afterwards.
        server.withPlayer([email](standin::Player& player) {
            DataNode& state = player.state("linked_vip");
            state["email"] = email;
            state["status"] = "pending";
        });
    }

    static Ref<LinkedVipStatusDialog> status() { return Dialog::instance()->currentDialog.as<LinkedVipStatusDialog>(); }

    /// What the status dialog shows: "anonymous", "connected" or "pending".
    static std::string shownState()
    {
        const Ref<LinkedVipStatusDialog> dialog = status();
        // The state is read from which of the three parents is active. They are tried in turn, so
        // if two were active the earlier would be reported, and "none" means that no parent is
        // showing.
        if (dialog->connectedParent->isActiveSelf())
            return "connected";
        if (dialog->pendingParent->isActiveSelf())
            return "pending";
        return dialog->anonymousParent->isActiveSelf() ? "anonymous" : "none";
    }
};

TEST_F(LinkedVipDialogsTest, TheIntroRoutesByTheLinksState)
{
    start();
    ASSERT_GT(LinkedVipProgram::incentiveCredits, 0) << "The stand-in offers credits for linking.";
    // The same call is made three times in this test, and the link's state on the server decides
    // the outcome: the intro, the pending notice, or no dialog at all.
    LinkedVipProgramDialog::showDialog("");
    waitForDialog(LinkedVipProgramDialog::DIALOG_TYPE);
    seconds(3);
    EXPECT_TRUE(isShown("Sizer/Content/SignUp"));
    EXPECT_EQ(textOf("Sizer/Content/Offer"), "50,000 free welcome coins!");
    screenshot("vip/linked_intro.png");
    tap("Sizer/Content/SignUp");
    waitForDialog("linked_vip_connect");
    closeDialogs();

    linkPending("player@example.com");
    LinkedVipProgramDialog::showDialog("");
    waitForDialog("linked_vip_program_pending");
    EXPECT_TRUE(LinkedVipProgram::isPending);
    closeDialogs();

    // Connected with an incentive to come: nothing shows, the incentive's event brings the congratulations.
    server.withPlayer([](standin::Player& player) { player.state("linked_vip")["status"] = "connected"; });
    LinkedVipProgramDialog::showDialog("");
    // There is no dialog to wait for, so a fixed time passes in which one could have appeared. The
    // flag checked below shows that the reply did arrive.
    seconds(2);
    EXPECT_FALSE(Dialog::isShowing());
    EXPECT_TRUE(LinkedVipProgram::isConnected);
}

TEST_F(LinkedVipDialogsTest, TheStatusDialogConnectsResendsCancelsAndRedrawsFromEachReply)
{
    start();
    LinkedVipStatusDialog::checkNetworkStateAndShowDialog();
    waitForDialog(LinkedVipStatusDialog::DIALOG_TYPE);
    EXPECT_EQ(shownState(), "anonymous");
    tap("Sizer/Anonymous/Connect");
    waitForDialog("linked_vip_connect");
    closeDialogs();

    linkPending("player@example.com");
    // The dialog is opened anew because the link was changed behind the client's back; the check
    // of the network state fetches it.
    LinkedVipStatusDialog::checkNetworkStateAndShowDialog();
    waitForDialog(LinkedVipStatusDialog::DIALOG_TYPE);
    EXPECT_EQ(shownState(), "pending");
    EXPECT_EQ(textOf("Sizer/Pending/Email"), "player@example.com");
    screenshot("vip/linked_status_pending.png");
    tap("Sizer/Pending/Resend");
    // The state is the same before and after a resend, so there is no change to wait for and a
    // fixed second is given to the reply.
    seconds(1);
    EXPECT_EQ(shownState(), "pending");
    tap("Sizer/Pending/Cancel");
    seconds(1);
    // Cancelling drops the link altogether: the dialog stays open, returns to the anonymous view
    // and clears the pending flag.
    EXPECT_EQ(shownState(), "anonymous");
    EXPECT_FALSE(LinkedVipProgram::isPending);
    closeDialogs();

    server.withPlayer([](standin::Player& player) {
        DataNode& state = player.state("linked_vip");
        state["email"] = "player@example.com";
        state["status"] = "connected";
    });
    LinkedVipStatusDialog::checkNetworkStateAndShowDialog();
    waitForDialog(LinkedVipStatusDialog::DIALOG_TYPE);
    EXPECT_EQ(shownState(), "connected");
    screenshot("vip/linked_status_connected.png");
    Screen::setSize({1024, 768});
    seconds(1);
    screenshot("vip/linked_status_connected_4x3.png");
    // The usual size is restored before the next tap, so the 4:3 layout is used for the screenshot
    // alone.
    Screen::setSize({1280, 720});
    tap("Sizer/Connected/Disconnect");
    seconds(1);
    EXPECT_EQ(shownState(), "anonymous");
    EXPECT_FALSE(LinkedVipProgram::isConnected);
}

// The player confirms the e-mail; the server's offer arrives with the next reply, and the congratulations pays it once.
TEST_F(LinkedVipDialogsTest, AfterTheConfirmationTheCongratulationsPaysTheIncentiveOnce)
{
    start();
    linkPending("player@example.com");
    // The client is put in the state it would have after sending the address, both flags set,
    // since linkPending() tells the server alone.
    LinkedVipProgram::isConnected = true;
    LinkedVipProgram::isPending = true;
    // The confirmation happens on the server, as it does when the player follows the e-mail, and
    // the client hears of it through the status request below.
    server.withPlayer([](standin::Player& player) { standin::LinkedVip::confirmEmail(player); });
    // Read before the request, so that the balance excludes the incentive.
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    NetworkAction::getVipStatus();
    waitForDialog(LinkedVIPCongrats::DIALOG_TYPE);
    const auto dialog = Dialog::instance()->currentDialog.as<LinkedVIPCongrats>();
    // The event's id marks a congratulations that has something to pay, and with it the dialog
    // offers Collect in place of OK.
    EXPECT_FALSE(dialog->eventId.empty());
    EXPECT_TRUE(dialog->collectCoinsButton->isActiveSelf());
    EXPECT_FALSE(dialog->okButton->isActiveSelf());
    EXPECT_EQ(textOf("Sizer/Email"), "player@example.com");
    screenshot("vip/linked_congrats.png");
    tap("Sizer/Collect");
    seconds(2);
    // The amount is the 50,000 coins that the intro promises. The client's balance is checked
    // first and then the server's against it, so a credit given on one side alone would fail.
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before + 50000);
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount);
    EXPECT_TRUE(LinkedVipProgram::isConnected);
    EXPECT_FALSE(LinkedVipProgram::isPending);

    // Shown again without the server's event, it only says OK and pays nothing.
    LinkedVIPCongrats::showDialog(nullptr, "", "");
    waitForDialog(LinkedVIPCongrats::DIALOG_TYPE);
    EXPECT_TRUE(isShown("Sizer/Ok"));
    tap("Sizer/Ok");
    seconds(2);
    // Still one incentive above the starting balance: with 1,000,000 at first, it would be
    // 1,050,000 here and not 1,100,000.
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before + 50000);
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount);
}

TEST_F(LinkedVipDialogsTest, TheMVLTemplatesBuildTheirDialogs)
{
    start();
    for (const char* name : {"Templates/Dialogs/VIP/Linked VIP Program MVL",
             "Templates/Dialogs/VIP/Linked VIP Status MVL", "Templates/Dialogs/VIP/Linked VIP Connect MVL"}) {
        // The template is instantiated directly, without the dialog queue or a server reply, so
        // this covers the building of the components and their references, not their behaviour.
        const Ref<SceneObject> dialog = instantiate(Templates::load(name));
        EXPECT_TRUE(dialog->component<LinkedVipProgramDialogMVL>() || dialog->component<LinkedVipStatusDialogMVL>()
            || dialog->component<LinkedVipConnectDialogMVL>())
            << name;
        // Each template carries one of the three classes, so the references are checked for the
        // class that was found. An unset one would mean that the template and the class disagree.
        if (const auto program = dialog->component<LinkedVipProgramDialogMVL>())
            EXPECT_TRUE(program->introScreen && program->ulmaryDenRenderer);
        if (const auto connect = dialog->component<LinkedVipConnectDialogMVL>())
            EXPECT_TRUE(connect->sendButton && connect->emailInput);
        // Removed before the next template is built, so that the dialogs do not pile up in the
        // scene.
        destroy(dialog);
    }
}

} // namespace
} // namespace casino
