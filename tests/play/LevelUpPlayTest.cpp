#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/friends/SocialMember.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/OrderedMap.h"
#include "platform/storage/Resources.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

using LevelUpPlayTest = GameTest;

TEST_F(LevelUpPlayTest, ASpinThatRaisesTheLevelIsPaidByItsDialogAndOpensALockedMachine)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"first_threshold": 1000, "growth": 1}}})"));
    startToLobby();
    const Shared<LobbyGame> locked = LobbyGame::find("forest01");
    ASSERT_FALSE(locked->isUnlocked);
    openMachine("orchard01");
    const auto isIdle = [] {
        return !SlotBaseGame::instance()->isGameBusy() && SpinPanel::instance()->isButtonsEnabled
            && !ToDoList::hasTask();
    };
    waitFor("the machine", isIdle);
    const int64_t before = SlotsPlayer::instance()->credits->amount;

    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitFor("the level-up", [] { return Dialog::isShowing() && Dialog::currentTypeKey() == "level_up"; });
    seconds(4);
    screenshot("level_up.png");
    // The daily bonus grows every fifth level, so the second brings no bigger one.
    EXPECT_FALSE(isShown("Sizer/Rewards/Daily"));
    EXPECT_TRUE(isShown("Sizer/Rewards/Coins"));
    tap("Sizer/Collect");
    waitFor("the dialog to close", [] { return Dialog::currentTypeKey() != "level_up"; });
    closeDialogs();
    EXPECT_GE(SlotsPlayer::instance()->socialMember->experienceLevel, 2);
    EXPECT_GT(SlotsPlayer::instance()->credits->amount, before - SpinPanel::betAmount()) << "The level paid.";
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    EXPECT_TRUE(locked->isUnlocked);
}

// A level-up greets the player with a dialog for each machine of the main lobby that it opens, and each dialog shows
// the next machine to come, so two machines on one level would bring two dialogs with the same teaser.
TEST(LevelUpContentTest, EachLevelAboveTheFirstOpensAtMostOneMachineOfTheMainLobby)
{
    OrderedMap<int, std::string> openedAt;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const DataNode record = DataNode::parse(Resources::read("machines/" + key + "/machine.json").value());
        const DataNode& lobby = record["lobby"];
        const int level = lobby["unlock_level"].asInt(1);
        if (level <= 1 || lobby.has("room") || lobby.has("vip_level"))
            continue;
        if (const std::string* other = openedAt.find(level))
            ADD_FAILURE() << key << " and " << *other << " both open at level " << level << "; give " << key
                          << " a level of its own.";
        else
            openedAt.set(level, key);
    }
}

} // namespace

} // namespace casino
