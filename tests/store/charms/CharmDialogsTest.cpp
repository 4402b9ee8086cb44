#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "platform/routines/RoutineRunner.h"

#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "features/inbox/InboxDialog.h"
#include "features/inbox/InboxItem.h"
#include "features/inbox/InboxListHeader.h"
#include "features/inbox/InboxListItem.h"
#include "platform/base/DataNode.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "standin/core/Player.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmAnnounceDialog.h"
#include "store/charms/CharmGamePiece.h"
#include "store/charms/CharmInfoDialog.h"
#include "store/charms/CharmMOTDDialog.h"
#include "store/charms/CharmRewardDialog.h"
#include "store/charms/CharmSelectDialog.h"
#include "store/charms/CharmWithBuyMOTDDialog.h"
#include "store/charms/CharmWonDialog.h"
#include "store/charms/CharmsLegendDialog.h"
#include "tests/store/charms/CharmGameTest.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/Layering.h"
#include "ui/WidgetExt.h"
#include <algorithm>
#include <gmock/gmock.h>

namespace casino {
namespace {

/// A win of the meter's pay table, as the server sends it.
void setWin(const std::string& winId, const std::string& payTable = "charms_meter")
{
    // The arguments are spliced into the JSON as they are, so they must not contain quotes or
    // backslashes. The charm_key is the same "x" for all wins: the charm that the board lands on
    // follows from the pay table and the win id, as "3" gives unlock_all_games below.
    Charm::winData = JSON::parse(
        R"({"round_1_stop_id": ")" + winId + R"(", "bonus_game_pay_table": ")" + payTable + R"(", "charm_key": "x"})");
}

// Searches the client's inbox for the first item that carries a charm with this key. Items without
// a charm are skipped before their key is read, and the result is null when none matches, so tests
// use it both to fetch an item and to ask whether one is held.
Shared<InboxItem> heldCharm(const std::string& key)
{
    for (const Shared<InboxItem>& item : InboxItem::all) {
        if (item->charm && item->charm->keyName == key)
            return item;
    }
    return nullptr;
}

class CharmDialogsTest : public CharmGameTest {
public:
    template <typename T>
    static Ref<T> current()
    {
        return Dialog::current().as<T>();
    }

    /// The lobby with charms on, and the board of a won charm that lands on "ALL ACCESS" open over it.
    Ref<CharmWonDialog> openTheWonBoard()
    {
        // Charms are enabled before the start, and the win is set after it, right before the board
        // that takes it is opened.
        serve(R"({"settings": {"charms": {"enabled": true}}})");
        startToLobby();
        setWin("3");
        CharmWonDialog::showDialog();
        waitForDialog("charm_won");
        return current<CharmWonDialog>();
    }

