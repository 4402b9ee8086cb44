/*
 * Plays the whole game to check the rating prompt, the rewarded videos, the record of other
 * installed apps and the missing friends warning. Days pass by moving the test clock, and settings
 * written by hand stand for earlier runs. What the player would see is judged by the dialog on
 * screen, the links opened and the settings left behind.
 */
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "features/friends/MissingFriendsWarning.h"
#include "media/audio/Audio.h"
#include "platform/device/OtherApps.h"
#include "platform/device/RewardedVideo.h"
#include "platform/net/ExternalLinks.h"
#include "platform/storage/Settings.h"
#include "services/AppsManager.h"
#include "services/RateMe.h"
#include "services/ads/SupersonicAdManager.h"
#include "services/experiments/ExperimentManager.h"
#include "services/identity/SocialMember.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

constexpr double day = 86400;

class AppPromptsTest : public GameTest {
public:
    AppPromptsTest()
    {
        // Weeks pass here, and the starter pack's button leaving the top bar would lay out the XP meter again over
        // the experience level that these tests set by hand.
        server.overrideTables(DataNode::parse(R"({"settings": {"starter_pack": {"offer_seconds": 0}}})"));
    }

    /// The rating prompt, answered as the player taps.
    bool promptAndAnswer(const std::string& button = "Rate Me/No")
    {
        // Asks without force, so the limits apply. The result tells whether a prompt came up, and
        // a prompt that did is closed again before returning.
        RateMe::checkAndPrompt(RateMe::RateMeTrigger::BIG_WIN, false);
        frames(2);
        if (!Dialog::isShowing())
            return false;
        // The button is tapped after the opening animation has ended, and the closing is awaited,
        // so that the next call does not mistake this dialog for a new one.
        waitFor("the prompt", [] { return !Dialog::isAnimating(); });
        tap(button);
        waitFor("the prompt to close", [] { return !Dialog::isShowing(); });
        return true;
    }
};

TEST_F(AppPromptsTest, TheRatingPromptKeepsToItsLimits)
{
    startToLobby();
    closeDialogs();
    EXPECT_FALSE(promptAndAnswer()) << "New players are not asked.";
    // Lifts the player past the beginner stage, so that from here on the time and count limits
    // decide.
    SlotsPlayer::instance()->socialMember->experienceLevel = 10;
    // Without a store address no prompt would open, and the refusals below would prove nothing.
    ASSERT_FALSE(Glb::clientAppstoreURL.empty());

    EXPECT_TRUE(promptAndAnswer());
    EXPECT_EQ(RateMe::versionViewCount(), 1);
    EXPECT_FALSE(promptAndAnswer()) << "Once a day in the first two weeks.";

    clock.advance(day);
    EXPECT_TRUE(promptAndAnswer());
    clock.advance(day);
    EXPECT_TRUE(promptAndAnswer());
    clock.advance(day);
    // A day has passed since the last prompt, so it is the count of three that refuses this one.
    EXPECT_FALSE(promptAndAnswer()) << "Three prompts for one version.";

    // Force overrides the limit of three, and the prompt is still counted, as the fourth.
    RateMe::checkAndPrompt(RateMe::RateMeTrigger::MISC, true);
    waitFor("the forced prompt", [] { return Dialog::isShowing() && !Dialog::isAnimating(); });
    screenshot("prompts/rate_me.png");
    EXPECT_EQ(RateMe::versionViewCount(), 4);
    tap("Rate Me/Ok");
    waitFor("the prompt to close", [] { return !Dialog::isShowing(); });
    EXPECT_TRUE(RateMe::hasPromptBeenAccepted());
    EXPECT_EQ(ExternalLinks::opened().back(), Glb::clientAppstoreURL);

    // A new version starts afresh, but a yes holds until then.
    clock.advance(30 * day);
    EXPECT_FALSE(promptAndAnswer());
    // Makes the last prompt seem to belong to another version, which the restart takes as an
    // update: the count begins again at 1 and the earlier yes is dropped.
    Settings::setString("lastRateMePromptVersion", "0.0.1");
    restart();
    closeDialogs();
    // The restart loads the player anew, so the level has to be raised again.
    SlotsPlayer::instance()->socialMember->experienceLevel = 10;
    EXPECT_TRUE(promptAndAnswer());
    EXPECT_EQ(RateMe::versionViewCount(), 1);
    EXPECT_FALSE(RateMe::hasPromptBeenAccepted());
}

TEST_F(AppPromptsTest, WeeklyAfterTwoWeeksAndNeverWithoutAStore)
{
    startToLobby();
    closeDialogs();
    EXPECT_FALSE(promptAndAnswer()) << "New players are not asked.";
    SlotsPlayer::instance()->socialMember->experienceLevel = 10;
    // Moves past the first two weeks, after which prompts are a week apart: 6 days later is too
    // soon, and 7 days and a second is enough.
    clock.advance(20 * day);
    EXPECT_TRUE(promptAndAnswer());
    clock.advance(6 * day);
    EXPECT_FALSE(promptAndAnswer());
    clock.advance(day + 1);
    EXPECT_TRUE(promptAndAnswer());

    // More than a week has gone by, so the cleared store address is the one thing left to stop the
    // prompt.
    clock.advance(8 * day);
    Glb::clientAppstoreURL.clear();
    RateMe::checkAndPrompt(RateMe::RateMeTrigger::PURCHASE, true);
    frames(2);
    EXPECT_FALSE(Dialog::isShowing()) << "Not even forced.";
}

