#pragma once

#include "standin/core/Prelude.h"

#include <optional>

namespace standin {

class World;

/// One account, for the length of one request. What is changed through it is saved before the reply goes out.
class Player {
public:
    static Player create(World& world);
    /// The id may come straight from a request.
    static std::optional<Player> find(World& world, const std::string& id);

    std::string id() const { return record.get("id").asString(); }
    int64_t createdAt() const { return record.get("created_at").asLong(); }

    int64_t credits() const { return record.get("credits").asLong(); }
    void addCredits(int64_t amount);
    /// Refuses the request when the balance is too low.
    void spendCredits(int64_t amount);

    /// A feature's own part of the account, null at first.
    DataNode& state(std::string_view feature) { return record["features"][feature]; }

    /// Queues an event for the player's next batch reply, which may be the one being made.
    void raise(std::string_view type, DataNode event = DataNode::object());
    List<DataNode> takeEvents();
    /// Whether an event of this type and "event" id waits for the next reply already.
    bool hasQueued(std::string_view type, std::string_view eventId) const;

    World& world;
    DataNode& record;

private:
    Player(World& world, DataNode& record)
        : world(world)
        , record(record)
    {
    }
};

/// Adds two amounts that are not negative, stopping at the largest that there is.
int64_t addCapped(int64_t total, int64_t amount);

} // namespace standin
