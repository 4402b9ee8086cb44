#pragma once

namespace sdk {

enum class Gender { Male, Female, Unknown };
enum class NumFriendsMetric { NumNeighbor, NumSnFriends, NumFriendsWithApp, NumNonFriendNeighbors };
enum class PerfMetric { Api, Fps, Bandwidth, MemUsage, Transition, Request, Load, Error, Timing };
enum class Provider {
    Android,
    Att,
    FbCredits,
    GameCard,
    GlobalCollect,
    Itunes,
    Offerpal,
    Paymentech,
    PaypalEco,
    Sprint,
    Tmobile,
    Windows
};
enum class GoodsType { Consumable, Durable };
enum class GoodsSubtype { Perpetual, Null };

/// The wire texts. A value without one gives the empty text.
namespace TrackEnums {

const char* StringValue(Gender value);
const char* StringValue(NumFriendsMetric value);
const char* StringValue(PerfMetric value);
const char* StringValue(Provider value);
const char* StringValue(GoodsType value);
const char* StringValue(GoodsSubtype value);

} // namespace TrackEnums

} // namespace sdk
