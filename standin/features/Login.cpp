/*
 * Answers two game calls about an account named by its qid: one logs it in, the other only tells
 * whether it exists. A login first proves who the player is, then lets the account merge act, and
 * builds its reply from the content's login table, to which the registered features add their
 * parts.
 */
#include "standin/core/Registry.h"
#include "standin/features/AccountMerge.h"
#include "standin/protocol/Credentials.h"

namespace standin {

namespace {

/// A device account shows its password's hash, and an account of a social network its token.
Player authenticate(World& world, const DataNode& form)
{
    const std::optional<Player> player = Player::find(world, form["qid"].asString());
    // A form with a token is judged by it alone: a wrong one is refused, with no second try by
    // password.
    if (player && form.has("access_token")) {
        if (!Credentials::holdsToken(*player, form["access_token"].asString()))
            throw Refusal("Invalid token.", Refusal::unauthorized);
        return *player;
    }
    // An unknown qid ends here even with a token; testing for the player first keeps the empty
    // optional from being dereferenced.
    if (!player
        || !Credentials::hasPassword(*player, form["auth_user_id"].asString(), form["auth_user_hash"].asString()))
        throw Refusal("Invalid user or password.", Refusal::unauthorized);
    return *player;
}

DataNode logIn(World& world, const Request& request, const DataNode& form)
{
    Player player = authenticate(world, form);
    world.latestPlayerId = player.id();
    AccountMerge::atLogin(player, form);

    DataNode login = world.content.table("login");
    login["session"]["access_key"] = Credentials::startSession(player);
    // A last login at 1000 and a clock at 1600 give 600 seconds; a first login falls back to now
    // and gives 0.
    login["player"].merge(DataNode::object({
        {"id", player.id()},
        {"started_playing_at_timestamp", player.createdAt()},
        {"time_since_last_played", world.now() - player.record.get("logged_in_at").asLong(world.now())},
    }));
    // The bonus for connecting is told with the player, as it is paid.
    login["player"]["merge_bonus"] = AccountMerge::bonus(player);
    for (const auto contribute : Registry::instance().loginData)
        contribute(player, login);
    // Last, since a feature may have granted some.
    login["player"]["credits"] = player.credits();
    // Written only after the reply is built, since the time away above is measured from the
    // previous value.
    player.record["logged_in_at"] = world.now();
    return login;
}

DataNode checkQid(World& world, const Request& request, const DataNode& form)
{
    std::optional<Player> player = Player::find(world, form["qid"].asString());
    DataNode reply = DataNode::object({{"status", player.has_value()}, {"message", player ? "known" : "unknown"}});
    if (player)
        AccountMerge::describe(*player, reply);
    return reply;
}

} // namespace

STANDIN_FEATURE(Login)
{
    registry.gameCall("/login", logIn);
    registry.gameCall("/qid_check", checkQid);
}

} // namespace standin