    // Counts the pieces that are lit at this moment. The cast narrows the iterator difference that
    // count_if returns to the int the expectations compare with.
    static int highlightedCount(const List<Ref<CharmGamePiece>>& pieces)
    {
        return static_cast<int>(
            std::ranges::count_if(pieces, [](const auto& piece) { return piece->isHighlighted(); }));
    }
};

TEST_F(CharmDialogsTest, TheWonBoardAlwaysLandsOnTheWonCharmAndSavingPutsItInTheInbox)
{
    // The helper has already waited for the board, so the pieces and the winning one can be read
    // at once.
    const Ref<CharmWonDialog> dialog = openTheWonBoard();
    ASSERT_EQ(dialog->pieces.count(), CharmWonDialog::CHARM_PIECE_COUNT);
    ASSERT_TRUE(dialog->winningPiece);
    EXPECT_EQ(dialog->winningPiece->charm()->keyName, "unlock_all_games");
    // The win has moved into the dialog by now. Were it left in the static, a later opening could
    // find the same win again.
    EXPECT_FALSE(Charm::winData) << "taken by the board";
    EXPECT_TRUE(isShown("Sizer/Game/Legend"));
    shootBoth("charm_won_board");

    tap("Sizer/Game/Play");
    seconds(1);
    // While the board runs one piece is lit at a time, and the Play button has given way to the
    // timer.
    EXPECT_EQ(highlightedCount(dialog->pieces), 1);
    EXPECT_FALSE(isShown("Sizer/Game/Play"));
    EXPECT_TRUE(isShown("Sizer/Game/Timer"));
    // Stopping does not decide the charm: the confirmation still shows the winning piece's charm,
    // which was fixed when the board opened.
    tap("Sizer/Game/Stop");
    waitFor("the confirmation", [] { return isShown("Sizer/Confirmation"); });
    seconds(1);
    EXPECT_EQ(textOf("Sizer/Confirmation/Type"), "ALL ACCESS");
    EXPECT_TRUE(isShown("Sizer/Confirmation/Use Now"));
    shootBoth("charm_won_confirmation");

    // Counted after the reveal but before Save, so the difference of one below is due to Save
    // alone.
    const int before = InboxItem::all.count();
    tap("Sizer/Confirmation/Save");
    waitFor("the board to close", [] { return !Dialog::isShowing(); });
    EXPECT_EQ(InboxItem::all.count(), before + 1);
    EXPECT_TRUE(heldCharm("unlock_all_games"));
}

// The board has no way out but its game; once the charm shows, the back key keeps it as Save does, once however often
// it is pressed.
TEST_F(CharmDialogsTest, EscapeWaitsThroughTheBoardAndThenKeepsTheWonCharmOnce)
{
    // This reference turns false once the dialog is gone, which is how the test later sees that
    // the board has closed.
    const Ref<CharmWonDialog> dialog = openTheWonBoard();
    const int before = InboxItem::all.count();
    // Nothing has been played yet, so Escape must leave the board standing; the second gives a
    // wrong close time to happen.
    pressKey(KeyCode::Escape);
    seconds(1);
    EXPECT_TRUE(dialog) << "Escape left the board";
    tap("Sizer/Game/Play");
    seconds(1);
    pressKey(KeyCode::Escape);
    seconds(1);
    EXPECT_TRUE(isShown("Sizer/Game/Stop")) << "Escape left the running board";

    // Stop is not tapped here. The board has to run out by itself and reach the confirmation.
    waitFor("the won charm", [] { return isShown("Sizer/Confirmation/Save"); });
    seconds(1);
    // The two presses are two frames apart, so the second can arrive while the first is still
    // closing the dialog. The inbox must grow by one, not by two.
    pressKey(KeyCode::Escape);
    frames(2);
    pressKey(KeyCode::Escape);
    EXPECT_TRUE(runUntil([&] { return !dialog; }, 5)) << "Escape leaves the won charm open";
    EXPECT_EQ(InboxItem::all.count(), before + 1);
    EXPECT_TRUE(heldCharm("unlock_all_games"));
}

// Runs four unusable wins through the board: no data, an empty win id, an unknown pay table and an
// id that its table lacks. Each must report its own error, close the dialog and leave no win
// behind.
TEST_F(CharmDialogsTest, AWinThatCannotLandClosesAtOnce)
{
    startToLobby();
    struct Case {
        bool hasData;
        std::string winId;
        std::string payTable;
        std::string error;
    };
    for (const Case& c : {Case{false, "", "", "CharmWonDialog called with no winData."},
             Case{true, "", "charms_meter", "CharmWonDialog called with no win_id in winData: "},
             Case{true, "1", "charms_ruby", "CharmWonDialog: there is no pay table charms_ruby"},
             Case{true, "99", "charms_meter",
                 "CharmWonDialog: pay table charms_meter has no entry for the win id 99"}}) {
        // The expected message doubles as the name of the case, so a failure inside the loop tells
        // which of the four it belongs to.
        SCOPED_TRACE(c.error);
        // The static is written in both branches, so a case does not depend on what the one before
        // it left there.
        if (c.hasData)
            setWin(c.winId, c.payTable);
        else
            Charm::winData = nullptr;
        expectError(c.error);
        CharmWonDialog::showDialog();
        // The opening is awaited first. Without this step the wait for "no dialog showing" could
        // be met before the dialog had appeared, and the case would pass without testing anything.
        waitFor("the dialog to open", [] { return Dialog::currentTypeKey() == "charm_won"; });
        waitFor("the dialog to close", [] { return !Dialog::isShowing(); });
        // A win that fails is used up as well, so it cannot fail again at the next opening.
        EXPECT_FALSE(Charm::winData);
    }
}

TEST_F(CharmDialogsTest, TheWinningPieceShowsTheWonCharmEvenWhenThePlayerWouldNotBeShownIt)
{
    // A charm for social players only, won by a guest.
    const std::string onlyPlain = R"({"pay_tables": [{"rounds": [{"wins": [{"id": "1", "charm_key": "plain"}]}]}]})";
    // The served tables hold one winning entry each for the plain charm, while charms_social has
    // two entries, both for the social charm. Winning id "2" therefore makes one of two equal
    // entries the winner and leaves the other to be filled by the usual rules.
    serve(R"({"global": {"charms": [
        {"key_name": "social", "base_type_class": "Charm", "base_type": "plain", "rarity": 4, "title": "Friendly",
            "is_social": true, "parameters": {"duration": 60}},
        {"key_name": "plain", "base_type_class": "Charm", "base_type": "plain", "rarity": 1, "title": "Plain",
            "parameters": {"duration": 60}}],
        "charms_paytables": {"charms_meter": )"
        + onlyPlain + R"(, "charms_sapphire": )" + onlyPlain + R"(,
            "charms_social": {"pay_tables": [{"rounds": [{"wins": [
                {"id": "1", "charm_key": "social"}, {"id": "2", "charm_key": "social"}]}]}]}}}})");
    // A missing image is tolerated here, since the charms are made up for this test and their
    // looks do not matter to it.
    allowError("There is no image");
    startToLobby();
    setWin("2", "charms_social");
    CharmWonDialog::showDialog();
    waitForDialog("charm_won");
    const Ref<CharmWonDialog> dialog = current<CharmWonDialog>();
    EXPECT_EQ(dialog->winningPiece->charm()->keyName, "social");
    // Of the two social entries the winning one keeps its charm and the other is replaced, so the
    // count is 1. A count of 2 would mean that the rule for guests was skipped, and 0 that it was
    // applied to the win too.
    const int shownSocial = static_cast<int>(
        std::ranges::count_if(dialog->pieces, [](const auto& piece) { return piece->charm()->keyName == "social"; }));
    EXPECT_EQ(shownSocial, 1) << "the other entry of it is shown as a charm that the player may see";
}

