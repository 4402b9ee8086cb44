#include "platform/text/ColumnText.h"

#include <algorithm>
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
    // A column drawn stacked reads only downward; past steep, where it is drawn as a row, either way round reads, so
    // that one standing at the very angle where it turns stays as it is.
    return (lean <= STEEP + slack && run.y <= slack) || (lean > STEEP && run.x >= -slack);
}

float uprightTurn(Vec2 up)
{
    if (up.length() <= 0)
        return 0;
    return -std::atan2(-up.x, up.y) * 180 / std::numbers::pi_v<float>;
}

bool liesAcross(Vec2 up)
{
    const float length = up.length();
    return length > 0 && std::abs(up.x) > STEEP * length;
}

namespace {

Vec2 middleOf(const List<Vec2>& places)
{
    Vec2 middle;
    for (const Vec2 at : places)
        middle += at / static_cast<float>(places.count());
    return middle;
}

/// The distance that most neighbouring characters of a column stand apart, which is a line: past it the layout left
/// room between groups, and a separator on a short line of its own stands nearer.
float lineOf(const List<Vec2>& middles)
{
    List<float> steps;
    for (int i = 1; i < middles.count(); ++i) {
        if (const float apart = (middles[i] - middles[i - 1]).length(); apart > 0)
            steps.push_back(apart);
    }
    if (steps.empty())
        return 0;
    std::ranges::nth_element(steps, steps.begin() + steps.count() / 2);
    return steps[steps.count() / 2];
}

/// Room between two characters this much of a line past a line apart parts two groups.
constexpr float GROUP_ROOM = 0.2f;
/// A character less than this share of a line from those on either side is a separator on a short line of its own.
constexpr float SEPARATOR_LINE = 0.8f;

} // namespace

List<Vec2> standingPlaces(const List<Vec2>& middles, const List<float>& widths, Vec2 up, bool isReversed)
{
    const int count = middles.count();
    if (count == 0)
        return {};
    const Vec2 middle = middleOf(middles);
    const float widest = widths.empty() ? 0 : *std::ranges::max_element(widths);
    const float length = count > 1 ? (middles.back() - middles.front()).length() : 0;
    const float step = length / static_cast<float>(std::max(1, count - 1));
    List<Vec2> places;
    if (liesAcross(up) && step > 0 && lineOf(middles) > 0) {
        // Along the screen's own left to right, told in the column's space, each character beside the one before it,
        // as close as letters of a word stand, and further by the room that the layout left between them past a line,
        // as between the groups of a figure.
        const float line = lineOf(middles);
        const auto widthOf = [&](int i) { return widths.hasIndex(i) ? widths[i] : widest; };
        List<float> along{0};
        for (int i = 1; i < count; ++i) {
            const float room = std::max((middles[i] - middles[i - 1]).length() - line, 0.0f);
            along.push_back(
                along.back() + (widthOf(i - 1) + widthOf(i)) / 2 * LETTER_GAP + room * widest * LETTER_GAP / line);
        }
        float mean = 0;
        for (const float at : along)
            mean += at / static_cast<float>(count);
        const Vec2 across = turnedAbout({1, 0}, {}, uprightTurn(up));
        for (const float at : along)
            places.push_back(middle + across * (at - mean));
        return places;
    }
    float closing = 1;
    if (step > 0 && widest * LETTER_GAP < step) {
        const float leaning = std::sin(uprightTurn(up) * std::numbers::pi_v<float> / 180);
        closing = 1 + (widest * LETTER_GAP / step - 1) * leaning * leaning;
    }
    // A reversed column stands each character where its mirror image about the middle stood, so that the room the
    // layout left between two groups of digits stays between the same two digits as the column reads.
    for (int i = 0; i < count; ++i)
        places.push_back(middle + (middles[i] - middle) * (isReversed ? -closing : closing));
    return places;
}

