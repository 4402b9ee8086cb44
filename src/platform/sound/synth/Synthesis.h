#pragma once

#include "platform/sound/Samples.h"
#include "platform/sound/SoundFamily.h"

#include <string_view>

namespace platform::synth {

/// Makes the sound of a name in the manner of a family. It touches no shared state, so any thread may call it.
Samples synthesise(SoundFamily family, std::string_view name);

} // namespace platform::synth