TEST_F(CharmDialogsTest, TheSelectRowsAreCentredAndSplitIntoTwoOrThreeRows)
{
    // Folds the positions into pairs of a row's height and its number of pieces. A new pair begins
    // whenever y differs from the last one, so this relies on the layout listing its positions row
    // by row.
    const auto rowsOf = [](int count) {
        List<std::pair<float, int>> rows;
        for (const Vec3& at : CharmSelectDialog::layout(count)) {
            if (rows.empty() || rows.back().first != at.y)
                rows.push_back({at.y, 0});
            ++rows.back().second;
        }
        return rows;
    };
    // Nine pieces make two rows of 5 and 4, and thirteen make three rows of 5, 5 and 3: the upper
    // rows are filled first and the last takes the rest.
    EXPECT_EQ(rowsOf(9), (List<std::pair<float, int>>{{175.0f, 5}, {-175.0f, 4}}));
    EXPECT_EQ(rowsOf(13), (List<std::pair<float, int>>{{300.0f, 5}, {0.0f, 5}, {-300.0f, 3}}));
    // Five pieces that stand 350 apart span 4 * 350 = 1400, so the leftmost one of a centred row
    // lies at -700.
    EXPECT_EQ(CharmSelectDialog::layout(9)[0].x, -700.0f) << "350 apart, centred";
    EXPECT_EQ(CharmSelectDialog::layout(13)[1].x - CharmSelectDialog::layout(13)[0].x, 350.0f);
    // A single piece is centred sideways but keeps the upper row's height of 175 instead of moving
    // to the middle.
    EXPECT_EQ(CharmSelectDialog::layout(1), (List<Vec3>{{0, 175, 0}}));
}

TEST_F(CharmDialogsTest, ChoosingPushesTheOldestChoiceOutAndOkSendsTheChoiceAndOpensTheInbox)
{
    serve(R"({"settings": {"charms": {"enabled": true}}})");
    startToLobby();
    // The offer is entered on the server under the same event name that the dialog is given, with
    // a matching count of 2. Accepting the choice takes this entry away, which is checked at the
    // end.
    server.withPlayer([](standin::Player& player) { player.state("charms")["purchase_offers"]["grant_7"] = 2; });
    CharmSelectDialog::showDialog(JSON::parse(R"({"count": 2, "event": "grant_7"})"));
    waitForDialog("charm_select");
    const Ref<CharmSelectDialog> dialog = current<CharmSelectDialog>();
    ASSERT_GE(dialog->pieces.count(), 3);
    // OK stays disabled until enough pieces are chosen; nothing is chosen yet.
    EXPECT_FALSE(dialog->okButton->isClickable());
    const List<Ref<CharmGamePiece>> pieces = dialog->pieces;
    // With room for two, tapping 0 and 1 gives [0, 1], and tapping 2 drops the oldest, which
    // leaves [1, 2]. The last tap is on 1, which is already chosen, and changes neither the choice
    // nor its order.
    for (int i : {0, 1, 2, 1})
        tap(pieces[i]->sceneObject());
    EXPECT_EQ(dialog->selectedPieces, (List<Ref<CharmGamePiece>>{pieces[1], pieces[2]}));
    EXPECT_FALSE(pieces[0]->isHighlighted());
    EXPECT_TRUE(dialog->okButton->isClickable());
    shootBoth("charm_select");

    const int before = InboxItem::all.count();
    // The key is read before OK, because the pieces belong to a dialog that OK leaves for the
    // inbox.
    const std::string chosen = pieces[1]->charm()->keyName;
    tap("Sizer/Ok");
    waitForDialog("inbox");
    EXPECT_EQ(InboxItem::all.count(), before + 2);
    // The server must have taken the offer and booked the charm, not just the client: the inbox
    // count above shows the client's side alone.
    server.withPlayer([&](standin::Player& player) {
        EXPECT_FALSE(player.state("charms")["purchase_offers"].has("grant_7"));
        EXPECT_EQ(player.state("charms")["held"][chosen]["count"].asInt(), 1);
    });
    EXPECT_EQ(InboxDialog::instance->selectedTab(), InboxDialog::Tab::CHARMS);
}

TEST_F(CharmDialogsTest, ThePurchaseOfferOpensTheChoiceOfCharms)
{
    startToLobby();
    // Goes through the server's event instead of opening the dialog directly, so it covers the
    // path from the event type to the dialog and the hand-over of count and event name.
    Server::dispatchEvents(
        {JSON::parse(R"({"type": "select_charms_with_purchase", "event": "charms_with_purchase_1", "count": 2})")});
    waitForDialog("charm_select");
    EXPECT_EQ(current<CharmSelectDialog>()->chooseCount, 2);
    EXPECT_EQ(current<CharmSelectDialog>()->eventID, "charms_with_purchase_1");
    EXPECT_EQ(textOf("Sizer/Subtitle"), "Choose 2 charms to keep");
}

