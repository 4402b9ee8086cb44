#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/help/SortColumnButton.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FriendPanel.h"
#include "features/inbox/InboxDialog.h"
#include "features/inbox/InboxItem.h"
#include "features/inbox/InboxListHeader.h"
#include "features/inbox/InboxTab.h"
#include "lobby/MainLobbyJXT.h"
#include "platform/base/DataNode.h"
#include "platform/base/Strings.h"
#include "platform/input/RawInput.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "services/identity/SocialMember.h"
#include "standin/core/Player.h"
#include "standin/features/Inbox.h"
#include "store/CreditsEconomy.h"
#include "store/rewards/Gifts.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/NetworkLogin.h"

#include <algorithm>

namespace casino {

namespace {

class InboxPlayTest : public GameTest {
public:
    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }

    void connectToLobby()
    {
        ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
        waitFor("the friends' gifts", [] { return SocialMember::isFriendsPopulated && !InboxItem::all.empty(); });
        closeDialogs();
    }

    void openInbox()
    {
        tap("Bar/Inbox");
        waitFor("the inbox", [] { return InboxDialog::instance && !Dialog::isAnimating(); });
        waitFor("its rows", [] {
            const auto& rows = InboxDialog::instance->listScroller->itemMap;
            return !rows.empty() && rows[0]->panel;
        });
    }

    Ref<SceneObject> rowButton(int index)
    {
        const Ref<SceneObject> panel = InboxDialog::instance->listScroller->itemMap[index]->panel;
        return panel->transform()->find("Button")->sceneObject();
    }
};

TEST_F(InboxPlayTest, AFriendsGiftIsCollectedOnceAndTheCreditsAgreeWithTheServer)
{
    connectToLobby();
    // Two friends' credits, and the first friend's bonus game.
    ASSERT_EQ(InboxItem::all.count(), 3);
    EXPECT_EQ(SocialMember::friendPlayers.count(), 7);
    EXPECT_EQ(SocialMember::friendsNonPlayers.count(), 3);
    const int64_t before = credits();

    openInbox();
    seconds(1);
    screenshot("inbox_credits.png");
    EXPECT_TRUE(showsText("sent you free coins"));
    tapAt(screenPointOf(rowButton(0)));
    waitFor("the gift to be paid", [&] { return credits() == before + 1000; });
    waitFor("the server to agree", [&] { return server.credits() == credits(); });
    EXPECT_EQ(InboxItem::all.count(), 2);
    seconds(1);
    screenshot("inbox_after_accept.png");

    // The second row suggests helping a friend: the send goes through the social network and greys the row.
    tapAt(screenPointOf(rowButton(1)));
    waitForText("HELPED");
    seconds(1);
    screenshot("inbox_helped.png");

    tap("Sizer/Close");
    waitFor("the inbox to close", [] { return !Dialog::isShowing(); });
    restart();
    waitFor("the gifts", [] { return SocialMember::isFriendsPopulated && !InboxItem::all.empty(); });
    seconds(1);
    EXPECT_EQ(InboxItem::all.count(), 2) << "The accepted gift is gone from the server too.";
    EXPECT_EQ(server.credits(), credits());
}

// A friend's ask for credits, answered from the inbox, pays the player back, and the inbox tells it as it lands.
TEST_F(InboxPlayTest, AnsweringAFriendsAskForCreditsIsNamedWhenItsCreditsLand)
{
    connectToLobby();
    server.withPlayer([](standin::Player& player) {
        standin::Inbox::deliver(player,
            DataNode::object({{"type", "ask_for_credits"}, {"from_neighbor_id", SocialMember::friendPlayers[0]->qId},
                {"message", "Ada is running low on credits. Can you help?"}}));
    });
    // The ask reaches the player with the server's next answer, here a spin's.
    openMachine("orchard01");
    spinALoss("orchard01");
    returnToLobby();
    waitFor("the ask", [] {
        return std::ranges::any_of(
            InboxItem::all, [](const Shared<InboxItem>& item) { return item->type == "ask_for_credits"; });
    });
    closeDialogs();
    const int64_t before = credits();
    openInbox();
    const Ref<ListScroller> list = InboxDialog::instance->listScroller;
    Shared<ListScrollerItem> ask;
    for (const Shared<ListScrollerItem>& row : list->itemMap) {
        const auto entry = row->data.as<Shared<InboxItem>>();
        if (entry && entry->panelType == InboxDialog::PanelType::ASK_FOR_CREDITS)
            ask = row;
    }
    ASSERT_TRUE(ask);
    list->scrollToItem(ask);
    seconds(1);
    tap(ask->panel->transform()->find("Button")->sceneObject());
    waitFor("the send", [] { return Gifts::gifts.empty() && !Gifts::_isRequestPending; });
    EXPECT_EQ(credits(), before + Glb::CREDIT_SEND_RETURN_AMOUNT);
    EXPECT_TRUE(showsText("+500")) << "The inbox tells the credits as they land.";
    screenshot("credits_back_for_helping.png");
    tap("Sizer/Close");
    waitFor("the inbox to close", [] { return !Dialog::isShowing(); });
    seconds(4);
    EXPECT_FALSE(isShown("Generic Toaster"));
}

// The list of gifts follows the mouse wheel wherever the pointer rests on it, as the lobby does, and the tab that is
// open stands out from the others.
TEST_F(InboxPlayTest, TheGiftListFollowsTheMouseWheelAndTheOpenTabIsLit)
{
    connectToLobby();
    openInbox();
    seconds(1);
    const Ref<ListScroller> list = InboxDialog::instance->listScroller;
    const float top = list->scrollPos();
    // Over a row's message, which takes no touch.
    RawInput::injectTouchMove(screenPointOf(rowButton(1)) - Vec2{Screen::width() * 0.3f, 0});
    RawInput::injectScroll({0, -1});
    frames(3);
    EXPECT_NEAR(list->scrollPos() - top, list->visibleSize() / 4, 1);
    RawInput::injectScroll({0, 1});
    frames(3);
    EXPECT_NEAR(list->scrollPos(), top, 1);

    const auto faceOf = [](const std::string& tab) { return find(tab + "/Face")->component<Sprite>()->spriteName(); };
    EXPECT_NE(faceOf("Tabs/Tab0"), faceOf("Tabs/Tab1")) << "The credits tab is open, and looks it.";
    tap("Tabs/Tab1");
    seconds(0.5);
    screenshot("inbox_spins_tab.png");
    EXPECT_EQ(faceOf("Tabs/Tab0"), "art/button#8a4fd8");
    EXPECT_NE(faceOf("Tabs/Tab1"), "art/button#8a4fd8");

    // The strip over the list says what the list holds, whichever tab is open.
    const Ref<InboxListHeader> header = find("Sizer/Header")->component<InboxListHeader>();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->descriptionLabel->text(),
        "Your gifts, requests and charms: collect a gift, help a friend back or use a charm.");
    EXPECT_TRUE(header->background->sceneObject()->isActive());
}

