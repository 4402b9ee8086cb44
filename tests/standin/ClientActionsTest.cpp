#include "standin/core/Player.h"
#include "standin/core/World.h"
#include "standin/features/Inbox.h"
#include "tests/standin/WireClient.h"

namespace standin {

namespace {

using ClientActionsTest = StandInTest;

// One row of the table below. The default values let a row that sends nothing and expects no
// refusal give its type alone, as change_timestamp does.
struct SentAction {
    const char* type;
    // JSON text, parsed when the row is sent. Rows are filled in member order, so one that has a
    // refusal but no properties must still write "{}" to reach the third member.
    const char* properties = "{}";
    /// Empty when the batch is applied; otherwise the refusal that the action's own content earns.
    const char* refusal = "";
};

// Every action type that the game can put in a batch, with what it sends where that matters.
const SentAction clientActions[] = {
    {"accept_credits", R"({"event": "gift_404"})", "There is no such gift."},
    {"accept_purchased_item", R"({"event": "purchase_1"})"},
    {"accept_refunded_credits", R"({"event": "refund_1"})"},
    {"accept_request", R"({"event": "request_1"})"},
    {"add_credits", R"({"amount": 100})"},
    {"add_experience", R"({"amount": 100})"},
    {"add_game_key", R"({"game_key": "orchard01"})"},
    {"add_keys", R"({"amount": 1})"},
    {"add_levels", R"({"levels": 1})"},
    {"add_slots_game_experience", R"({"amount": 1, "slots_game": "orchard01"})"},
    {"add_vip_points", R"({"amount": 10})"},
    {"app_installed", R"({"app_id": "1"})"},
    {"bonus_game_summary_seen", R"({"event": "summary_1"})"},
    {"challenge_campaign_progress", R"({"campaign_id": "none"})"},
    {"change_timestamp"},
    {"charm_activate", R"({"charm_type": "no_such_charm"})"},
    {"claim_invite_incentive", R"({"event": "invite_1"})", "No invite award invite_1 is waiting."},
    {"coin_sweepstakes_collect", R"({"coin_sweepstakes_win_version": 1})", "Nothing is owed for that drawing."},
    {"collect_bonus", R"({"bonus": "jxt_bonus", "auto_collect": false})"},
    {"complete_achievement", R"({"feature": "land_of_oz"})"},
    {"convert_account", R"({"fb_id": "1"})"},
    {"decline_event", R"({"event": "gift_404"})"},
    {"disclaimer_read"},
    {"enter_game", R"({"game": "orchard01"})"},
    {"get_achievement_progress", R"({"game": "orchard01"})"},
    {"get_buy_credits_progressive_jackpot_info"},
    {"get_friend_list"},
    {"get_game_level"},
    {"get_progressive_jackpot_info"},
    {"get_rainy_day_data"},
    {"get_static_buffs_data"},
    {"get_vip_status"},
    {"grant_goods_windows"},
    {"handle_charm_outcome", R"({"event": "charm_1"})"},
    {"irka_log_event", R"({"experiment": "mvl_buypage_progressive", "event_type": "view"})"},
    {"motd_clear", R"({"motd_key": "welcome"})"},
    {"motd_get_new_list"},
    {"motd_seen", R"({"motd_key": "welcome"})"},
    {"network_cancel_pending_authorization"},
    {"network_connect", R"({"email": "player@example.com"})"},
    {"network_connect_accept_incentive", R"({"event": "incentive_1"})", "There is no such incentive."},
    {"network_disconnect"},
    {"network_get_state"},
    {"network_resend_authorization"},
    {"notif_can_send", R"({"qids": []})"},
    {"one_time_charm_grant_accept", R"({"event": "grant_1"})", "There is no such grant of charms."},
    {"play_bonus_choice_game2", R"({"game": "orchard01", "bonus_game": "none"})", "The spin offered no such choice."},
    {"play_bonus_game5", R"({"event": "gift_404"})", "There is no such bonus game."},
    {"play_vip_gifted_freespin_game", "{}", "No VIP free spins are offered."},
    {"pn_incentive_eligible"},
    {"pn_incentive_update_coin"},
    {"pre_payment", R"({"package_name": "no_such_package"})"},
    {"quest_play_final_wheel_game", "{}", "There is no final wheel to play."},
    {"quest_update"},
    {"refresh_data", R"({"fields": ["mobile_w2e_inventory_ttl"]})"},
    {"reset_buy_credits_progressive_jackpots"},
    {"reset_migration_status"},
    {"reset_player"},
    {"reset_player_requests", R"({"request_type": "send_credits"})"},
    {"reset_player_vip"},
    {"reset_progressive_jackpots"},
    {"save_mytimestamp", R"({"mytimestamp_key": "daily_challenge_over_seen", "mytimestamp_value": ""})"},
    {"select_charms", R"({"event": "charm_1", "charm_keys": "none"})", "No charms were offered as charm_1."},
    {"select_game_unlock", R"({"game_key": "orchard01", "event": "unlock_1"})",
        "No choice of machines was offered as unlock_1."},
    {"send_gift", R"({"gift_type": "send_credits", "to": []})"},
    {"send_gift_fake", R"({"gift_type": "gift_bonus", "to": "404"})", "There is no player 404."},
    {"set_custom_player_field", R"({"field_name": "daily_challenge_did_win", "value": "1"})"},
    {"set_game_level", R"({"level": "1"})"},
    {"set_timer", R"({"timer": "jxt_bonus", "day": 1})"},
    {"set_timer_claim_day", R"({"timer": "jxt_bonus", "day": 1})"},
    {"slots_spin15", R"({"game": "orchard01", "flat_wager_amount": 1000})"},
    {"slots_spin_dev", R"({"game": "orchard01", "flat_wager_amount": 1000})"},
    {"slots_start_game", R"({"game": "orchard01"})"},
    {"subscriptions_benefit_activate", R"({"benefit_type": "none"})", "Only a subscriber has benefits."},
    {"subscriptions_status"},
    {"timed_xp_multiplier_motd_seen"},
    {"timer_claim3", R"({"timer": "jxt_bonus"})"},
    {"tos_accepted"},
    {"tutorial_seen", R"({"tutorial": "intro"})"},
};

} // namespace

TEST_F(ClientActionsTest, EveryActionThatTheGameSendsIsAnswered)
{
    // One login serves the whole table, so the rows share a player and are sent in the table's
    // order. A new or moved row has to hold with whatever the rows before it have changed.
    client.logIn();
    for (const SentAction& sent : clientActions) {
        // The checks below do not stop the loop, so a failure needs the action's type beside it to
        // tell which row it came from.
        SCOPED_TRACE(sent.type);
        const DataNode reply = client.act(sent.type, DataNode::parse(sent.properties));
        // A reply without an error message reads as "", which is also the default refusal, so one
        // comparison serves both kinds of row. For gift_404 the text must be "There is no such
        // gift."; for change_timestamp it must be empty.
        EXPECT_EQ(reply.get("error").get("message").asString(""), sent.refusal);
        // An answer with neither an error message nor events would pass the comparison above, so a
        // row without a refusal must also show its events.
        if (*sent.refusal == '\0')
            EXPECT_TRUE(reply.has("events"));
    }
}

TEST_F(ClientActionsTest, ADeclinedGiftLeavesTheInboxUnpaid)
{
    client.logIn();
    server.withPlayer([](Player& player) {
        // The test counts on the gifts being named in order of delivery: this one, of 10 credits,
        // is gift_1 and the next, of 20, is gift_2.
        Inbox::deliver(player, DataNode::object({{"type", "gift_credits"}, {"sender_qid", "friend"}, {"amount", 10}}));
        Inbox::deliver(player, DataNode::object({{"type", "gift_credits"}, {"sender_qid", "friend"}, {"amount", 20}}));
    });
    // Read after the deliveries and before the decline, so that a payment made by either the
    // decline or the late accept would show.
    const int64_t before = server.credits();

    EXPECT_TRUE(client.act("decline_event", DataNode::object({{"event", "gift_1"}})).has("events"));
    // A declined gift is refused in the same words as one that never existed, such as gift_404 in
    // the table.
    EXPECT_EQ(client.act("accept_credits", DataNode::object({{"event", "gift_1"}}))["error"]["message"].asString(),
        "There is no such gift.");
    EXPECT_EQ(server.credits(), before);

    // Only the declined one is gone.
    EXPECT_TRUE(client.act("accept_credits", DataNode::object({{"event", "gift_2"}})).has("events"));
    // Only a rise is asked for, not a rise of exactly 20, so the test does not fix the amount
    // paid.
    EXPECT_GT(server.credits(), before);
}

TEST_F(ClientActionsTest, DisconnectingTheLinkedVipNetworkForgetsTheAddress)
{
    client.logIn();
    // This reply is not checked; the connection only gives the disconnect an address to forget.
    client.act("network_connect", DataNode::object({{"email", "player@example.com"}}));

    const DataNode reply = eventOf(client.act("network_disconnect"), "network_disconnect");
    EXPECT_TRUE(reply["success"].asBool());
    EXPECT_EQ(reply["network_state"]["status"].asString(), "nothing");
    // Asked in a batch of its own, so the empty address is what the server holds after the
    // disconnect and not merely what the disconnect's own reply said.
    EXPECT_EQ(eventOf(client.act("network_get_state"), "network_state")["network_state"]["email"].asString(), "");
}

TEST_F(ClientActionsTest, ThePanelsDayChangeMakesThatDayTheNextBonus)
{
    client.logIn();
    // The timer's name is right here and the day is not, so the refusal must be about the day.
    EXPECT_EQ(
        client.act("set_timer", DataNode::parse(R"({"timer": "jxt_bonus", "day": 9})"))["error"]["message"].asString(),
        "There is no day 9 of the daily bonus.");
    // Now the day is one that could be valid and the name is wrong, which must earn the other
    // refusal.
    EXPECT_EQ(
        client.act("set_timer", DataNode::parse(R"({"timer": "other", "day": 2})"))["error"]["message"].asString(),
        "There is no such timer.");

    // The reply is left unread, since the collect that follows shows whether the change took hold:
    // its streak percentage must be that of day 4.
    client.act("set_timer", DataNode::parse(R"({"timer": "jxt_bonus", "day": 4, "time": 0})"));
    const DataNode collected =
        eventOf(client.act("collect_bonus", DataNode::object({{"bonus", "jxt_bonus"}})), "collect_bonus");
    // The expected percentage comes from the server's own content, under the key "4", so the test
    // still holds when the setting is changed. The function fills this variable by reference, and
    // it is read as soon as withPlayer returns.
    double dayFourPercent = 0;
    server.withPlayer([&dayFourPercent](Player& player) {
        dayFourPercent = player.world.content.setting("daily_bonus")["streak_bonus_pct"]["4"].asDouble();
    });
    // Were the setting zero, a collect without any streak bonus could pass the comparison below
    // and prove nothing.
    EXPECT_GT(dayFourPercent, 0);
    EXPECT_EQ(collected["streak_bonus_pct"].asDouble(), dayFourPercent);
}

TEST_F(ClientActionsTest, ARefreshSendsTheKnownFieldsAndLeavesOutTheOthers)
{
    client.logIn();
    // Both names go in one request, which shows that an unknown field neither spoils the answer
    // for the known one nor gets an entry itself.
    const DataNode fields = eventOf(
        client.act("refresh_data", DataNode::parse(R"({"fields": ["mobile_w2e_inventory_ttl", "no_such_field"]})")),
        "refresh_data")["field_data"];
    EXPECT_EQ(fields["mobile_w2e_inventory_ttl"].asInt(), 3600);
    EXPECT_FALSE(fields.has("no_such_field"));
}

} // namespace standin
