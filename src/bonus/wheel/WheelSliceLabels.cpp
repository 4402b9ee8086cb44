#include "bonus/wheel/WheelSliceLabels.h"

#include "platform/base/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/ColumnText.h"
#include "platform/text/RichText.h"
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

/// Whether, of `others`, a row other than the row's own shadow stands level with it on the far side of `column`, which
/// stretches from `from` to `to` across the row's height, and within a letter of it.
bool hasRowBeyond(const WheelSliceLabels::Box& row, const List<WheelSliceLabels::Box>& others,
    const WheelSliceLabels::Box& column, float from, float to)
{
    const float letter = 2 * row.halfHeight;
    const bool isLeftOfIt = row.middle.x < from;
    return std::ranges::any_of(others, [&](const WheelSliceLabels::Box& beyond) {
        if (&beyond == &column || beyond.along.length() > 1e-4f || (beyond.middle - row.middle).length() < letter
            || std::abs(beyond.middle.y - row.middle.y) >= row.halfHeight + beyond.halfHeight)
            return false;
        const float nearEnd = isLeftOfIt ? beyond.middle.x - beyond.halfWidth : beyond.middle.x + beyond.halfWidth;
        return isLeftOfIt ? beyond.middle.x > to && nearEnd < to + letter
                          : beyond.middle.x < from && nearEnd > from - letter;
    });
}

} // namespace

void WheelSliceLabels::describe(Description<WheelSliceLabels>& type)
{
    type.field("labels", &WheelSliceLabels::labels)
        .field("textsNamed", &WheelSliceLabels::textsNamed)
        .field("figuresFollowTheBet", &WheelSliceLabels::figuresFollowTheBet)
        .field("prizesFrom", &WheelSliceLabels::prizesFrom)
        .field("sliceColors", &WheelSliceLabels::sliceColors);
}

List<Ref<RichText>> WheelSliceLabels::shownTexts() const
{
    List<Ref<RichText>> texts;
    if (textsNamed.empty())
        return texts;
    for (const Ref<RichText>& text : sceneObject()->componentsInChildren<RichText>()) {
        if (text->sceneObject()->name() == textsNamed && text->isEnabled() && text->sceneObject()->isActive()
            && !text->text().empty())
            texts.push_back(text);
    }
    return texts;
}