// The header's "From" column orders the rows by who they are from, A to Z, lit and with its arrow while it does; a
// second tap gives back the inbox's own order. Every row keeps its friend's picture through both.
TEST_F(InboxPlayTest, TheFromColumnOrdersTheRowsByNameAndBack)
{
    connectToLobby();
    // The second gift's friend goes first by name, and the rows after the two stay where they were.
    InboxItem::all[1]->member->firstName = "Aaron";
    openInbox();
    seconds(2);
    const auto names = [] {
        List<std::string> shown;
        for (const Shared<ListScrollerItem>& row : InboxDialog::instance->listScroller->itemMap) {
            const auto entry = row->data.as<Shared<InboxItem>>();
            shown.push_back(entry->member ? entry->member->fullName() : "");
        }
        return shown;
    };
    const auto pictures = [] {
        List<std::string> shown;
        for (const Shared<ListScrollerItem>& row : InboxDialog::instance->listScroller->itemMap) {
            if (!row->panel)
                continue;
            const auto info = row->panel->componentInChildren<FacebookFriendInfo>();
            shown.push_back(info && info->image ? info->image->sharedMaterial()->mainTexture()->name : "");
        }
        return shown;
    };
    const List<std::string> own = names();
    ASSERT_GE(own.count(), 3);
    List<std::string> sorted = own;
    std::ranges::stable_sort(sorted, {}, [](const std::string& name) { return toLower(name); });
    ASSERT_NE(own, sorted) << "The sample inbox is not in name order already.";
    const Ref<SortColumnButton> column = find("Sizer/Header/From")->component<SortColumnButton>();
    ASSERT_TRUE(column);
    EXPECT_FALSE(column->isSorting());
    EXPECT_FALSE(isShown("Sizer/Header/From/Arrow"));
    const List<std::string> ownPictures = pictures();
    const auto faceColor = [] { return find("Sizer/Header/From/Face")->component<Sprite>()->color(); };
    const Color normal = faceColor();

    tap("Sizer/Header/From");
    seconds(2);
    EXPECT_TRUE(column->isSorting());
    EXPECT_TRUE(isShown("Sizer/Header/From/Arrow"));
    EXPECT_NE(faceColor(), normal);
    EXPECT_EQ(names(), sorted);
    screenshot("inbox_sorted_by_sender.png");
    // The same pictures, each row its friend's: the rows after the two that swapped stay where they were.
    List<std::string> samePictures = ownPictures;
    std::swap(samePictures[0], samePictures[1]);
    EXPECT_EQ(pictures(), samePictures);

    tap("Sizer/Header/From");
    seconds(2);
    EXPECT_FALSE(column->isSorting());
    EXPECT_FALSE(isShown("Sizer/Header/From/Arrow"));
    EXPECT_EQ(faceColor(), normal);
    EXPECT_EQ(names(), own);
    EXPECT_EQ(pictures(), ownPictures);
}

