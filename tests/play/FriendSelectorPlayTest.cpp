#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/scrollers/ListScroller.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FriendListItem.h"
#include "features/friends/FriendPanel.h"
#include "features/friends/MFSDialog.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/render/Image.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "server/ServerAction.h"
#include "services/identity/SocialMember.h"
#include "standin/core/Player.h"
#include "store/charms/Charm.h"
#include "store/rewards/Gifts.h"
#include "tests/support/GameTest.h"
#include "tests/support/Layering.h"
#include "tests/support/NetworkLogin.h"
#include "tests/support/ScreenRows.h"

#include <gmock/gmock.h>

#include <cmath>

namespace casino {

namespace {

class FriendSelectorPlayTest : public GameTest {
public:
    void connectToLobby()
    {
        ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
        waitFor("the friends", [] { return SocialMember::isFriendsPopulated; });
        closeDialogs();
    }

    Ref<MFSDialog> waitForSelector()
    {
        waitFor("the friend selector",
            [] { return Dialog::currentTypeKey() == MFSDialog::DIALOG_TYPE_KEY && !Dialog::isAnimating(); });
        return Dialog::current().as<MFSDialog>();
    }

    /// Fails, saying why, on the first of the frames in which the selector is open.
    void expectNoSelectorFor(int frameCount, const std::string& why)
    {
        for (int frame = 0; frame < frameCount; ++frame) {
            frames(1);
            if (Dialog::currentTypeKey() == MFSDialog::DIALOG_TYPE_KEY) {
                ADD_FAILURE() << why;
                return;
            }
        }
    }

    /// Connects, and sends the first of the charms, which opens the selector of the friends it may go to.
    List<Shared<Charm>> connectAndSendAnyCharm()
    {
        connectToLobby();
        List<Shared<Charm>> charms = Charm::getList();
        if (!charms.empty())
            charms[0]->sendGift();
        return charms;
    }

    /// Connects, and opens the selector from the invite button of the lobby's friends list.
    Ref<MFSDialog> openTheInviteList()
    {
        connectToLobby();
        tap("Bar/Friends");
        waitForText("Ada M.");
        tap("Friends/Invite");
        return waitForSelector();
    }

    /// Connects, and opens the selector of friends to send credits to, as a return to the lobby from a machine does.
    /// Empty, with a failure, when the selector that opens is another.
    Ref<MFSDialog> openTheCreditsSelector()
    {
        connectToLobby();
        openMachine("orchard01");
        returnToLobby();
        Ref<MFSDialog> dialog = waitForSelector();
        if (!dialog || dialog->mode != MFSDialog::Mode::CREDITS) {
            ADD_FAILURE() << "A return to the lobby opened no selector of friends to send credits to.";
            return {};
        }
        return dialog;
    }

    int giftsReceivedBy(const std::string& qid, const std::string& type)
    {
        int received = 0;
        server.withPlayer(
            [&](standin::Player& player) {
                for (const DataNode& event : player.record.get("events").items())
                    received += event["type"].asString() == type ? 1 : 0;
            },
            qid);
        return received;
    }

    /// The screen columns where a card's face shows a line one pixel wide, darker than both its neighbours, in the rim
    /// above and in the rim below the card's contents.
    static List<int> darkSeamsOf(const Image& picture, const Ref<SceneObject>& face)
    {
        const std::optional<Bounds> area = screenAreaOf(face);
        if (!area)
            return List<int>{-1};
        const auto brightness = [&](int x, float fromBottom) {
            const Pixel pixel = picture.at(x, picture.height() - 1 - static_cast<int>(fromBottom));
            return pixel.r + pixel.g + pixel.b;
        };
        const float height = area->size.y;
        const List<float> rows{area->min().y + 0.1f * height, area->max().y - 0.1f * height};
        List<int> seams;
        for (int x = static_cast<int>(std::ceil(area->min().x + 2)); x < static_cast<int>(area->max().x - 2); ++x) {
            const bool isSeam = std::ranges::all_of(rows, [&](float row) {
                const int shade = brightness(x, row);
                return brightness(x - 1, row) - shade > 60 && brightness(x + 1, row) - shade > 60;
            });
            if (isSeam)
                seams.push_back(x);
        }
        return seams;
    }

