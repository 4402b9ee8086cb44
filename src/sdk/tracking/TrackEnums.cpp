#include "sdk/tracking/TrackEnums.h"

#include <initializer_list>

namespace sdk::TrackEnums {

namespace {

const char* textOf(auto value, std::initializer_list<const char*> textsInOrder)
{
    const auto index = static_cast<unsigned>(value);
    return index < textsInOrder.size() ? textsInOrder.begin()[index] : "";
}

} // namespace

const char* StringValue(Gender value)
{
    return textOf(value, {"male", "female", "unknown"});
}

const char* StringValue(NumFriendsMetric value)
{
    return textOf(value, {"num_neighbor", "num_sn_friends", "num_friends_with_app", "num_non_friend_neighbors"});
}

const char* StringValue(PerfMetric value)
{
    return textOf(value, {"api", "fps", "bandwidth", "mem_usage", "transition", "request", "load", "error", "timing"});
}

const char* StringValue(Provider value)
{
    return textOf(value,
        {"android", "att", "fb_credits", "game_card", "global_collect", "itunes", "offerpal", "paymentech",
            "paypal_eco", "sprint", "tmobile"});
}

const char* StringValue(GoodsType value)
{
    return textOf(value, {"consumable", "durable"});
}

const char* StringValue(GoodsSubtype value)
{
    return textOf(value, {"perpetual", "null"});
}

} // namespace sdk::TrackEnums
