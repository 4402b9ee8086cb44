/*
 * Holds a bug record that is either made on the spot with the current local time or read back from
 * JSON. Reading expects the inner object with LogMsg, Timestamp and LogNum, not the named member
 * that toJSON writes around it.
 */
#include "devtools/AutomatedCompanionVisualBug.h"

#include "core/json/JSON.h"
#include "platform/engine/Time.h"

namespace casino {

namespace {

constexpr const char* noDetails = "No Details Provided";

} // namespace

AutomatedCompanionVisualBug::AutomatedCompanionVisualBug(std::string message, int logNum)
    : message(std::move(message))
    , timestamp(Time::utcNow().toLocalTime())
    , logNum(logNum)
{
}

AutomatedCompanionVisualBug::AutomatedCompanionVisualBug(const JSON& json)
    : message(json.getString("LogMsg", ""))
    , logNum(json.getInt("LogNum"))
{
    if (message.empty())
        message = noDetails;
    // A missing Timestamp keeps the default date silently, while an unreadable one also logs a
    // warning.
    if (const std::optional<std::string> text = json.findString("Timestamp")) {
        const std::optional<DateTime> read = DateTime::tryParse(*text);
        if (!read)
            logWarning("A visual bug's Timestamp cannot be read: \"" + *text + "\"");
        timestamp = read.value_or(DateTime());
    }
}

// The result has no outer braces, so the caller must add them, with commas between several
// records, to get a JSON document.
std::string AutomatedCompanionVisualBug::toJSON() const
{
    // The member's name comes first, so that records can be gathered into one object by their times.
    return "\"" + timestamp.toString("MM/dd/yyyy hh:mm:ss.fff tt") + "\":{" + JSON::createJsonString("LogMsg", message)
        + "," + JSON::createJsonString("Timestamp", timestamp.toString()) + ","
        + JSON::createJsonString("LogNum", logNum) + "}";
}

} // namespace casino