    /// Each card under the friend's name says which game the friend plays.
    static void expectEveryCardToNameAGame(const Ref<MFSDialog>& dialog)
    {
        const List<Ref<FriendListItem>> cards =
            dialog->listScroller->sceneObject()->componentsInChildren<FriendListItem>();
        ASSERT_FALSE(cards.empty());
        for (const Ref<FriendListItem>& card : cards)
            EXPECT_THAT(card->flavorText(), testing::MatchesRegex("Plays [A-Z].+"))
                << card->friendInfo->member()->fullName();
    }

    void sendAndWait(const Ref<MFSDialog>& dialog)
    {
        tap("Sizer/Send");
        waitFor("the gifts", [] { return Gifts::gifts.empty() && !Gifts::_isRequestPending; });
        waitFor("the server", [] { return ServerAction::pendingActionCount() == 0; });
        seconds(2);
    }
};

// The back key closes the friends list that stands in front of the lobby; only the next press asks to quit.
TEST_F(FriendSelectorPlayTest, TheBackKeyClosesTheFriendsListBeforeItAsksToQuit)
{
    connectToLobby();
    tap("Bar/Friends");
    waitForText("Ada M.");
    seconds(1);
    pressKey(KeyCode::Escape);
    seconds(2);
    EXPECT_FALSE(isShown("Friends/View/List")) << "The friends list stays open.";
    EXPECT_FALSE(Dialog::isShowing()) << Dialog::currentTypeKey() << " opened over the friends list.";
    seconds(1);
    pressKey(KeyCode::Escape);
    waitForDialog("generic");
    EXPECT_EQ(Dialog::current()->dialogArgs->valueOr(D::TITLE).valueOr(std::string()),
        Localize::text("quit_confirmation_title"));
}

TEST_F(FriendSelectorPlayTest, TheFriendPanelSendsCreditsToItsFriendThroughTheSelector)
{
    connectToLobby();
    tap("Bar/Friends");
    waitForText("Ada M.");
    Ref<SceneObject> send;
    seconds(1);
    // The own member's panel comes first, and has no send button.
    for (const Ref<FriendPanel>& panel : find("Friends/View/List")->componentsInChildren<FriendPanel>()) {
        if (panel->sendGiftButton && panel->sendGiftButton->isActive() && canTap(panel->sendGiftButton)) {
            send = panel->sendGiftButton;
            break;
        }
    }
    ASSERT_TRUE(send);
    tap(send);
    const Ref<MFSDialog> dialog = waitForSelector();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->mode, MFSDialog::Mode::CREDITS);
    ASSERT_FALSE(dialog->shownFriends.empty());
    const Shared<SocialMember> chosen = dialog->shownFriends[0];
    EXPECT_EQ(dialog->selectedCount, 1) << "Only the panel's friend is chosen.";
    seconds(1);
    expectEveryCardToNameAGame(dialog);
    screenshot("friend_selector_from_panel.png");

