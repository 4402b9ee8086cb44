/*
 * Holds one finished tracking call, a type name and its JSON members, behind the ITrackCall
 * interface.
 */
#pragma once

#include "sdk/json/JsonFragment.h"
#include "sdk/tracking/ITrackCall.h"

namespace sdk {

/// A track call whose members are a JSON fragment.
class JsonTrackCall : public ITrackCall {
public:
    JsonTrackCall(JsonFragment json, std::string trackType)
        : Json(std::move(json))
        , trackType(std::move(trackType))
    {
    }

    const std::string& TrackType() const override { return trackType; }
    const std::string& SerializeData() const override { return Json.ToString(); }
    const std::string& ToString() const { return Json.ToString(); }
    // Leaves trackType out, so calls that differ only in type share a hash value; operator== still
    // tells them apart.
    size_t GetHashCode() const { return std::hash<std::string>()(Json.ToString()); }
    bool operator==(const JsonTrackCall& other) const { return Json == other.Json && trackType == other.trackType; }

    const JsonFragment Json;

private:
    std::string trackType;
};

} // namespace sdk
