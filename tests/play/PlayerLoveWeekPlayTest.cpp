/*
 * Plays the love week campaign from the lobby to its last day and compares three views of each
 * step: the dialog on screen, the static state of PlayerLoveWeek, and what the test server has
 * received or booked. The tests about the event switch it on in the server's tables before they
 * log in, then move the server's clock by whole days to reach the later dialogs. The registrations
 * after the tests open each dialog without playing to it: they write the day's data straight into
 * the model, or hand the dialog its picture and address.
 */
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/PlayerLoveWeek.h"
#include "features/campaigns/PlayerLoveWeekAction.h"
#include "features/campaigns/PlayerLoveWeekDialog.h"
#include "features/campaigns/PlayerLoveWeekHighlightsDialog.h"
#include "features/campaigns/ScreenshotDialog.h"
#include "features/promotions/DoSomething.h"
#include "platform/base/DataNode.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/render/Image.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "standin/core/Player.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"
#include "tests/support/NetworkLogin.h"

namespace casino {

namespace {

// The flag is the string "true", not a JSON boolean, and it sits under the login data. The tests
// that use it therefore override the tables before they log in.
constexpr const char* eventOn = R"({"login": {"irka": {"player_love_week": {"enabled": "true"}}}})";
// 24 * 60 * 60. A step of whole days changes the campaign's day and leaves the time of day as it
// was.
constexpr int64_t secondsPerDay = 86'400;

class PlayerLoveWeekPlayTest : public GameTest {
public:
    /// Looks at the dialog on a wide and on a squarer screen.
    void lookAtBothShapes(const std::string& name)
    {
        // 16:9 first, then 4:3. The half second gives the dialog frames to lay itself out at the
        // new size before the picture is taken. The name "daily" yields daily_1280x720.png and
        // daily_1024x768.png.
        for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
            Screen::setSize(size);
            seconds(0.5);
            screenshot(formatText("player_love_week/{0}_{1}x{2}.png", name, size.width, size.height));
        }
        // The size outlives this call, so the wide shape is put back for the taps that follow in
        // the test.
        Screen::setSize({1280, 720});
        seconds(0.5);
    }

    // A running total for the whole test, not the number since the last look, so a caller compares
    // it with the sum that it expects so far.
    int uploads() const { return server.received("upload").count(); }
    // The balance as the client holds it. The tests set it beside server.credits(), since a reward
    // shown but not booked, or booked but not shown, would part the two.
    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }
};

