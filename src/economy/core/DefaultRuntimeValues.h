#pragma once

#include <cstdint>

namespace economy {

/// The library's built-in intervals, in milliseconds, and batch sizes; the game config may override them.
struct DefaultRuntimeValues {
    static constexpr int64_t PERIODIC_EVENT_SENDER_INTERVAL = 60000;
    static constexpr int64_t PERIODIC_COUNTER_SENDER_INTERVAL = 180000;
    static constexpr int64_t PERIODIC_PLAYER_SYNC_INTERVAL = 1800000;
    static constexpr int64_t PERIODIC_FULL_SYNC_INTERVAL = 21600000;
    static constexpr int64_t PERIODIC_TRANSACTION_SAVE_INTERVAL = 30000;
    static constexpr int64_t PERIODIC_TRANSACTION_SENDER_INTERVAL = 60000;
    static constexpr int32_t TRANSACTION_MAX_BATCH_SIZE = 20;
    static constexpr int32_t TRACK_MAX_BATCH_SIZE = 3;
    static constexpr int64_t TRACK_SENDER_INTERVAL = 5000;
    static constexpr int32_t TRANSACTION_QUEUE_SEND_TRIGGER = 5;
    static constexpr int32_t EVENT_MAX_BATCH_SIZE = 20;
};

/// The library's fixed names.
struct EconomyConstants {
    static constexpr const char* kQorvexEconomyVersion = "2.17.3";
    /// The three text resources that ship with the library: the build version, the game config to use before any
    /// start-up, and the catalog of an account made offline.
    static constexpr const char* gameVersionDataFilePath = "QorvexEconomyGameVersion";
    static constexpr const char* gameConfigDataFilePath = "QorvexEconomyGameConfigData";
    static constexpr const char* offlineCatalogDataFilePath = "QorvexEconomyOfflineCatalogData";
};

} // namespace economy
