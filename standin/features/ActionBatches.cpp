// The action endpoint. A batch is applied whole or not at all, and only once however often it arrives.

#include "platform/base/Hashes.h"
#include "standin/core/Registry.h"
#include "standin/protocol/Credentials.h"
#include "standin/protocol/GameWire.h"

namespace standin {

namespace {

/// The batch that a closing client sends does not wait its turn, so a repeat need not be of the very last one.
constexpr int batchesRemembered = 8;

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

DataNode answerBatch(World& world, const Request& request, const DataNode& form)
{
    Player player = authenticate(world, form);
    const DataNode actions = readActions(form);
    // Sort orders never repeat within a session, so equal batches are the same batch. Empty ones all look alike.
    if (actions.size() == 0)
        return applyBatch(player, actions);

    const DataNode digest = sha256Hex(actions.toText());
    DataNode& session = player.record["session"];
    DataNode& applied = session["applied_batches"];
    if (applied.items().contains(digest)) {
        const bool isLatest = applied.items().back() == digest;
        return replyWith(player, isLatest ? DataNode::parse(session["last_events"].asString()) : DataNode::array());
    }

    const DataNode reply = applyBatch(player, actions);
    if (applied.size() >= batchesRemembered)
        applied.items().removeAt(0);
    applied.push(digest);
    session["last_events"] = reply["events"].toText();
    return reply;
}

} // namespace

STANDIN_FEATURE(ActionBatches)
{
    registry.gameCall("/game.php", answerBatch);
}

} // namespace standin
