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
    tapControl(std::string("Toaster Pause: ") + (paused ? "On" : "Off"));
    EXPECT_NE(ToasterManager::isPaused(), paused);
    tapControl("Prog. Notif. Anon.");
    EXPECT_FALSE(DevGUI::isActive()) << "An unknown pool changes nothing but closes the panel.";
    ToasterManager::setPaused(paused);
}

} // namespace
} // namespace casino
