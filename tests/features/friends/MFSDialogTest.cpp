/*
 * Runs the friend selector inside a started lobby and checks who is listed, who is checked, what a
 * send does to the list and when the dialog closes. A test first fills the static
 * SocialMember::allFriends, then opens the dialog by its type key, then drives it through the
 * helpers or its own handlers and reads back its fields and widgets. The friends must exist before
 * the dialog opens, because it picks and checks them as it opens. Only the SocialMember statics
 * are cleared after a test; one that changes a send limit or the spin count sets it again at its
 * end.
 */
#include "features/friends/MFSDialog.h"
#include "app/Glb.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "dialogs/scrollers/ListScroller.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FriendListItem.h"
#include "features/inbox/InboxDialog.h"
#include "features/inbox/SendToFriendsTab.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Settings.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "platform/widgets/controls/TextInput.h"
#include "services/identity/SocialMember.h"
#include "store/charms/Charm.h"
#include "store/rewards/Gifts.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"
#include "tests/support/NetworkLogin.h"

namespace casino {

namespace {

using Mode = MFSDialog::Mode;

/// A guest is offered to connect in place of the selector, so the tests go round that offer.
void openAsAGuest(const Shared<Dict>& args)
{
    // This call doesn't wait for the dialog to be on screen. A caller that needs it there must
    // wait, as open() does.
    ToDoList::addDialogAfterVipCheck(DialogType::find(MFSDialog::DIALOG_TYPE_KEY), {}, args, true, true);
}

/// Friends whom the player may send credits, spins, charms and asks to, but not yet invite: they play.
List<Shared<SocialMember>> addFriends(int count, bool doTheyPlay = true)
{
    // The names repeat after eight, so the number behind them tells friends of one call apart:
    // with i = 8 the name is "Ada 9". The number starts again at 1 in the next call, so two calls
    // both make an "Ada 1"; only the ids below stay different.
    static const char* const names[] = {"Ada", "Boris", "Cleo", "Dario", "Esme", "Femi", "Greta", "Hugo"};
    List<Shared<SocialMember>> added;
    for (int i = 0; i < count; ++i) {
        const auto member = makeShared<SocialMember>();
        member->firstName = formatText("{0} {1}", names[i % 8], i + 1);
        // The ids and ranks come from the list's size before the push, so they keep rising over
        // several calls: the first friend gets 9000, the next 9001. After a call for two friends,
        // a second call starts at 9002.
        member->qId = std::to_string(9000 + SocialMember::allFriends.count());
        member->id = std::to_string(100000100 + SocialMember::allFriends.count());
        member->mfsAllFriendsSortRank = SocialMember::allFriends.count();
        member->mfsGameFriendsSortRank = doTheyPlay ? SocialMember::allFriends.count() : -1;
        member->mfsLikesGamesSortRank = -1;
        member->isGamePlayer = doTheyPlay;
        member->canSendCredits = member->canSendBonus = member->canAskForCredits = member->canSendCharms = true;
        // Only the invite flag depends on doTheyPlay. Friends added as not playing can still be
        // sent credits, which is how a credits selector can have somebody left once all players
        // have been served.
        member->canSendInvite = !doTheyPlay;
        SocialMember::allFriends.push_back(member);
        added.push_back(member);
    }
    // The returned list points to the same members as allFriends, so a test that clears a flag on
    // friends[1] changes what the dialog sees.
    return added;
}

// Gives each test a lobby with no dialog in the way, and helpers that act on the selector by
// calling its handlers directly rather than by tapping.
class MFSDialogTest : public GameTest {
public:
    void SetUp() override
    {
        startToLobby();
        closeDialogs();
    }

    // The friend list is static and would otherwise carry over into the next test, where it would
    // add to the counts and shift the ids.
    void TearDown() override { SocialMember::resetStaticClassData(); }

    // Opens the selector and returns it once it is the current dialog and has stopped animating,
    // so a test never reads it half way in. The returned reference turns false when the dialog is
    // gone, and tests wait for that to see it close.
    Ref<MFSDialog> open(const Shared<Dict>& args)
    {
        openAsAGuest(args);
        waitFor("the friend selector",
            [] { return Dialog::currentTypeKey() == MFSDialog::DIALOG_TYPE_KEY && !Dialog::isAnimating(); });
        return Dialog::current().as<MFSDialog>();
    }

