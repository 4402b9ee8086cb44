#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/age/AgeBox.h"
#include "dialogs/age/AgeGateDialog.h"
#include "dialogs/help/HelpDialog.h"
#include "dialogs/prompts/EnablePNPromptDeepLinkedDialog.h"
#include "dialogs/prompts/EnablePNPromptDialog.h"
#include "dialogs/prompts/IntroDialog.h"
#include "dialogs/prompts/MobileXPromoDialog.h"
#include "dialogs/prompts/RateMeDialog.h"
#include "dialogs/prompts/SoftPromptDialog.h"
#include "dialogs/prompts/SoftwareUpdateDialog.h"
#include "dialogs/prompts/XPromoPQNSlotsUnlockDialog.h"
#include "dialogs/prompts/XPromoPQNSlotsUnlockedDialog.h"
#include "dialogs/toasters/ToasterManager.h"
#include "media/audio/Audio.h"
#include "platform/base/DataNode.h"
#include "platform/net/ExternalLinks.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Settings.h"
#include "services/notifications/NotificationManager.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/SearchPath.h"

namespace casino {

namespace {

REGISTER_DIALOG_SAMPLE("intro_welcome", [](GameTest&) { IntroDialog::showDialog(); });
REGISTER_DIALOG_SAMPLE("ios_soft_prompt", [](GameTest&) { SoftPromptDialog::showDialog(); });
REGISTER_DIALOG_SAMPLE("mobile_xpromo", [](GameTest&) { MobileXPromoDialog::showDialog("pqn"); });
REGISTER_DIALOG_SAMPLE("software_update", [](GameTest&) { SoftwareUpdateDialog::showDialog(); });
REGISTER_DIALOG_SAMPLE("xpromo_pqn_slots_unlock", [](GameTest&) { XPromoPQNSlotsUnlockDialog::showDialog(); });
REGISTER_DIALOG_SAMPLE("xpromo_pqn_slots_unlocked", [](GameTest&) { XPromoPQNSlotsUnlockedDialog::showDialog(); });

class PromptsTest : public GameTest {
public:
    PromptsTest()
    {
        startToLobby();
        closeDialogs();
    }

    static Ref<SceneObject> ageBox(int age)
    {
        return find("Age Gate/Grid")->children()[age - AgeGateDialog::MIN_AGE + 1];
    }