// Each tab keeps its count in sight as it falls to 0, while the lobby's badge goes once nothing is left to open. The
// friends to help stay in the list, but are not gifts to count.
TEST_F(InboxPlayTest, EachTabCountsItsGiftsDownToZeroAndTheLobbysBadgeGoesWithTheLast)
{
    connectToLobby();
    const Ref<RichText> lobbyBadge = MainLobby::instance()->inboxCountLabel;
    openInbox();
    const auto countOn = [](int tab) {
        const Ref<RichText> label = InboxDialog::instance->tabUI[tab]->countLabel;
        return label->sceneObject()->isActive() ? label->text() : "hidden";
    };
    EXPECT_EQ(countOn(0), "2");
    EXPECT_EQ(countOn(1), "1");

    for (int gift = 1; gift <= 2; ++gift) {
        const int64_t before = credits();
        tapAt(screenPointOf(rowButton(0)));
        waitFor("the gift to be paid", [&] { return credits() == before + 1000; });
    }
    seconds(1);
    screenshot("inbox_credits_collected.png");
    EXPECT_EQ(countOn(0), "0");
    EXPECT_EQ(countOn(1), "1");
    EXPECT_EQ(lobbyBadge->text(), "1");

    // Helping every friend at once, with no request among the rows, sends the help alone.
    LogRecorder log;
    tap("Sizer/Help All");
    waitForText("HELPED");
    log.expectNoWarnings("a warning from helping every friend");
    EXPECT_EQ(countOn(0), "0");

    tap("Tabs/Tab1");
    seconds(0.5);
    const Ref<SceneObject> bonusRow = InboxDialog::instance->listScroller->itemMap[0]->panel;
    tap(bonusRow->find("Close"));
    seconds(1);
    EXPECT_EQ(countOn(1), "0");
    EXPECT_EQ(countOn(0), "0");
    EXPECT_FALSE(lobbyBadge->sceneObject()->transform()->parent()->sceneObject()->isActive());
}

// What helping friends pays back lands while the inbox still shows, so the inbox tells it there and then; a notice at
// the top would wait for the inbox to close and come after the balance had long risen.
TEST_F(InboxPlayTest, WhatHelpingFriendsPaysBackIsToldOnTheInboxAsItLands)
{
    connectToLobby();
    openInbox();
    const int64_t before = credits();
    tap("Sizer/Help All");
    waitForText("HELPED");
    const int64_t paidBack = Glb::CREDIT_SEND_RETURN_AMOUNT;
    ASSERT_GT(paidBack, 0);
    EXPECT_EQ(credits(), before + paidBack);
    const std::string told = "+" + CreditsEconomy::convertCredits(paidBack);
    EXPECT_TRUE(showsText(told)) << "The inbox tells the " << told << " as the balance rises behind it.";
    screenshot("inbox_help_all_paid_back.png");

    tap("Sizer/Close");
    waitFor("the inbox to close", [] { return !InboxDialog::instance && !Dialog::isAnimating(); });
    seconds(4);
    EXPECT_FALSE(showsText("for sending free coins")) << "Told on the inbox, the credits are not told again.";
}

TEST_F(InboxPlayTest, TheFriendsListShowsEachFriendWithTheGiftThatCanBeSent)
{
    connectToLobby();
    LogRecorder log;
    // The list was made at the lobby's start; a gift of credits since then shows on the player's row too.
    SlotsPlayer::instance()->credits->add(500, "gift");
    seconds(3);
    tap("Bar/Friends");
    waitForText("Ada M.");
    seconds(1);
    screenshot("friends.png");
    EXPECT_TRUE(showsText("#8")) << "The player is listed with the seven friends who play.";
    const auto lobby = MainLobby::instance().as<MainLobbyJXT>();
    ASSERT_TRUE(lobby);
    int playersRows = 0;
    for (const ListScroller::Item& row : lobby->friendsList->itemMap) {
        const auto member = row->data.as<Shared<SocialMember>>();
        const Ref<FriendPanel> panel = row->panel ? row->panel->component<FriendPanel>() : nullptr;
        if (panel && member && member->isUser) {
            ++playersRows;
            EXPECT_EQ(panel->friendInfo->creditsSdfText->text(), CreditsEconomy::convertCredits(credits()))
                << "The player's row shows the balance of now, as the top bar does.";
        }
    }
    EXPECT_EQ(playersRows, 1);
    // The rows fade and grow in as the list opens.
    EXPECT_EQ(log.take(), "");
}

TEST_F(InboxPlayTest, AGuestIsAskedToConnectInstead)
{
    startToLobby();
    closeDialogs();
    tap("Bar/Inbox");
    waitForText("Connect to see your friends");
    seconds(1);
    screenshot("antisocial.png");
    tap("Sizer/No");
    waitFor("the prompt to close", [] { return !Dialog::isShowing(); });
    EXPECT_FALSE(InboxDialog::instance);
}

} // namespace

// A guest reaches the inbox only on its charms tab.
REGISTER_DIALOG_SAMPLE(
    "inbox", [](GameTest&) { ToDoList::addDialog("inbox", Dict::create(D::TYPE, InboxDialog::Tab::CHARMS)); });

} // namespace casino
