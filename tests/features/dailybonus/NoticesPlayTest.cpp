/*
 * Plays the messages around the daily bonus and big wins against a server whose tables each test
 * can replace. Tables are served before the game starts or restarts, since that is when the client
 * picks them up; the test then opens a dialog, waits for it to settle, checks it and closes it by
 * a button. The reduced-time tests share one window, placed around the test clock's start, and
 * read its state through the event, the buff and the lobby button. At the end, two samples open
 * dialogs directly, with their input filled in by hand.
 */
#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "features/dailybonus/DailyBonusButton.h"
#include "features/dailybonus/DailyBonusButtonJXT.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "features/dailybonus/DailyBonusReducedTimeEvent.h"
#include "features/dailybonus/notices/DailyBonusReducedTimeMOTDMVL.h"
#include "features/dailybonus/notices/MultiProgressiveMOTD.h"
#include "features/friends/BigWinDialog.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "server/Server.h"
#include "services/RateMe.h"
#include "services/identity/SocialMember.h"
#include "store/buffs/Buff.h"
#include "store/buffs/BuffDef.h"
#include "store/buffs/BuffType.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"
#include "tests/support/NetworkLogin.h"
#include "ui/WidgetExt.h"

namespace casino {

namespace {

// Starting 100 seconds before the clock's start means the window is already open when a test
// begins: of its 900 seconds, 800 are left.
constexpr int windowStart = static_cast<int>(SceneTest::unixStart) - 100;
constexpr int windowSeconds = 900;

/// The reduced-time window of the live data, and whether the player is in its experiment.
std::string reducedTime(bool isInExperiment, bool isEnabled = true, int start = windowStart,
    int end = windowStart + windowSeconds, const std::string& extra = "")
{
    // Doubled braces come out as single ones, while {0} to {4} are filled in. The experiment's
    // flag is written as a quoted string but the window's switch as a bare JSON boolean. The extra
    // text lands after the closing brace of live_data, so it has to begin with a comma; as an
    // argument it keeps its own braces single.
    return formatText(R"({{"settings": {{"levels": {{"max_level": 1}}}},
        "login": {{"irka": {{"reduced_bonus_collection": {{"enabled": "{0}"}}}}}},
        "live_data": {{"REDUCED_DAILY_BONUS_TIME_START_DATE": {1}, "REDUCED_DAILY_BONUS_TIME_END_DATE": {2},
            "REDUCED_DAILY_BONUS_TIME_ENABLED": {3}}}{4}}})",
        isInExperiment ? "true" : "false", start, end, isEnabled ? "true" : "false", extra);
}

/// Two more jackpots make the vault machine one of three.
constexpr const char* multiProgressive = R"({"live_data": {"CURRENT_MULTI_GAME": "bullion01"},
    "global": {"progressive_jackpots": [
        {"key_name": "bullion01_minor", "type_key": "STANDARD", "name": "Minor", "reset_value": 200000,
         "max_jackpot": 2500000, "games": ["bullion01"]},
        {"key_name": "bullion01_major", "type_key": "STANDARD", "name": "Major", "reset_value": 2000000,
         "max_jackpot": 25000000, "games": ["bullion01"]}]}})";

// Adds to the game test the steps that these tests repeat: serving tables, asking what the server
// received, and waiting for dialogs to open and close.
class NoticesPlayTest : public GameTest {
public:
    void serve(const std::string& tables) { server.overrideTables(DataNode::parse(tables)); }

    // Scans the actions the server has received for one of this type. With an empty key the type
    // alone decides; otherwise both must match.
    bool serverHeard(const std::string& type, const std::string& key = {})
    {
        for (const DataNode& action : server.received("action")) {
            if (action["type"].asString() == type && (key.empty() || action["key"].asString() == key))
                return true;
        }
        return false;
    }

    // Reads the sprite from the live button each time, so a call after a state change sees the new
    // face.
    static std::string waitingSprite()
    {
        return DailyBonusButton::instance()->sceneObject()->find("Waiting/Face")->component<Sprite>()->spriteName();
    }

