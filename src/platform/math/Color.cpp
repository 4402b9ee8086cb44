/*
 * Parses hex colours into float channels and blends colours channel by channel, opacity included.
 */
#include "platform/math/Color.h"

#include "platform/math/Scalar.h"

#include <charconv>
#include <cstdint>

namespace platform {

std::optional<Color> Color::fromHex(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so falling short of the end
    // means bad input.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get full opacity: ff8000 becomes ff8000ff.
    if (text.size() == 6)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color mix(Color from, Color to, float t)
{
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

} // namespace platform
