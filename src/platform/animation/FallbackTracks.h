#pragma once

#include "platform/animation/Track.h"

namespace platform {

/// A small movement of the whole object that suits a clip's name and ends at rest: a wiggle for an invitation to
/// pick, a breath for an idle state, and a pop for anything else.
List<Track> fallbackTracksFor(const std::string& clipName);

} // namespace platform
