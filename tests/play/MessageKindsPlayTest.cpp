/*
 * Checks when message dialogs may show, by laying chosen tables over the test server's own and
 * then starting the game. One test takes the terms message through a whole life: shown, accepted,
 * reported and not shown again. Another asks many kinds directly whether they would show and why
 * not, without opening a dialog. The last needs no game running, as it calls two static functions
 * for version order and key hashing.
 */
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDDialogData.h"
#include "features/promotions/MOTDFramework.h"
#include "features/promotions/motd/MOTDKinds.h"
#include "platform/base/DataNode.h"
#include "platform/storage/Settings.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class MessageKindsPlayTest : public GameTest {
public:
    // Both callers do this before they start to the lobby, so the tables are in place when the
    // game first loads.
    void serve(const std::string& tables) { server.overrideTables(DataNode::parse(tables)); }

    /// Messages surface at app entry only for a player who has spun before.
    void becomeAReturningPlayer()
    {
        // This leaves the player inside the machine, so a test has to restart afterwards to get
        // the app entry at which messages surface.
        startToLobby();
        openMachine("orchard01");
        spinALoss("orchard01");
        Settings::setInt("hasShownLoginDialog", 1);
    }

    static Shared<MOTDDialogData> kind(const std::string& key) { return MOTDDialogData::find(key); }
};

// The single view in max_views is what the end of the test relies on: the first entry uses it up,
// and the second must show nothing.
constexpr const char* termsMessage = R"({
    "settings": {"levels": {"max_level": 1}},
    "login": {"exp_variants": {"mvl_tos_update_dialog": {"variant": 2}}},
    "global": {"new_game_dialogues": [{"key_name": "tos_update", "sort_index": 1, "show_location_entry": true,
        "show_device_android": true, "sku_id": 6, "max_views": 1,
        "loc_key_background_img": "misc_dialogs/velvet_rope_background.jpg", "loc_key_title": "tos_update_title",
        "loc_key_body_text": "tos_update_body", "loc_key_action_1_text": "tos_update_accept"}]}})";

TEST_F(MessageKindsPlayTest, TheTermsMessageShowsWhileTheyAreNotAcceptedAndOnlyAsOftenAsItMay)
{
    serve(termsMessage);
    becomeAReturningPlayer();
    restart();
    // Waits out the opening animation too, so that the tap lands on a dialog at rest.
    waitFor("the terms", [] { return Dialog::currentTypeKey() == "motd" && !Dialog::isAnimating(); });
    EXPECT_TRUE(showsText("We've updated our Terms of Service."));
    screenshot("motd_terms.png");
    tap("Option1");
    waitFor("the terms to close", [] { return !Dialog::isShowing(); });
    // The restart must come only after the view has been reported, so all actions received so far
    // are searched for motd_seen on each poll.
    waitFor("the server to hear", [this] {
        for (const DataNode& action : server.received("action")) {
            if (action["type"].asString() == "motd_seen")
                return true;
        }
        return false;
    });

    restart();
    // There is no event to wait for when nothing should appear, so the message is given three
    // seconds in which it could turn up.
    seconds(3);
    EXPECT_NE(Dialog::currentTypeKey(), "motd") << "It has been seen as often as it may.";
}

TEST_F(MessageKindsPlayTest, EachKindAnswersFromItsFeaturesState)
{
    serve(R"({"settings": {"levels": {"max_level": 1}}, "login": {"irka": {"challenge_voz": {"enabled": "false"}}}})");
    startToLobby();
    // Always eligible, so only the server's list and the limits decide.
    EXPECT_TRUE(kind("motd_daily_race")->shouldShow());
    // The stand-in puts every player in the big slice's experiment, and the lobby has a big-slice machine.
    EXPECT_TRUE(kind("motd_big_slice")->shouldShow());
    EXPECT_FALSE(kind("software_update")->shouldShow());
    for (const char* key :
        {"increase_mystery_gift_chance", "level_up_bonus_coins", "reduced_daily_bonus_time", "motd_charms",
            "happy_hour_sale", "motd_new_voz", "motd_multiprogressive_jackpot", "tos_update", "motd_doublespinvip"})
        EXPECT_FALSE(kind(key)->shouldShow()) << key;

    // The reason is searched rather than compared whole, so a kind may give further reasons beside
    // the expected one.
    EXPECT_NE(kind("increase_mystery_gift_chance")
                  ->noShowReason()
                  .find("Increased mystery gift chance event isn't active.\n"),
        std::string::npos);
    EXPECT_NE(kind("motd_new_voz")->noShowReason().find("No land of oz currently running."), std::string::npos);
    EXPECT_NE(kind("motd_multiprogressive_jackpot")->noShowReason().find("No LiveData value for CURRENT_MULTI_GAME"),
        std::string::npos);
    // The stand-in offers the subscription to everybody who does not have it.
    EXPECT_TRUE(kind("subscriptions_motd")->shouldShow());
    EXPECT_NE(kind("subscriptions_lapsed_motd")->noShowReason().find("Subscription hasn't lapsed recently.\n"),
        std::string::npos);

    // With no room for sales in the session, no sale kind may show.
    EXPECT_NE(kind("payer_reactivation_sale")->noShowReason().find("Reached the sale limit.\n"), std::string::npos);
}

TEST_F(MessageKindsPlayTest, VersionsCompareByTheirNumbers)
{
    // Compared as text, "4.10" would come before "4.9"; as numbers 10 is greater than 9, which
    // gives 1.
    EXPECT_EQ(MOTDDialogDataSoftwareUpdate::compareVersion("4.10", "4.9"), 1);
    // A third part that only one side has does not count, so these two are equal.
    EXPECT_EQ(MOTDDialogDataSoftwareUpdate::compareVersion("4.1.2", "4.1"), 0);
    EXPECT_EQ(MOTDDialogDataSoftwareUpdate::compareVersion("3", "4.0"), -1);
    // Each step multiplies the hash by 31 and adds the next character: 97 * 31 + 98 = 3105 for
    // "ab".
    EXPECT_EQ(MOTDDialogDataDoubleFreeSpins::keyHash("ab"), 'a' * 31 + 'b');
}

} // namespace

} // namespace casino