    // Without a default friend the PLAYER entry is still in the arguments, holding null, and the
    // dialog then pre-selects as if none had been given.
    Ref<MFSDialog> open(Mode mode, const Shared<SocialMember>& defaultMember = nullptr)
    {
        return open(Dict::create(D::TYPE, mode, D::PLAYER, defaultMember));
    }

    // Counts the flags on the shown members themselves rather than reading selectedCount, so the
    // tests can check the marks apart from the dialog's own tally.
    static int checkedCount(const Ref<MFSDialog>& dialog)
    {
        int checked = 0;
        for (const Shared<SocialMember>& member : dialog->shownFriends)
            checked += member->isChecked ? 1 : 0;
        return checked;
    }

    /// The shown row of a friend; the list makes rows only for friends near the view.
    Ref<FriendListItem> rowOf(const Shared<SocialMember>& member)
    {
        // A row may hold no friend at the moment, hence the test of friendInfo before its member
        // is compared.
        for (const Ref<FriendListItem>& row : find("Sizer/View/List")->componentsInChildren<FriendListItem>()) {
            if (row->friendInfo && row->friendInfo->member() == member)
                return row;
        }
        return nullptr;
    }

    // Flips one friend through the dialog's own handler. The friend must have a row in view. A
    // failed assertion leaves only this helper, so the calling test runs on with nothing toggled.
    void toggle(const Ref<MFSDialog>& dialog, const Shared<SocialMember>& member)
    {
        const Ref<FriendListItem> row = rowOf(member);
        ASSERT_TRUE(row) << member->fullName() << " has no row.";
        dialog->toggleFriend(row);
    }

    void search(const Ref<MFSDialog>& dialog, const std::string& text)
    {
        // The text is set and the handler is then called by hand, so the search runs as if the
        // player had typed. The two frames give the list time to show the new result before a test
        // looks for rows. An empty text brings back the unfiltered list.
        dialog->searchInput->setText(text);
        dialog->OnInputChanged(dialog->searchInput);
        frames(2);
    }

