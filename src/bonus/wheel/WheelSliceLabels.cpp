#include "bonus/wheel/WheelSliceLabels.h"

#include "platform/templates/Description.h"
#include "platform/text/ColumnText.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Label.h"
#include "slots/display/SpinPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace casino {

REGISTER_COMPONENT(WheelSliceLabels, RuxoCoroutineBehaviour);

namespace {

/// A figure's digits and the separator that groups them, if any.
struct Figure {
    std::string digits;
    char separator = 0;
};

/// The figure that a text is; none for any other text.
std::optional<Figure> figureIn(const std::string& text)
{
    Figure figure;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            figure.digits += c;
        else if (c == ',' || c == '.' || c == ' ')
            figure.separator = c;
        else if (c != '\n')
            return std::nullopt;
    }
    if (figure.digits.empty())
        return std::nullopt;
    return figure;
}

/// So many of the widest digit, grouped in threes from the last by `separator` unless it is 0.
std::string widestDigits(int count, char separator)
{
    std::string room;
    for (int i = 0; i < count; ++i) {
        if (separator && i > 0 && (count - i) % 3 == 0)
            room += separator;
        room += '0';
    }
    return room;
}

int charactersIn(const std::string& text)
{
    return static_cast<int>(std::ranges::count_if(text, [](char c) { return c != '\n'; }));
}

} // namespace

void WheelSliceLabels::describe(Description<WheelSliceLabels>& type)
{
    type.field("labels", &WheelSliceLabels::labels)
        .field("figuresFollowTheBet", &WheelSliceLabels::figuresFollowTheBet);
}

std::string WheelSliceLabels::roomAtBet(const List<std::string>& texts, double betRatio)
{
    std::string longest;
    for (const std::string& text : texts) {
        std::string room = widestDigits(charactersIn(text), 0);
        if (const std::optional<Figure> figure = figureIn(text)) {
            int digits = static_cast<int>(figure->digits.size());
            // Only the count of digits matters, and a figure times the ratio has at most as many as the product.
            if (betRatio > 1) {
                const double atBet = std::stod(figure->digits) * betRatio;
                digits = std::max(1, static_cast<int>(std::floor(std::log10(std::max(atBet, 1.0)))) + 1);
            }
            room = widestDigits(digits, figure->separator);
        }
        if (room.size() > longest.size())
            longest = room;
    }
    return longest;
}

std::string WheelSliceLabels::roomFor(const std::string& room, bool isColumn)
{
    if (!isColumn)
        return room;
    std::string column;
    for (const char c : room) {
        if (!column.empty())
            column += '\n';
        column += c;
    }
    return column;
}

double WheelSliceLabels::highestBetRatio()
{
    const Held<SpinPanel> panel = SpinPanel::instance();
    if (!panel || !panel->wagerList.hasIndex(panel->currentWagerIndex))
        return 1;
    const int64_t played = panel->wagerList[panel->currentWagerIndex];
    return played > 0 ? static_cast<double>(panel->wagerList.back()) / static_cast<double>(played) : 1;
}

void WheelSliceLabels::update()
{
    RuxoCoroutineBehaviour::update();
    fitRowsToTheirSlices();
    List<std::string> texts;
    for (const Ref<Label>& label : labels) {
        if (label)
            texts.push_back(label->text());
    }
    const double ratio = figuresFollowTheBet ? highestBetRatio() : 1;
    if (texts == written && ratio == writtenAtRatio)
        return;
    written = texts;
    writtenAtRatio = ratio;
    const std::string room = roomAtBet(texts, ratio);
    for (const Ref<Label>& label : labels) {
        if (label)
            label->roomFor = roomFor(room, platform::column::isColumn(label->text()));
    }
}

float WheelSliceLabels::roomAcross(Vec2 hub, Vec2 middle, float from, float to)
{
    // Where the level line through the prize's middle meets each edge of its slice, an edge being a ray from the hub
    // at that angle, counterclockwise from the screen's right. An edge that never meets it leaves that side open.
    float room = std::numeric_limits<float>::infinity();
    for (const float edge : {from, to}) {
        const Vec2 along{std::cos(edge), std::sin(edge)};
        const float reach = std::abs(along.y) > 1e-4f ? (middle.y - hub.y) / along.y : -1;
        if (reach > 0)
            room = std::min(room, std::abs(hub.x + along.x * reach - middle.x));
    }
    return room;
}

void WheelSliceLabels::fitRowsToTheirSlices()
{
    // The spokes of the face's slices, as the screen turns them, with or without a prize.
    const Vec3 hub = transform()->position();
    List<float> spokes;
    for (const Ref<Transform>& child : transform()->children()) {
        if (child->sceneObject()->name().starts_with("Slice")) {
            const Vec3 up = child->up();
            spokes.push_back(std::atan2(up.y, up.x));
        }
    }
    for (const Ref<Label>& label : labels) {
        if (!label)
            continue;
        const Ref<Transform> at = label->transform();
        const Ref<Transform> slice = at->parent();
        if (label->rowWidth() <= 0 || !slice || spokes.count() < 2) {
            label->rowScale = 1;
            continue;
        }
        // The slice reaches half way to the spoke of each slice beside it.
        const Vec3 up = slice->up();
        const float spoke = std::atan2(up.y, up.x);
        float before = std::numbers::pi_v<float>;
        float after = std::numbers::pi_v<float>;
        for (const float other : spokes) {
            const float apart = std::remainder(other - spoke, 2 * std::numbers::pi_v<float>);
            if (apart > 1e-3f)
                after = std::min(after, apart);
            else if (apart < -1e-3f)
                before = std::min(before, -apart);
        }
        const Vec2 centre = at->toWorld({label->localRect().center().x, label->localRect().center().y, 0}).xy();
        const float room = roomAcross(hub.xy(), centre, spoke - before / 2, spoke + after / 2);
        const float unit = (at->toWorld({1, 0, 0}) - at->toWorld({0, 0, 0})).length();
        const float width = label->rowWidth() * unit;
        label->rowScale = width > 0 ? std::min(1.0f, 2 * room * ROW_ROOM_SHARE / width) : 1;
    }
}

} // namespace casino
