#pragma once

#include "sdk/tracking/ITrackCallFactory.h"

namespace sdk::TrackCallLine {

/// The stored form of a call: its members, a comma and its type.
std::string write(const ITrackCall& call);

/// Throws for a damaged line.
TrackCallPtr read(const std::string& line, const ITrackCallFactory& factory);

/// The text without the values of associations, which carry the device's id. That id is also its account's password.
std::string masked(std::string text);

} // namespace sdk::TrackCallLine