    // Null when no charms are loaded, so a test that depends on a real one asserts it first.
    Shared<Charm> someCharm() { return Charm::getList().empty() ? nullptr : Charm::getList().front(); }
};

TEST_F(MFSDialogTest, ADefaultFriendComesFirstAloneCheckedUntilSelectAllForgetsIt)
{
    const List<Shared<SocialMember>> friends = addFriends(5);
    // The fourth friend added is the default, so finding him at index 0 shows that he was moved
    // and didn't just happen to lead.
    const Ref<MFSDialog> dialog = open(Mode::CREDITS, friends[3]);
    EXPECT_EQ(dialog->selectedTab, MFSDialog::Tab::GAME_FRIENDS) << "Friends who play come first outside invites.";
    ASSERT_EQ(dialog->shownFriends.count(), 5);
    EXPECT_EQ(dialog->shownFriends[0], friends[3]);
    EXPECT_EQ(checkedCount(dialog), 1);
    EXPECT_TRUE(friends[3]->isChecked);
    EXPECT_EQ(textOf("Sizer/Status Title"), "1 OF 5 SELECTED");
    screenshot("mfs_credits_default_friend.png");

    // With one of five checked, the first click checks the rest instead of clearing, and drops the
    // default friend. The second click finds all five checked and clears them, which also disables
    // sending.
    dialog->selectAllClicked();
    EXPECT_EQ(checkedCount(dialog), 5);
    EXPECT_TRUE(dialog->allSelected);
    EXPECT_FALSE(dialog->defaultMember);
    dialog->selectAllClicked();
    EXPECT_EQ(checkedCount(dialog), 0);
    EXPECT_FALSE(dialog->sendButton->isClickable());

    // Forgotten: a refresh neither puts it first nor checks it alone.
    search(dialog, "");
    // The empty search refreshes the list, and a refresh with no default friend pre-selects
    // everybody again, although the last click had cleared them all.
    EXPECT_EQ(checkedCount(dialog), 5);
}

TEST_F(MFSDialogTest, TheCharmLimitCapsTheChoiceAndASendThatSpendsItCloses)
{
    const Shared<Charm> charm = someCharm();
    ASSERT_TRUE(charm);
    // Set before opening, since the dialog takes its friendSendLimit from it then.
    Glb::CHARM_SEND_LIMIT = 3;
    const List<Shared<SocialMember>> friends = addFriends(6);
    Ref<MFSDialog> dialog = open(Dict::create(D::TYPE, Mode::CHARMS, D::CHARM, charm));
    EXPECT_EQ(dialog->friendSendLimit, 3);
    EXPECT_EQ(checkedCount(dialog), 3);
    EXPECT_TRUE(isShown("Sizer/Charms Background"));
    EXPECT_FALSE(isShown("Sizer/Glow"));
    screenshot("mfs_charms_limit.png");
    // The pre-selection has already used all three places on the first three friends, so this
    // toggle is refused and the tally stays at 3.
    toggle(dialog, friends[4]);
    EXPECT_FALSE(friends[4]->isChecked) << "A fourth friend is over the limit.";
    EXPECT_EQ(dialog->selectedCount, 3);

    // Two sent: one left, still open, with one friend pre-selected.
    toggle(dialog, friends[2]);
    // Unchecking friends[2] has left friends 0 and 1. Sending to them lowers the limit from 3 to 3
    // - 2 = 1 and takes them off the list, 6 - 2 = 4, after which the refresh checks as many as
    // the new limit allows: one.
    dialog->sendClicked();
    frames(2);
    EXPECT_EQ(dialog->friendSendLimit, 1);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->shownFriends.count(), 4);
    EXPECT_EQ(checkedCount(dialog), 1);
    EXPECT_FALSE(friends[0]->canSendCharms);
    EXPECT_TRUE(friends[2]->canSendCharms);
    // This send uses the last place, so the dialog closes although friends who could still receive
    // a charm remain.
    dialog->sendClicked();
    waitFor("the dialog to close", [&] { return !dialog; });
    // The gifts are static and go out in a request that may outlive the dialog. Waiting until none
    // is left or pending keeps it from running on into the next test.
    waitFor("the gifts", [] { return Gifts::gifts.empty() && !Gifts::_isRequestPending; });
    allowError("SendRequest");
    Glb::CHARM_SEND_LIMIT = 5;
}

TEST_F(MFSDialogTest, ALimitOfZeroLetsNobodyBeChosen)
{
    // Zero means nobody at all, not "no limit": nothing is pre-selected, a toggle is refused and
    // the send button stays dead.
    Glb::CHARM_SEND_LIMIT = 0;
    const List<Shared<SocialMember>> friends = addFriends(3);
    const Ref<MFSDialog> dialog = open(Dict::create(D::TYPE, Mode::CHARMS, D::CHARM, someCharm()));
    EXPECT_EQ(checkedCount(dialog), 0);
    toggle(dialog, friends[0]);
    EXPECT_FALSE(friends[0]->isChecked);
    EXPECT_FALSE(dialog->sendButton->isClickable());
    Glb::CHARM_SEND_LIMIT = 5;
}

TEST_F(MFSDialogTest, ACharmSelectorWithoutACharmStaysEmpty)
{
    addFriends(3);
    // Announced before opening, because the error is raised while the dialog sets itself up. With
    // three eligible friends present, the empty list can only come from the missing charm.
    expectError("MFSDialog: No CHARM provided in CHARMS mode.");
    const Ref<MFSDialog> dialog = open(Dict::create(D::TYPE, Mode::CHARMS));
    EXPECT_EQ(dialog->selectedTab, MFSDialog::Tab::NONE);
    EXPECT_TRUE(dialog->shownFriends.empty());
}

TEST_F(MFSDialogTest, AtMostFiftyAreListedAndAllOfThemPreSelected)
{
    // Ten more than the list may hold. The friends beyond the cap count neither as shown nor as
    // selectable, so 50 of 50 is the full choice and the select-all box carries its check.
    addFriends(60);
    const Ref<MFSDialog> dialog = open(Mode::CREDITS);
    EXPECT_EQ(dialog->shownFriends.count(), MFSDialog::MAX_PLAYERS_SHOWN);
    EXPECT_EQ(dialog->selectedCount, 50);
    EXPECT_EQ(dialog->maxCount, 50);
    EXPECT_TRUE(dialog->allSelected);
    EXPECT_TRUE(isShown("Sizer/Select All/Check"));
    EXPECT_FALSE(isShown("Sizer/Select All/Box"));
}

TEST_F(MFSDialogTest, OneFriendIsAllOnlyOnceToggledBackOn)
{
    const List<Shared<SocialMember>> friends = addFriends(1);
    const Ref<MFSDialog> dialog = open(Mode::CREDITS);
    EXPECT_TRUE(friends[0]->isChecked);
    EXPECT_FALSE(dialog->allSelected) << "A refresh needs two friends for the select-all state.";
    // The refresh had checked the single friend but left allSelected false. Toggling him off
    // empties the choice; toggling him on again makes 1 of 1, and this path does set allSelected.
    toggle(dialog, friends[0]);
    EXPECT_FALSE(dialog->allSelected);
    EXPECT_FALSE(dialog->sendButton->isClickable());
    toggle(dialog, friends[0]);
    EXPECT_TRUE(dialog->allSelected);
    EXPECT_TRUE(dialog->sendButton->isClickable());
}

TEST_F(MFSDialogTest, ASearchFindsFriendsOnCoolDownGreyedAndUnchecked)
{
    const List<Shared<SocialMember>> friends = addFriends(4);
    // Boris, by the order of names in addFriends. He is cleared before opening, so the plain list
    // leaves him out and shows 4 - 1 = 3.
    friends[1]->canSendCredits = false;
    const Ref<MFSDialog> dialog = open(Mode::CREDITS);
    EXPECT_EQ(dialog->shownFriends.count(), 3);
    search(dialog, "BORIS");
    ASSERT_EQ(dialog->shownFriends.count(), 1);
    EXPECT_EQ(dialog->shownFriends[0], friends[1]);
    // He is listed but can't be chosen, so the number of selectable friends is 0 while the number
    // shown is 1. His row says why and hides its checkbox.
    EXPECT_EQ(dialog->maxCount, 0);
    const Ref<FriendListItem> row = rowOf(friends[1]);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->flavorText(), "Coins sent today");
    EXPECT_FALSE(row->checkbox->isActiveSelf());
    screenshot("mfs_search_cool_down.png");
    search(dialog, "");
    EXPECT_EQ(dialog->shownFriends.count(), 3);
}

