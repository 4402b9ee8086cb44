// The action endpoint. A batch is applied whole or not at all, and only once however often and however late it
// arrives.

#include "platform/base/Hashes.h"
#include "standin/core/Registry.h"
#include "standin/protocol/Credentials.h"
#include "standin/protocol/GameWire.h"

namespace standin {

namespace {

/// How many of an account's latest batches are known again when they come back, however late: across logins and
/// restarts, since the record is the account's. The closing client's batch does not wait its turn, so a repeat need not
/// be of the very last one.
constexpr int batchesRemembered = 64;
/// The replies that the remembered batches are given again take at most this much of the account, the latest first; an
/// older batch that comes back still moves nothing, but its events are not sent twice.
constexpr size_t repliesKept = 256 * 1024;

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

/// The applied batch of that digest, or null.
const DataNode* appliedBatch(const DataNode& applied, const std::string& digest)
{
    for (const DataNode& batch : applied.items()) {
        if (batch["digest"].asString() == digest)
            return &batch;
    }
    return nullptr;
}

void remember(DataNode& applied, const std::string& digest, const DataNode& reply)
{
    if (applied.size() >= batchesRemembered)
        applied.items().removeAt(0);
    applied.push(DataNode::object({{"digest", digest}, {"reply", reply.toText()}}));
    size_t kept = 0;
    for (int index = applied.size() - 1; index >= 0; --index) {
        DataNode& batch = applied.items()[index];
        kept += batch["reply"].asString().size();
        if (kept > repliesKept)
            batch.remove("reply");
    }
}

DataNode answerBatch(World& world, const Request& request, const DataNode& form)
{
    Player player = authenticate(world, form);
    const DataNode actions = readActions(form);
    // Sort orders never repeat for a client, so equal batches are the same batch. Empty ones all look alike.
    if (actions.size() == 0)
        return applyBatch(player, actions);

    const std::string digest = sha256Hex(actions.toText());
    DataNode& applied = player.record["applied_batches"];
    if (const DataNode* batch = appliedBatch(applied, digest))
        return batch->has("reply") ? DataNode::parse((*batch)["reply"].asString())
                                   : replyWith(player, DataNode::array());

    const DataNode reply = applyBatch(player, actions);
    remember(applied, digest, reply);
    return reply;
}

} // namespace

STANDIN_FEATURE(ActionBatches)
{
    registry.gameCall("/game.php", answerBatch);
}

} // namespace standin
