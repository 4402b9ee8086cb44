#include "sdk/logging/remote/PerformanceMetrics.h"

namespace sdk::remotelog {

namespace {

JsonObject extended(JsonObject json, const JsonObject& more)
{
    for (const auto& [key, value] : more)
        json.set(key, value);
    return json;
}

JsonObject withoutEmptyValues(const JsonObject& json)
{
    JsonObject filled;
    for (const auto& [key, value] : json) {
        if (!value.ToString().empty())
            filled.set(key, value);
    }
    return filled;
}

} // namespace

JsonObject PerformanceMetricWithDeviceInfo::ToJson() const
{
    return withoutEmptyValues({{"buildId", BuildId}, {"deviceManufacturer", DeviceManufacturer},
        {"deviceMemoryMB", DeviceMemoryMB}, {"deviceModel", DeviceModel}, {"deviceSKU", DeviceSKU},
        {"deviceType", DeviceType}, {"networkCarrier", NetworkCarrier}});
}

JsonObject PerformanceMetricWithLoadTime::ToJson() const
{
    return extended(PerformanceMetricWithDeviceInfo::ToJson(),
        {{"defconId", DefconId}, {"loadDataType", LoadDataType}, {"loadTimeMS", LoadTimeMS}, {"sessionId", SessionId},
            {"skillLevel", SkillLevel}});
}

JsonObject PerformanceMetricAppInfo::ToJson() const
{
    return {{"appBuildNumber", AppBuildNumber}, {"appVersion", AppVersion}, {"buildId", BuildId}, {"gameSKU", GameSKU}};
}

JsonObject PerformanceMetricBetweenLevels::ToJson() const
{
    return extended(PerformanceMetricWithDeviceInfo::ToJson(),
        {{"avgFrameTime", AvgFrameTime}, {"defcon", Defcon}, {"levelId", LevelId}, {"maxFrameTime", MaxFrameTime},
            {"memUsage", MemUsage}, {"sessionId", SessionId}});
}

JsonObject PerformanceMetricDemographic::ToJson() const
{
    return {{"ageMax", AgeMax}, {"ageMin", AgeMin}, {"birthdate", Birthdate}, {"city", City}, {"country", Country},
        {"email", Email}, {"emailStatus", EmailStatus}, {"firstName", FirstName}, {"gender", Gender},
        {"ipCountry", IpCountry}, {"lastName", LastName}, {"locale", Locale}, {"phone", Phone},
        {"pictureUrl", PictureUrl}, {"state", State}, {"timezone", Timezone}, {"userName", UserName}};
}

JsonObject PerformanceMetricLast60Seconds::ToJson() const
{
    return extended(PerformanceMetricWithDeviceInfo::ToJson(),
        {{"avgFrameTimeMS", AvgFrameTimeMS}, {"defcon", Defcon}, {"maxFrameTimeMS", MaxFrameTimeMS},
            {"memUsageMB", MemUsageMB}, {"sessionId", SessionId}});
}

JsonObject PerformanceMetricLevel::ToJson() const
{
    return extended(PerformanceMetricWithLoadTime::ToJson(), {{"levelId", LevelId}, {"sequence", Sequence}});
}

JsonObject PerformanceMetricLevelUp::ToJson() const
{
    return {{"levelId", LevelId}};
}

JsonObject PerformanceMetricNetworkPerf::ToJson() const
{
    return {{"connTime", ConnTime}, {"connType", ConnType}, {"deviceModel", DeviceModel}, {"deviceType", DeviceType},
        {"reqContLength", ReqContLength}, {"reqHost", ReqHost}, {"reqMethod", ReqMethod}, {"reqSendTime", ReqSendTime},
        {"reqUri", ReqUri}, {"resCompressed", ResCompressed}, {"resContLength", ResContLength},
        {"resStatus", ResStatus}};
}

JsonObject PerformanceMetricSessionInfo::ToJson() const
{
    return {{"networkConnection", NetworkConnection}, {"resumeType", ResumeType}};
}

JsonObject PerformanceMetricStutterGameAction::ToJson() const
{
    return extended(PerformanceMetricWithDeviceInfo::ToJson(),
        {{"gameActionId", GameActionId}, {"sessionId", SessionId}, {"stutterRate", StutterRate}});
}

JsonObject PerformanceMetricStutterLast60Seconds::ToJson() const
{
    return extended(
        PerformanceMetricWithDeviceInfo::ToJson(), {{"sessionId", SessionId}, {"stutterRate", StutterRate}});
}

JsonObject PerformanceMetricStutterLevel::ToJson() const
{
    return extended(PerformanceMetricWithDeviceInfo::ToJson(),
        {{"levelId", LevelId}, {"sessionId", SessionId}, {"stutterRate", StutterRate}});
}

JsonObject PerformanceMetricStutterLoadToInteractive::ToJson() const
{
    return extended(
        PerformanceMetricWithDeviceInfo::ToJson(), {{"sessionId", SessionId}, {"stutterRate", StutterRate}});
}

JsonObject PerformanceMetricToActivity::ToJson() const
{
    return extended(PerformanceMetricWithDeviceInfo::ToJson(),
        {{"avgFrameTime", AvgFrameTime}, {"defcon", Defcon}, {"gameActionId", GameActionId},
            {"maxFrameTime", MaxFrameTime}, {"memUsage", MemUsage}, {"sessionId", SessionId}});
}

} // namespace sdk::remotelog
