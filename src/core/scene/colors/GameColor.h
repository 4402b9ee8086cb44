#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"

namespace casino {

/// Colours that have a name.
struct GameColor {
    static constexpr Color terraformHighlightGreen{0, 0.81f, 0, 0.75f};
    static constexpr Color terraformHighlightRed{0.81f, 0, 0, 0.75f};
    static constexpr Color tileHighlightRed{1, 0.25f, 0.25f, 0.75f};
    static constexpr Color tileObjectHighlightRed{1, 0.5f, 0.25f, 1};
    static constexpr Color tileHighlightGreen{0, 1, 0.25f, 0.75f};
    static constexpr Color tileObjectHighlightGreen{0, 1, 0, 1};
    static constexpr Color tutorialHighlightGreen{0, 1, 0, 0.75f};
    static constexpr Color meterLimitTween{0.19f, 0.98f, 0.51f, 1};
    static constexpr Color meterEnergyYellow{1, 1, 0, 1};
    static constexpr Color fontDarkBrown{0.196f, 0.13f, 0.019f, 1};
    static constexpr Color fontDarkBlue{0.027f, 0.204f, 0.259f, 1};
    static constexpr Color maroon{0.5f, 0, 0, 1};
    static constexpr Color blackInvisible{0, 0, 0, 0};
    static constexpr Color HolidayRed{0.78f, 0, 0, 1};
    static constexpr Color buyOfferHighlight{0, 1, 1, 1};
};

} // namespace casino