    const int before = giftsReceivedBy(chosen->qId, "gift_credits");
    sendAndWait(dialog);
    EXPECT_EQ(giftsReceivedBy(chosen->qId, "gift_credits"), before + 1);
    EXPECT_FALSE(chosen->canSendCredits);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

TEST_F(FriendSelectorPlayTest, TheLobbyInvitesFriendsWhoDoNotPlay)
{
    const Ref<MFSDialog> dialog = openTheInviteList();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->mode, MFSDialog::Mode::INVITE);
    for (const Shared<SocialMember>& member : dialog->shownFriends)
        EXPECT_FALSE(member->isGamePlayer) << member->fullName();
    seconds(1);
    expectEveryCardToNameAGame(dialog);
    screenshot("friend_selector_invite.png");
    tap("Sizer/Close");
    waitFor("the selector to close", [&] { return !dialog; });
}

// One of the player's friends has an accented name, which the search finds whatever the case typed.
TEST_F(FriendSelectorPlayTest, TheSearchFindsAFriendWhoseNameBeginsWithAnAccentedCapitalTypedInLowerCase)
{
    const Ref<MFSDialog> dialog = openTheInviteList();
    ASSERT_TRUE(dialog);
    tap("Sizer/Search/Field");
    typeText("élodie");
    seconds(0.5);
    ASSERT_EQ(dialog->shownFriends.count(), 1);
    EXPECT_EQ(dialog->shownFriends[0]->fullName(), "Élodie Moss");
    waitForText("Élodie Moss");
    screenshot("friend_selector_search_accented.png");
}

// The lobby's friends list and the selector show their rows in a dark well. The rows must lie over it: under it, the
// well dims each of them to a dull grey, and only a rim of a few pixels shows the row on top.
TEST_F(FriendSelectorPlayTest, TheFriendsListsAndTheSelectorsRowsLieOverTheirWell)
{
    // Whether the row shows whole within the well, and if so, that most of it lies on top of the well.
    const auto checkOverWell = [](const Ref<SceneObject>& row, const Ref<SceneObject>& well) {
        const std::optional<Bounds> area = screenAreaOf(row);
        const std::optional<Bounds> wellArea = screenAreaOf(well);
        if (!area || !wellArea || area->min().y < wellArea->min().y || area->max().y > wellArea->max().y)
            return false;
        const float shown = (area->max().x - area->min().x) * (area->max().y - area->min().y);
        EXPECT_GT(layeringOf(row, well).firstOnTop, shown / 2) << row->name() << ": the well covers the row";
        return true;
    };

    connectToLobby();
    tap("Bar/Friends");
    waitForText("Ada M.");
    seconds(1);
    const Ref<SceneObject> listWell = find("Friends/View/Sizer");
    ASSERT_TRUE(listWell);
    int rowsChecked = 0;
    for (const Ref<FriendPanel>& panel : find("Friends/View/List")->componentsInChildren<FriendPanel>()) {
        for (const Ref<SceneObject>& background : {panel->selfBackground, panel->friendBackground})
            rowsChecked += background && background->isActive() && checkOverWell(background, listWell);
    }
    EXPECT_GE(rowsChecked, 2);
    screenshot("friends_list_rows.png");

    tap("Friends/Invite");
    const Ref<MFSDialog> dialog = waitForSelector();
    ASSERT_TRUE(dialog);
    seconds(1);
    const Ref<SceneObject> selectorWell = dialog->sceneObject()->transform()->find("Sizer/View/Sizer")->sceneObject();
    rowsChecked = 0;
    for (const Ref<FriendListItem>& card : dialog->listScroller->sceneObject()->componentsInChildren<FriendListItem>())
        rowsChecked += checkOverWell(card->sceneObject()->find("Row/Face"), selectorWell);
    EXPECT_GE(rowsChecked, 2);
    screenshot("friend_selector_rows.png");
}

// A card is a stretched picture in nine pieces; where two pieces meet, no column of the screen may be left unpainted,
// whichever column of the list the card stands in and whatever the shape of the screen.
TEST_F(FriendSelectorPlayTest, TheInviteCardsOfBothColumnsShowNoSeam)
{
    const Ref<MFSDialog> dialog = openTheInviteList();
    ASSERT_TRUE(dialog);
    for (const PixelSize size :
        {PixelSize{1024, 768}, PixelSize{1200, 900}, PixelSize{1280, 720}, PixelSize{1600, 900}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        seconds(1);
        const Image picture = Screen::capture();
        const List<Ref<FriendListItem>> cards =
            dialog->listScroller->sceneObject()->componentsInChildren<FriendListItem>();
        ASSERT_GE(cards.count(), 2);
        for (const Ref<FriendListItem>& card : cards) {
            const Ref<SceneObject> face = card->sceneObject()->find("Row/Face");
            ASSERT_TRUE(face);
            EXPECT_EQ(darkSeamsOf(picture, face), List<int>{}) << "the card at " << screenAreaOf(face)->min().x;
        }
    }
    Screen::setSize({1024, 768});
    seconds(1);
    screenshot("friend_selector_invite_1024x768.png");
}

// Back from a machine the lobby offers to send free credits. A friend sent them today is no longer offered them, on
// the next return to the lobby nor in the next visit, where the server's friend list says so; the others still are.
TEST_F(FriendSelectorPlayTest, AFriendSentCreditsTodayIsNotOfferedThemAgainThatDay)
{
    Ref<MFSDialog> dialog = openTheCreditsSelector();
    ASSERT_TRUE(dialog);
    ASSERT_GE(dialog->shownFriends.count(), 3);
    // Two friends are sent credits: the player unticks the others.
    const List<Shared<SocialMember>> chosen{dialog->shownFriends[0], dialog->shownFriends[1]};
    for (const Ref<FriendListItem>& card :
        dialog->listScroller->sceneObject()->componentsInChildren<FriendListItem>()) {
        if (!chosen.contains(card->friendInfo->member()))
            tap(card->sceneObject()->find("Row"));
    }
    ASSERT_EQ(dialog->selectedCount, 2);
    List<std::string> sentTo;
    for (const Shared<SocialMember>& member : chosen)
        sentTo.push_back(member->qId);
    const int64_t before = server.credits();
    sendAndWait(dialog);
    EXPECT_EQ(server.credits(), before + Glb::CREDIT_SEND_RETURN_AMOUNT) << "The send pays its sender back once.";
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    closeDialogs();

    const auto offered = [&] {
        const Ref<MFSDialog> shown = waitForSelector();
        List<std::string> qids;
        for (const Shared<SocialMember>& member : shown ? shown->shownFriends : List<Shared<SocialMember>>{})
            qids.push_back(member->qId);
        return qids;
    };
    for (const bool isNextVisit : {false, true}) {
        SCOPED_TRACE(isNextVisit ? "the next visit" : "the next return to the lobby");
        if (isNextVisit) {
            restart();
            waitFor("the friends", [] { return SocialMember::isFriendsPopulated; });
            closeDialogs();
        }
        openMachine("orchard01");
        returnToLobby();
        const List<std::string> qids = offered();
        EXPECT_FALSE(qids.empty());
        for (const std::string& qid : sentTo)
            EXPECT_FALSE(qids.contains(qid)) << qid;
        closeDialogs();
    }
    for (const std::string& qid : sentTo)
        EXPECT_EQ(giftsReceivedBy(qid, "gift_credits"), 1) << qid;
}

// The credits that a send pays back come while the top bar is the player's only sign of them, so a toast names them.
TEST_F(FriendSelectorPlayTest, TheCreditsThatASendPaysBackAreNamedWhenTheyLand)
{
    const Ref<MFSDialog> dialog = openTheCreditsSelector();
    ASSERT_TRUE(dialog);
    ASSERT_FALSE(dialog->shownFriends.empty());
    const Shared<SocialMember> member = dialog->shownFriends[0];
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    tap("Sizer/Send");
    // The lobby's next message opens as the selector closes, and the toast waits for it.
    GenericDialog::showDialog(Dict::create(D::TITLE, "Next", D::MESSAGE, "The lobby's next message"));
    waitFor("the gifts", [] { return Gifts::gifts.empty() && !Gifts::_isRequestPending; });
    seconds(5);
    EXPECT_FALSE(isShown("Generic Toaster")) << "A toast never shows over a dialog.";
    closeDialogs();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before + Glb::CREDIT_SEND_RETURN_AMOUNT);
    waitFor("the toast", [] { return isShown("Generic Toaster"); });
    EXPECT_EQ(textOf("Generic Toaster"), "+500 coins for sending free coins");
    seconds(1);
    screenshot("credits_sent_back.png");

    // A second send of the day pays nothing back, and says nothing.
    waitFor("the toast to leave", [] { return !isShown("Generic Toaster"); });
    SlotsPlayer::instance()->creditSendLimit = 0;
    Gifts::sendCredits({member}, "", true, "dialog", false);
    waitFor("the gifts", [] { return Gifts::gifts.empty() && !Gifts::_isRequestPending; });
    seconds(6);
    EXPECT_FALSE(isShown("Generic Toaster"));
}

TEST_F(FriendSelectorPlayTest, OnceEveryFriendHasHadTodaysGiftAReturnToTheLobbyOpensNoEmptySelector)
{
    const Ref<MFSDialog> dialog = openTheCreditsSelector();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->selectedCount, dialog->shownFriends.count()) << "Every friend is ticked at first.";
    sendAndWait(dialog);
    closeDialogs();