// Names are compared in lower case by the whole alphabet's rules, not only by the ASCII letters'.
TEST_F(MFSDialogTest, ASearchIgnoresTheCaseOfAccentedLetters)
{
    const List<Shared<SocialMember>> friends = addFriends(3);
    friends[2]->firstName = "Élodie";
    const Ref<MFSDialog> dialog = open(Mode::CREDITS);
    // The last of the three starts inside the name, so a match may begin anywhere and not just at
    // the first letter.
    for (const char* text : {"élodie", "ÉLODIE", "lodie"}) {
        search(dialog, text);
        ASSERT_EQ(dialog->shownFriends.count(), 1) << text;
        EXPECT_EQ(dialog->shownFriends[0], friends[2]) << text;
    }
    // Folding case doesn't strip accents: a plain "e" is another letter than "é", so nobody
    // matches.
    search(dialog, "elodie");
    EXPECT_TRUE(dialog->shownFriends.empty());
}

TEST_F(MFSDialogTest, InvitesListOnlyFriendsWhoDoNotPlayInOneTab)
{
    // The two players are there to be left out: of five friends only the three who don't play may
    // be invited. With no game friends to show, the dialog starts on the tab of all friends and
    // uses the layout with two tabs.
    addFriends(2, true);
    const List<Shared<SocialMember>> newcomers = addFriends(3, false);
    const Ref<MFSDialog> dialog = open(Mode::INVITE);
    EXPECT_TRUE(dialog->gameFriends.empty());
    EXPECT_EQ(dialog->selectedTab, MFSDialog::Tab::ALL_FRIENDS);
    EXPECT_EQ(dialog->shownFriends.count(), 3);
    EXPECT_TRUE(isShown("Sizer/Tabs Two"));
    EXPECT_FALSE(isShown("Sizer/Tabs Three"));
    EXPECT_EQ(textOf("Sizer/Banner/Label"), "INVITE FRIENDS");
    screenshot("mfs_invite.png");
}

