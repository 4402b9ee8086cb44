#include "standin/features/Rewards.h"
#include "standin/core/Registry.h"
#include "standin/features/Inbox.h"
#include "standin/features/Levels.h"
#include "standin/features/Vip.h"

// Rewards that the server grants outside the reels: feed posts whose keys pay once, grants pushed at login and paid
// when claimed, and videos that earn credits. Each is off until its settings switch it on.

namespace standin::Rewards {

void pay(Player& player, const std::string& type, int64_t amount)
{
    if (type == "credits")
        player.addCredits(amount);
    else if (type == "xp")
        Levels::addExperience(player, amount);
    else if (type == "vip_point")
        Vip::addPoints(player, static_cast<int>(amount));
}

namespace {

const DataNode& settingsOf(const World& world)
{
    return world.content.setting("rewards");
}

List<PostSource>& postSources()
{
    static List<PostSource> sources;
    return sources;
}

/// A post that another feature offers.
DataNode offeredPost(Player& player, const std::string& key)
{
    for (const PostSource source : postSources()) {
        if (DataNode post = source(player, key); !post.isNull())
            return post;
    }
    return {};
}

/// The configured post while those are switched on, or else one that another feature offers.
DataNode feedPost(Player& player, const std::string& key)
{
    const DataNode& feed = settingsOf(player.world)["feed"];
    if (feed["enabled"].asBool() && !feed["posts"][key].isNull())
        return feed["posts"][key];
    return offeredPost(player, key);
}

std::string nextEventId(Player& player, const char* prefix)
{
    DataNode& last = player.state("rewards")["last_event"];
    last = last.asLong() + 1;
    return std::string(prefix) + last.toText();
}

/// Pays one entry of a grant: what the client adds itself, the server books.
void pay(Player& player, const DataNode& entry)
{
    Rewards::pay(player, entry["type"].asString(), entry["amount"].asLong());
}

// Feed posts. Each configured key names its reward, or the failure that the server gives for it.

constexpr int SPINS_REWARD = 2;

bool isSpinsPost(const DataNode& post)
{
    return post["uses_ilink"].asBool() && post["reward"].asInt() == SPINS_REWARD;
}

/// A post of free spins names only its machine: its spins are played here when it is first validated, as the inbox's
/// gifted spins are, and the client plays back the outcome that comes with the post. What they win is booked at the
/// claim. The outcome is dealt once for each post and kept, so that validating again shows the same spins rather than
/// a fresh draw that a client could repeat until it liked what it was shown.
void dealPostSpins(Player& player, const std::string& key, DataNode& verdict, const DataNode& action)
{
    DataNode& dealt = player.state("rewards")["post_spins"][key];
    if (dealt.isNull()) {
        Machine& machine = player.world.machine(verdict["slots_game_key"].asString());
        dealt = Inbox::dealGiftedFreeSpins(player, machine, action, "feed_spins_" + key,
            "The feed reward " + key + " names a machine without free spins.");
    }
    verdict["bonus_game_outcome"] = dealt;
}

void validateFeed(Player& player, const DataNode& action)
{
    const std::string key = action["access_key"].asString();
    const DataNode post = feedPost(player, key);
    if (!settingsOf(player.world)["feed"]["enabled"].asBool() && post.isNull())
        return;
    DataNode verdict = DataNode::object();
    if (post.isNull())
        verdict["message_key"] = "post_expired";
    else if (post.has("failure"))
        verdict["message_key"] = post["failure"];
    else if (player.state("rewards")["claimed_posts"].get(key).asBool())
        verdict["message_key"] = "post_already_accepted";
    else
        verdict = post;
    if (!verdict.has("message_key")) {
        verdict["message_key"] = "success";
        if (isSpinsPost(verdict) && !verdict.has("bonus_game_outcome"))
            dealPostSpins(player, key, verdict, action);
    }
    player.state("rewards")["validated_posts"][key] = verdict["message_key"].asString() == "success";
    player.raise("feed_validated", std::move(verdict));
}

void claimFeed(Player& player, const DataNode& action)
{
    const std::string key = action["access_key"].asString();
    DataNode& state = player.state("rewards");
    if (!state["validated_posts"].get(key).asBool() || state["claimed_posts"].get(key).asBool())
        throw Refusal("The feed reward " + key + " cannot be claimed.");
    state["claimed_posts"][key] = true;
    const DataNode post = feedPost(player, key);
    // Credits are paid when claimed, and so are the spins dealt with the post; charms and unlocks are the client's.
    if (!post["uses_ilink"].asBool())
        player.addCredits(post["credits_gifted"].asLong());
    else if (post["reward"].asInt() == 1)
        player.addCredits(post["reward_amount"].asLong());
    else if (isSpinsPost(post))
        player.addCredits(state["post_spins"].get(key).get("credits").asLong());
}

} // namespace

void grant(Player& player, DataNode grant)
{
    grant["event"] = nextEventId(player, "grant_");
    // The whole grant is kept until it is claimed, so that one the player left open is offered again.
    player.state("rewards")["pending_grants"][grant["event"].asString()] = grant;
    player.raise("reward_grant", std::move(grant));
}

namespace {

/// The rewards of a pending grant; an account saved before grants were kept whole holds only them.
const DataNode& rewardsOf(const DataNode& pending)
{
    return pending.isArray() ? pending : pending["reward"];
}

// Grants pushed at login.

/// A grant that the player has not collected comes back with the event that it had, so that claiming it still pays
/// once, unless it already waits for this session. It comes to a player who has been here before, so it says what
/// its settings give for a later login, where they say otherwise: a welcome would greet a player who is no longer new.
void raiseUnclaimedGrants(Player& player)
{
    const DataNode unclaimed = player.state("rewards").get("pending_grants");
    for (const auto& [event, pending] : unclaimed.members()) {
        if (!pending.isObject() || player.hasQueued("reward_grant", event))
            continue;
        DataNode again = pending;
        if (again.has("dialog_later"))
            again["dialog"].merge(again["dialog_later"]);
        player.raise("reward_grant", std::move(again));
    }
}

void raiseGrants(Player& player, DataNode&)
{
    raiseUnclaimedGrants(player);
    const DataNode& grants = settingsOf(player.world)["grant"];
    if (!grants["enabled"].asBool())
        return;
    DataNode& state = player.state("rewards");
    for (const DataNode& grant : grants["grants"].items()) {
        const std::string name = grant["name"].asString();
        if (state["raised_grants"].get(name).asBool())
            continue;
        state["raised_grants"][name] = true;
        Rewards::grant(player, grant);
    }
}

/// Each grant pays once; a second claim of it, or a claim of an unknown event, is refused.
void claimGrant(Player& player, const DataNode& action)
{
    DataNode& pending = player.state("rewards")["pending_grants"];
    const std::string event = action["event"].asString();
    if (!pending.has(event))
        throw Refusal("There is no grant " + event + " to claim.");
    const DataNode rewards = rewardsOf(pending[event]);
    pending.remove(event);
    for (const DataNode& entry : rewards.items())
        pay(player, entry);
}

// Videos.

void addWatchToEarn(Player& player, DataNode& login)
{
    const DataNode& videos = settingsOf(player.world)["watch_to_earn"];
    if (!videos["enabled"].asBool())
        return;
    DataNode& state = player.state("watch_to_earn");
    if (!state.has("inventory"))
        state["inventory"] = videos["inventory"].asInt();
    login["mobile_w2e"] = DataNode::object({
        {"enabled", videos["enabled"].asBool()},
        {"reward_amount", videos["reward_amount"].asLong()},
        {"inventory", state["inventory"].asInt()},
        {"motd_count", state["motd_count"].asInt()},
        {"inventory_ttl", 0},
    });
}

/// A completed video earns its grant, booked at once; the client credits it when the grant arrives.
void videoStats(Player& player, const DataNode& action)
{
    const DataNode& videos = settingsOf(player.world)["watch_to_earn"];
    DataNode& state = player.state("watch_to_earn");
    if (action["statType"].asString() != "completed" || !videos["enabled"].asBool())
        return;
    if (state["inventory"].asInt() <= 0)
        return;
    state["inventory"] = state["inventory"].asInt() - 1;
    // The mark that the feature's introduction waits for: a player who has watched needs it explained no more.
    state["watched_at"] = player.world.now();
    const int64_t amount = videos["reward_amount"].asLong();
    const std::string event = nextEventId(player, "w2e_");
    state["unaccepted"][event] = amount;
    player.addCredits(amount);
    player.raise("w2e_reward_grant", DataNode::object({{"event", event}, {"creditAmount", amount}}));
}

void acceptVideoGrant(Player& player, const DataNode& action)
{
    player.state("watch_to_earn")["unaccepted"].remove(action["event"].asString());
}

void videoMotdSeen(Player& player, const DataNode&)
{
    DataNode& count = player.state("watch_to_earn")["motd_count"];
    count = count.asInt() + 1;
}

} // namespace

void addPostSource(PostSource source)
{
    postSources().push_back(source);
}

STANDIN_FEATURE(Rewards)
{
    registry.action("validate_feed", validateFeed);
    registry.action("claim_feed", claimFeed);
    registry.loginData.push_back(raiseGrants);
    registry.action("reward_claim", claimGrant);
    registry.loginData.push_back(addWatchToEarn);
    registry.action("w2e_stats", videoStats);
    registry.action("w2e_accept_reward_grant", acceptVideoGrant);
    registry.action("w2e_motd_seen", videoMotdSeen);
}

} // namespace standin::Rewards
