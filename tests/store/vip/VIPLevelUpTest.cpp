#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "features/campaigns/VOZLobby.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonVIP.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "slots/games/SlotBaseGame.h"
#include "store/vip/VIPAwardAnimation.h"
#include "store/vip/VIPDialog.h"
#include "store/vip/VIPLevelUpDialog.h"
#include "store/vip/VIPLobby.h"
#include "tests/features/campaigns/ThemedLobbySteps.h"
#include "tests/store/StoreTest.h"

namespace casino {
namespace {

class VIPLevelUpTest : public StoreTest {
public:
    /// The MVL template under a type of its own name, since the table names the JXT one.
    void openMVL(int newLevel)
    {
        const std::string name = "VIP/VIP Level Up MVL";
        if (!DialogType::exists(name))
            keptTypes.push_back(makeShared<DialogType>(
                JSON::parse(JSON::createJsonString("", JsonFields{{"key_name", name}, {"template", name}}))));
        ToDoList::addDialog(name, Dict::create(D::NEW_LEVEL, newLevel));
        waitForDialog(name);
    }

    static Ref<VIPLevelUpDialogJXT> jxt() { return Dialog::instance()->currentDialog.as<VIPLevelUpDialogJXT>(); }

    List<Shared<DialogType>> keptTypes;
};

// The ordinary road: a purchase's points cross silver's line, the server raises the level, and the dialog opens the
// silver machine, which then plays.
TEST_F(VIPLevelUpTest, APurchaseThatReachesSilverAnnouncesItAndOpensItsMachine)
{
    startToLobby();
    closeDialogs();
    ASSERT_EQ(SlotsPlayer::instance()->vipNewLevel, 0);
    ASSERT_FALSE(LobbyGame::find("temple01")->isUnlocked);
    buyFromTheBuyPage(6);
    waitForDialog(VIPLevelUpDialog::TYPE_KEY);
    EXPECT_EQ(SlotsPlayer::instance()->vipNewLevel, 1);
    const Ref<VIPLevelUpDialogJXT> dialog = jxt();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->newLevelText->text(), "Welcome to Silver");
    for (const Ref<RichText>& label :
        {dialog->coinsOnPurchases, dialog->dailyBonusCoins, dialog->coinsFromGifts, dialog->coinsGifted})
        EXPECT_EQ(label->text(), "10%");
    EXPECT_TRUE(dialog->gameIconParent->isActiveSelf());
    EXPECT_FALSE(dialog->comingSoonLabel->isActiveSelf());
    EXPECT_FALSE(dialog->earlyAccessHeader->isActiveSelf());
    EXPECT_TRUE(LobbyGame::find("temple01")->isUnlocked);
    seconds(2.5);
    EXPECT_EQ(dialog->infoBoxParent->transform()->localPosition().y, dialog->infoBoxY);
    EXPECT_EQ(dialog->gameIconParent->transform()->localScale(), Vec3(1, 1, 1));
    screenshots("vip/level_up_silver");
    // Each benefit's name and amount stand inside the panel, clear of its rim.
    const std::optional<Bounds> panel = ThemedSidebarFit::screenRectOf(find("Sizer/Info/Box"));
    ASSERT_TRUE(panel);
    for (const char* line : {"Purchases", "DailyBonus", "FromGifts", "Sent"}) {
        const std::optional<Bounds> printed =
            ThemedSidebarFit::printedOnScreen(find(std::string("Sizer/Info/") + line));
        ASSERT_TRUE(printed) << line;
        EXPECT_GE(printed->min().x, panel->min().x + 10) << line;
        EXPECT_LE(printed->max().x, panel->max().x - 10) << line;
    }

