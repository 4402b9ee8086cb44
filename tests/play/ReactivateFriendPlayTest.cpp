/*
 * Plays the whole exchange of bringing a lapsed friend back, against a test server whose amounts
 * the tests set: the offer with its pick of bags, the welcome paid to a returning player, and the
 * reward paid when the friend returns. connectToLobby logs in, collects what comes first and
 * leaves the player in the lobby, where the offer is due. The tests then drive the dialog by taps
 * and by direct calls, and compare the player's credits with the server's. The current offer is
 * static state of ReactivateFriend, so it outlives the dialog that shows it. At the end, sample
 * dialogs are registered with fixed data.
 */
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/scrollers/PageScroller.h"
#include "features/friends/ReactivateFriend.h"
#include "features/friends/ReactivateFriendReceiverInviteDialog.h"
#include "features/friends/ReactivateFriendSenderOfferDialog.h"
#include "features/friends/ReactivateFriendSenderRewardDialog.h"
#include "features/promotions/carousel/CarouselData.h"
#include "features/promotions/carousel/LobbyCarousel.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "server/ServerAction.h"
#include "services/identity/SocialMember.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"
#include "tests/support/NetworkLogin.h"
#include "tests/support/ReactivateFriendOffer.h"
#include "tests/support/ScreenRows.h"

namespace casino {

namespace {

// The amounts here are the ones the tests expect. The one entry in picks is what the chosen bag
// pays, and the three reveals fill the other bags from left to right. The bounty is paid when the
// friend returns, and receiver_gift is what the welcome pays.
constexpr const char* reactivation = R"({"settings": {"reactivate_friend": {"enabled": true, "welcome_back": true,
    "bounty": 50000, "game": "orchard01", "picks": [5000], "reveals": [2000, 1000, 10000], "receiver_gift": 20000, "more_senders": 2}}})";

// Adds the login, the welcome's results and a look into the server's received actions to the plain
// game test.
class ReactivateFriendPlayTest : public GameTest {
public:
    // Returns void, as the ASSERT macros require, so what it learns of the welcome is left in
    // isWelcomeShown and welcomePaid for the test to check. Call it after any override of the
    // server's tables, since the dialogs it meets depend on them.
    void connectToLobby()
    {
        ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
        waitFor("the friends", [] { return SocialMember::isFriendsPopulated; });
        // The bonus for connecting comes first.
        waitForDialog("generic_reward_grant");
        tap("Sizer/Ok");
        // Waits for the dialog to go, not just for the tap, so that the type read below is that of
        // the next dialog.
        waitFor("the bonus to land", [] { return Dialog::currentTypeKey() != "generic_reward_grant"; });
        // A friend's welcome pays, so it follows the bonus at once, collected as a player would.
        seconds(2);
        // The welcome is optional here: if it is not the current dialog, the two fields keep their
        // false and 0.
        if (Dialog::currentTypeKey() == "reactivate_friend_receiver_invite") {
            // Taken after the connecting bonus has been collected, so the difference below is
            // meant to hold the welcome's gift alone.
            const int64_t before = credits();
            seconds(1);
            screenshot("reactivate_friend_receiver_invite.png");
            isWelcomeShown = showsText("more friends missed you");
            pressKey(KeyCode::Escape);
            frames(2);
            pressKey(KeyCode::Escape);
            settle();
            welcomePaid = credits() - before;
        }
        // The bonus is that start's one dialog; the offer to bring a friend back comes at the next return.
        openMachine("orchard01");
        // Going into a machine and back makes the return to the lobby at which the offer is due.
        returnToLobby();
    }

    bool isWelcomeShown = false;
    int64_t welcomePaid = 0;

    // Filters the actions the server has received so far, in the order it holds them. The list is
    // empty if none has this type.
    List<DataNode> actionsOfType(const std::string& type)
    {
        List<DataNode> found;
        for (const DataNode& action : server.received("action")) {
            if (action["type"].asString() == type)
                found.push_back(action);
        }
        return found;
    }

    // The balance as the client holds it, which the tests set against server.credits().
    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }
};

