#include "bonus/wheel/WheelSliceLabels.h"

#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/ColumnText.h"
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
        .field("figuresFollowTheBet", &WheelSliceLabels::figuresFollowTheBet)
        .field("prizesFrom", &WheelSliceLabels::prizesFrom);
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

float WheelSliceLabels::rowScaleBeside(const Box& row, const List<Box>& others, float rimRoom)
{
    float scale = row.halfWidth > 0 ? std::min(1.0f, rimRoom / row.halfWidth) : 1;
    for (const Box& other : others) {
        // A prize's own shadow stands where it does, less than a letter apart.
        if ((other.middle - row.middle).length() < 2 * row.halfHeight)
            continue;
        // Only what stands level with the row can meet it: of a column, the stretch of its spoke within the row's
        // height, a letter wide.
        const float reach = row.halfHeight + other.halfHeight;
        float from = other.middle.x - other.halfWidth;
        float to = other.middle.x + other.halfWidth;
        if (std::abs(other.along.y) > 1e-4f) {
            const float low = std::clamp((row.middle.y - reach - other.middle.y) / other.along.y, -1.0f, 1.0f);
            const float high = std::clamp((row.middle.y + reach - other.middle.y) / other.along.y, -1.0f, 1.0f);
            if (low == high)
                continue;
            const float x0 = other.middle.x + other.along.x * low;
            const float x1 = other.middle.x + other.along.x * high;
            from = std::min(x0, x1) - other.halfWidth;
            to = std::max(x0, x1) + other.halfWidth;
        } else if (std::abs(other.middle.y - row.middle.y) >= reach) {
            continue;
        } else {
            from -= std::abs(other.along.x);
            to += std::abs(other.along.x);
        }
        // The gap keeps a little of a letter between them.
        float room = -row.halfHeight * ROW_GAP;
        if (row.middle.x < from)
            room += from - row.middle.x;
        else if (row.middle.x > to)
            room += row.middle.x - to;
        scale = std::min(scale, std::max(room, 0.0f) / row.halfWidth);
    }
    return std::clamp(scale, SMALLEST_ROW_SCALE, 1.0f);
}

void WheelSliceLabels::fitRowsToTheirSlices()
{
    // Where each prize stands on the screen as it was last drawn: a row level through its middle, a column along its
    // spoke, each a letter high or wide about it.
    struct Placed {
        Ref<Label> label;
        Box box;
        float unit = 0;
    };
    List<Placed> placed;
    for (const Ref<Label>& label : labels) {
        if (!label || !label->isEnabled() || !label->sceneObject()->isActive() || label->text().empty())
            continue;
        const Ref<Transform> at = label->transform();
        const float unit = (at->toWorld({1, 0, 0}) - at->toWorld({0, 0, 0})).length();
        const Vec2 middle = label->columnMiddle();
        Box box{at->toWorld({middle.x, middle.y, 0}).xy(), unit * 0.35f, unit * 0.5f, {}};
        if (label->rowWidth() > 0)
            box.halfWidth = label->rowWidth() * unit * label->rowScale / 2;
        else
            box.along = at->up().xy() * (label->columnLength() * unit / 2);
        placed.push_back({label, box, unit});
    }
    const Vec2 hub = transform()->position().xy();
    const float rim = prizesFrom * (transform()->toWorld({1, 0, 0}) - transform()->position()).length();
    for (const Placed& prize : placed) {
        if (prize.label->rowWidth() <= 0) {
            prize.label->rowScale = 1;
            continue;
        }
        Box row = prize.box;
        row.halfWidth = prize.label->rowWidth() * prize.unit / 2;
        // Both ends of the row keep inside the ring where the prizes begin.
        const Vec2 fromHub = row.middle - hub;
        const float rimRoom = rim > std::abs(fromHub.y)
            ? std::sqrt(rim * rim - fromHub.y * fromHub.y) - std::abs(fromHub.x)
            : std::numeric_limits<float>::infinity();
        List<Box> others;
        for (const Placed& other : placed) {
            if (other.label != prize.label)
                others.push_back(other.box);
        }
        prize.label->rowScale = rowScaleBeside(row, others, rim > 0 ? rimRoom : std::numeric_limits<float>::infinity());
    }
    // A prize and its shadow are lowered alike, so that the shadow stays under it.
    for (const Placed& prize : placed) {
        for (const Placed& shadow : placed) {
            if (shadow.label != prize.label
                && (shadow.box.middle - prize.box.middle).length() < 2 * prize.box.halfHeight)
                prize.label->rowScale = std::min(prize.label->rowScale, shadow.label->rowScale);
        }
    }
}

} // namespace casino