// Follows a purchase from the buy page to the charms it brings, and checks credits, inbox and
// server record at the end and again after a login.
TEST_F(CharmDialogsTest, APurchaseOnTheStoresSheetInTheFreeCharmsWindowLetsThePlayerChooseCharms)
{
    // The window runs from 1 to 4000000000, wide enough for the test's time to fall inside it.
    serve(R"({"settings": {"charms": {"enabled": true, "with_purchase": 2}},
        "login": {"irka": {"charm_with_purchase": {"enabled": true}}, "braq": {"1": {"57": {"parameters": {
            "charms_availability_start_date": 1, "charms_availability_end_date": 4000000000}}}}}})");
    startToLobby();
    closeDialogs();
    // Both values are taken before the purchase: the credits to find what was bought, the inbox
    // count to see that exactly two charms are added.
    const int64_t before = server.credits();
    const int held = InboxItem::all.count();
    buyFromTheBuyPage(6);
    const int64_t bought = server.credits() - before;
    EXPECT_GT(bought, 0);

    waitForDialog("charm_select");
    const Ref<CharmSelectDialog> dialog = current<CharmSelectDialog>();
    EXPECT_EQ(dialog->chooseCount, 2);
    // Calling rfind with position 0 tests for a prefix. The rest of the event name is left open,
    // and the whole name is printed on failure.
    EXPECT_EQ(dialog->eventID.rfind("charms_with_purchase_", 0), 0u) << dialog->eventID;
    EXPECT_EQ(textOf("Sizer/Subtitle"), "Choose 2 charms to keep");
    shootBoth("charm_select_after_purchase");
    const List<Ref<CharmGamePiece>> pieces = dialog->pieces;
    ASSERT_GE(pieces.count(), 2);
    const std::string first = pieces[0]->charm()->keyName;
    const std::string second = pieces[1]->charm()->keyName;
    tap(pieces[0]->sceneObject());
    tap(pieces[1]->sceneObject());
    tap("Sizer/Ok");
    // The first purchase also makes the player a VIP member, which is announced in its turn.
    waitFor("the inbox", [] {
        // This condition also acts: it closes the VIP announcement whenever that is on top and at
        // rest, so that the inbox behind it in turn can open. Without the close the wait would be
        // stuck on the announcement.
        if (Dialog::currentTypeKey() == "level_up_vip" && !Dialog::isAnimating())
            Dialog::close(Dialog::current());
        return Dialog::currentTypeKey() == "inbox" && !Dialog::isAnimating();
    });
    EXPECT_EQ(InboxDialog::instance->selectedTab(), InboxDialog::Tab::CHARMS);
    EXPECT_EQ(InboxItem::all.count(), held + 2);
    closeDialogs();
    // The server's record is read once no action is pending, since the inbox already shows the
    // charms while the choice may still be on its way.
    waitFor("the choice to be booked", [] { return ServerAction::pendingActionCount() == 0; });
    server.withPlayer([&](standin::Player& player) {
        EXPECT_TRUE(player.state("charms")["purchase_offers"].members().empty()) << "the offer is taken";
        // The two chosen charms are expected to differ, so the counts are 1 + 1. The sum of 2
        // would not fit two pieces with the same key, as one count would be added twice.
        EXPECT_EQ(player.state("charms")["held"][first]["count"].asInt()
                + player.state("charms")["held"][second]["count"].asInt(),
            2);
    });
    EXPECT_FALSE(actionsOfType("select_charms").empty());
    // Choosing the charms must cost nothing and pay nothing: the credits are still those from
    // right after the purchase, on the server and on the client.
    EXPECT_EQ(server.credits(), before + bought);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    // The new session builds its inbox from the login, so charms that existed just on the client
    // would be gone here.
    restart();
    EXPECT_EQ(InboxItem::all.count(), held + 2) << "the login holds the chosen charms";
}

