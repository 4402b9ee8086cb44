#include "standin/core/Testers.h"

#include "standin/core/Player.h"
#include "standin/core/Refusal.h"
#include "standin/core/World.h"

namespace standin {

namespace {

/// What the developer panel's keys add to a spin or a bonus to choose what it brings.
constexpr const char* choosingFields[] = {
    "tier_id", "slot_stops", "independent_stops", "layer_stops", "force_mystery_gift"};

} // namespace

void Testers::require(const Player& player, const std::string& asked)
{
    if (!player.world.testers.includes(player.id()))
        throw Refusal("Only a tester may ask for " + asked + ".");
}

void Testers::checkChoices(const Player& player, const platform::DataNode& action)
{
    // Present at all, even empty, a field asks to choose: an ordinary spin sends none of them.
    for (const char* field : choosingFields) {
        if (action.has(field))
            require(player, field);
    }
}

} // namespace standin
