#pragma once

namespace casino {

/// The moment of a spin at which a special win is shown.
enum class SpecialWinSurfacing { PRE_REEL_STOP = 0, POST_REEL_STOP = 10, POST_NORMAL_OUTCOMES = 20 };

} // namespace casino