TEST_F(CharmDialogsTest, ACharmRowsMessageStandsClearOfItsIconHoweverOftenTheRowsAreFilled)
{
    serve(R"({"settings": {"charms": {"enabled": true, "starting": {"xp_boost_2x": 1}}}})");
    startToLobby();
    closeDialogs();
    InboxDialog::showDialog(InboxDialog::Tab::CHARMS);
    waitForDialog("inbox");
    // Finds the first row whose charm part is active, or an empty reference if there is none. It
    // is called anew after the rows are refilled, because an earlier reference may point to a row
    // that is no longer used.
    const auto rowOf = [] {
        for (const Ref<InboxListItem>& row :
            InboxDialog::instance->sceneObject()->componentsInChildren<InboxListItem>()) {
            if (row->charmParent && row->charmParent->isActiveSelf())
                return row;
        }
        return Ref<InboxListItem>();
    };
    ASSERT_TRUE(rowOf());
    // The position after the first filling is the measure. If each filling shifted the label from
    // where it stood, two more rounds would show it as a growing offset.
    const float messageX = rowOf()->messageLabel->transform()->localPosition().x;
    // The rows are filled again each time the tab is chosen.
    for (int round = 0; round < 2; ++round) {
        InboxDialog::instance->selectTab(InboxDialog::Tab::CHARMS);
        seconds(0.5);
    }
    const Ref<InboxListItem> row = rowOf();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->messageLabel->transform()->localPosition().x, messageX) << "the message moved again";
    // The icon and the label are compared by their bounds on the screen, as local positions under
    // different parents cannot be compared with each other.
    const Bounds icon =
        WidgetExt::screenBounds(WidgetExt::getEventCamera(row->sceneObject()), row->charmIcon->sceneObject(), false);
    const Bounds message =
        WidgetExt::screenBounds(WidgetExt::getEventCamera(row->sceneObject()), row->messageLabel->sceneObject(), false);
    EXPECT_GE(message.min().x, icon.max().x) << "the message begins under the charm's icon";
    // The title follows the words, so that no article has to agree with it ("a All Access", "a XP Boost").
    EXPECT_EQ(row->messageLabel->text(), "A charm for you: Double XP!");
    const Ref<InboxListHeader> header = InboxDialog::instance->sceneObject()->componentInChildren<InboxListHeader>();
    ASSERT_TRUE(header);
    EXPECT_THAT(header->descriptionLabel->text(), testing::HasSubstr("charms")) << "the strip says what the tab lists";
    shootBoth("inbox_charm_rows");
}

TEST_F(CharmDialogsTest, WhileTheExperienceCharmRunsTheClientsExperienceIsTheServers)
{
    serve(R"({"settings": {"charms": {"enabled": true, "starting": {"xp_boost_2x": 1}}}})");
    startToLobby();
    // The activation routine is run directly, without the info dialog, so the test itself also has
    // to name the inbox item that is being used.
    RoutineRunner::instance()->StartCoroutine(Charm::find("xp_boost_2x")->preactivate(heldCharm("xp_boost_2x"), false));
    Charm::activatingInboxItem = heldCharm("xp_boost_2x");
    waitFor("the charm", [] { return static_cast<bool>(Charm::activeCharm()); });
    // The machine is opened after the waiting dialog has gone, so that it does not lie over the
    // game.
    waitFor("the wait to close", [] { return !Charm::pleaseWaitDialog; });
    EXPECT_EQ(SlotsPlayer::instance()->xpMultiplier, 2);
    openMachine("orchard01");
    for (int spin = 0; spin < 2; ++spin) {
        waitFor("the machine", isMachineIdle);
        // The loss is forced before each of the two spins, which keeps their outcome the same on
        // every run.
        server.force("orchard01", "loss");
        tap("Go/Spin");
        // The half second lets the spin begin, so that the wait for an idle machine does not end
        // before it has started.
        seconds(0.5);
        waitFor("the spin to end", isMachineIdle);
    }
    int64_t serverExperience = 0;
    server.withPlayer([&](standin::Player& player) { serverExperience = player.record.get("experience").asLong(); });
    EXPECT_GT(serverExperience, 0);
    // The charm's doubling has to be applied on both sides. If the client or the server alone did
    // so, the two totals would drift apart with each spin.
    EXPECT_EQ(SlotsPlayer::instance()->xp->amount, serverExperience);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

TEST_F(CharmDialogsTest, TheGiftLimitsCharmsExtraSurvivesARestartWithoutCountingTwice)
{
    serve(R"({"settings": {"inbox": {"accept_limits": {"send_credits": 10, "send_gift_bonus": 4}},
        "charms": {"enabled": true, "starting": {"gift_limits_2x": 1}}}})");
    // The first VIP level allows 20 credit gifts and 5 gifted games a day, which the charm adds once more.
    startToLobby();
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // Without the charm the limit is the served 10, which is the base for the sums below.
    ASSERT_EQ(player->creditsAcceptLimit, 10);
    Charm::activatingInboxItem = heldCharm("gift_limits_2x");
    RoutineRunner::instance()->StartCoroutine(
        Charm::find("gift_limits_2x")->preactivate(heldCharm("gift_limits_2x"), false));
    waitFor("the charm", [] { return static_cast<bool>(Charm::activeCharm()); });
    // The charm adds the VIP level's allowance to the served limits: 10 + 20 = 30 for credits and
    // 4 + 5 = 9 for gifted games.
    EXPECT_EQ(player->creditsAcceptLimit, 30);
    EXPECT_EQ(player->giftBonusAcceptLimit, 9);

    restart();
    // The login brings the limits and the running charm together. Adding the extra a second time
    // would give 50 and 14 instead of 30 and 9. The player is fetched anew, since the earlier
    // pointer belongs to the session before the restart.
    EXPECT_EQ(SlotsPlayer::instance()->creditsAcceptLimit, 30);
    EXPECT_EQ(SlotsPlayer::instance()->giftBonusAcceptLimit, 9);
    // The charm has to end on both sides: the server's clock is moved on, and the client's timer
    // is set to run out at once. The restart below then shows that the server does not bring the
    // charm back.
    server.advanceClock(3600);
    Charm::activeCharm()->timer->startTimer(0);
    waitFor("the charm to end", [] { return !Charm::activeCharm(); });
    EXPECT_EQ(SlotsPlayer::instance()->creditsAcceptLimit, 10);
    restart();
    EXPECT_EQ(SlotsPlayer::instance()->creditsAcceptLimit, 10);
}