TEST_F(ReactivateFriendPlayTest, TheOfferThePickTheWelcomeAndTheRewardAllPayWhatTheServerBooks)
{
    server.overrideTables(DataNode::parse(reactivation));
    connectToLobby();
    waitForDialog("reactivate_friend_sender_offer");
    ASSERT_TRUE(ReactivateFriend::isActive());
    EXPECT_EQ(ReactivateFriend::rewardAmount, 50000);
    const Ref<ReactivateFriendSenderOfferDialog> offer = Dialog::current().as<ReactivateFriendSenderOfferDialog>();
    // The offer names the friend by id only. The lookup works because connectToLobby has waited
    // for the friend list to be filled.
    const Shared<SocialMember> lapsed = SocialMember::findByQId(offer->receiverQID);
    ASSERT_TRUE(lapsed);
    EXPECT_EQ(offer->favoriteGameKey, lapsed->playedGame) << "The invite names the machine the friend list shows.";
    EXPECT_EQ(textOf("Sizer/Poster/Bounty"), "50,000");
    seconds(1);
    screenshot("reactivate_offer.png");
    // Taken after the connecting bonus and the welcome, so from here on only the pick's 5,000 and
    // later the bounty's 50,000 should be added.
    const int64_t before = credits();

    tap("Sizer/Intro Button");
    // The intro shrinks away before the pick comes in, rather than pulsing and vanishing.
    seconds(0.6);
    // The check is on scale because the objects are still found by path after they have shrunk.
    for (const char* gone : {"Sizer/Poster", "Sizer/Intro Bubble", "Sizer/Intro Button"})
        EXPECT_LT(find(gone)->transform()->localScale().x, 0.01f) << gone;
    seconds(3.4);
    EXPECT_TRUE(isShown("Sizer/Wall Post"));
    // The wall post stands above the bags and leaves them whole.
    const std::optional<Bounds> post = screenAreaOf(find("Sizer/Wall Post/Panel"));
    ASSERT_TRUE(post);
    for (int bag = 0; bag < 4; ++bag) {
        const std::optional<Bounds> icon = screenAreaOf(find("Sizer/Pick/Bag" + std::to_string(bag) + "/Icon"));
        ASSERT_TRUE(icon) << bag;
        // Screen y grows upward here: the post's lowest edge must be at or above the icon's
        // highest.
        EXPECT_GE(post->min().y, icon->max().y) << bag;
        EXPECT_EQ(textOf("Sizer/Pick/Bag" + std::to_string(bag) + "/Coins"), "?") << "An unpicked bag hides its prize.";
    }
    EXPECT_TRUE(offer->facebookBodyMessage->text().find(lapsed->fullName()) != std::string::npos);
    // Calls the handler directly, past the touch input, so it is the dialog's own state that has
    // to refuse bag 1 while the wall post is up.
    offer->itemClicked(Dict::create(D::OPTION, 1));
    EXPECT_FALSE(offer->isPickable) << "No bag before the wall post is accepted.";
    screenshot("reactivate_wall_post.png");
    tap("Sizer/Wall Post/Post");
    seconds(1.5);
    tap("Sizer/Pick/Bag2");
    // A second pick, of bag 0, right after bag 2 was tapped. It must change nothing: below, bag 2
    // holds the 5,000 and bag 0 only a reveal.
    offer->itemClicked(Dict::create(D::OPTION, 0));
    seconds(1.6);
    tapAt({10, 10});
    seconds(1);
    // With bag 2 picked, the reveals 2,000, 1,000 and 10,000 go to bags 0, 1 and 3 in that order,
    // skipping the picked one.
    EXPECT_EQ(textOf("Sizer/Pick/Bag2/Coins"), "5,000");
    EXPECT_EQ(textOf("Sizer/Pick/Bag0/Coins"), "2,000");
    EXPECT_EQ(textOf("Sizer/Pick/Bag1/Coins"), "1,000");
    EXPECT_EQ(textOf("Sizer/Pick/Bag3/Coins"), "10,000");
    // The picked bag glows, and the others are greyed, so the two never look alike.
    EXPECT_TRUE(isShown("Sizer/Pick/Bag2/Glow"));
    const auto iconColor = [](int bag) {
        return find("Sizer/Pick/Bag" + std::to_string(bag) + "/Icon")->component<Sprite>()->color();
    };
    for (const int bag : {0, 1, 3}) {
        EXPECT_FALSE(isShown("Sizer/Pick/Bag" + std::to_string(bag) + "/Glow")) << bag;
        // A greyed icon is tinted darker, so comparing the red channel with the picked bag's is
        // enough to tell them apart.
        EXPECT_LT(iconColor(bag).r, iconColor(2).r) << bag;
    }
    screenshot("reactivate_pick.png");
    tap("Sizer/Reward Button");
    seconds(1.5);
    EXPECT_FALSE(ReactivateFriend::isActive()) << "The offer is used up.";
    // The pick's bubble and its button have gone, so the reminder is the only thing that asks for a tap.
    for (const char* gone : {"Sizer/Reward Button", "Sizer/Result Bubble"})
        EXPECT_LT(find(gone)->transform()->localScale().x, 0.01f) << gone;
    screenshot("reactivate_reminder.png");
    tap("Sizer/Reminder/Ok");
    settle();
    // Only the pick is paid in this visit. The bounty waits for the friend's return.
    EXPECT_EQ(credits(), before + 5000);
    EXPECT_EQ(credits(), server.credits());
    const List<DataNode> sends = actionsOfType("reactivate_friend_send");
    ASSERT_EQ(sends.count(), 1);
    EXPECT_EQ(sends[0]["player_id"].asString(), lapsed->qId);
    EXPECT_FALSE(sends[0].has("event"));

    // The welcome from a friend came with the start, and with the next visit the friend's return, each collected once.
    EXPECT_TRUE(isWelcomeShown);
    EXPECT_EQ(welcomePaid, 20000);
    // Gives the reward time to come up, since checking at once would prove nothing about its
    // absence.
    seconds(3);
    EXPECT_NE(Dialog::currentTypeKey(), "reactivate_friend_sender_reward")
        << "the friend is not back in the visit that sent the invite";
    // Starts the next visit. The local balance taken before the pick still serves as the base, so
    // the total to expect is that plus 55,000.
    restart();
    waitForDialog("reactivate_friend_sender_reward");
    seconds(1);
    screenshot("reactivate_friend_sender_reward.png");
    pressKey(KeyCode::Escape);
    frames(2);
    pressKey(KeyCode::Escape);
    settle();
    EXPECT_EQ(credits(), before + 5000 + 50000);
    EXPECT_EQ(credits(), server.credits());
    // Exactly one action of each kind, although Escape was pressed twice on both dialogs: the
    // second press must not collect again.
    EXPECT_EQ(actionsOfType("reactivate_friend_accepted").count(), 1);
    EXPECT_EQ(actionsOfType("reactivate_friend_finish").count(), 1);
    EXPECT_TRUE(server.received("refusal").empty());
}