    openMachine("orchard01");
    returnToLobby();
    seconds(3);
    EXPECT_NE(Dialog::currentTypeKey(), MFSDialog::DIALOG_TYPE_KEY) << "The selector opened with no friend to send to.";
}

// After free spins a connected player is offered to send them to friends, until every friend has had today's spins:
// then the summary leads straight back to the reels.
TEST_F(FriendSelectorPlayTest, OnceEveryFriendHasHadTodaysSpinsFreeSpinsEndWithNoEmptySelector)
{
    connectToLobby();
    openMachine("gen08");
    const auto playFreeSpinsToTheirSummary = [this] {
        server.force("gen08", "gen08_free_lollipop");
        tap("Go/Spin");
        waitFor(
            "the summary", [] { return Dialog::currentTypeKey() == "bonus_summary" && !Dialog::isAnimating(); }, 600);
        tap("Sizer/Collect");
    };
    playFreeSpinsToTheirSummary();
    const Ref<MFSDialog> dialog = waitForSelector();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->mode, MFSDialog::Mode::SPINS);
    ASSERT_GT(dialog->selectedCount, 0);
    sendAndWait(dialog);
    closeDialogs();

    playFreeSpinsToTheirSummary();
    expectNoSelectorFor(180, "The selector opened with no friend to send to.");
}