float WheelSliceLabels::contrast(Color one, Color other)
{
    const auto luminance = [](Color color) {
        const auto linear = [](float channel) {
            return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    const float a = luminance(one);
    const float b = luminance(other);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

std::pair<Color, Color> WheelSliceLabels::figureColorsOn(Color slice, Color figure, Color outline)
{
    if (contrast(figure, slice) < READABLE_CONTRAST && contrast(outline, slice) > contrast(figure, slice))
        return {outline, figure};
    return {figure, outline};
}

List<Color> WheelSliceLabels::colorsOfSlices() const
{
    List<Color> colors;
    for (const std::string& hex : split(sliceColors, '#')) {
        if (const std::optional<Color> color = Color::fromHex(hex))
            colors.push_back(*color);
    }
    return colors;
}

void WheelSliceLabels::colorTextsForTheirSlices()
{
    std::erase_if(ownTextColors, [](const TextColors& own) { return !own.text; });
    if (textsNamed.empty())
        return;
    const List<Color> colors = colorsOfSlices();
    if (colors.empty())
        return;
    const float slice = 360.0f / static_cast<float>(colors.count());
    for (const Ref<RichText>& text : shownTexts()) {
        auto own = std::ranges::find(ownTextColors, text, &TextColors::text);
        if (own == ownTextColors.end()) {
            ownTextColors.push_back({text, text->color(), text->outlineColor});
            own = ownTextColors.end() - 1;
        }
        // Where it stands about the wheel's middle, in degrees clockwise from the top, as the wheel stands unturned.
        const Vec3 at = transform()->toLocal(text->transform()->toWorld({}));
        const float clockwise = std::atan2(at.x, at.y) * 180.0f / std::numbers::pi_v<float>;
        const int turns = static_cast<int>(std::lround(clockwise / slice));
        const Color under = colors[((turns % colors.count()) + colors.count()) % colors.count()];
        const auto [figure, outline] = figureColorsOn(under, own->figure, own->outline);
        text->setColor(figure.withAlpha(text->color().a));
        text->outlineColor = outline.withAlpha(text->outlineColor.a);
    }
}

void WheelSliceLabels::colorForTheirSlices()
{
    const List<Color> colors = colorsOfSlices();
    if (colors.empty())
        return;
    // The labels' colours as their piece gives them, so that a prize written again keeps them.
    if (ownColors.count() != labels.count()) {
        ownColors.clear();
        for (const Ref<Label>& label : labels)
            ownColors.push_back(label ? std::pair{label->color(), label->effectColor} : std::pair<Color, Color>{});
    }
    for (int i = 0; i < labels.count(); ++i) {
        const Ref<Label>& label = labels[i];
        const Ref<SceneObject> slice = label ? label->sceneObject()->parent() : nullptr;
        if (!slice || !slice->name().starts_with("Slice"))
            continue;
        const std::optional<int> index = tryParseInt(slice->name().substr(5));
        if (!index || *index < 0)
            continue;
        const auto [figure, outline] =
            figureColorsOn(colors[*index % colors.count()], ownColors[i].first, ownColors[i].second);
        label->setColor(figure.withAlpha(label->color().a));
        label->effectColor = outline.withAlpha(label->effectColor.a);
    }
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

void WheelSliceLabels::lateUpdate()
{
    RuxoCoroutineBehaviour::lateUpdate();
    // Once the wheel has turned for this frame, so that a prize is fitted where it will be drawn.
    fitRowsToTheirSlices();
}

void WheelSliceLabels::update()
{
    RuxoCoroutineBehaviour::update();
    // The texts that a game writes come and go as it plays.
    colorTextsForTheirSlices();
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
    colorForTheirSlices();
    const std::string room = roomAtBet(texts, ratio);
    for (const Ref<Label>& label : labels) {
        if (label)
            label->roomFor = roomFor(room, platform::column::isColumn(label->text()));
    }
}

float WheelSliceLabels::rowScaleBeside(const Box& row, const List<Box>& others, float rimRoom, bool keepsRowsApart)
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
        // The gap keeps a little of a letter between them, and a digit between two rows that would read as one.
        const bool isRow = other.along.length() <= 1e-4f;
        const bool readsOn = keepsRowsApart && (isRow || hasRowBeyond(row, others, other, from, to));
        float room = -row.halfHeight * (readsOn ? READ_APART : ROW_GAP);
        if (row.middle.x < from)
            room += from - row.middle.x;
        else if (row.middle.x > to)
            room += row.middle.x - to;
        scale = std::min(scale, std::max(room, 0.0f) / row.halfWidth);
    }
    return std::clamp(scale, SMALLEST_ROW_SCALE, 1.0f);
}

float WheelSliceLabels::scaleApart(const Box& one, const Box& other, float gap)
{
    const Vec2 apart = other.middle - one.middle;
    const float across = (std::abs(apart.x) - gap) / (one.halfWidth + other.halfWidth);
    const float up = (std::abs(apart.y) - gap) / (one.halfHeight + other.halfHeight);
    return std::clamp(std::max(across, up), 0.0f, 1.0f);
}

bool WheelSliceLabels::setsInGroups(float mostLoweredRow, float smallestKeptApart, bool isInGroupsNow)
{
    const float margin = isInGroupsNow ? GROUPED_MARGIN : 1;
    return mostLoweredRow < GROUPED_BELOW_SCALE * margin || smallestKeptApart < SMALLEST_READ_SHARE * margin;
}

void WheelSliceLabels::fitRowsToTheirSlices()
{
    // Where each prize stands on the screen as it was last drawn: a row level through its middle, a column along its
    // spoke, each a letter high or wide about it; and, for one that lies across, where it would stand at its full size
    // in one row and in its groups.
    struct Placed {
        Ref<Label> label;
        /// A prize written in a rich text in place of a label.
        Ref<RichText> text;
        Box box;
        Box fullRow;
        Box fullGroups;
        float unit = 0;
        bool liesAcross = false;
        bool hasGroups = false;
        /// Its size of letters as drawn, as a share of the screen's height.
        float screenShare = std::numeric_limits<float>::infinity();

        Ref<Transform> at() const { return label ? label->transform() : text->transform(); }
        /// Its size of letters in its object's own units: a label's scale is its size, a rich text has a font size.
        float letter() const { return label ? 1 : text->fontSize(); }
        float& rowScale() const { return label ? label->rowScale : text->rowScale; }
        bool& groupedRow() const { return label ? label->groupedRow : text->groupedRow; }
        Vec2& groupedShift() const { return label ? label->groupedShift : text->groupedShift; }
        float rowWidth() const { return label ? label->rowWidth() : text->rowWidth(); }
        float columnLength() const { return label ? label->columnLength() : text->columnLength(); }
        Vec2 columnMiddle() const { return label ? label->columnMiddle() : text->columnMiddle(); }
        const List<Vec2>& groupedLines() const { return label ? label->groupedLines() : text->groupedLines(); }
        Vec2 groupedSize() const { return label ? label->groupedSize() : text->groupedSize(); }
        bool isGrouped() const { return label ? label->isGrouped() : text->isGrouped(); }
        bool isSameAs(const Placed& other) const { return label == other.label && text == other.text; }
    };
    List<Placed> placed;
    Ref<Camera> camera;
    for (const Ref<Camera>& each : Camera::allByDepth()) {
        if (!camera && each->draws(*sceneObject()))
            camera = each;
    }
    List<Placed> shown;
    for (const Ref<Label>& label : labels) {
        if (label && label->isEnabled() && label->sceneObject()->isActive() && !label->text().empty()) {
            label->measureStanding();
            shown.push_back({label, nullptr});
        }
    }
    for (const Ref<RichText>& text : shownTexts()) {
        text->measureStanding();
        shown.push_back({nullptr, text});
    }
    for (Placed& prize : shown) {
        const Ref<Transform> at = prize.at();
        const float letter = prize.letter();
        const float unit = (at->toWorld({letter, 0, 0}) - at->toWorld({0, 0, 0})).length();
        const Vec2 middle = prize.columnMiddle();
        const Box column{at->toWorld({middle.x, middle.y, 0}).xy(), unit * 0.35f, unit * 0.5f, {}};
        prize.box = prize.fullRow = prize.fullGroups = column;
        prize.unit = unit;
        prize.liesAcross = prize.rowWidth() > 0;
        prize.hasGroups = !prize.groupedLines().empty();
        if (camera && Screen::height() > 0)
            prize.screenShare =
                (camera->worldToScreenPoint(at->toWorld({0, letter, 0})) - camera->worldToScreenPoint(at->toWorld({})))
                    .xy()
                    .length()
                / static_cast<float>(Screen::height());
        if (prize.liesAcross) {
            prize.fullRow.halfWidth = prize.rowWidth() * unit / 2;
            prize.fullGroups = prize.fullRow;
            if (prize.hasGroups)
                prize.fullGroups = {column.middle, prize.groupedSize().x * unit / 2,
                    (prize.groupedSize().y - 1 + INK_HEIGHT) * unit / 2, {}};
            prize.box = prize.isGrouped() ? prize.fullGroups : prize.fullRow;
            prize.box.halfWidth *= prize.rowScale();
            if (prize.isGrouped())
                prize.box.halfHeight *= prize.rowScale();
        } else {
            prize.box.along = at->up().xy() * (prize.columnLength() * unit / 2);
            prize.fullRow = prize.fullGroups = prize.box;
        }
        placed.push_back(prize);
    }
    // A prize and its shadow are lowered alike, so that the shadow stays under it.
    const auto keepShadowsAlike = [&] {
        for (const Placed& prize : placed) {
            for (const Placed& shadow : placed) {
                if (!shadow.isSameAs(prize) && (shadow.box.middle - prize.box.middle).length() < prize.unit)
                    prize.rowScale() = std::min(prize.rowScale(), shadow.rowScale());
            }
        }
    };
    const Vec2 hub = transform()->position().xy();
    const float rim = prizesFrom * (transform()->toWorld({1, 0, 0}) - transform()->position()).length();
    const auto othersOf = [&](const Placed& prize, Box Placed::* as) {
        List<Box> others;
        for (const Placed& other : placed) {
            if (!other.isSameAs(prize))
                others.push_back(other.*as);
        }
        return others;
    };
    // The share of its size at which a row of the prize, so wide and standing so far below the middle given, clears
    // the others; both its ends keep inside the ring where the prizes begin.
    const auto scaleOf = [&](const Placed& prize, Vec2 middle, float width, float below, const List<Box>& others,
                             bool keepsRowsApart = true) {
        const Box row{middle - Vec2{0, below * prize.unit}, width * prize.unit / 2, prize.unit / 2, {}};
        const Vec2 fromHub = row.middle - hub;
        const float height = std::abs(fromHub.y);
        const float rimRoom = rim > 0 && rim > height ? std::sqrt(rim * rim - height * height) - std::abs(fromHub.x)
                                                      : std::numeric_limits<float>::infinity();
        return rowScaleBeside(row, others, rimRoom, keepsRowsApart);
    };
    // Whether the wheel sets its leaning figures in their groups: where, with each of them in one row at its full size,
    // a figure that has groups would be lowered. Told from the rows at their full size, it does not hang on the sizes
    // that it last gave them, and every leaning figure of the wheel stands alike. Kept a digit from the rows that would
    // read on into it, a row may also come out too small to read on a wheel drawn small, as the mega wheel beside its
    // board is, although it loses little of its size.
    float mostLowered = 1;
    float smallestKeptApart = std::numeric_limits<float>::infinity();
    for (const Placed& prize : placed) {
        if (!prize.liesAcross || !prize.hasGroups)
            continue;
        const List<Box> others = othersOf(prize, &Placed::fullRow);
        const float width = prize.rowWidth();
        mostLowered = std::min(mostLowered, scaleOf(prize, prize.box.middle, width, 0, others, false));
        smallestKeptApart =
            std::min(smallestKeptApart, scaleOf(prize, prize.box.middle, width, 0, others) * prize.screenShare);
    }
    inGroups = setsInGroups(mostLowered, smallestKeptApart, inGroups);
    for (const Placed& prize : placed) {
        prize.groupedRow() = inGroups && prize.liesAcross && prize.hasGroups;
        prize.groupedShift() = {};
        if (!prize.liesAcross)
            prize.rowScale() = 1;
        else if (!prize.groupedRow())
            prize.rowScale() = scaleOf(prize, prize.box.middle, prize.rowWidth(), 0, othersOf(prize, &Placed::box));
    }
    if (!inGroups)
        return keepShadowsAlike();
    // Each group's rows keep clear of the columns where they stand as laid, and lowered they draw in about their
    // middle; the groups beside them are lowered alike, and the two keep apart across or up.
    const auto groupsScale = [&](const Placed& prize) {
        List<Box> columns;
        float scale = 1;
        for (const Placed& other : placed) {
            // A prize's own shadow stands where it does, less than a letter apart.
            if (other.isSameAs(prize) || (other.box.middle - prize.box.middle).length() < prize.unit)
                continue;
            if (other.groupedRow())
                scale = std::min(scale, scaleApart(prize.fullGroups, other.fullGroups, prize.unit * ROW_GAP));
            else
                columns.push_back(other.fullGroups);
        }
        for (const Vec2 line : prize.groupedLines())
            scale = std::min(scale, scaleOf(prize, prize.fullGroups.middle, line.x, line.y, columns));
        return scale;
    };
    // The groups stand as far out along their spokes as the ring where the prizes begin lets them, where the slices
    // are widest and the prizes beside them furthest off: first as they would at their full size, and then, as the room
    // beside them grows with their distance from the hub, where the size that it gives them there fits.
    const auto standOut = [&](Placed& prize, float scale) {
        const Vec2 fromHub = prize.box.middle - hub;
        const float outermost =
            rim - scale * std::hypot(prize.fullGroups.halfWidth, prize.fullGroups.halfHeight) - prize.unit * ROW_GAP;
        const float distance = std::max(fromHub.length(), outermost);
        prize.fullGroups.middle =
            fromHub.length() > 0 ? hub + fromHub * (distance / fromHub.length()) : prize.box.middle;
        return distance;
    };
    List<float> scales;
    for (Placed& prize : placed) {
        if (prize.groupedRow() && rim > 0)
            standOut(prize, 1);
    }
    for (const Placed& prize : placed)
        scales.push_back(prize.groupedRow() ? groupsScale(prize) : 1);
    for (int i = 0; i < placed.count(); ++i) {
        Placed& prize = placed[i];
        if (!prize.groupedRow() || rim <= 0)
            continue;
        const float reach = std::hypot(prize.fullGroups.halfWidth, prize.fullGroups.halfHeight);
        const float perDistance = scales[i] / (prize.fullGroups.middle - hub).length();
        const float gap = prize.unit * ROW_GAP;
        scales[i] = std::min(1.0f, perDistance * (rim - gap) / (1 + perDistance * reach));
        standOut(prize, scales[i]);
    }
    for (int i = 0; i < placed.count(); ++i) {
        const Placed& prize = placed[i];
        if (!prize.groupedRow())
            continue;
        prize.rowScale() = std::min(scales[i], groupsScale(prize));
        const Ref<Transform> at = prize.at();
        const Vec3 from = at->toWorld(Vec3::from(prize.columnMiddle()));
        prize.groupedShift() =
            (at->toLocal({prize.fullGroups.middle.x, prize.fullGroups.middle.y, from.z}) - at->toLocal(from)).xy();
    }
    keepShadowsAlike();
}

} // namespace casino