// An offer closed before its pick waits on the carousel: its slide shows the bounty, a tap opens the same offer from
// the start, and once the pick is collected the slide goes.
TEST_F(ReactivateFriendPlayTest, AnOfferClosedBeforeItsPickReopensFromTheCarouselUntilItIsCollected)
{
    server.overrideTables(DataNode::parse(reactivation));
    connectToLobby();
    waitForDialog("reactivate_friend_sender_offer");
    // Kept to prove later that the carousel reopens this same offer and not a new one.
    const std::string eventID = ReactivateFriend::offerData->getString("event");
    seconds(1);
    pressKey(KeyCode::Escape);
    settle();
    closeDialogs();
    ASSERT_TRUE(ReactivateFriend::isActive()) << "Closing keeps the offer.";

    const Shared<CarouselData> slide = CarouselData::findActiveByAction(ReactivateFriend::CAROUSEL_ACTION);
    ASSERT_TRUE(slide) << "The carousel's slide for the offer comes with it.";
    // Active and inactive slides are looked up separately, so both are checked here and again, the
    // other way round, after the offer is collected.
    EXPECT_FALSE(CarouselData::findInactiveByAction(ReactivateFriend::CAROUSEL_ACTION));
    const Held<LobbyCarousel> carousel = LobbyCarousel::instance();
    ASSERT_TRUE(carousel);
    // Stopped first, so that the carousel does not turn away from the slide during the second
    // before the texts are read.
    carousel->stopCarousel();
    const int position = CarouselData::looped.indexOf(slide);
    // The position is used as the scroll target just below, so a slide absent from the looped list
    // has to end the test here.
    ASSERT_GT(position, 0);
    carousel->pageScroller->setScrollPosImmediate(position);
    seconds(1);
    screenshot("reactivate_carousel_slide.png");
    EXPECT_TRUE(showsText("BRING A FRIEND BACK"));
    EXPECT_TRUE(showsText("WIN 50,000 MORE WHEN THEY RETURN"));
    EXPECT_EQ(timesLogged("CarouselPanelCustom"), 0);

    tap("Carousel/Strip");
    waitForDialog("reactivate_friend_sender_offer");
    const Ref<ReactivateFriendSenderOfferDialog> offer = Dialog::current().as<ReactivateFriendSenderOfferDialog>();
    EXPECT_EQ(offer->eventID, eventID) << "The slide reopens the offer that was stored.";
    EXPECT_TRUE(isShown("Sizer/Intro Button")) << "It opens from the start.";
    playTheFriendReactivationOffer(*this);
    settle();
    EXPECT_FALSE(ReactivateFriend::isActive());
    seconds(1);
    EXPECT_FALSE(CarouselData::findActiveByAction(ReactivateFriend::CAROUSEL_ACTION))
        << "A collected offer's slide goes.";
    EXPECT_TRUE(CarouselData::findInactiveByAction(ReactivateFriend::CAROUSEL_ACTION));
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

TEST_F(ReactivateFriendPlayTest, AnOfferForAStrangerOrAShortOneIsHandledSafely)
{
    connectToLobby();
    closeDialogs();
    // Each expected error is announced before the call that logs it.
    expectError("ReactivateFriend.processOfferEventData: qid is invalid.");
    // No friend has the id nobody, so the offer is refused and none becomes active.
    ReactivateFriend::processOfferEventData(JSON::parse(R"({"friend_id": "nobody", "bounty": 10})"));
    EXPECT_FALSE(ReactivateFriend::isActive());

    expectError("ReactivateFriendSenderOfferDialog: reponse is null.");
    ReactivateFriendSenderOfferDialog::showDialog(nullptr);

    // An offer without its amounts shows blank bags and pays nothing.
    const std::string friendQid = SocialMember::friendPlayers[0]->qId;
    expectError("the offer has no pick amount");
    expectError("the offer has too few reveal amounts");
    expectError("Game no_such_game is invalid.");
    // Set directly, not through processOfferEventData, so that the incomplete offer reaches the
    // dialog.
    ReactivateFriend::offerData =
        JSON::parse(R"({"friend_id": ")" + friendQid + R"(", "event": "e1", "game": "no_such_game"})");
    // As the next return to the lobby would bring it: this return has had its offer.
    ToDoList::beginArrival();
    ReactivateFriendSenderOfferDialog::showDialog(ReactivateFriend::offerData);
    waitForDialog("reactivate_friend_sender_offer");
    const Ref<ReactivateFriendSenderOfferDialog> offer = Dialog::current().as<ReactivateFriendSenderOfferDialog>();
    // With no game found for the key, the key itself stands in as the name.
    EXPECT_EQ(offer->favoriteGameName, "no_such_game");
    // Opened by hand to skip the intro and the wall post, which otherwise hold back the pick.
    offer->isPickable = true;
    offer->itemClicked(Dict::create(D::OPTION, 3));
    seconds(6);
    EXPECT_EQ(offer->coinLabels[3]->text(), "");
    EXPECT_EQ(offer->coinLabels[0]->text(), "");
    EXPECT_EQ(offer->pickedCoinAmount, 0) << "A missing pick pays nothing.";
    closeDialogs();
    // The offer set above is static and does not go with the dialog. The reset must clear both the
    // active state and the reward amount.
    ReactivateFriend::resetStaticClassData();
    EXPECT_FALSE(ReactivateFriend::isActive());
    EXPECT_EQ(ReactivateFriend::rewardAmount, 0);
}

} // namespace

// The amounts sit under bonus_game_outcome: one pick for the chosen bag and three reveals for the
// other three.
REGISTER_DIALOG_SAMPLE("reactivate_friend_sender_offer", [](GameTest&) {
    ReactivateFriendSenderOfferDialog::showDialog(
        JSON::parse(R"({"friend_id": "", "event": "sample", "game": "orchard01",
        "bonus_game_outcome": {"picks": [5000], "reveals": [2000, 1000, 10000]}})"));
});

// With more_senders at 0 this shows the welcome from a single sender, while the play test above
// uses 2 and expects the line about more friends.
REGISTER_DIALOG_SAMPLE("reactivate_friend_receiver_invite", [](GameTest&) {
    ReactivateFriendReceiverInviteDialog::showDialog(
        JSON::parse(R"({"sender": "", "event": "sample", "amount": 20000, "more_senders": 0})"));
});

// Uses the same 50,000 as the bounty in the play test.
REGISTER_DIALOG_SAMPLE("reactivate_friend_sender_reward", [](GameTest&) {
    ReactivateFriendSenderRewardDialog::showDialog(
        JSON::parse(R"({"recipient": "", "event": "sample", "amount": 50000})"));
});

} // namespace casino