TEST_F(FriendSelectorPlayTest, ACharmGoesToFriendsWithinTheDailyLimit)
{
    const List<Shared<Charm>> charms = connectAndSendAnyCharm();
    ASSERT_FALSE(charms.empty());
    const Ref<MFSDialog> dialog = waitForSelector();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->mode, MFSDialog::Mode::CHARMS);
    EXPECT_LE(dialog->selectedCount, dialog->friendSendLimit);
    ASSERT_GT(dialog->selectedCount, 0);
    const Shared<SocialMember> first = dialog->shownFriends[0];
    seconds(1);
    screenshot("friend_selector_charms.png");
    // A charm's name may begin with a vowel, "All Access" among them.
    EXPECT_TRUE(showsText("send the " + charms[0]->title + " charm to"));
    const int before = giftsReceivedBy(first->qId, "gift_charm");
    sendAndWait(dialog);

    EXPECT_EQ(giftsReceivedBy(first->qId, "gift_charm"), before + 1);
}

// The day's limit counts every charm sent that day: within the visit that spends it, each selector offers only what is
// left, says so, and once it is spent the next charm opens none; the server delivers every charm that was offered.
TEST_F(FriendSelectorPlayTest, WithinTheVisitThatSpendsTheDaysCharmsEachSelectorOffersWhatIsLeft)
{
    const List<Shared<Charm>> charms = connectAndSendAnyCharm();
    ASSERT_GE(charms.count(), 2);
    const int limit = Glb::CHARM_SEND_LIMIT;
    ASSERT_GE(limit, 2);
    Ref<MFSDialog> dialog = waitForSelector();
    ASSERT_TRUE(dialog);
    ASSERT_GT(dialog->shownFriends.count(), limit) << "More friends than the day's charms, or the limit is not met.";
    // The first charm goes to one friend alone: the player unticks the others.
    const Shared<SocialMember> first = dialog->shownFriends[0];
    for (const Ref<FriendListItem>& card :
        dialog->listScroller->sceneObject()->componentsInChildren<FriendListItem>()) {
        if (card->friendInfo->member() != first && card->friendInfo->member()->isChecked)
            tap(card->sceneObject()->find("Row"));
    }
    ASSERT_EQ(dialog->selectedCount, 1);
    sendAndWait(dialog);
    ASSERT_TRUE(dialog) << "The selector stays open while friends and charms are left.";
    EXPECT_EQ(dialog->friendSendLimit, limit - 1);
    EXPECT_TRUE(showsText("Choose up to " + std::to_string(limit - 1) + " friends")) << "It says what is left.";
    closeDialogs();

    charms[1]->sendGift();
    dialog = waitForSelector();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->friendSendLimit, limit - 1);
    EXPECT_EQ(dialog->selectedCount, limit - 1);
    EXPECT_TRUE(showsText("Choose up to " + std::to_string(limit - 1) + " friends")) << "It offers what is left.";
    EXPECT_FALSE(dialog->shownFriends.contains(first)) << "The friend had today's charm.";
    List<std::string> sentTo{first->qId};
    for (const Shared<SocialMember>& member : dialog->shownFriends) {
        if (member->isChecked)
            sentTo.push_back(member->qId);
    }
    sendAndWait(dialog);
    closeDialogs();
    EXPECT_FALSE(MFSDialog::canPopulateFriends(MFSDialog::Mode::CHARMS)) << "Today's charm gifts are spent.";

    charms[0]->sendGift();
    expectNoSelectorFor(180, "The selector opened once the day was spent.");
    ASSERT_EQ(sentTo.count(), limit);
    for (const std::string& qid : sentTo)
        EXPECT_EQ(giftsReceivedBy(qid, "gift_charm"), 1) << qid;
}

