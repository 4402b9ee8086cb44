#include "standin/core/Player.h"

#include "standin/core/Refusal.h"
#include "standin/core/World.h"

#include <algorithm>
#include <limits>

namespace standin {

namespace {

// Real qids are eleven digits whose first digit tells their range; attribution refuses others.
constexpr int64_t idBeforeFirst = 30'000'000'000;
constexpr size_t idLength = 11;

DataNode& openRecord(World& world, const std::string& id)
{
    return world.store.open("players/" + id);
}

} // namespace

int64_t addCapped(int64_t total, int64_t amount)
{
    return total + std::min(amount, std::numeric_limits<int64_t>::max() - total);
}

Player Player::create(World& world)
{
    DataNode& lastId = world.store.open("accounts")["last_id"];
    int64_t number = lastId.asLong(idBeforeFirst) + 1;
    while (find(world, std::to_string(number)))
        ++number;
    lastId = number;

    const std::string id = std::to_string(number);
    DataNode& record = openRecord(world, id);
    record["id"] = id;
    record["created_at"] = world.now();
    record["credits"] = world.content.table("global")["constants"]["initial_credits"].asLong();
    return {world, record};
}

std::optional<Player> Player::find(World& world, const std::string& id)
{
    if (id.size() != idLength || id.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    DataNode& record = openRecord(world, id);
    if (record.isNull())
        return std::nullopt;
    return Player(world, record);
}

void Player::addCredits(int64_t amount)
{
    if (amount < 0)
        throw Refusal("The amount is negative.");
    record["credits"] = addCapped(credits(), amount);
}

void Player::spendCredits(int64_t amount)
{
    if (amount < 0 || amount > credits())
        throw Refusal("Not enough credits.");
    record["credits"] = credits() - amount;
}

void Player::raise(std::string_view type, DataNode event)
{
    event["type"] = type;
    record["events"].push(std::move(event));
}

bool Player::hasQueued(std::string_view type, std::string_view eventId) const
{
    for (const DataNode& queued : record.get("events").items()) {
        if (queued.get("type").asString() == type && queued.get("event").asString() == eventId)
            return true;
    }
    return false;
}

List<DataNode> Player::takeEvents()
{
    List<DataNode> events = std::move(record["events"].items());
    record.remove("events");
    return events;
}

} // namespace standin
