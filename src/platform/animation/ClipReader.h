#pragma once

#include "platform/animation/AnimationClip.h"

namespace platform {

class FieldSource;

/// Reads one clip from a template, in the format of docs/animation.md.
AnimationClip readClip(const std::string& name, const FieldSource& description);

} // namespace platform