TEST_F(CharmDialogsTest, AGrantOfMoreThanIsOfferedAsksOnlyForWhatIsOffered)
{
    startToLobby();
    CharmSelectDialog::showDialog(JSON::parse(R"({"count": 40, "event": ""})"));
    waitForDialog("charm_select");
    const Ref<CharmSelectDialog> dialog = current<CharmSelectDialog>();
    // The asked number of 40 is lowered to the number of pieces. Otherwise OK could never be
    // enabled, as it waits for the full number to be chosen.
    EXPECT_EQ(dialog->chooseCount, dialog->pieces.count());
    // The loop runs over its own copy of the list while the taps change the dialog. As the limit
    // equals the number of pieces, no tap pushes another choice out.
    for (const Ref<CharmGamePiece>& piece : List<Ref<CharmGamePiece>>(dialog->pieces))
        tap(piece->sceneObject());
    EXPECT_TRUE(dialog->okButton->isClickable());
}

TEST_F(CharmDialogsTest, TheInfoDialogUsesAHeldCharmOrCountsDownItsRenewal)
{
    serve(R"({"settings": {"charms": {"enabled": true, "renew_seconds": 600,
        "starting": {"vip_points_2x": 1, "unlock_all_games": 1}}}})");
    startToLobby();
    const Shared<InboxItem> vip = heldCharm("vip_points_2x");
    ASSERT_TRUE(vip);
    CharmInfoDialog::showDialog(vip);
    waitForDialog("charm_info");
    EXPECT_EQ(textOf("Sizer/Type"), "VIP BOOST");
    EXPECT_TRUE(isShown("Sizer/Use Now"));
    // The inbox's row already said "Use now": the question it leads to is answered by what the press does.
    EXPECT_EQ(textOf("Sizer/Use Now"), "ACTIVATE");
    shootBoth("charm_info");
    tap("Sizer/Use Now");
    waitFor("the charm", [] { return static_cast<bool>(Charm::activeCharm()); });
    // Using the charm spends it: once it is active, its item is no longer in the inbox.
    EXPECT_FALSE(heldCharm("vip_points_2x"));

    // While one runs another is only shown; once it ends, the dialog offers it without being reopened.
    CharmInfoDialog::showDialog(heldCharm("unlock_all_games"));
    waitForDialog("charm_info");
    EXPECT_TRUE(isShown("Sizer/Ok"));
    EXPECT_FALSE(isShown("Sizer/Wait"));
    // Time is moved on the server and the client's timer is ended, so both agree that the first
    // charm is over before the second is offered.
    server.advanceClock(7200);
    Charm::activeCharm()->timer->startTimer(0);
    waitFor("the use button", [] { return isShown("Sizer/Use Now"); });
    tap("Sizer/Close");
}

// This edition has no meter: a charm won on the reels waits in the inbox's gift chest and is revealed there.
TEST_F(CharmDialogsTest, AWinInTheGiftChestIsRevealedFromTheInboxAndUsingItSpendsIt)
{
    serve(R"({"settings": {"levels": {"max_level": 1}, "charms": {"enabled": true, "meter_step": 100}},
        "login": {"irka": {"delayed_charm_redemption": {"enabled": true}}}})");
    startToLobby();
    openMachine("orchard01");
    waitFor("the machine", isMachineIdle);
    server.force("orchard01", "loss");
    tap("Go/Spin");
    // One spin is enough for a win at the served meter step of 100, even though the spin itself is
    // a forced loss.
    waitFor("the win", [] { return static_cast<bool>(Charm::winData); });
    waitFor("the machine", isMachineIdle);
    ASSERT_TRUE(Charm::isDelayedRedemption()) << "the login's list of waiting wins is empty, not absent";
    ASSERT_EQ(InboxItem::all.count(), 1) << "the win goes to the chest at once";
    EXPECT_FALSE(InboxItem::all.front()->eventId.empty());
    // The server keeps it there for the next session too, once.
    restart();
    closeDialogs();
    ASSERT_EQ(InboxItem::all.count(), 1);
    // Read from the item that the restart has brought back, to be compared with the charm that the
    // board reveals later.
    const std::string key = InboxItem::all.front()->charm->keyName;

    InboxDialog::showDialog(InboxDialog::Tab::CHARMS);
    waitFor("the chest's row", [] {
        // The inbox may not exist yet when this is first asked, so an empty list stands in for its
        // rows. The conditional yields a temporary in both cases, and the const reference keeps it
        // alive until the return.
        const auto& rows =
            InboxDialog::instance ? InboxDialog::instance->listScroller->itemMap : List<Shared<ListScrollerItem>>();
        return !rows.empty() && rows[0]->panel && !Dialog::isAnimating();
    });
    tap(InboxDialog::instance->listScroller->itemMap[0]->panel->transform()->find("Button")->sceneObject());
    waitForDialog("charm_won");
    EXPECT_EQ(current<CharmWonDialog>()->winningPiece->charm()->keyName, key);
    tap("Sizer/Game/Play");
    tap("Sizer/Game/Stop");
    waitFor("the confirmation", [] { return isShown("Sizer/Confirmation/Use Now"); });
    seconds(1);
    tap("Sizer/Confirmation/Use Now");
    waitFor("the charm", [] { return static_cast<bool>(Charm::activeCharm()); });
    waitFor("the wait to close", [] { return !Charm::pleaseWaitDialog; });
    EXPECT_EQ(Charm::activeCharm()->keyName, key);
    EXPECT_TRUE(InboxItem::all.empty()) << "the revealed item is the charm that was used";
    server.withPlayer([&](standin::Player& player) {
        // Both places are checked, as the win passes from the delayed list to the held charms and
        // is then used. Something left in either would give the player the charm a second time.
        EXPECT_EQ(player.state("charms")["held"][key]["count"].asInt(), 0);
        EXPECT_EQ(player.state("charms")["delayed"].size(), 0);
    });
}

