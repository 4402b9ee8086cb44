/*
 * Builds the data a test hands to the game for a path of ten challenges. One function parses the
 * path from literal JSON. The other turns that path back into text and sets it in a larger tree,
 * beside the progress, the multipliers and the dates that make the path the active one. Both build
 * a new tree on each call and keep no state between calls.
 */
#pragma once

#include "platform/base/DataNode.h"

#include <string>

namespace casino::testing_path {

/// A path of ten challenges that names every challenge and every award there is. Node 2 and node 9 ask for one
/// machine, the rest for any.
inline platform::DataNode tenNodes()
{
    // The node keys count from 1, while the inventory passed to tables() counts from 0: an
    // inventory of 0 stands on node_1 and 9 on node_10.
    return platform::DataNode::parse(R"({
        "node_1": {"game_key": "any", "challenge_task": "spin", "challenge_amount": 2, "challenge_desc": "Spin {0} times",
                   "award_type": "credits", "award_amount": 5000},
        "node_2": {"game_key": "orchard01", "challenge_task": "credits_won", "challenge_amount": 1,
                   "challenge_desc": "Win coins in Orchard Riches", "award_type": "xp", "award_amount": 500},
        "node_3": {"game_key": "any", "challenge_task": "big_win", "challenge_amount": 1, "challenge_desc": "Land {0} big win",
                   "award_type": "vip", "award_amount": 10},
        "node_4": {"game_key": "any", "challenge_task": "bonus_games", "challenge_amount": 1,
                   "challenge_desc": "Play {0} bonus game", "award_type": "cooldown_timer", "award_amount": 3600},
        "node_5": {"game_key": "any", "challenge_task": "collect_daily_bonus", "challenge_amount": 1,
                   "challenge_desc": "Collect {0} daily bonus", "award_type": "credits", "award_amount": 10000},
        "node_6": {"game_key": "any", "challenge_task": "jackpot_win", "challenge_amount": 1,
                   "challenge_desc": "Win {0} jackpot", "award_type": "bonus_game", "award_amount": 1,
                   "award_slots_key": "orchard01", "award_bonus_game_key": "orchard01_challenge"},
        "node_7": {"game_key": "any", "challenge_task": "mystery_gift", "challenge_amount": 1,
                   "challenge_desc": "Open {0} sweet surprise", "award_type": "xp", "award_amount": 1000},
        "node_8": {"game_key": "any", "challenge_task": "credits_sunk", "challenge_amount": 1000,
                   "challenge_desc": "Bet {0} coins", "award_type": "credits", "award_amount": 20000},
        "node_9": {"game_key": "orchard01", "challenge_task": "spin", "challenge_amount": 3,
                   "challenge_desc": "Spin {0} times in Orchard Riches", "award_type": "vip", "award_amount": 20},
        "node_10": {"game_key": "any", "challenge_task": "spin", "challenge_amount": 4, "challenge_desc": "Spin {0} times",
                   "award_type": "credits", "award_amount": 50000}})");
}

/// The tables of a running path, with the player on node `inventory` (0 for the first) and the window ending
/// `secondsLeft` after `now`.
inline platform::DataNode tables(int inventory, int64_t now, int64_t secondsLeft = 7 * 86400)
{
    // The nodes go in as one JSON string, not as a nested object, so a reader has to parse them
    // again. The multipliers are ten numbers, one for each node by position.
    platform::DataNode section = platform::DataNode::object({
        {"quest_path_to_riches", platform::DataNode::object({{"nodes", tenNodes().toText()}})},
        {"award_multipliers", platform::DataNode::parse("[2, 3, 5, 10, 2, 3, 5, 10, 2, 3]")},
        {"has_daily_bonus", false},
        {"inventory", inventory},
    });
    platform::DataNode all =
        platform::DataNode::parse(R"({"login": {"irka": {"quest_path_to_riches": {"enabled": "true"}}}})");
    // The parsed text has no quests entry under login, so this assignment adds it. The key must
    // equal the value of QUESTS_CURRENT_ACTIVE_QUEST below.
    all["login"]["quests"]["path_to_riches"] = section;
    // Times are in seconds. The path began an hour before now and by default ends 604800 seconds
    // after it; a negative secondsLeft gives a path that is already over.
    all["live_data"] = platform::DataNode::object({
        {"QUESTS_CURRENT_ACTIVE_QUEST", "path_to_riches"},
        {"QUESTS_ACTIVE_QUEST_START_DATE", now - 3600},
        {"QUESTS_ACTIVE_QUEST_END_DATE", now + secondsLeft},
    });
    return all;
}

} // namespace casino::testing_path
