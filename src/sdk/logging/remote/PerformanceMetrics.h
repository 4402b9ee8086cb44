#pragma once

#include "sdk/logging/remote/IPerformanceMetric.h"

// The ready-made metric records.
namespace sdk::remotelog {

/// A property that was never set is sent as null.
using MetricText = std::optional<std::string>;

/// The base of the metrics that describe the device. Its empty properties are left out.
struct PerformanceMetricWithDeviceInfo : IPerformanceMetric {
    JsonObject ToJson() const override;

    MetricText BuildId;
    MetricText DeviceManufacturer;
    MetricText DeviceMemoryMB;
    MetricText DeviceModel;
    MetricText DeviceSKU;
    MetricText DeviceType;
    MetricText NetworkCarrier;
};

/// The base of the metrics that time a load.
struct PerformanceMetricWithLoadTime : PerformanceMetricWithDeviceInfo {
    JsonObject ToJson() const override;

    MetricText DefconId;
    MetricText LoadDataType;
    MetricText LoadTimeMS;
    MetricText SessionId;
    MetricText SkillLevel;
};

/// The build of the app.
struct PerformanceMetricAppInfo : IPerformanceMetric {
    std::string Metric() const override { return "app_info"; }
    JsonObject ToJson() const override;

    MetricText AppBuildNumber;
    MetricText AppVersion;
    MetricText BuildId;
    MetricText GameSKU;
};

/// Frame times and memory between two levels.
struct PerformanceMetricBetweenLevels : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "between_levels"; }
    JsonObject ToJson() const override;

    MetricText AvgFrameTime;
    MetricText Defcon;
    MetricText LevelId;
    MetricText MaxFrameTime;
    MetricText MemUsage;
    MetricText SessionId;
};

/// The time until loading was complete.
struct PerformanceMetricComplete : PerformanceMetricWithLoadTime {
    std::string Metric() const override { return "complete"; }
};

/// Who the player is.
struct PerformanceMetricDemographic : IPerformanceMetric {
    std::string Metric() const override { return "demographic"; }
    JsonObject ToJson() const override;

    MetricText AgeMax;
    MetricText AgeMin;
    MetricText Birthdate;
    MetricText City;
    MetricText Country;
    MetricText Email;
    MetricText EmailStatus;
    MetricText FirstName;
    MetricText Gender;
    MetricText IpCountry;
    MetricText LastName;
    MetricText Locale;
    MetricText Phone;
    MetricText PictureUrl;
    MetricText State;
    MetricText Timezone;
    MetricText UserName;
};

/// The device alone.
struct PerformanceMetricDeviceInfo : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "device_info"; }
};

/// The time until the first click.
struct PerformanceMetricFirstClick : PerformanceMetricWithLoadTime {
    std::string Metric() const override { return "first_click"; }
};

/// The time until the app took input.
struct PerformanceMetricInteractive : PerformanceMetricWithLoadTime {
    std::string Metric() const override { return "interactive"; }
};

/// Frame times and memory over the last minute.
struct PerformanceMetricLast60Seconds : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "last_60_seconds"; }
    JsonObject ToJson() const override;

    MetricText AvgFrameTimeMS;
    MetricText Defcon;
    MetricText MaxFrameTimeMS;
    MetricText MemUsageMB;
    MetricText SessionId;
};

/// The load time of a level.
struct PerformanceMetricLevel : PerformanceMetricWithLoadTime {
    std::string Metric() const override { return "level"; }
    JsonObject ToJson() const override;

    MetricText LevelId;
    MetricText Sequence;
};

/// A level that was reached.
struct PerformanceMetricLevelUp : IPerformanceMetric {
    std::string Metric() const override { return "level_up"; }
    JsonObject ToJson() const override;

    MetricText LevelId;
};

/// The time from the start of loading until the app took input.
struct PerformanceMetricLoadToInteractive : PerformanceMetricWithLoadTime {
    std::string Metric() const override { return "load_to_interactive"; }
};

/// The load time of the lobby.
struct PerformanceMetricLobby : PerformanceMetricWithLoadTime {
    std::string Metric() const override { return "lobby"; }
};

/// The timing and size of one request.
struct PerformanceMetricNetworkPerf : IPerformanceMetric {
    std::string Metric() const override { return "network_perf"; }
    JsonObject ToJson() const override;

    MetricText ConnTime;
    MetricText ConnType;
    MetricText DeviceModel;
    MetricText DeviceType;
    MetricText ReqContLength;
    MetricText ReqHost;
    MetricText ReqMethod;
    MetricText ReqSendTime;
    MetricText ReqUri;
    MetricText ResCompressed;
    MetricText ResContLength;
    MetricText ResStatus;
};

/// How a session began.
struct PerformanceMetricSessionInfo : IPerformanceMetric {
    std::string Metric() const override { return "session_info"; }
    JsonObject ToJson() const override;

    MetricText NetworkConnection;
    MetricText ResumeType;
};

/// Stutter during a game action.
struct PerformanceMetricStutterGameAction : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "stutter_game_action"; }
    JsonObject ToJson() const override;

    MetricText GameActionId;
    MetricText SessionId;
    MetricText StutterRate;
};

/// Stutter over the last minute.
struct PerformanceMetricStutterLast60Seconds : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "stutter_last_60_seconds"; }
    JsonObject ToJson() const override;

    MetricText SessionId;
    MetricText StutterRate;
};

/// Stutter during a level.
struct PerformanceMetricStutterLevel : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "stutter_level"; }
    JsonObject ToJson() const override;

    MetricText LevelId;
    MetricText SessionId;
    MetricText StutterRate;
};

/// Stutter while loading.
struct PerformanceMetricStutterLoadToInteractive : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "stutter_load_to_interactive"; }
    JsonObject ToJson() const override;

    MetricText SessionId;
    MetricText StutterRate;
};

/// Frame times and memory on the way to a game action.
struct PerformanceMetricToActivity : PerformanceMetricWithDeviceInfo {
    std::string Metric() const override { return "to_activity"; }
    JsonObject ToJson() const override;

    MetricText AvgFrameTime;
    MetricText Defcon;
    MetricText GameActionId;
    MetricText MaxFrameTime;
    MetricText MemUsage;
    MetricText SessionId;
};

} // namespace sdk::remotelog