    // Waits for the opening animation to end as well, so that a following tap or screenshot meets
    // the dialog at rest.
    void openAndWait(const std::string& type)
    {
        waitFor(type, [type] { return Dialog::currentTypeKey() == type && !Dialog::isAnimating(); });
    }

    // Waits until no dialog shows at all, so another one opening straight after this one would
    // keep it waiting.
    void closeWith(const std::string& button)
    {
        tap(button);
        waitFor("the dialog to close", [] { return !Dialog::isShowing(); });
    }
};

TEST_F(NoticesPlayTest, TheLiveWindowRunsAsAGlobalBuffAndTheButtonFollowsIt)
{
    serve(reducedTime(true));
    startToLobby();
    closeDialogs();
    ASSERT_TRUE(DailyBonusReducedTimeEvent::isActive());
    const Shared<Buff> buff = Buff::find(BuffType::find(BuffType::DAILY_BONUS_REDUCED_TIMER));
    ASSERT_TRUE(buff && buff->isActivated());
    EXPECT_EQ(buff->activeDef->appliesTo, "global");
    EXPECT_EQ(buff->activeDef->value, 120);
    EXPECT_FALSE(Dialog::isShowing()) << "The live window is not announced by the buff.";

    // The waiting face can only be judged once a bonus has been collected and the timer has its
    // new time, hence the wait before the sprite is read.
    DailyBonusButton::instance()->collectNowClicked();
    waitFor("the bonus to be collected", [] { return !DailyBonusGameTimer::current()->isWaitingForNewTime; });
    closeDialogs();
    frames(2);
    EXPECT_EQ(waitingSprite(), DailyBonusButtonJXT::REDUCED_TIME_INACTIVE_SPRITE);
    screenshot("daily_bonus/reduced_time_button.png");

    // The other edition's button, laid beside it.
    const Ref<SceneObject> jxtButton = DailyBonusButton::instance()->sceneObject();
    // Created under the same parent as the lobby's button, so both react to the same event and can
    // be compared while the window is open and after it ends.
    const Ref<SceneObject> mvlButton =
        instantiate(Templates::load("lobby/mvl/daily_bonus_button"), jxtButton->transform()->parent());
    frames(2);
    EXPECT_TRUE(mvlButton->find("Hyper Waiting")->isActiveSelf());
    EXPECT_FALSE(mvlButton->find("Waiting")->isActiveSelf());

    // Advancing by the full 900 seconds passes the end for sure, as at most 800 were left when the
    // game started.
    seconds(windowSeconds);
    EXPECT_FALSE(DailyBonusReducedTimeEvent::isActive());
    frames(1);
    EXPECT_EQ(jxtButton->find("Waiting/Face")->component<Sprite>()->spriteName(), DailyBonusButtonJXT::INACTIVE_SPRITE);
    EXPECT_TRUE(mvlButton->find("Waiting")->isActiveSelf());
    EXPECT_FALSE(mvlButton->find("Hyper Waiting")->isActiveSelf());
}

// Breaks one condition of the window at a time and expects the event to stay inactive in each
// case.
TEST_F(NoticesPlayTest, TheWindowNeedsTheExperimentAndItsSwitchAndAProperRange)
{
    struct Case {
        const char* what;
        bool isInExperiment;
        bool isEnabled;
        int start;
        int end;
    };
    // With no start, the clock still lies between 0 and the end, so a plain range check would
    // accept it; the zero itself has to be refused. In the reversed case the clock begins 100
    // seconds after the end and 800 before the start.
    for (const Case& c : {Case{"outside the experiment", false, true, windowStart, windowStart + windowSeconds},
             Case{"switched off", true, false, windowStart, windowStart + windowSeconds},
             Case{"no start", true, true, 0, windowStart + windowSeconds},
             Case{"ending before it starts", true, true, windowStart + windowSeconds, windowStart}}) {
        serve(reducedTime(c.isInExperiment, c.isEnabled, c.start, c.end));
        // The first case starts the game; the later ones find a player already there and restart,
        // so that the newly served tables are read.
        if (SlotsPlayer::instance())
            restart();
        else
            startToLobby();
        EXPECT_FALSE(DailyBonusReducedTimeEvent::isActive()) << c.what;
        // The range exists whenever the player is in the experiment, even if it is switched off or
        // malformed. A range being set therefore does not mean that the event is active.
        EXPECT_EQ(static_cast<bool>(DailyBonusReducedTimeEvent::timerRange), c.isInExperiment) << c.what;
    }
}