// One account is carried through days 0, 1 and 8, so the order of the steps matters: each restart
// relies on what the steps before it stored about days seen and rewards collected.
TEST_F(PlayerLoveWeekPlayTest, EachDayPopsItsDialogOnceAndTheDailyRewardPaysOnce)
{
    // Before the start, so that the first login already finds the event on.
    server.overrideTables(DataNode::parse(eventOn));
    startToLobby();

    // The first day looks back on the player's year, which for an account of today has no figures yet: each is 0,
    // and its place stays empty.
    waitForDialog("plw_highlights_dialog_sweetheart");
    // Days count from 0: day 0 shows the highlights, day 1 the daily dialog, and day 8 the
    // congratulations.
    EXPECT_EQ(PlayerLoveWeek::currentDay, 0);
    int64_t createdAt = 0;
    // The lambda fills createdAt by reference. The expected year comes from the account itself, so
    // the check holds in whatever year the test runs.
    server.withPlayer([&](standin::Player& player) { createdAt = player.createdAt(); });
    EXPECT_EQ(textOf("Sizer/Player/Since"),
        "Playing since " + std::to_string(DateTime::fromUnixSeconds(static_cast<double>(createdAt)).year()));
    EXPECT_FALSE(isShown("Sizer/Figures/Two/Amount"));
    EXPECT_FALSE(isShown("Sizer/Figures/Three/Amount"));
    // The default of -1 tells "nothing stored" from day 0, which is a real value here.
    EXPECT_EQ(CustomPlayerData::getInt(CustomPlayerData::PLAYER_LOVE_WEEK_LAST_DAY_SEEN_DIALOG, -1), 0);
    seconds(1);
    lookAtBothShapes("highlights");
    tap("Sizer/Close");
    settle();

    // Seen today, it does not come again.
    restart();
    settle();
    // An empty key means that no dialog is up at all, not just that the highlights are absent.
    EXPECT_EQ(Dialog::currentTypeKey(), "") << "The highlights were seen today.";
    closeDialogs();

    // The next day brings the daily dialog, whose button claims the day's reward once.
    server.advanceClock(secondsPerDay);
    // The clock moved on the server alone; the restart is what lets the client learn of the new
    // day.
    restart();
    waitForDialog("plw_dialog_sweetheart");
    EXPECT_EQ(PlayerLoveWeek::currentDay, 1);
    EXPECT_TRUE(PlayerLoveWeek::isDailyRewardValid());
    EXPECT_EQ(textOf("Sizer/Collect/Label"), "COLLECT");
    EXPECT_EQ(textOf("Sizer/Friends/Shared"), "1,480 players shared the love today");
    // The wheel's segments count from 0, so day 1 belongs to Day0. A lit segment has no Shadow
    // object to find, while Day1, still to come, keeps its own.
    EXPECT_FALSE(find("Sizer/Wheel/Turn/Day0/Shadow")) << "Day 1's segment is lit at once.";
    EXPECT_TRUE(find("Sizer/Wheel/Turn/Day1/Shadow"));
    seconds(1);
    lookAtBothShapes("daily");
    // Read before the tap, so that the difference afterwards is the reward alone.
    const int64_t before = credits();
    tap("Sizer/Collect");
    waitForDialog("reward_credit_dialog");
    // The day is stored as collected while the reward dialog is still open, before Ok is tapped.
    // The default of 0 stands for no day, as rewards are claimed from day 1 on.
    EXPECT_EQ(CustomPlayerData::getInt(CustomPlayerData::PLAYER_LOVE_WEEK_LAST_DAY_REWARD_COLLECTED, 0), 1);
    tap("Sizer/Ok");
    settle();
    // Exactly 1000, so a reward paid twice would fail here; the next line checks that the server
    // booked the same balance.
    EXPECT_EQ(credits(), before + 1000);
    EXPECT_EQ(credits(), server.credits());

    // Opened again from the carousel the same day, it offers no second reward.
    EXPECT_TRUE(DoSomething::getIsValidToSurface("player_love_week"));
    DoSomething::now("player_love_week", "");
    waitForDialog("plw_dialog_sweetheart");
    EXPECT_FALSE(PlayerLoveWeek::isDailyRewardValid());
    EXPECT_EQ(textOf("Sizer/Collect/Label"), "OKAY");
    // The same button as before, but with the reward gone it is labelled OKAY and only the
    // dialog's closing is expected of it.
    tap("Sizer/Collect");
    settle();
    EXPECT_EQ(credits(), server.credits());
    // The count spans both taps on the button: one claim from COLLECT and none from OKAY.
    EXPECT_EQ(actionsOfType("validate_feed").size(), 1u);

    // After the week's seven days come the congratulations.
    server.advanceClock(7 * secondsPerDay);
    restart();
    waitForDialog("plw_congrats_dialog_sweetheart");
    EXPECT_EQ(PlayerLoveWeek::currentDay, 8);
    EXPECT_EQ(textOf("Sizer/Congratulate/Label"), "OK");
    EXPECT_FALSE(DoSomething::getIsValidToSurface("player_love_week")) << "The last days offer no daily slide.";
    seconds(1);
    lookAtBothShapes("congrats");
    tap("Sizer/Congratulate");
    settle();
    EXPECT_EQ(credits(), server.credits());
}