List<Vec2> groupedPlaces(const List<Vec2>& middles, const List<float>& widths, Vec2 up)
{
    const int count = middles.count();
    if (count < 3 || !liesAcross(up))
        return {};
    // The step that most characters stand apart, a line. A figure without separators leaves room between its groups;
    // one with them gives each separator a short line of its own, and a group begins after each.
    List<float> steps;
    for (int i = 1; i < count; ++i)
        steps.push_back((middles[i] - middles[i - 1]).length());
    List<float> sorted = steps;
    std::ranges::nth_element(sorted, sorted.begin() + sorted.count() / 2);
    const float line = sorted[sorted.count() / 2];
    if (line <= 0)
        return {};
    const auto isSeparator = [&](int i) {
        return i > 0 && i + 1 < count && steps[i - 1] < line * SEPARATOR_LINE && steps[i] < line * SEPARATOR_LINE;
    };
    // Each group's characters, first to last.
    List<List<int>> groups{{0}};
    for (int i = 1; i < count; ++i) {
        if (steps[i - 1] > line * (1 + GROUP_ROOM) || isSeparator(i - 1))
            groups.push_back({});
        groups.back().push_back(i);
    }
    if (groups.count() < 2)
        return {};
    const float widest = widths.empty() ? 0 : *std::ranges::max_element(widths);
    const auto widthOf = [&](int i) { return widths.hasIndex(i) ? widths[i] : widest; };
    const Vec2 across = turnedAbout({1, 0}, {}, uprightTurn(up));
    const Vec2 down = turnedAbout({0, -1}, {}, uprightTurn(up));
    List<Vec2> places;
    for (int g = 0; g < groups.count(); ++g) {
        // A group stands as the letters of a word, about the middle of its row.
        List<float> along{0};
        for (int k = 1; k < groups[g].count(); ++k)
            along.push_back(along.back() + (widthOf(groups[g][k - 1]) + widthOf(groups[g][k])) / 2 * LETTER_GAP);
        const float rowDown = (static_cast<float>(g) - static_cast<float>(groups.count() - 1) / 2) * line;
        for (const float at : along)
            places.push_back(across * (at - along.back() / 2) + down * rowDown);
    }
    // The characters' middle stays where the column's was, as a row's does.
    const Vec2 shift = middleOf(middles) - middleOf(places);
    for (Vec2& at : places)
        at += shift;
    return places;
}

List<Vec2> groupedLines(const List<Vec2>& grouped, const List<float>& widths, Vec2 up)
{
    List<Vec2> lines;
    if (grouped.empty())
        return lines;
    // Told along the screen's own ways about the middle of them all.
    const float turn = uprightTurn(up);
    const Vec2 across = turnedAbout({1, 0}, {}, turn);
    const Vec2 down = turnedAbout({0, -1}, {}, turn);
    const Vec2 middle = middleOf(grouped);
    float from = 0;
    for (int i = 0; i < grouped.count(); ++i) {
        const float along = dot(grouped[i] - middle, across);
        const float below = dot(grouped[i] - middle, down);
        if (i == 0 || std::abs(below - lines.back().y) > 1e-3f) {
            from = along - widths[i] / 2;
            lines.push_back({widths[i], below});
        }
        lines.back().x = along + widths[i] / 2 - from;
    }
    return lines;
}

Vec2 groupedSize(const List<Vec2>& lines, float letter)
{
    if (lines.empty())
        return {};
    Vec2 size;
    for (const Vec2 line : lines)
        size.x = std::max(size.x, line.x);
    size.y = lines.back().y - lines.front().y + letter;
    return size;
}

Standing measureStanding(
    const List<Vec2>& middles, const List<float>& widths, Vec2 up, bool inGroups, float unit, bool isReversed)
{
    Standing standing;
    standing.turn = uprightTurn(up);
    standing.places = standingPlaces(middles, widths, up, isReversed);
    List<Vec2>& places = standing.places;
    if (places.empty())
        return standing;
    standing.isRow = liesAcross(up) && places.count() > 1;
    if (standing.isRow)
        standing.rowWidth = ((places.back() - places.front()).length() + (widths.front() + widths.back()) / 2) / unit;
    const List<Vec2> grouped = standing.isRow ? groupedPlaces(middles, widths, up) : List<Vec2>{};
    for (const Vec2 line : groupedLines(grouped, widths, up))
        standing.groupedLines.push_back(line / unit);
    standing.groupedSize = groupedSize(standing.groupedLines, 1);
    standing.isGrouped = inGroups && !grouped.empty();
    if (standing.isGrouped)
        places = grouped;
    for (const Vec2 at : places)
        standing.middle += at / static_cast<float>(places.count());
    standing.length = (places.back() - places.front()).length() / unit;
    return standing;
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