TEST_F(MFSDialogTest, AskingIsRecordedAndSurfacesAgainOnlyEighteenHoursLater)
{
    addFriends(2);
    // One spin and no recorded ask would satisfy the rule for surfacing, so the refusal below is
    // due to the guest alone. Friends who can be asked do exist, as canPopulateFriends confirms.
    GameExperience::totalSpinCount = 1;
    platform::Settings::remove(MFSDialog::ASK_FOR_COINS_LAST_TIME);
    // A guest is anonymous, so the lobby never surfaces the ask by itself.
    EXPECT_FALSE(MFSDialog::canOpenAskForCredits());
    EXPECT_TRUE(MFSDialog::canPopulateFriends(Mode::ASK));

    const Ref<MFSDialog> dialog = open(Mode::ASK);
    // The time is written by opening the selector in this mode; nothing has been sent yet.
    EXPECT_EQ(platform::Settings::getInt(MFSDialog::ASK_FOR_COINS_LAST_TIME), GameTimer::currentTime());
    EXPECT_EQ(textOf("Sizer/Banner/Label"), "ASK FOR COINS");
    GameExperience::totalSpinCount = 0;
}

/// A player who has logged in, whom the lobby may offer to ask friends for credits by itself.
class MFSDialogAskTest : public MFSDialogTest {
public:
    // Doesn't call the parent's SetUp: logging in takes the place of the guest's start to the
    // lobby. The inherited TearDown still clears the friends.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
        closeDialogs();
    }
};

TEST_F(MFSDialogAskTest, TheLobbyOffersTheAskAgainOnlyEighteenHoursAfterTheLast)
{
    addFriends(2);
    GameExperience::totalSpinCount = 1;
    const int now = static_cast<int>(GameTimer::currentTime());
    struct Case {
        int lastAsked; // 0 for never
        bool didLaunchBonusGame;
        int spins;
        bool surfaces;
    };
    // Eighteen hours are 18 * 3600 = 64800 seconds. An ask 64799 seconds ago still blocks and one
    // exactly 64800 seconds ago no longer does. A launched bonus game or a count of zero spins
    // blocks whatever the time.
    for (const Case& c : {Case{0, false, 1, true}, Case{now - 64799, false, 1, false},
             Case{now - 64800, false, 1, true}, Case{now - 100000, false, 1, true}, Case{now - 64800, true, 1, false},
             Case{0, true, 1, false}, Case{0, false, 0, false}}) {
        platform::Settings::setInt(MFSDialog::ASK_FOR_COINS_LAST_TIME, c.lastAsked);
        InboxDialog::didLaunchBonusGame = c.didLaunchBonusGame;
        GameExperience::totalSpinCount = c.spins;
        EXPECT_EQ(MFSDialog::shouldSurfaceAskForCredits(), c.surfaces)
            << "asked " << (c.lastAsked ? now - c.lastAsked : -1) << " s ago, bonus " << c.didLaunchBonusGame
            << ", spins " << c.spins;
    }
    InboxDialog::didLaunchBonusGame = false;

    // Opening the selector to ask restarts the wait.
    GameExperience::totalSpinCount = 1;
    // A recorded time of 0 with one spin surfaces the ask, as the first case shows, so the refusal
    // after opening comes from the time that opening has written.
    platform::Settings::setInt(MFSDialog::ASK_FOR_COINS_LAST_TIME, 0);
    open(Mode::ASK);
    EXPECT_FALSE(MFSDialog::shouldSurfaceAskForCredits());
    GameExperience::totalSpinCount = 0;
}