// For a player logged in through the network the same button does two things: it posts the day's
// link to the feed and claims the reward. The test follows the post, then the reward, then the
// share count.
TEST_F(PlayerLoveWeekPlayTest, ASocialPlayerSharesTheDaysLinkAsTheRewardIsClaimed)
{
    server.overrideTables(DataNode::parse(eventOn));
    // A fatal failure inside a helper leaves only the helper. The macro ends the test as well,
    // which would otherwise go on without a login.
    ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
    closeDialogs();
    settle();
    server.advanceClock(secondsPerDay);
    // No restart here: the day changes while the session runs, and asking for the data anew is
    // what brings up the daily dialog.
    PlayerLoveWeekAction::getPlayerLoveWeekData();
    waitFor("the daily dialog",
        [] { return Dialog::currentTypeKey() == "plw_dialog_sweetheart" && !Dialog::isAnimating(); });
    // Kept before the tap, because the link carries the day's number: day 1 gives love_week_day_1.
    const int day = PlayerLoveWeek::currentDay;
    EXPECT_EQ(textOf("Sizer/Collect/Label"), "COLLECT AND SHARE THE LOVE");
    const int64_t before = credits();
    tap("Sizer/Collect");
    waitFor("the feed post", [&] { return server.received("network_post").count() == 1; });
    EXPECT_EQ(server.received("network_post")[0]["link"].asString(),
        "http://game.localhost/stories/love_week_day_" + std::to_string(day));
    waitFor("the reward", [] { return Dialog::currentTypeKey() == "reward_credit_dialog" && !Dialog::isAnimating(); });
    tap("Sizer/Ok");
    settle();
    EXPECT_EQ(actionsOfType("increment_player_love_share_count").size(), 1u);
    EXPECT_EQ(credits(), server.credits());
    EXPECT_GT(credits(), before);

    // The next day data counts the share.
    PlayerLoveWeekAction::getPlayerLoveWeekData();
    settle();
    // The 1,480 shares that the server starts with, and this player's one. The client sees the new
    // total once it has fetched the data again.
    EXPECT_EQ(PlayerLoveWeek::shareCount, 1481);
}

TEST_F(PlayerLoveWeekPlayTest, ASnapshotIsPreviewedAndUploadedOnlyWhenShared)
{
    server.overrideTables(DataNode::parse(eventOn));
    startToLobby();
    waitForDialog("plw_highlights_dialog_sweetheart");
    tap("Sizer/Snap");
    waitForDialog("screenshot_dialog");
    // One snapshot asks for one upload address and gets one answer, before anything is shared.
    EXPECT_EQ(timesLogged("PlayerLoveWeekAction -- getPlayerLoveWeekUploadUrl -- registering callback"), 1);
    EXPECT_EQ(timesLogged("PlayerLoveWeek -- uploadUrlCallback -- data:"), 1);
    seconds(1);
    lookAtBothShapes("screenshot");

    // Closing it sends nothing.
    tap("Sizer/Cancel");
    settle();
    EXPECT_EQ(uploads(), 0);

    // Two snapshots shared one after the other each upload once.
    for (int time = 1; time <= 2; ++time) {
        // Called directly rather than through the Snap button, since the loop needs no highlights
        // dialog to stand behind the preview.
        PlayerLoveWeek::takeScreenshot();
        waitForDialog("screenshot_dialog");
        tap("Sizer/Share");
        // Passes if no dialog is up, if another has taken its place, or if this one is already
        // animating away; it fails only while the preview still stands at rest.
        EXPECT_FALSE(Dialog::isShowing() && Dialog::currentTypeKey() == "screenshot_dialog" && !Dialog::isAnimating())
            << "The dialog goes at once.";
        // The total must equal the round's number, so a second upload for the same snapshot would
        // be noticed in the next round.
        waitFor("the upload", [&] { return uploads() == time; });
    }
    // More than a thousand bytes tells an encoded picture from an empty or broken body.
    EXPECT_GT(server.received("upload").back()["bytes"].asLong(), 1000);
    EXPECT_EQ(timesLogged("PlayerLoveWeek -- uploadScreenshot -- successfully uploaded screenshot to http://"), 2);
}

