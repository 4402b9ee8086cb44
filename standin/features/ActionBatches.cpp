// The action endpoint. A batch is applied whole or not at all, and only once however often and however late it
// arrives.

#include "platform/base/Hashes.h"
#include "standin/core/Registry.h"
#include "standin/protocol/Credentials.h"
#include "standin/protocol/GameWire.h"

#include <limits>

namespace standin {

namespace {

/// Where the account keeps the highest sort order of the batches applied for it.
constexpr std::string_view markKey = "last_sort_order";
/// Half of the client's range of sort orders.
constexpr int64_t highestHonestMark = int64_t{1} << 30;

Player authenticate(World& world, const DataNode& form)
{
    const std::optional<Player> player = Player::find(world, form["qid"].asString());
    if (!player || !Credentials::isInSession(*player, form["access_key"].asString()))
        throw Refusal("Invalid access key.", Refusal::unauthorized);
    if (form.has("access_token") && !Credentials::holdsToken(*player, form["access_token"].asString()))
        throw Refusal("Invalid token.", Refusal::unauthorized);
    return *player;
}

DataNode readActions(const DataNode& form)
{
    try {
        const DataNode batch = DataNode::parse(GameWire::batchText(form).value_or(""));
        if (!batch["actions"].isArray())
            throw Fault("there are no actions");
        return batch["actions"];
    } catch (const Fault& fault) {
        throw Refusal(std::string("Malformed batch: ") + fault.what());
    }
}

void apply(Player& player, const DataNode& action)
{
    const std::string type = action["type"].asString();
    const DataNode& fixedReplies = player.world.content.table("replies");
    if (const Registry::ActionHandler handle = Registry::instance().findAction(type)) {
        handle(player, action);
    } else if (fixedReplies.has(type)) {
        for (const DataNode& event : fixedReplies[type].items())
            player.raise(event["type"].asString(), event);
    } else {
        throw Refusal("Unknown action: " + type);
    }
}

DataNode replyWith(const Player& player, DataNode events)
{
    return DataNode::object({{"ending_credits", player.credits()}, {"events", std::move(events)}});
}

DataNode applyBatch(Player& player, const DataNode& actions)
{
    for (const DataNode& action : actions.items())
        apply(player, action);
    for (const auto finish : Registry::instance().afterBatch)
        finish(player);
    // An action may carry a secret, such as the token of an account to convert to.
    for (DataNode action : actions.items()) {
        action.remove("access_token");
        player.world.note("action", std::move(action));
    }
    return replyWith(player, player.takeEvents());
}

/// The first and the last sort order of a batch. Each action has one, a whole number of the client's 32 bits that rises
/// from one action to the next.
std::pair<int64_t, int64_t> sortOrdersOf(const DataNode& actions)
{
    constexpr int64_t largest = std::numeric_limits<int32_t>::max();
    int64_t first = 0;
    int64_t last = 0;
    for (const DataNode& action : actions.items()) {
        const DataNode& order = action.get("sort_order");
        if (!order.isInteger() || order.asLong() <= last || order.asLong() > largest)
            throw Refusal("Malformed batch: each sort_order must be a whole number above the one before, from 1 on");
        last = order.asLong();
        first = first == 0 ? last : first;
    }
    return {first, last};
}

/// An account saved before its replies were kept apart keeps the latest of its batches in its record: they go into the
/// store of replies, oldest first, so that they still move nothing when they come again.
void moveOldRecord(Player& player)
{
    if (!player.record.has("applied_batches"))
        return;
    for (const DataNode& batch : player.record["applied_batches"].items()) {
        const std::string digest = batch["digest"].asString();
        if (digest.size() == 64)
            player.world.replays.remember(player.id(), digest, batch["reply"].asString());
    }
    player.record.remove("applied_batches");
}

/// Each batch is applied once. One that comes again gets its first reply while that is kept; one whose sort orders do
/// not rise above the highest of the batches applied for the account, by any device in any session, is an earlier one
/// that has left the store of replies, or was never to be applied after a later one: it moves nothing either, and is
/// told the balance alone, as the reply to a batch that has already been applied.
DataNode answerBatch(World& world, const Request& request, const DataNode& form)
{
    Player player = authenticate(world, form);
    const DataNode actions = readActions(form);
    // Empty batches all look alike, and move nothing of their own.
    if (actions.size() == 0)
        return applyBatch(player, actions);

    const auto [first, last] = sortOrdersOf(actions);
    moveOldRecord(player);
    const std::string digest = sha256Hex(actions.toText());
    if (const std::optional<std::string> reply = world.replays.replyTo(player.id(), digest)) {
        try {
            if (!reply->empty())
                return DataNode::parse(*reply);
        } catch (const Fault&) {
        }
        return replyWith(player, DataNode::array());
    }
    if (first <= player.record.get(markKey).asLong())
        return replyWith(player, DataNode::array());

    const DataNode reply = applyBatch(player, actions);
    player.record[markKey] = last;
    world.replays.remember(player.id(), digest, reply.toText());
    return reply;
}

/// The login tells the client the first sort order that the account takes, so that a device whose own have fallen
/// behind, such as another device of the account or one whose data was cleared, goes on from there.
///
/// A client counts its actions in 32 bits, one by one, and none reaches half of that range in a lifetime of play, so a
/// mark past it was set by a batch numbered by hand. Were it kept, the account's batches would soon have no sort order
/// left above it and all be taken for earlier ones: the account's numbering starts again instead. Since the session's
/// own batches rise from the client's count, the next batches are taken again from this login on, and any that comes
/// again while its reply is kept still gets that reply.
void tellNextSortOrder(Player& player, DataNode& login)
{
    if (player.record.get(markKey).asLong() > highestHonestMark)
        player.record[markKey] = 0;
    login["session"]["next_sort_order"] = player.record.get(markKey).asLong() + 1;
}

} // namespace

STANDIN_FEATURE(ActionBatches)
{
    registry.gameCall("/game.php", answerBatch);
    registry.loginData.push_back(tellNextSortOrder);
}

} // namespace standin