// Charms sent on an earlier visit of the day are the server's to count: when it refuses those past the limit, the
// client offers no more that day.
TEST_F(FriendSelectorPlayTest, ARefusalPastTheDaysCharmLimitShutsTheSelectorForTheDay)
{
    const List<Shared<Charm>> charms = connectAndSendAnyCharm();
    ASSERT_FALSE(charms.empty());
    const Ref<MFSDialog> dialog = waitForSelector();
    ASSERT_TRUE(dialog);
    ASSERT_GE(dialog->selectedCount, 2);
    // As if all but one of today's charms had gone out on an earlier visit.
    const int64_t now = server.now();
    server.withPlayer([now](standin::Player& player) {
        DataNode& sent = player.state("charms")["sent"];
        sent["day"] = now / 86400;
        sent["count"] = Glb::CHARM_SEND_LIMIT - 1;
    });
    List<Shared<SocialMember>> chosen;
    for (const Shared<SocialMember>& member : dialog->shownFriends) {
        if (member->isChecked)
            chosen.push_back(member);
    }
    sendAndWait(dialog);
    // The selector took every charm as sent: the player is told which friends it did not reach.
    waitForText("TODAY'S CHARMS ARE SENT");
    seconds(1);
    screenshot("friend_selector_charms_refused.png");
    for (int i = 1; i < chosen.count(); ++i)
        EXPECT_TRUE(showsText(chosen[i]->firstName)) << chosen[i]->firstName << " did not get the charm";
    EXPECT_FALSE(showsText(chosen[0]->firstName + " and")) << "The first friend took the day's last charm.";
    EXPECT_EQ(giftsReceivedBy(chosen[0]->qId, "gift_charm"), 1);
    closeDialogs();
    EXPECT_FALSE(MFSDialog::canPopulateFriends(MFSDialog::Mode::CHARMS)) << "The refusal spends the day.";
    EXPECT_EQ(Gifts::charmGiftsLeftToday(), 0);
}

// A charm won once the day's charm gifts are spent, as on the next visit, is kept without a selector of nobody to
// close.
TEST_F(FriendSelectorPlayTest, OnceTodaysCharmGiftsAreSpentACharmOpensNoEmptySelector)
{
    const List<Shared<Charm>> charms = connectAndSendAnyCharm();
    ASSERT_FALSE(charms.empty());
    const Ref<MFSDialog> dialog = waitForSelector();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->selectedCount, dialog->friendSendLimit) << "The first charm goes to as many as the day allows.";
    sendAndWait(dialog);
    closeDialogs();
    // The next visit learns from the friends' list that no friend can take another charm today.
    restart();
    settle();
    waitFor("the friends", [] { return SocialMember::isFriendsPopulated; });
    closeDialogs();
    ASSERT_FALSE(MFSDialog::canPopulateFriends(MFSDialog::Mode::CHARMS)) << "Today's charm gifts are spent.";

    charms[0]->sendGift();
    expectNoSelectorFor(180, "The selector opened with no friend to send to.");
}

} // namespace

} // namespace casino
