/*
 * Works the panel's message, rating, notification and toaster pages by typing and tapping, then
 * checks the static state behind them or what the screen shows. Each test starts in the lobby and
 * opens its page by name. The toaster buttons close the panel, and the tests then watch the game
 * itself for the notice.
 */
#include "devtools/DevGUI.h"
#include "devtools/DevGUIMenuPromotions.h"
#include "dialogs/toasters/ToasterManager.h"
#include "platform/gui/Gui.h"
#include "platform/storage/Settings.h"
#include "services/RateMe.h"
#include "tests/devtools/DevPanelTest.h"

#include <algorithm>

namespace casino {

namespace {

class DevPromotionPagesPlayTest : public DevPanelTest {
public:
    // The key is static and outlives the panel, so it is cleared here, which also happens when a
    // test stops part way.
    ~DevPromotionPagesPlayTest() override { DevGUIMenuMOTD::motdKey.clear(); }
};

TEST_F(DevPromotionPagesPlayTest, AMessageKeyIsTrimmedAndAnUnknownOneIsSaidSo)
{
    startToLobby();
    openPage({"MOTD"});
    typeInto("Specific MOTD Key:", "  no_such_motd  ");
    EXPECT_EQ(DevGUIMenuMOTD::motdKey, "no_such_motd");
    EXPECT_TRUE(showsControl("Show no_such_motd"));
    EXPECT_TRUE(showsControl("Could not find MOTDDialogData key no_such_motd on client."));
}

TEST_F(DevPromotionPagesPlayTest, TheRateMeViewsAreStoredOnlyWhenChanged)
{
    startToLobby();
    const int views = RateMe::versionViewCount();
    openPage({"Rate Me"});
    tapControl("+");
    EXPECT_EQ(RateMe::versionViewCount(), views + 1);
    // These frames draw the page again without a tap, and drawing alone must not raise the count.
    frames(3);
    EXPECT_EQ(RateMe::versionViewCount(), views + 1);
}

TEST_F(DevPromotionPagesPlayTest, TheNotificationTargetIsRememberedAndTheToastersPause)
{
    startToLobby();
    openPage({"Notifications"});
    typeInto("Target QID : ", "4242");
    EXPECT_EQ(Settings::getString("devGuiNotifRememberQid"), "4242");

    openPage({"Toasters"});
    const bool paused = ToasterManager::isPaused();
    // The label carries the current state, so it is built from it, and the test works from either
    // one. The last line puts the pause back.
    tapControl(std::string("Toaster Pause: ") + (paused ? "On" : "Off"));
    EXPECT_NE(ToasterManager::isPaused(), paused);
    tapControl("Prog. Notif. Anon.");
    EXPECT_FALSE(DevGUI::isActive());
    ToasterManager::setPaused(paused);
}

TEST_F(DevPromotionPagesPlayTest, AProgressiveNoticeNamesTheWinnerOfTheGrandPool)
{
    startToLobby();
    closeDialogs();
    openPage({"Toasters"});
    tapControl("Prog. Notif. Player");
    EXPECT_FALSE(DevGUI::isActive());
    // The top pool of Tycoon's Wheel is announced by a toaster.
    waitForText("RUDMER T.", 30);
    EXPECT_TRUE(showsText("TYCOON'S WHEEL"));
    seconds(0.5);
    screenshot("devpanel/progressive_notice.png");
}

TEST_F(DevPromotionPagesPlayTest, ANoticeOfAnUnknownPoolChangesNothingButClosesThePanel)
{
    // The tables are replaced before the start, so that the client loads a machine whose jackpot
    // list is empty.
    server.overrideTables(DataNode::parse(R"({"machines": {"million01": {"jackpots": []}}})"));
    startToLobby();
    closeDialogs();
    openPage({"Toasters"});
    tapControl("Prog. Notif. Player");
    EXPECT_FALSE(DevGUI::isActive());
    // A notice gets five seconds to appear, since its absence right after the tap would prove
    // little.
    seconds(5);
    EXPECT_FALSE(showsText("RUDMER"));
}

} // namespace
} // namespace casino