TEST_F(NoticesPlayTest, TheReducedTimeMessageSurfacesAndIsReportedSeen)
{
    // A window of a day, 86,400 seconds, stays open across the spin and the restart that come
    // before the message.
    serve(reducedTime(true, true, windowStart, windowStart + 86400,
        R"(, "global": {"new_game_dialogues": [{"key_name": "reduced_daily_bonus_time", "sort_index": 1,
            "show_location_entry": true, "show_device_android": true, "sku_id": 6, "max_views": 1}]})"));
    startToLobby();
    openMachine("orchard01");
    spinALoss("orchard01");
    Settings::setInt("hasShownLoginDialog", 1);
    restart();
    openAndWait("daily_bonus_reduced_time");
    EXPECT_TRUE(showsText("YOUR BONUS COMES SOONER!"));
    screenshot("daily_bonus/reduced_time_motd.png");
    // The report reaches the server some time after the dialog opens, so it is polled for; no key
    // is given, so any seen message counts.
    waitFor("the server to hear", [this] { return serverHeard("motd_seen"); });
    closeWith("Sizer/Ok");
}

TEST_F(NoticesPlayTest, AGrantedReducedTimePerkAnnouncesItselfAndRunsTheEvent)
{
    startToLobby();
    closeDialogs();
    ASSERT_FALSE(DailyBonusReducedTimeEvent::isActive());
    // No window was served here, so the buff alone has to start the event. It ends at windowStart
    // + 3600, which is 3,500 seconds after the clock's start.
    Server::dispatchEvents({JSON::parse(
        formatText(R"({{"type": "buff_applied", "buff": {{"key_name": "daily_bonus_2h", "end_ts": {0}}}}})",
            windowStart + 3600))});
    openAndWait("daily_bonus_reduced_time");
    EXPECT_TRUE(DailyBonusReducedTimeEvent::isActive());
    closeWith("Sizer/Ok");
}

TEST_F(NoticesPlayTest, TheMVLMessageOutsideItsLobbyShowsNoButtonCopy)
{
    serve(reducedTime(true));
    startToLobby();
    closeDialogs();
    // The template is swapped on the dialog's type before showing it, because the dialog is built
    // from that path; the cast below confirms that the other class was created.
    DialogType::find(DailyBonusReducedTimeMOTD::DIALOG_TYPE)->templatePath = "Daily Bonus/Reduced Time MVL";
    DailyBonusReducedTimeMOTD::showDialog();
    openAndWait("daily_bonus_reduced_time");
    const auto dialog = Dialog::current().as<DailyBonusReducedTimeMOTDMVL>();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->buttonParent->sceneObject()->isActiveSelf());
    EXPECT_FALSE(dialog->timerLabel->text().empty());
    closeWith("Sizer/Ok");
}