TEST_F(PlayerLoveWeekPlayTest, AnUploadToAnAddressThatIsNotTheWebIsRefused)
{
    startToLobby();
    closeDialogs();
    const Shared<Texture> picture = Texture::fromImage(Image(64, 36, Pixel{200, 40, 90, 255}));
    // Three ways to miss the web: a local file, another protocol, and an address with no scheme at
    // all. The refusal must come before any request, hence the count of 0 at the end.
    for (const char* address : {"file:///etc/hosts", "ftp://game.localhost/x", "game.localhost/love_week/uploads/x"}) {
        expectError(std::string("PlayerLoveWeek -- uploadScreenshot -- failed to upload image to ") + address);
        RoutineRunner::instance()->StartCoroutine(ScreenshotDialog::uploadScreenshot(address, picture));
        seconds(1);
    }
    EXPECT_EQ(uploads(), 0);

    // No picture in the file: the two errors, and no dialog.
    expectError("ScreenshotDialog -- loadAndPostScreenshot -- failed to load image from");
    expectError("PlayerLoveWeek -- loadAndPostScreenshot -- failed to upload texture");
    // The address is a web one this time, so the missing picture is the only cause of the errors.
    ScreenshotDialog::showDialog("no_such_picture.png", "http://game.localhost/love_week/uploads/x");
    seconds(1);
    EXPECT_FALSE(Dialog::isShowing());
}

} // namespace

// The dialogs need the model's day data, which the event's own server would send.
static void fillLoveWeekDay(int day)
{
    // These fields are static and keep their values from one sample to the next, so every one of
    // them is written each time; the day alone differs between the samples.
    PlayerLoveWeek::currentDay = day;
    PlayerLoveWeek::shareCount = 731;
    PlayerLoveWeek::communityIds = List<std::string>{"300000001", "300000002", "300000003", "300000004"};
    PlayerLoveWeek::helpfulFriendIds = List<std::string>{"100000001", "100000002"};
    PlayerLoveWeek::memberSinceYear = 2019;
    PlayerLoveWeek::highlightMemories = List<PlayerLoveWeek::LoveWeekMemory>{{"game", "orchard01", "x"},
        {"figure", "1,250,000", "plw_memory_biggest_win"}, {"figure", "3,412", "plw_memory_spins"}};
}

REGISTER_DIALOG_SAMPLE("plw_dialog_sweetheart", [](GameTest&) {
    // Day 4 matches the day4.png asked for below, from the middle of the week.
    fillLoveWeekDay(4);
    Dialog::instance()->showDialogAfterDownloadingTextures(
        "plw_dialog_sweetheart", "player_love_week/sweetheart/day4.png", Dict::create(D::AUTOPOP, false));
});

REGISTER_DIALOG_SAMPLE("plw_highlights_dialog_sweetheart", [](GameTest&) {
    fillLoveWeekDay(0);
    Dialog::instance()->showDialogAfterDownloadingTextures(
        "plw_highlights_dialog_sweetheart", "lobby_options/gravenna/orchard01.jpg", Dict::create(D::AUTOPOP, false));
});

REGISTER_DIALOG_SAMPLE("plw_congrats_dialog_sweetheart", [](GameTest&) {
    // Day 8, the day on which the played test meets the congratulations. No texture is fetched
    // first, so the dialog is queued directly.
    fillLoveWeekDay(8);
    ToDoList::addDialog("plw_congrats_dialog_sweetheart", Dict::create(D::AUTOPOP, false));
});

REGISTER_DIALOG_SAMPLE("screenshot_dialog", [](GameTest&) {
    // This dialog takes its picture and upload address from its arguments, so the day's data is
    // not filled in. The picture is made in memory and needs no file.
    ToDoList::addDialog("screenshot_dialog",
        Dict::create(D::TEXTURE, Texture::fromImage(Image(320, 180, Pixel{255, 92, 138, 255})), D::URL,
            std::string("http://game.localhost/love_week/uploads/sample")));
});

} // namespace casino