TEST_F(MFSDialogTest, ASendThatEmptiesTheTabMovesToTheNextOrCloses)
{
    const List<Shared<SocialMember>> players = addFriends(2, true);
    // Someone who doesn't play but can still be sent credits, so he appears on the tab of all
    // friends and not among the game friends.
    auto others = addFriends(1, false);
    Ref<MFSDialog> dialog = open(Mode::CREDITS);
    ASSERT_EQ(dialog->selectedTab, MFSDialog::Tab::GAME_FRIENDS);
    // Both players are pre-selected and sent to, which leaves nobody on their tab. The dialog
    // moves on to the tab that still has the third friend, and the second send leaves no tab with
    // anyone, so it closes.
    dialog->sendClicked();
    frames(2);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->selectedTab, MFSDialog::Tab::ALL_FRIENDS);
    ASSERT_EQ(dialog->shownFriends.count(), 1);
    EXPECT_EQ(dialog->shownFriends[0], others[0]);
    EXPECT_FALSE(players[0]->canSendCredits);
    dialog->sendClicked();
    waitFor("the dialog to close", [&] { return !dialog; });
    waitFor("the gifts", [] { return Gifts::gifts.empty() && !Gifts::_isRequestPending; });
    allowError("SendRequest");
}

TEST_F(MFSDialogTest, ASummarysFreeSpinsGoAsSpinsOfItsGameAndItHearsTheClose)
{
    const List<Shared<SocialMember>> friends = addFriends(2);
    // The callback captures this by reference, so the test must see the dialog close before it
    // returns.
    bool isHeard = false;
    Ref<MFSDialog> dialog =
        open(Dict::create(D::GAME_KEY, std::string("orchard01"), D::BONUS_GAME, std::string("free_spins"), D::TYPE,
            Mode::SPINS, D::CALLBACK, DialogBase::AnswerDelegate([&](Shared<Dict>) { isHeard = true; })));
    // The arguments carry only the game's key; the dialog has looked up the lobby game from it.
    ASSERT_TRUE(dialog->game);
    EXPECT_EQ(dialog->game->keyName, "orchard01");
    EXPECT_EQ(dialog->bonusGame, "free_spins");
    EXPECT_EQ(textOf("Sizer/Banner/Label"), "SHARE FREE SPINS");
    screenshot("mfs_spins.png");
    allowError("SendRequest");
    dialog->sendClicked();
    // The flags fall within sendClicked itself, with no frame in between, so the same friend can't
    // be chosen twice while the request is on its way.
    EXPECT_FALSE(friends[0]->canSendBonus);
    EXPECT_FALSE(friends[1]->canSendBonus);
    waitFor("the dialog to close", [&] { return !dialog; });
    EXPECT_TRUE(isHeard);
    waitFor("the gifts", [] { return Gifts::gifts.empty() && !Gifts::_isRequestPending; });
}

// The rule is a static function of member and mode, so it is tested on a bare member without lobby
// or dialog.
TEST(MFSDialogRulesTest, WhoMayReceiveDependsOnTheMode)
{
    const auto member = makeShared<SocialMember>();
    member->canSendInvite = true;
    member->isGamePlayer = true;
    EXPECT_FALSE(MFSDialog::isMemberValid(member, Mode::INVITE)) << "A friend who plays is not invited.";
    member->isGamePlayer = false;
    EXPECT_TRUE(MFSDialog::isMemberValid(member, Mode::INVITE));
    // None of the flags for these modes has been set on the member, and the right to be invited
    // doesn't stand in for them.
    for (const Mode mode : {Mode::CREDITS, Mode::SPINS, Mode::ASK, Mode::CHARMS})
        EXPECT_FALSE(MFSDialog::isMemberValid(member, mode)) << enumName(mode);
    // The flag for spins is enough for spins even though this friend doesn't play. A null member
    // is refused rather than read.
    member->canSendBonus = true;
    EXPECT_TRUE(MFSDialog::isMemberValid(member, Mode::SPINS));
    EXPECT_FALSE(MFSDialog::isMemberValid(nullptr, Mode::SPINS));
}

} // namespace

// Sets up a credits selector with seven friends for the dialog samples. It must add the friends
// first, and it doesn't wait for the dialog to appear.
REGISTER_DIALOG_SAMPLE("mfs_enhanced", [](GameTest&) {
    addFriends(7);
    openAsAGuest(Dict::create(D::TYPE, Mode::CREDITS));
});

} // namespace casino