    void confirmAge(int age)
    {
        seconds(2);
        tap(ageBox(age));
        tap("Age Gate/Ok");
        seconds(1);
    }
};

// The offer to open a machine through our other app says on its button what the press does: it had read PLAY NOW and
// led to the other app's page in the store.
TEST_F(PromptsTest, TheUnlockOfferSaysItsButtonLeadsToOurOtherApp)
{
    // The offer shows only where the live data gives the other app's address.
    Glb::pqnSlotsClientAppstoreURL = "https://store.lucky-reels.example/app/pqn";
    XPromoPQNSlotsUnlockDialog::showDialog();
    waitForDialog("xpromo_pqn_slots_unlock");
    EXPECT_EQ(textOf("Sizer/Ok"), "GET THE APP");
    screenshot("prompts/unlock_offer.png");
    tap("Sizer/Ok");
    waitFor("it to close", [] { return !Dialog::isShowing(); });
    ASSERT_FALSE(ExternalLinks::opened().empty());
    EXPECT_TRUE(ExternalLinks::opened().back().starts_with(Glb::pqnSlotsClientAppstoreURL));
}

TEST_F(PromptsTest, TheAgeGateSelectsWhereADragEndsAndPassesAtTwentyOne)
{
    AgeGateDialog::showDialog();
    seconds(2);
    EXPECT_EQ(find("Age Gate/Grid")->children().count(), 70);
    EXPECT_TRUE(showsText("80+"));
    EXPECT_FALSE(canTap(find("Age Gate/Ok")));

    drag(screenPointOf(ageBox(19)), screenPointOf(ageBox(17)), 60);
    ASSERT_TRUE(AgeGateDialog::instance()->ageSelection);
    EXPECT_EQ(AgeGateDialog::instance()->ageSelection->age(), 20);
    seconds(1);
    screenshot("age_selected.png");

    confirmAge(21);
    EXPECT_FALSE(Dialog::isShowing());
    EXPECT_EQ(CustomPlayerData::getInt("show_age_gate", 1), 0);
}

TEST_F(PromptsTest, AnUnderAgePlayerMayPickAgainOrMustQuit)
{
    AgeGateDialog::showDialog();
    confirmAge(20);
    tap("Too Young/Over");
    seconds(1);
    EXPECT_FALSE(AgeGateDialog::instance()->ageSelection);

    confirmAge(20);
    tap("Too Young/Under");
    waitForText("SORRY");
    EXPECT_FALSE(engine().isQuitRequested());
    tap("Option 1");
    waitFor("the app to quit", [this] { return engine().isQuitRequested(); });
    EXPECT_EQ(CustomPlayerData::getInt("show_age_gate", 1), 1);
}

TEST_F(PromptsTest, AnUnderAgeAnswerComesAtOnceOverTheGateAndOnlyOnce)
{
    // A new player's gate often has the start's other dialogs waiting behind it.
    AgeGateDialog::showDialog();
    seconds(2);
    GenericDialog::showDialog(Dict::create(D::TITLE, std::string("Later"), D::MESSAGE, std::string("Waiting")));
    tap(ageBox(18));
    tap("Age Gate/Ok");
    // Presses that come before the question has opened over the button.
    for (int press = 0; press < 4; ++press)
        AgeGateDialog::instance()->clickOk();
    waitFor("the question", [] { return Dialog::currentTypeKey() == "age_young"; });
    EXPECT_TRUE(AgeGateDialog::instance());
    tap("Too Young/Over");
    seconds(2);
    EXPECT_EQ(Dialog::currentTypeKey(), "age_gate") << "One answer is asked for, however often OK was pressed.";
    EXPECT_FALSE(ToDoList::isDialogQueued("age_young")) << ToDoList::printQueue();

    tap(ageBox(20)); // brings 21 into the window
    confirmAge(21);
    waitForText("Waiting");
    EXPECT_NE(Dialog::currentTypeKey(), "age_young");
}

TEST_F(PromptsTest, SettingsSwitchByTapAndBySwipe)
{
    const SearchPath path;
    path.addProgram("xdg-open");
    Glb::HELP_LINK_TERMS = "https://example.com/terms";
    HelpDialog::showDialog();
    tap("Help/Music/On");
    EXPECT_TRUE(Audio::muteMusic());
    EXPECT_FALSE(isShown("Help/Paytable"));

    const Vec2 row = screenPointOf(find("Help/Alerts"));
    drag(row, row - Vec2{150, 0}, 5);
    EXPECT_FALSE(ToasterManager::isPlayerAlertsOn());
    drag(row - Vec2{150, 0}, row, 5);
    EXPECT_TRUE(ToasterManager::isPlayerAlertsOn());

    tap("Help/Perf/Off");
    EXPECT_EQ(Settings::getInt("playerPerformanceMode"), 1);
    tap("Help/Terms");
    EXPECT_EQ(ExternalLinks::opened(), List<std::string>{"https://example.com/terms"});
    tap("Help/Ok");
    seconds(1);
    EXPECT_FALSE(Dialog::isShowing());
}

// Where the machine has no program that opens a browser, the forum, terms and privacy buttons would do nothing, and so
// would the support desk's FAQ and messages, whose screens are its web pages: the settings leave them all out, and
// the buttons left in the last row close up around the middle.
TEST_F(PromptsTest, TheSettingsOfferOnlyTheWebLinksThatTheMachineCanOpen)
{
    const SearchPath path;
    const auto xOf = [](const char* button) { return find(button)->transform()->localPosition().x; };
    HelpDialog::showDialog();
    waitFor("the settings", [] { return isShown("Help/Ok") && !Dialog::isAnimating(); });
    for (const char* link : {"Help/Forum", "Help/Inbox", "Help/Terms", "Help/Privacy", "Help/Support"})
        EXPECT_FALSE(isShown(link)) << link;
    const auto placeOf = [](const char* button) { return find(button)->transform()->position().x; };
    EXPECT_NEAR(placeOf("Help/Rate") + placeOf("Help/Ok"), 2 * placeOf("Help"), 0.01f) << "the row is centred";
    screenshot("settings_without_links.png");
    tap("Help/Ok");
    seconds(1);

    path.addProgram("xdg-open");
    HelpDialog::showDialog();
    waitFor("the settings", [] { return isShown("Help/Forum") && !Dialog::isAnimating(); });
    EXPECT_LT(xOf("Help/Forum"), xOf("Help/Inbox"));
    EXPECT_LT(xOf("Help/Inbox"), xOf("Help/Terms"));
    EXPECT_LT(xOf("Help/Terms"), xOf("Help/Privacy"));
    EXPECT_TRUE(isShown("Help/Privacy"));
}

TEST_F(PromptsTest, TheRatingPromptAnswers)
{
    for (const auto& [button, answer] : {std::pair{"Rate Me/Ok", "yes"}, {"Rate Me/No", "no"}}) {
        const Shared<Dict> args = Dict::create();
        RateMeDialog::showDialog(args);
        tap(button);
        seconds(1);
        EXPECT_EQ(args->getWithDefault(D::ANSWER, ""), answer);
    }
}

TEST_F(PromptsTest, TheOtherEditionsVariantsOpenAndClose)
{
    for (const std::string name : {"Age/Age Gate MVL", "Help/Help MVL", "Prompts/Soft Prompt MVL"}) {
        const auto row = JSON::createJsonString("", JsonFields{{"key_name", name}, {"template", name}});
        ToDoList::addDialog(makeShared<DialogType>(JSON::parse(row)));
        seconds(1);
        EXPECT_EQ(Dialog::currentTypeKey(), name);
        closeDialogs();
    }
}

// The reward for turning on notifications lands when the device's answer comes, after the prompt that offered it has
// gone, or when the player comes back from the device's settings: a toast names it as it lands, either way.
class PushIncentiveTest : public GameTest {
public:
    /// The offer shown and closed, as the player leaves it to turn notifications on.
    void offerTheReward()
    {
        server.overrideTables(DataNode::parse(R"({"login": {"irka": {"pn_incentive": {"enabled": "true",
            "pn_incentive_amount": "25000"}}}, "replies": {"pn_incentive_eligible": [{"type": "pn_incentive",
            "eligible": true}]}})"));
        startToLobby();
        closeDialogs();
        before = SlotsPlayer::instance()->credits->amount;
        EnablePNPromptDialog::showDialog();
        waitForDialog(EnablePNPromptDialog::DIALOG_TYPE);
        ASSERT_TRUE(EnablePNPromptDialog::IS_INCENTIVE_ENABLED);
        closeDialogs();
    }

    void expectTheRewardNamed()
    {
        waitFor("the toast", [] { return isShown("Generic Toaster"); });
        EXPECT_EQ(textOf("Generic Toaster"), "+25,000 coins for turning on notifications");
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before + 25000);
        settle();
        EXPECT_EQ(server.credits(), before + 25000) << "The server pays what the client shows.";
        EXPECT_EQ(CreditLedger::expected(), server.credits());
    }

    int64_t before = 0;
};

