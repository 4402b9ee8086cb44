/*
 * Signs in through the network and checks the names and pictures of friends wherever they are
 * shown, and that the static registries refill to the same size after a reset. Names and pictures
 * arrive through coroutines, so the tests wait for the member's state, or for a count of widgets
 * showing pictures, before they check.
 */
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FacebookMember.h"
#include "features/friends/FriendListItem.h"
#include "features/inbox/InboxItem.h"
#include "features/promotions/MOTDDialogData.h"
#include "platform/base/DataNode.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/Button.h"
#include "services/identity/SocialMember.h"
#include "store/buffs/BuffDef.h"
#include "store/charms/Charm.h"
#include "tests/support/GameTest.h"
#include "tests/support/NetworkLogin.h"

namespace casino {

namespace {

class FriendsPlayTest : public GameTest {
public:
    // The friends arrive after the login, and tests index SocialMember::friendPlayers directly, so
    // this waits for them. Dialogs are closed last, to leave the lobby's buttons free for taps.
    void connectToLobby()
    {
        ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
        waitFor("the friends", [] { return SocialMember::isFriendsPopulated; });
        closeDialogs();
    }

    /// The friend widgets on screen whose renderer shows their member's own picture.
    static int widgetsShowingPictures()
    {
        int showing = 0;
        for (const Ref<SceneObject>& root : Scenes::roots()) {
            // Textures are compared by identity, so a widget still showing a default picture does
            // not count. Two widgets of the same friend count as two.
            for (const Ref<FacebookFriendInfo>& widget : root->componentsInChildren<FacebookFriendInfo>()) {
                const Shared<SocialMember>& member = widget->member();
                if (member && member->isImageReady() && widget->image
                    && widget->image->sharedMaterial()->mainTexture() == member->image())
                    ++showing;
            }
        }
        return showing;
    }
};

TEST_F(FriendsPlayTest, AConnectedPlayerIsCalledByTheNetworksNameAndFriendsShowTheirPictures)
{
    connectToLobby();
    const Shared<SocialMember> me = SlotsPlayer::instance()->socialMember;
    EXPECT_EQ(me->fullName(), "Lucky Player");
    EXPECT_EQ(me->firstNameLastInitial(), "Lucky P.");

    tap("Bar/Friends");
    waitForText("Ada M.");
    waitFor("the pictures", [] { return widgetsShowingPictures() >= 8; });
    EXPECT_TRUE(showsText("Lucky P."));
    seconds(1);
    screenshot("friends_pictures.png");

    // Each member is downloaded once: a second widget of the same friend reuses the texture.
    const Shared<SocialMember> ada = SocialMember::friendPlayers[0];
    const Shared<Texture> picture = ada->image();
    // Runs the request again for a picture already held. A second download would put a new texture
    // object in the member, and the pointer comparison would fail even if the pictures looked the
    // same.
    RoutineRunner::instance()->StartCoroutine(ada->requestPic());
    seconds(1);
    EXPECT_EQ(ada->image(), picture);
}

TEST_F(FriendsPlayTest, AnInboxRowShowsItsSendersPictureAndName)
{
    connectToLobby();
    // The inbox fills separately from the friends list, so it needs its own wait before it is
    // opened.
    waitFor("the gifts", [] { return !InboxItem::all.empty(); });
    tap("Bar/Inbox");
    waitForText("sent you free coins");
    waitFor("the senders' pictures", [] { return widgetsShowingPictures() >= 2; });
    EXPECT_TRUE(showsText("Ada M."));
    seconds(1);
    screenshot("inbox_pictures.png");
}

TEST_F(FriendsPlayTest, AFriendSelectorRowShowsItsFriendFlavourAndCheckAndAnswersATap)
{
    connectToLobby();
    List<Ref<FriendListItem>> rows;
    for (const char* path : {"social/friend_list_item", "social/friend_list_item_mvl"}) {
        const Ref<SceneObject> row = instantiate(Templates::load(path), find("Anchor Center")->transform());
        // The count is read before the row is added, so the first row stands at 200 and the second
        // at 200 - 220 = -20, which keeps them apart for the taps.
        row->transform()->setLocalPosition({0, 200 - 220.0f * rows.count(), -50});
        rows.push_back(row->component<FriendListItem>());
    }
    List<Ref<FriendListItem>> clicked;
    for (int i = 0; i < rows.count(); ++i) {
        const Ref<FriendListItem>& row = rows[i];
        row->friendInfo->setMember(SocialMember::friendPlayers[i]);
        // The callback holds the local list by reference, so the rows may be tapped only while
        // this test is running.
        row->clickCallback = [&](Ref<FriendListItem> item) { clicked.push_back(item); };
    }
    rows[0]->setFlavorText("Plays Lucky Reels");
    rows[0]->setChecked(true);
    rows[1]->setEnabled(false);
    waitFor("the rows' pictures", [] { return widgetsShowingPictures() >= 2; });
    seconds(1);
    screenshot("friend_selector_rows.png");

    EXPECT_EQ(rows[0]->flavorText(), "Plays Lucky Reels");
    // The height of the name box follows the flavour line: 46 with a text, and 60 once the text is
    // empty.
    EXPECT_EQ(rows[0]->friendInfo->nameSdfText->boxSize.y, 46) << "The name makes room for the flavour line.";
    rows[0]->setFlavorText("");
    EXPECT_EQ(rows[0]->friendInfo->nameSdfText->boxSize.y, 60);
    EXPECT_TRUE(rows[0]->checkbox->isActiveSelf());
    EXPECT_FALSE(find("Check/Off")) << "The empty box hides while the row is checked.";

    tap(rows[0]->sceneObject()->transform()->find("Row")->sceneObject());
    // Pressed by its place on the screen, as this row is disabled and should not answer. Both rows
    // report to the same list, so a count of one shows that the second stayed silent.
    tapAt(screenPointOf(rows[1]->sceneObject()->transform()->find("Row")->sceneObject()));
    seconds(0.5);
    ASSERT_EQ(clicked.count(), 1) << "A row that cannot be chosen takes no tap.";
    EXPECT_EQ(clicked[0], rows[0]);
}

TEST_F(FriendsPlayTest, NamesComeFromTheNetworkAndAFailedRequestIsNotRepeated)
{
    connectToLobby();
    // A fresh member with nothing but an id, and not the registered friend, so the names can come
    // only from the request.
    const auto known = makeShared<FacebookMember>();
    known->id = SocialMember::friendPlayers[1]->id;
    RoutineRunner::instance()->StartCoroutine(known->requestName());
    waitFor("the names", [&] { return !known->firstName.empty(); });
    EXPECT_EQ(known->firstName, "Bruno");
    EXPECT_EQ(known->lastName, "Vale");

    const auto stranger = makeShared<FacebookMember>();
    stranger->id = "nobody";
    stranger->imageURL = FacebookMember::getImageUrl("nobody");
    // Announced before the coroutine starts, because the refusal is logged while the request runs.
    expectError("Error requesting facebook info: 404");
    RoutineRunner::instance()->StartCoroutine(stranger->requestName());
    waitFor("the refusal", [&] { return stranger->didFailNameRequest; });
    RoutineRunner::instance()->StartCoroutine(stranger->requestPic());
    seconds(1);
    EXPECT_FALSE(stranger->isImageReady()) << "A picture that is not there leaves the default on the widget.";
    EXPECT_TRUE(stranger->firstName.empty());
}

TEST_F(FriendsPlayTest, AGameResetWithinTheProcessStartsEveryRegistryAfresh)
{
    // Set before the login, so that the player starts with two charms and the charm registry has
    // something to count.
    server.overrideTables(
        DataNode::parse(R"({"settings": {"charms": {"enabled": true, "starting": {"xp_boost_2x": 2}}}})"));
    connectToLobby();
    waitFor("the gifts and charms", [] { return InboxItem::all.count() >= 4; });
    // Sizes are enough to show leftovers: a list of four inbox items that kept its old entries and
    // took the new ones would read eight.
    const auto counts = [] {
        return List<int>{InboxItem::all.count(), Charm::all.count(), BuffDef::all.count(),
            MOTDDialogData::motdKeys().count(), SocialMember::allFriends.count(),
            SocialMember::friendPlayersAndMe.count()};
    };
    const List<int> before = counts();

    Glb::resetGame("a test");
    // The flag must be seen to fall first. Otherwise the later wait for the friends could be
    // satisfied by the state from before the reset.
    waitFor("the reset", [] { return !SocialMember::isFriendsPopulated; });
    reachLobby();
    waitFor("the friends again", [] { return SocialMember::isFriendsPopulated; });
    // The flag speaks for the friends alone, so the other registries get time to fill before they
    // are counted.
    seconds(2);
    EXPECT_EQ(counts(), before);

    // The same counts must hold after a restart as after the reset within the process, so both are
    // measured against the first list.
    restart();
    waitFor("the friends once more", [] { return SocialMember::isFriendsPopulated; });
    seconds(2);
    EXPECT_EQ(counts(), before);
}

} // namespace

} // namespace casino