TEST_F(AppPromptsTest, VideosMuteTheGameAndFollowTheirPlayer)
{
    startToLobby();
    // Before PerformInit the log has placeholders for the ids, and an empty last argument adds
    // nothing.
    EXPECT_EQ(SupersonicAdManager::generateServerLog("f", "T", ""),
        "T[functionName=f][adManager=Supersonic][init_app_id=notyet][init_unique_id=notyet]");
    RewardedVideo& video = RewardedVideo::current();
    SupersonicAdManager::Instance()->PerformInit();
    EXPECT_FALSE(SupersonicAdManager::isAdAvailable()) << "Nothing has answered yet.";
    // The answer arrives some frames after PerformInit, so availability has to be awaited.
    waitFor("the videos", [] { return SupersonicAdManager::isAdAvailable(); }, 5);
    EXPECT_EQ(video.userId, SlotsPlayer::instance()->socialMember->qId);
    EXPECT_TRUE(SupersonicAdManager::generateServerLog("f", "", "").ends_with("[data_key_custom_client=android]"));

    // Music starts muted and sound does not, which shows that closing the video restores each
    // setting and does not simply switch both on.
    Audio::setMuteMusic(true);
    Audio::setMuteSound(false);
    SupersonicAdManager::Instance()->showRewardedVideo();
    waitFor("the video to open", [] { return Audio::muteSound(); }, 5);
    waitFor("the video to close", [] { return !Audio::muteSound(); }, 5);
    EXPECT_TRUE(Audio::muteMusic());

    // A success for a player who has since changed turns the videos off.
    SlotsPlayer::instance()->socialMember->qId = "someone else";
    expectError("QIDs from supersonic and current user do not match");
    // The success is reported for the user id given at the start, which no longer matches the
    // player.
    SupersonicAdManager::RewardedVideoInitSuccess();
    EXPECT_FALSE(SupersonicAdManager::isAdAvailable());

    video.outcome = ServiceOutcome::Fail;
    expectError("Videos are not available.");
    SupersonicAdManager::Instance()->PerformInit();
    frames(3);
    EXPECT_FALSE(SupersonicAdManager::isInitialized());
}

TEST_F(AppPromptsTest, InstalledAppsAreCountedAsTheyComeAndGo)
{
    startToLobby();
    OtherApps& apps = OtherApps::current();
    // An app may be installed under one of several ids; this one and the id without ".beta" both
    // count as pequora_slots.
    apps.installed.set("example.luckyreels.pqn.beta", true);
    apps.installed.set("example.luckyreels.mvl", true);
    AppsManager::logAppsInstalled();
    EXPECT_EQ(Settings::getString(AppsManager::storedListKey), "") << "Only players in the experiment are watched.";

    ExperimentManager::populateAll(JSON::parse(R"({"mvlm_installed_apps": {"variant": 2}})"));
    AppsManager::logAppsInstalled();
    // The list is stored as a fragment of JSON, a key and its object without outer braces, and an
    // exact match checks the order too.
    EXPECT_EQ(Settings::getString(AppsManager::storedListKey),
        R"("otherAppsInstalledList":{"pequora_slots":"example.luckyreels.pqn.beta","mari_velle":"example.luckyreels.mvl"})");

    apps.installed.set("example.luckyreels.mvl", false);
    apps.installed.set("example.luckyreels.pqn", true);
    AppsManager::logAppsInstalled();
    EXPECT_EQ(Settings::getString(AppsManager::storedListKey),
        R"("otherAppsInstalledList":{"pequora_slots":"example.luckyreels.pqn.beta"})")
        << "A disabled app is gone; one that stays keeps the id it was first found by.";
    // This asks the device and not the stored list, which still names the beta id.
    EXPECT_TRUE(AppsManager::isBundleIdInstalled("example.luckyreels.pqn"));
    EXPECT_FALSE(AppsManager::isBundleIdInstalled("example.luckyreels.mvl"));
}

TEST_F(AppPromptsTest, TheMissingFriendsWarningOpensTheApplicationsPage)
{
    startToLobby();
    // A countdown already under way, so that it can be seen whether an answer leaves it alone or
    // sets it to 0.
    Settings::setInt("warningSkipsWhenFriendsMissing", 3);
    MissingFriendsWarning::quitDialogCallback(Dict::create(D::ANSWER, std::string("no")));
    EXPECT_TRUE(ExternalLinks::opened().empty());
    EXPECT_EQ(Settings::getInt("warningSkipsWhenFriendsMissing"), 3) << "Closing the warning keeps the countdown.";

    // Answer "1" ends the countdown without opening a page; answer "2" opens the applications
    // page.
    MissingFriendsWarning::quitDialogCallback(Dict::create(D::ANSWER, std::string("1")));
    EXPECT_EQ(Settings::getInt("warningSkipsWhenFriendsMissing"), 0);
    EXPECT_TRUE(ExternalLinks::opened().empty());

    MissingFriendsWarning::quitDialogCallback(Dict::create(D::ANSWER, std::string("2")));
    ASSERT_EQ(ExternalLinks::opened().size(), 1u);
    EXPECT_EQ(ExternalLinks::opened().back(), Glb::FACEBOOK_LINK_APPLICATIONS);
}

} // namespace

} // namespace casino
