// The love week: a few days under a theme, counted by the server from the player's first day. Each day's data has
// faces of the community, how many shared that day and a link to share; the first day also looks back on the
// player's year, worked out from their own play. The daily rewards are feed posts that pay once, and a screenshot can
// be uploaded to an address that is handed out for it. On for every player when the login's experiment
// "player_love_week" is enabled; with `away_days` in its settings, a player who comes back after that many days away
// has a week of their own from that day, for the days that the live data gives it, and is put in the experiment for
// it.

#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/backend/NetworkUsers.h"
#include "standin/core/Calendar.h"
#include "standin/core/Registry.h"
#include "standin/features/Rewards.h"
#include "standin/features/SpinReport.h"

namespace standin {

namespace {

constexpr const char* feature = "player_love_week";
constexpr int64_t secondsPerDay = 86'400;
/// Upload addresses not yet used; older ones lapse, so that the list stays short.
constexpr int openUploads = 4;
constexpr const char* uploadRoute = "/love_week/uploads/";
/// The account's field in which the client keeps the start date of the week that its marks belong to.
constexpr const char* keptStartField = "player_love_week_current_start";
/// The field in which it keeps the last day of the week whose dialog it showed.
constexpr const char* lastDaySeenField = "player_love_week_last_day_seen_dialog";
/// The spins of the highlights are those of the year up to today.
constexpr int64_t daysOfTheYear = 365;

const DataNode& rulesOf(const World& world)
{
    return world.content.setting(feature);
}

int64_t today(const World& world)
{
    return world.now() / secondsPerDay * secondsPerDay;
}

int64_t daysOf(const World& world)
{
    return world.content.table("live_data")["PLAYER_LOVE_DAY_COUNT"].asLong();
}

/// A returning player's own week, while its days last.
bool isOwnWeekOn(const Player& player)
{
    const DataNode& state = player.record.get("features").get(feature);
    return state.get("own_week").asBool()
        && player.world.now() < state.get("first_day").asLong() + daysOf(player.world) * secondsPerDay;
}

bool isOn(const Player& player)
{
    return player.world.content.isInExperiment(feature) || isOwnWeekOn(player);
}

/// Days since the player's first day of the week, which starts when the player is first counted in.
int dayOf(Player& player)
{
    DataNode& state = player.state(feature);
    if (!state.has("first_day"))
        state["first_day"] = today(player.world);
    return static_cast<int>((player.world.now() - state["first_day"].asLong()) / secondsPerDay);
}

/// The client marks in its account the last day whose dialog it showed, and clears the mark for a new week.
bool hasSeenTheFirstDay(const Player& player)
{
    const DataNode& mark =
        player.record.get("features").get("profile").get("custom_data").get(lastDaySeenField).get("value");
    return mark.isString() && mark.asString() == "0";
}

/// What the highlights look back on, kept as the player plays: the biggest win, and the spins of each day of the
/// last year, the days before it dropped as they lapse.
void keepPlay(Player& player, SpinReport& report)
{
    DataNode& play = player.state(feature)["play"];
    if (report.won > play.get("biggest_win").asLong())
        play["biggest_win"] = report.won;
    DataNode& days = play["spins_by_day"];
    const int64_t day = player.world.now() / secondsPerDay;
    const std::string key = std::to_string(day);
    days[key] = days.get(key).asLong() + 1;
    while (days.size() > 0 && std::stoll(days.members().front().first) <= day - daysOfTheYear)
        days.members().pop_front();
    // The client shows the highlights it was last told, whenever their dialog opens, so a spin tells them again until
    // the first day's dialog has been seen: after it, the figures would only offer the dialog once more.
    if (isOn(player) && dayOf(player) == 0 && !hasSeenTheFirstDay(player))
        player.state(feature)["retell"] = true;
}

int64_t spinsOfTheYear(const Player& player)
{
    const int64_t firstDay = player.world.now() / secondsPerDay - daysOfTheYear;
    int64_t spins = 0;
    const DataNode& days = player.record.get("features").get(feature).get("play").get("spins_by_day");
    for (const auto& [day, count] : days.members())
        spins += std::stoll(day) > firstDay ? count.asLong() : 0;
    return spins;
}

/// The machine spun most; before any spin, the first that the player opened, or else the catalogue's first.
std::string favouriteMachine(const Player& player)
{
    const DataNode& played = player.record.get("features").get("slots");
    std::string favourite;
    int64_t most = -1;
    for (const auto& [key, state] : played.members()) {
        if (state.get("spin_count").asLong() > most && player.world.content.machines().has(key)) {
            favourite = key;
            most = state.get("spin_count").asLong();
        }
    }
    if (favourite.empty() && player.world.content.machines().size() > 0)
        favourite = player.world.content.machines().members().front().first;
    return favourite;
}

/// A figure that the player has not made yet is 0, which the client leaves out.
DataNode figure(int64_t amount, const char* title)
{
    return DataNode::object({{"type", "figure"}, {"value", toText(amount, "N0")}, {"title", title}});
}

/// The player's own year: when the account began, the favourite machine, the biggest win and the year's spins.
DataNode highlightsOf(Player& player)
{
    const DataNode& highlights = rulesOf(player.world)["highlights"];
    DataNode friends = DataNode::array();
    for (const DataNode& person : NetworkUsers::friendsWho(player.world, true)) {
        if (friends.size() < highlights["helpful_friends"].asInt())
            friends.push(person["id"]);
    }
    if (friends.size() == 0)
        friends.push("");
    const int64_t since = player.createdAt() > 0 ? player.createdAt() : player.world.now();
    const DataNode& play = player.record.get("features").get(feature).get("play");
    DataNode memories = DataNode::array();
    memories.push(
        DataNode::object({{"type", "game"}, {"value", favouriteMachine(player)}, {"title", "plw_memory_favourite"}}));
    memories.push(figure(play.get("biggest_win").asLong(), "plw_memory_biggest_win"));
    memories.push(figure(spinsOfTheYear(player), "plw_memory_spins"));
    return DataNode::object({
        {"member_since", DateTime::fromUnixSeconds(static_cast<double>(since)).year()},
        {"helpful_friend_uids", friends},
        {"memories", memories},
        {"open_graph_url", highlights["open_graph_url"]},
    });
}

void raiseDayData(Player& player)
{
    const DataNode& rules = rulesOf(player.world);
    const int day = dayOf(player);
    const DataNode& shares = player.world.store.open(feature).get("shares");
    player.raise("player_love_data",
        DataNode::object({
            {"day_data",
                DataNode::object({
                    {"day", day},
                    {"share_count", rules["share_count"].asLong() + shares[std::to_string(day)].asLong()},
                    {"community_uids", rules["community_uids"]},
                    {"open_graph_url", formatText(rules["open_graph_url"].asString(), day)},
                })},
            {"highlights", highlightsOf(player)},
        }));
}

/// The client keeps the days that it has shown and paid of a week under that week's start date, which the live data
/// gives every player alike, before any login. A week of the player's own therefore starts by forgetting the start
/// date that the client kept with the account, so that the client takes the week for a new one and shows and offers
/// its days afresh; the daily rewards of the week before, each paid once then, may each be claimed once again.
void forgetLastWeek(Player& player, DataNode& login)
{
    const auto forget = [](DataNode& node, std::string_view group, std::string_view key) {
        if (node.isObject() && node.get(group).isObject())
            node[group].remove(key);
    };
    DataNode& features = player.record["features"];
    if (features.has("profile"))
        forget(features["profile"], "custom_data", keptStartField);
    if (login.get("player").isObject())
        forget(login["player"], "custom_data", keptStartField);
    if (!features.has("rewards"))
        return;
    for (const auto& [key, reward] : rulesOf(player.world)["rewards"].members()) {
        forget(features["rewards"], "validated_posts", key);
        forget(features["rewards"], "claimed_posts", key);
        forget(features["rewards"], "post_spins", key);
    }
}

/// A player back from long enough away starts a week of their own today.
void startOwnWeekOnReturn(Player& player, DataNode& login)
{
    const DataNode& awayDays = rulesOf(player.world)["away_days"];
    if (awayDays.isNull() || player.world.content.isInExperiment(feature))
        return;
    if (Calendar::secondsAway(player) >= awayDays.asLong() * secondsPerDay) {
        DataNode play = player.state(feature).get("play");
        player.state(feature) = DataNode::object({{"own_week", true}, {"first_day", today(player.world)}});
        if (!play.isNull())
            player.state(feature)["play"] = std::move(play);
        forgetLastWeek(player, login);
    }
    if (isOwnWeekOn(player))
        login["irka"][feature]["enabled"] = "true";
}

/// The main lobby of one edition asks for the day data; the other is told after each login.
void oweDayDataAtLogin(Player& player, DataNode& login)
{
    startOwnWeekOnReturn(player, login);
    if (isOn(player))
        player.state(feature)["owed"] = true;
}

/// The client listens for the day data from the end of its loading, which is when it asks for the VIP status; data
/// sent before then would go unheard. After spins it is sent again, with the figures as they stand.
void sendOwedDayData(Player& player)
{
    DataNode& state = player.state(feature);
    bool isDue = state.get("retell").asBool();
    state.remove("retell");
    if (state.get("owed").asBool()) {
        for (const DataNode& event : player.record.get("events").items()) {
            if (event["type"].asString() == "vip_status") {
                state.remove("owed");
                isDue = true;
                break;
            }
        }
    }
    if (isDue)
        raiseDayData(player);
}

void getData(Player& player, const DataNode&)
{
    if (isOn(player))
        raiseDayData(player);
}

/// The count tells how many players shared the day's link, so a player who shares again that day is not counted again.
void incrementShareCount(Player& player, const DataNode&)
{
    if (!isOn(player))
        return;
    const int day = dayOf(player);
    DataNode& lastShared = player.state(feature)["last_day_shared"];
    if (!lastShared.isNull() && lastShared.asInt() == day)
        return;
    lastShared = day;
    DataNode& count = player.world.store.open(feature)["shares"][std::to_string(day)];
    count = count.asLong() + 1;
}

void getUploadUrl(Player& player, const DataNode&)
{
    if (!isOn(player))
        throw Refusal("The love week is off.");
    DataNode& uploads = player.world.store.open(feature)["uploads"];
    const std::string token = formatText("{0}-{1}", player.id(), player.world.dice.below(1'000'000'000));
    uploads[token] = player.id();
    while (uploads.size() > openUploads)
        uploads.members().erase(uploads.members().begin());
    player.raise("player_love_upload_url",
        DataNode::object({{"url", rulesOf(player.world)["upload_address"].asString() + uploadRoute + token}}));
}

/// Takes a picture once for each address handed out: the bytes of a JPEG as they are, and nothing else.
Response takeUpload(World& world, const Request& request)
{
    DataNode& uploads = world.store.open(feature)["uploads"];
    const std::string token = request.path.substr(std::string_view(uploadRoute).size());
    if (!uploads.has(token))
        throw Refusal("No upload is expected at " + request.path, Refusal::notFound);
    if (request.header("content-type") != "application/octet-stream" || !request.body.starts_with("\xff\xd8"))
        throw Refusal("An upload is the bytes of a JPEG picture.");
    const std::string player = uploads[token].asString();
    uploads.remove(token);
    world.note("upload", DataNode::object({{"player", player}, {"bytes", static_cast<int64_t>(request.body.size())}}));
    return {.body = "ok"};
}

/// Each day's reward is a feed post named by its key in the live data, and only the day's own is offered, as the
/// client asks for no other: every key of the week would otherwise pay on its first day. One validated on its day
/// stays offered, so that a claim that comes just after midnight still pays what was shown; each pays once all the
/// same.
DataNode dailyReward(Player& player, const std::string& key)
{
    if (!isOn(player))
        return {};
    const std::string todays =
        player.world.content.table("live_data")[formatText("PLAYER_LOVE_REWARDKEY_DAY{0}", dayOf(player))].asString();
    const bool isValidated = player.record.get("features").get("rewards").get("validated_posts").get(key).asBool();
    if (key != todays && !isValidated)
        return {};
    return rulesOf(player.world)["rewards"][key];
}

} // namespace

STANDIN_FEATURE(PlayerLoveWeek)
{
    registry.loginData.push_back(oweDayDataAtLogin);
    registry.afterSpin.push_back(keepPlay);
    registry.afterBatch.push_back(sendOwedDayData);
    registry.action("get_player_love_data", getData);
    registry.action("get_player_love_upload_url", getUploadUrl);
    registry.action("increment_player_love_share_count", incrementShareCount);
    registry.post(std::string(uploadRoute) + "*", takeUpload);
    Rewards::addPostSource(dailyReward);
}

} // namespace standin
