#pragma once

namespace casino {

/// The kinds of label on a pick button. They combine with `|`.
enum class PickGameButtonDataFlags { All = 0, Number = 1, GrayNumber = 2, Multiplier = 4, Extra = 8 };

constexpr PickGameButtonDataFlags operator|(PickGameButtonDataFlags a, PickGameButtonDataFlags b)
{
    return static_cast<PickGameButtonDataFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool selects(PickGameButtonDataFlags flags, PickGameButtonDataFlags kind)
{
    return flags == PickGameButtonDataFlags::All || (flags | kind) == flags;
}

} // namespace casino