    tap("Sizer/Visit");
    waitFor("the VIP room", [] { return static_cast<bool>(VIPLobby::instance()); });
    seconds(1.5);
    screenshot("vip/room_after_level_up.png");
    EXPECT_EQ(server.credits(), clientCredits());
    openMachine("temple01");
    spin();
    EXPECT_EQ(server.credits(), clientCredits());
    expectNoCorrection();
}

// A purchase made in the themed lobby raises the level there, where no main lobby shows to slide into the room: the
// visit button still takes the player to the VIP room rather than only closing.
TEST_F(VIPLevelUpTest, TheVisitButtonOverTheThemedLobbyTakesThePlayerToTheVIPRoom)
{
    enterThemedLobby(*this);
    ASSERT_FALSE(MainLobby::instance());
    buyFromTheBuyPage(6);
    waitForDialog(VIPLevelUpDialog::TYPE_KEY);
    seconds(2.5);
    tap("Sizer/Visit");
    waitFor("the VIP room", [] { return static_cast<bool>(VIPLobby::instance()); });
    EXPECT_FALSE(VOZLobby::instance());
    EXPECT_EQ(server.credits(), clientCredits());
}

TEST_F(VIPLevelUpTest, ALevelWithoutAMachineShowsComingSoonAndLeavesTheBoxAtRest)
{
    startToLobby();
    closeDialogs();
    VIPLevelUpDialog::showDialog(0);
    waitForDialog(VIPLevelUpDialog::TYPE_KEY);
    const Ref<VIPLevelUpDialogJXT> dialog = jxt();
    EXPECT_TRUE(dialog->comingSoonLabel->isActiveSelf());
    EXPECT_FALSE(dialog->gameIconParent->isActiveSelf());
    seconds(2);
    // Only the machine's pop-up would slide the box back, so it must not have been moved away.
    EXPECT_EQ(dialog->infoBoxParent->transform()->localPosition().y, -60);
    screenshot("vip/level_up_bronze.png");

    // The early-access level shows its header and the early-access machine.
    closeDialogs();
    VIPLevelUpDialog::showDialog(4);
    waitForDialog(VIPLevelUpDialog::TYPE_KEY);
    EXPECT_TRUE(jxt()->earlyAccessHeader->isActiveSelf());
    EXPECT_TRUE(jxt()->gameIconParent->isActiveSelf());
    EXPECT_FALSE(jxt()->comingSoonLabel->isActiveSelf());
}

TEST_F(VIPLevelUpTest, ALevelTheLadderLacksClosesTheDialog)
{
    startToLobby();
    closeDialogs();
    expectError("VIPLevelUpDialog: the VIP ladder has no level 9.");
    VIPLevelUpDialog::showDialog(9);
    seconds(3);
    EXPECT_NE(Dialog::currentTypeKey(), VIPLevelUpDialog::TYPE_KEY);
    EXPECT_FALSE(Dialog::isShowing());
}

// The first VIP level a player ever reaches leads once into the VIP dialog's introduction; later ones only close.
TEST_F(VIPLevelUpTest, TheFirstMVLLevelUpLeadsOnceIntoTheIntroduction)
{
    startToLobby();
    closeDialogs();
    ASSERT_FALSE(CustomPlayerData::getBool(CustomPlayerData::SHOWN_VIP_WELCOME_DIALOG));
    openMVL(1);
    const auto dialog = Dialog::instance()->currentDialog.as<VIPLevelUpDialogMVL>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isFirstTime);
    EXPECT_TRUE(CustomPlayerData::getBool(CustomPlayerData::SHOWN_VIP_WELCOME_DIALOG));
    waitFor("the award card", [] { return isShown("Card/Continue"); });
    seconds(1.5);
    screenshot("vip/level_up_mvl_first.png");
    tap("Card/Continue");
    waitForDialog(VIPDialog::TYPE_KEY);
    EXPECT_TRUE(Dialog::instance()->currentDialog->dialogArgs->getWithDefault<bool>(D::OPTION, false));
    closeDialogs();

    openMVL(2);
    EXPECT_FALSE(Dialog::instance()->currentDialog.as<VIPLevelUpDialogMVL>()->isFirstTime);
    waitFor("the award card", [] { return isShown("Card/Continue"); });
    seconds(1.5);
    tap("Card/Continue");
    seconds(2);
    EXPECT_NE(Dialog::currentTypeKey(), VIPDialog::TYPE_KEY);
}

} // namespace
} // namespace casino