TEST_F(PushIncentiveTest, TheRegistrationsAnswerNamesTheReward)
{
    offerTheReward();
    NotificationManager::grantIncentiveCoins();
    expectTheRewardNamed();
    seconds(0.6);
    screenshot("pn_incentive_credited.png");
}

// The account has had the reward on another device: this one is not offered it, and a registration answered all the
// same shows nothing, where it showed +25,000 that the server never paid.
TEST_F(PushIncentiveTest, AnotherDeviceOfAnAccountPaidAlreadyIsNeitherOfferedNorShownTheReward)
{
    offerTheReward();
    NotificationManager::grantIncentiveCoins();
    expectTheRewardNamed();
    restart();
    closeDialogs();
    const int64_t paid = server.credits();
    ASSERT_EQ(SlotsPlayer::instance()->credits->amount, paid);
    EnablePNPromptDialog::showDialog();
    waitForDialog(EnablePNPromptDialog::DIALOG_TYPE);
    EXPECT_FALSE(EnablePNPromptDialog::IS_INCENTIVE_ENABLED);
    closeDialogs();
    for (const auto grant :
        {&NotificationManager::grantIncentiveCoins, &EnablePNPromptDeepLinkedDialog::onEnableFromPrompt}) {
        EnablePNPromptDialog::IS_INCENTIVE_ENABLED = true;
        grant();
        settle();
        EXPECT_EQ(server.credits(), paid);
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, paid);
        EXPECT_FALSE(isShown("Generic Toaster"));
    }
}

TEST_F(PushIncentiveTest, ComingBackFromTheSettingsNamesTheReward)
{
    offerTheReward();
    EnablePNPromptDeepLinkedDialog::onEnableFromPrompt();
    expectTheRewardNamed();
}

} // namespace

} // namespace casino