TEST_F(CharmDialogsTest, TheGrantIsAcceptedHoweverItsNoticeClosesButOnlyTryingItOpensTheInbox)
{
    serve(R"({"settings": {"charms": {"enabled": true,
        "one_time_grant": [{"charm_key": "vip_points_2x", "count": 2}]}}})");
    startToLobby();
    waitFor("the grant", [] { return Dialog::currentTypeKey() == "charm_update_motd" && !Dialog::isAnimating(); });
    const int before = InboxItem::all.count();
    // The notice is dismissed instead of being accepted by a button, and the grant must still
    // arrive.
    pressKey(KeyCode::Escape);
    waitFor("the notice to close", [] { return !Dialog::isShowing(); });
    // Gives the inbox time to open by mistake before the test asserts that it did not.
    seconds(1);
    EXPECT_EQ(InboxItem::all.count(), before + 2);
    EXPECT_FALSE(InboxDialog::instance);
    server.withPlayer([](standin::Player& player) {
        EXPECT_EQ(player.state("charms")["held"]["vip_points_2x"]["count"].asInt(), 2);
    });
}

TEST_F(CharmDialogsTest, AFeedRewardOfThreeCharmsAddsThreeAndABadOneClosesGrantingNothing)
{
    startToLobby();
    const int before = InboxItem::all.count();
    CharmRewardDialog::showDialog(Charm::find("xp_boost_2x"), 3);
    waitForDialog("reward_charm_dialog");
    EXPECT_EQ(textOf("Sizer/Amount"), "x3");
    tap("Sizer/Collect");
    waitFor("the reward to close", [] { return !Dialog::isShowing(); });
    EXPECT_EQ(InboxItem::all.count(), before + 3);

    // The first entry fixes the tuple's type and the second is converted to it. The cases are a
    // missing charm and a count of 0; each must log its error and close by itself, leaving the
    // total at the three charms collected above.
    for (const auto& [charm, count, error] :
        {std::tuple{Shared<Charm>(), 1, std::string("CharmRewardDialog -- init -- charm passed in was null, bailing.")},
            {Charm::find("xp_boost_2x"), 0, "trying to grant 0 charms"}}) {
        expectError(error);
        CharmRewardDialog::showDialog(charm, count);
        waitFor("the reward to open", [] { return Dialog::currentTypeKey() == "reward_charm_dialog"; });
        waitFor("the reward to close", [] { return !Dialog::isShowing(); });
    }
    EXPECT_EQ(InboxItem::all.count(), before + 3);
}

// Both lists sit in a dark well: the rows must lie on it, or it greys each of them and the charm's lilac row reads as
// one that cannot be used.
TEST_F(CharmDialogsTest, TheInboxsCharmRowsAndTheLegendsRowsLieOverTheirListsWell)
{
    serve(R"({"settings": {"charms": {"enabled": true, "starting": {"xp_boost_2x": 1}}}})");
    startToLobby();
    closeDialogs();
    // Shared by both dialogs, because their lists are built alike. An ASSERT in here leaves just
    // this lambda, so the test goes on with the next dialog.
    const auto expectRowsOverTheWell = [this](const std::string& dialog) {
        waitForDialog(dialog);
        seconds(1);
        const Ref<SceneObject> shown = Dialog::current()->sceneObject();
        const Ref<ListScroller> list = shown->componentInChildren<ListScroller>();
        // The list and its first panel are checked before the row is taken from them, so an empty
        // list fails with the dialog's name and does not crash.
        ASSERT_TRUE(list && !list->itemMap.empty() && list->itemMap[0]->panel) << dialog;
        const Ref<SceneObject> row = list->itemMap[0]->panel->transform()->find("Background")->sceneObject();
        const Layering layering = layeringOf(row, shown->transform()->find("Sizer/View/Sizer")->sceneObject());
        // Some part of the row must be on top, or the check would pass for a row that never meets
        // the well; and the well must be on top nowhere.
        EXPECT_GT(layering.firstOnTop, 0) << dialog;
        EXPECT_EQ(layering.secondOnTop, 0) << dialog << ": the well covers its rows";
        shootBoth(dialog + "_rows");
    };
    InboxDialog::showDialog(InboxDialog::Tab::CHARMS);
    expectRowsOverTheWell("inbox");
    // The legend is opened by the inbox's own button, so the inbox has to be showing at this
    // point.
    tap("Sizer/Legend");
    expectRowsOverTheWell("charms_legend");
}

