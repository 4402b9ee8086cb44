/*
 * Drives the linked VIP connect form from the settings to the pending notice, once for its checks
 * on the two addresses and once for its layout on a 4:3 screen. The fixture switches the program
 * on before the start and raises the player's level after it, as the program asks for a minimum
 * level.
 */
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "dialogs/Dialog.h"
#include "platform/render/Screen.h"
#include "services/identity/SocialMember.h"
#include "store/vip/LinkedVipActionButton.h"
#include "store/vip/LinkedVipProgram.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

/// The linked VIP program switched on: the stand-in keeps a linked address pending until the player confirms it.
class LinkedVipConnectTest : public GameTest {
public:
    void start()
    {
        server.overrideTables(DataNode::parse(R"({"login": {"irka": {"linked_vip": {"enabled": "true"}}}})"));
        startToLobby();
        closeDialogs();
        SlotsPlayer::instance()->socialMember->experienceLevel = Glb::LINKED_VIP_MIN_LEVEL;
    }

    ~LinkedVipConnectTest() override
    {
        // Both flags are static, so a link made in one test would otherwise still stand in the
        // next.
        LinkedVipProgram::isConnected = false;
        LinkedVipProgram::isPending = false;
    }

    void waitForDialog(const std::string& key)
    {
        // The extra second lets the dialog settle after its key has become current, before the
        // test taps or types in it.
        waitFor(key, [key] { return Dialog::currentTypeKey() == key; });
        seconds(1);
    }

    void enter(const std::string& field, const std::string& text)
    {
        // Typing adds to what the field already holds, which lets a test enter an address in
        // parts. The two frames give the form time to take up the change.
        tap(field);
        typeText(text);
        frames(2);
    }

    static bool canSend() { return find("Sizer/Send")->component<LinkedVipActionButton>()->isEnabled(); }
};

TEST_F(LinkedVipConnectTest, AnAddressEnteredTwiceIsSentAndThePendingNoticeAsksToConfirmIt)
{
    start();
    ASSERT_TRUE(LinkedVipProgram::shouldPromptForConnect());
    tap("Right/Settings");
    waitForDialog("help");
    tap("Sizer/VIP/Button");
    waitForDialog("linked_vip_connect");
    EXPECT_FALSE(canSend());

    enter("Sizer/Email/Field", "Player@Example.com");
    EXPECT_FALSE(canSend());
    enter("Sizer/Confirm/Field", "player@example");
    EXPECT_TRUE(showsText("The two addresses do not match."));
    EXPECT_FALSE(canSend());
    enter("Sizer/Confirm/Field", ".com");
    EXPECT_TRUE(canSend());
    screenshot("linked_vip_connect.png");

    tap("Sizer/Send/Sizer/Button");
    waitForDialog("linked_vip_program_pending");
    screenshot("linked_vip_pending.png");
    EXPECT_TRUE(showsText("player@example.com"));
    EXPECT_TRUE(LinkedVipProgram::isPending);
    // A link that waits for confirmation sets both flags, so isConnected alone does not mean that
    // the address is confirmed.
    EXPECT_TRUE(LinkedVipProgram::isConnected);
    tap("Sizer/Ok");
    waitFor("the notice to close", [] { return !Dialog::isShowing(); });
}

TEST_F(LinkedVipConnectTest, TheConnectAndPendingDialogsFitAFourByThreeScreen)
{
    // Set before the start, so that the lobby and the dialogs are laid out at this size from the
    // beginning.
    Screen::setSize({1024, 768});
    start();
    tap("Right/Settings");
    waitForDialog("help");
    tap("Sizer/VIP/Button");
    waitForDialog("linked_vip_connect");
    enter("Sizer/Email/Field", "player@example.com");
    enter("Sizer/Confirm/Field", "player@example.com");
    screenshot("linked_vip_connect_1024x768.png");
    tap("Sizer/Send/Sizer/Button");
    waitForDialog("linked_vip_program_pending");
    screenshot("linked_vip_pending_1024x768.png");
    EXPECT_TRUE(showsText("player@example.com"));
}

} // namespace
} // namespace casino