TEST_F(NoticesPlayTest, ASocialPlayersBigWinOffersTheShareAndClosingAsksForARatingOnce)
{
    ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
    closeDialogs();
    openMachine("orchard01");
    // The outcome is forced before the spin is tapped, as the server settles the spin when it is
    // asked for.
    server.force("orchard01", "big_win");
    tap("Go/Spin");
    waitFor("the share offer", [] { return Dialog::currentTypeKey() == "big_win" && !Dialog::isAnimating(); }, 120);
    const auto dialog = Dialog::current().as<BigWinDialog>();
    ASSERT_TRUE(dialog && dialog->input());
    EXPECT_EQ(dialog->input()->slotsGameKeyName, "orchard01");
    EXPECT_GT(dialog->input()->winAmount, 0);
    screenshot("daily_bonus/big_win_share.png");
    EXPECT_EQ(textOf("Sizer/Message/Text"), "Tell your friends about it...") << "The empty field says what it is for.";
    // The backdrop is drawn over the window, so it must end below the banner's words.
    const Ref<SceneObject> backdrop = find("Sizer/Background");
    const Ref<Camera> camera = WidgetExt::getObjectCamera(backdrop);
    // Screen y grows upwards here: the backdrop's top edge may touch the bottom edge of the label
    // but not pass it.
    EXPECT_LE(WidgetExt::screenBounds(camera, backdrop, false).max().y,
        WidgetExt::screenBounds(camera, find("Sizer/Banner/Label"), false).min().y);

    // New players are never asked for a rating.
    SlotsPlayer::instance()->socialMember->experienceLevel = 10;
    // Taken before the share is tapped, since the prompt that follows raises the count by one.
    const int asked = RateMe::versionViewCount();
    tap("Sizer/Share");
    waitFor("the rating prompt", [] { return Dialog::currentTypeKey() == "rate_me" && !Dialog::isAnimating(); });
    EXPECT_EQ(RateMe::versionViewCount(), asked + 1);
    closeWith("Rate Me/No");
    // Two seconds give a second prompt time to appear. If the count was 0 before, it must be 1
    // after the first prompt and still 1 here.
    seconds(2);
    EXPECT_EQ(RateMe::versionViewCount(), asked + 1);
}

TEST_F(NoticesPlayTest, ABigWinOfferWithoutItsWinClosesAtOnce)
{
    startToLobby();
    closeDialogs();
    // Announced before the call that raises it. The dialog is given a string where it expects a
    // BigWinDialog::Input.
    expectError("Invalid Input");
    BigWinDialog::showDialog(Dict::create(D::CUSTOM_INPUT, std::string("nothing")));
    seconds(3);
    EXPECT_NE(Dialog::currentTypeKey(), "big_win");
}

TEST_F(NoticesPlayTest, TheMultiProgressiveMessageShowsTheMachineThatTheLiveDataNames)
{
    serve(multiProgressive);
    startToLobby();
    closeDialogs();
    ASSERT_TRUE(LobbyGame::find("bullion01")->isMultiProgressive);
    // The call names only the message; which machine it shows comes from CURRENT_MULTI_GAME in the
    // served tables, as the check on gameInfo proves.
    MultiProgressiveMOTD::showDialog("motd_multiprogressive_jackpot");
    openAndWait("motd_multiprogressive_jackpot");
    EXPECT_EQ(MultiProgressiveMOTD::gameInfo, LobbyGame::find("bullion01"));
    screenshot("daily_bonus/multi_progressive_motd.png");
    closeWith("Sizer/Ok");
}

} // namespace

// Passes a complete Input, so the dialog can be shown without a spin having been won.
REGISTER_DIALOG_SAMPLE("big_win", [](GameTest&) {
    BigWinDialog::showDialog(Dict::create(D::CUSTOM_INPUT, BigWinDialog::Input(25000, 1250000, "orchard01", "Gold")));
});

REGISTER_DIALOG_SAMPLE("motd_multiprogressive_jackpot", [](GameTest&) {
    // Any machine shows; the message's own test needs three jackpots.
    MultiProgressiveMOTD::gameInfo = LobbyGame::find("bullion01");
    // Both static fields are set before the dialog is queued, as this path goes through the to-do
    // list and not through showDialog.
    MultiProgressiveMOTD::gameKey = "bullion01";
    ToDoList::addDialog(MultiProgressiveMOTD::DIALOG_TYPE, Dict::create(D::MOTD_KEY, std::string()));
});

} // namespace casino