TEST_F(CharmDialogsTest, TheLegendListsARetiredCharmOnlyWhileThePlayerHoldsOne)
{
    serve(R"({"global": {"charms": [{"key_name": "xp_boost_2x", "base_type_class": "ModifyXPCharm",
        "base_type": "modify_xp", "rarity": -1, "title": "Old Boost", "parameters": {"duration": 60}}],
        "charms_paytables": {"charms_meter": null, "charms_sapphire": null}}})");
    startToLobby();
    // Opens the legend afresh on each call and closes it again, so that the rows are counted for
    // what the player holds at that moment. The count is taken before the close.
    const auto listed = [this] {
        CharmsLegendDialog::showDialog();
        waitForDialog("charms_legend");
        const int rows = current<CharmsLegendDialog>()->listScroller->itemMap.count();
        tap("Sizer/Close");
        waitFor("the legend to close", [] { return !Dialog::isShowing(); });
        return rows;
    };
    EXPECT_EQ(listed(), 0);
    // With one such charm in the inbox, the retired entry of rarity -1 must appear, and the count
    // goes from 0 to 1.
    Charm::find("xp_boost_2x")->createInboxItem(true, 1, "");
    EXPECT_EQ(listed(), 1);
}

TEST_F(CharmDialogsTest, TheCharmWithPurchaseNoticeRecordsItsWindowAndClosesWithIt)
{
    startToLobby();
    // Lets the notice open outside its real window, with a test window of one hour that the
    // expectations below rely on.
    Data::debugMode = true;
    // Each notice comes as a return's one prompt, the start having shown its own.
    ToDoList::beginArrival();
    CharmWithBuyMOTDDialog::showDialog("", true);
    waitForDialog("charm_with_buy_motd");
    const int end = CustomPlayerData::getInt("charm_with_buy_viewed_motd_version");
    // The recorded value is the end of the window, an hour from now; the tolerance of 2 covers the
    // time that passes while the dialog opens.
    EXPECT_NEAR(end, GameTimer::currentTime() + 3600, 2);
    EXPECT_TRUE(showsText("EXPIRES IN"));
    // The server's clock and the test's own are moved by the same hour, so the window is over for
    // both sides.
    server.advanceClock(3600);
    clock.advance(3600);
    waitFor("the notice to close", [] { return !Dialog::isShowing(); });

    // Outside a debug build the test mode is not offered, so outside the window the notice closes at once.
    Data::debugMode = false;
    // A new arrival is begun again, because the first notice has already used up the one prompt of
    // the last.
    ToDoList::beginArrival();
    CharmWithBuyMOTDDialog::showDialog("", true);
    waitFor("the notice to open", [] { return Dialog::currentTypeKey() == "charm_with_buy_motd"; });
    waitFor("the notice to close", [] { return !Dialog::isShowing(); });
}

} // namespace

// The win is set first, as the board closes at once when it finds none.
REGISTER_DIALOG_SAMPLE("charm_won", [](GameTest&) {
    setWin("1");
    CharmWonDialog::showDialog();
});

// Plays the sample registered under the same name until its confirmation is up, then waits a
// second for it to settle.
REGISTER_DIALOG_GAME("charm_won", [](GameTest& game) {
    game.tap("Sizer/Game/Play");
    game.tap("Sizer/Game/Stop");
    game.waitFor("the won charm", [] { return GameTest::isShown("Sizer/Confirmation/Save"); });
    game.seconds(1);
});

// The item has to be created first, since the dialog shows a held charm. The new item is expected
// at the end of the inbox list, which is why back() is taken.
REGISTER_DIALOG_SAMPLE("charm_info", [](GameTest&) {
    Charm::find("xp_boost_2x")->createInboxItem(true, 1, "");
    CharmInfoDialog::showDialog(InboxItem::all.back());
});

} // namespace casino

namespace casino {

// Needs no inbox item, as this dialog is given the charm and its count directly. The count must be
// above 0, or the dialog would close by itself.
REGISTER_DIALOG_SAMPLE(
    "reward_charm_dialog", [](GameTest&) { CharmRewardDialog::showDialog(Charm::find("vip_points_2x"), 3); });

} // namespace casino

namespace casino {

// The developer panel's test mode counts down an hour outside the window, in a debug build.
// Their pictures are fetched first.
REGISTER_DIALOG_SAMPLE("charm_motd", [](GameTest&) { CharmMOTDDialog::showDialog(""); });
REGISTER_DIALOG_SAMPLE("charm_announce", [](GameTest&) { CharmAnnounceDialog::showDialog("", false); });

// Debug mode is switched on before the dialog opens, because outside the window the notice would
// otherwise close at once.
REGISTER_DIALOG_SAMPLE("charm_with_buy_motd", [](GameTest&) {
    Data::debugMode = true;
    CharmWithBuyMOTDDialog::showDialog("", true);
});

} // namespace casino
