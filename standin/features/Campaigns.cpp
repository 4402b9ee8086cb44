// Challenge campaigns: missions of objectives that the server counts from spins and pays. A campaign of the login data
// runs between its times, or, when it names a `schedule` of the calendar, in each of that schedule's runs, starting
// afresh with each.

#include "standin/features/Campaigns.h"

#include "standin/core/Calendar.h"
#include "standin/core/Registry.h"
#include "standin/features/Rewards.h"
#include "standin/features/SpinReport.h"

#include "platform/base/Strings.h"
#include "standin/slots/Machine.h"

namespace standin::Campaigns {

namespace {

/// The campaigns of the login data, as they stand in the tables. What every spin and batch does reads them there, with
/// their runs beside them: a copy of them all for each took most of a spin's time.
const DataNode& listedCampaigns(const Player& player)
{
    return player.world.content.table("login")["challenges"];
}

/// Whether a campaign is on, and the times of its run: one on the calendar runs in its schedule's run now, and is off
/// while the calendar has no run of it.
struct Run {
    bool isOn = false;
    int64_t start = 0;
    int64_t end = 0;
};

Run runOf(const Player& player, const DataNode& campaign)
{
    if (!campaign.has("schedule"))
        return {campaign["enabled"].asBool(), campaign["start_time"].asLong(), campaign["end_time"].asLong()};
    const Calendar::Window run = Calendar::current(player.world, campaign["schedule"].asString());
    return {run.isOpen(), run.start, run.end};
}

/// The campaign as the client is told of it: one on the calendar carries its run's times.
DataNode toldOf(const Player& player, const DataNode& listed)
{
    DataNode campaign = listed;
    if (campaign.has("schedule")) {
        const Run run = runOf(player, listed);
        campaign["enabled"] = run.isOn;
        campaign["start_time"] = run.start;
        campaign["end_time"] = run.end;
        campaign.remove("schedule");
    }
    return campaign;
}

/// The campaigns as the client is told of them.
DataNode campaignsOf(const Player& player)
{
    DataNode campaigns = listedCampaigns(player);
    for (DataNode& campaign : campaigns.items())
        campaign = toldOf(player, campaign);
    return campaigns;
}

/// What names the loss of the campaign's run that ends then.
std::string lostEventOf(const DataNode& campaign, int64_t runEnd)
{
    return campaign["experiment"].asString() + "-" + std::to_string(runEnd);
}

/// The same, of a campaign as the client is told of it.
std::string lostEventOf(const DataNode& campaign)
{
    return lostEventOf(campaign, campaign["end_time"].asLong());
}

/// The campaign of the tables that the experiment names; null when none does.
const DataNode& listedOf(const Player& player, const std::string& experiment)
{
    for (const DataNode& listed : listedCampaigns(player).items()) {
        if (listed["experiment"].asString() == experiment)
            return listed;
    }
    static const DataNode none;
    return none;
}

/// A run of the calendar that ended with missions left, once the player had begun them, is lost: what names the loss,
/// or null. A player who never took up a week's missions is not told each week that they lost them.
DataNode lostRunOf(const Player& player, const std::string& experiment, int64_t runStart, const DataNode& state)
{
    const DataNode& listed = listedOf(player, experiment);
    if (!listed.has("schedule"))
        return {};
    const DataNode& schedule = Calendar::schedule(player.world, listed["schedule"].asString());
    const Calendar::Window run = Calendar::windowAt(schedule, runStart);
    const bool hasEnded = run.isOpen() && run.end <= player.world.now();
    const bool isFinished = state.get("mission").asInt() >= listed["events"].size();
    bool hasBegun = state.get("mission").asInt() > 0;
    for (const DataNode& amount : state.get("amounts").items())
        hasBegun = hasBegun || amount.asInt() > 0;
    if (!hasEnded || isFinished || !hasBegun)
        return {};
    return DataNode::object({{"event", lostEventOf(listed, run.end)}});
}

/// The player's progress in the campaign's run that starts then: a campaign on the calendar starts again with each run,
/// keeping only the loss of the run before until the player has seen it.
DataNode& stateOf(Player& player, const DataNode& campaign, int64_t runStart)
{
    const std::string experiment = campaign["experiment"].asString();
    DataNode& state = player.state("campaigns")[experiment];
    const int64_t kept = state.get("run_start").asLong(runStart);
    if (kept != runStart) {
        DataNode lost = lostRunOf(player, experiment, kept, state);
        state = DataNode::object();
        if (!lost.isNull())
            state["lost_run"] = std::move(lost);
    }
    state["run_start"] = runStart;
    return state;
}

/// The same, of a campaign as the client is told of it.
DataNode& stateOf(Player& player, const DataNode& campaign)
{
    return stateOf(player, campaign, campaign["start_time"].asLong());
}

void sendProgress(Player& player, const DataNode& action)
{
    const std::string wanted = action["experiment"].asString();
    const DataNode campaigns = campaignsOf(player);
    for (const DataNode& campaign : campaigns.items()) {
        // The client knows only of the campaigns that are on.
        if (!campaign["enabled"].asBool() || (!wanted.empty() && wanted != campaign["experiment"].asString()))
            continue;
        const DataNode& state = stateOf(player, campaign);
        // The progress is that of the run which holds the moment, and a run on the calendar may have begun since the
        // login told the client of the last one: so it names its run's times, which the client then counts to.
        player.raise("challenge_campaign_progress",
            DataNode::object({
                {"experiment", campaign["experiment"]},
                {"event_index", state["mission"].asInt()},
                {"types", state["amounts"].isArray() ? state["amounts"] : DataNode::array()},
                {"start_time", campaign["start_time"]},
                {"end_time", campaign["end_time"]},
            }));
    }
}

/// Books what a finished mission pays. The client shows the same prizes and adds them to what it shows when the player
/// collects them; unlocks, levels and charms reach it by events of their own.
void payRewards(Player& player, const DataNode& mission)
{
    for (const DataNode& reward : mission["rewards"].items()) {
        // The server writes amounts as text.
        const int64_t amount = tryParseLong(reward["count"].asString()).value_or(reward["count"].asLong());
        Rewards::pay(player, reward["definition"].asString(), amount);
    }
}

// Objectives other than spins are not counted yet.
bool counts(const DataNode& objective, const SpinReport& spin)
{
    const std::string game = objective["games"].asString();
    return objective["definition"].asString() == "spin" && spin.wager >= objective["min_wager"].asLong()
        && (game.empty() || game == spin.machine.key());
}

/// Counts the spin towards the campaign of the tables whose run starts then.
void advance(Player& player, const DataNode& campaign, int64_t runStart, const SpinReport& spin)
{
    DataNode& state = stateOf(player, campaign, runStart);
    const int mission = state.get("mission").asInt();
    if (mission >= campaign["events"].size())
        return;

    const DataNode& objectives = campaign["events"][mission]["types"];
    List<int> amounts;
    List<int> justDone;
    bool isAllDone = true;
    for (int i = 0; i < objectives.size(); ++i) {
        const int needed = objectives[i]["count"].asInt();
        int amount = state.get("amounts")[i].asInt();
        if (amount < needed && counts(objectives[i], spin) && ++amount == needed)
            justDone.push_back(i);
        isAllDone = isAllDone && amount >= needed;
        amounts.push_back(amount);
    }
    state["amounts"] = isAllDone ? DataNode::array() : DataNode(amounts);
    state["mission"] = isAllDone ? mission + 1 : mission;
    if (justDone.empty())
        return;
    if (isAllDone)
        payRewards(player, campaign["events"][mission]);

    const char* ending = mission + 1 == campaign["events"].size() ? "campaign_complete" : "event_complete";
    player.raise("challenge_type_complete",
        DataNode::object({
            {"experiment", campaign["experiment"]},
            {"completion_type", isAllDone ? ending : "type_complete"},
            {"event_index", mission + 1},
            {"types", justDone},
        }));
}

/// A campaign whose time ran out before its last mission was done is lost, which the player hears of until they have
/// seen it: once a session.
void raiseLost(Player& player)
{
    const int64_t now = player.world.now();
    for (const DataNode& listed : listedCampaigns(player).items()) {
        const Run run = runOf(player, listed);
        DataNode& state = stateOf(player, listed, run.start);
        if (listed.has("schedule")) {
            // A run of the calendar ends as the next begins, so its loss is the one that the state keeps.
            if (!state.has("lost_run") || state["lost_run"].get("seen").asBool()
                || state["lost_run"].get("raised").asBool())
                continue;
            state["lost_run"]["raised"] = true;
            const DataNode event = state["lost_run"]["event"];
            player.raise(
                "challenge_campaign_lost", DataNode::object({{"experiment", listed["experiment"]}, {"event", event}}));
            continue;
        }
        const bool isOver = run.isOn && now >= run.end;
        const bool isFinished = state.get("mission").asInt() >= listed["events"].size();
        if (!isOver || isFinished)
            continue;
        const std::string event = lostEventOf(listed, run.end);
        if (state.get("lost_seen").asString() == event || state.get("lost_raised").asBool())
            continue;
        state["lost_raised"] = true;
        player.raise(
            "challenge_campaign_lost", DataNode::object({{"experiment", listed["experiment"]}, {"event", event}}));
    }
}

void addToLogin(Player& player, DataNode& login)
{
    login["challenges"] = campaignsOf(player);
    for (const DataNode& campaign : login["challenges"].items()) {
        DataNode& state = stateOf(player, campaign);
        state["lost_raised"] = false;
        if (state.has("lost_run"))
            state["lost_run"]["raised"] = false;
    }
    raiseLost(player);
}

void acknowledgeLost(Player& player, const DataNode& action)
{
    const std::string event = action["event"].asString();
    const DataNode campaigns = campaignsOf(player);
    for (const DataNode& campaign : campaigns.items()) {
        DataNode& state = stateOf(player, campaign);
        if (lostEventOf(campaign) == event)
            state["lost_seen"] = event;
        if (state.has("lost_run") && state["lost_run"]["event"].asString() == event)
            state["lost_run"]["seen"] = true;
    }
}

void countSpin(Player& player, SpinReport& spin)
{
    const int64_t now = player.world.now();
    for (const DataNode& listed : listedCampaigns(player).items()) {
        if (const Run run = runOf(player, listed); run.isOn && run.start <= now && now < run.end)
            advance(player, listed, run.start, spin);
    }
}

} // namespace

int missionOf(const Player& player, const std::string& experiment)
{
    return player.record.get("features").get("campaigns").get(experiment).get("mission").asInt();
}

bool opensMachine(const Player& player, const std::string& machineKey)
{
    const DataNode campaigns = campaignsOf(player);
    for (const DataNode& campaign : campaigns.items()) {
        if (!campaign["enabled"].asBool())
            continue;
        const DataNode& missions = campaign["events"];
        const int reached = missionOf(player, campaign["experiment"].asString());
        for (int mission = 0; mission <= reached && mission < missions.size(); ++mission) {
            for (const DataNode& objective : missions[mission]["types"].items()) {
                if (objective["games"].asString() == machineKey)
                    return true;
            }
        }
    }
    return false;
}

STANDIN_FEATURE(Campaigns)
{
    registry.action("challenge_campaign_progress", sendProgress);
    registry.action("challenge_campaign_lost_seen", acknowledgeLost);
    registry.loginData.push_back(addToLogin);
    registry.afterBatch.push_back(raiseLost);
    registry.afterSpin.push_back(countSpin);
}

} // namespace standin::Campaigns
