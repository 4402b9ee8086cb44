#include "platform/text/ColumnText.h"

#include <cmath>
#include <numbers>

namespace platform::column {

bool isColumn(std::string_view text)
{
    int lines = 1;
    int onLine = 0;
    for (const char at : text) {
        const auto byte = static_cast<unsigned char>(at);
        if (byte == '\n') {
            ++lines;
            onLine = 0;
        } else if ((byte & 0xC0) != 0x80 && ++onLine > 1) {
            return false;
        }
    }
    return lines >= 2;
}

bool readsInOrder(Vec2 up, float slack)
{
    const float length = up.length();
    if (length <= 0)
        return true;
    // Read from its top down, the column runs against `up`.
    const Vec2 run = -up / length;
    const float lean = std::abs(run.x);
    return (lean <= STEEP + slack && run.y <= slack) || (lean >= STEEP - slack && run.x >= -slack);
}

float uprightTurn(Vec2 up)
{
    if (up.length() <= 0)
        return 0;
    return -std::atan2(-up.x, up.y) * 180 / std::numbers::pi_v<float>;
}

List<Vec2> standingPlaces(const List<Vec2>& middles, float widest, Vec2 up, bool isReversed)
{
    const int count = middles.count();
    if (count == 0)
        return {};
    Vec2 middle;
    for (const Vec2 at : middles)
        middle += at / static_cast<float>(count);
    float closing = 1;
    if (count > 1) {
        const float step = (middles.back() - middles.front()).length() / static_cast<float>(count - 1);
        const float across = std::sin(uprightTurn(up) * std::numbers::pi_v<float> / 180);
        if (step > 0 && widest * LETTER_GAP < step)
            closing = 1 + (widest * LETTER_GAP / step - 1) * across * across;
    }
    // A reversed column stands each character where its mirror image about the middle stood, so that the room the
    // layout left between two groups of digits stays between the same two digits as the column reads.
    List<Vec2> places;
    for (int i = 0; i < count; ++i)
        places.push_back(middle + (middles[i] - middle) * (isReversed ? -closing : closing));
    return places;
}

Vec2 turnedAbout(Vec2 point, Vec2 pivot, float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Vec2 d{point.x - pivot.x, point.y - pivot.y};
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

} // namespace platform::column
