#include "bonus/wheel/WheelSliceLabels.h"

#include "platform/templates/Description.h"
#include "platform/text/ColumnText.h"
#include "platform/widgets/Label.h"
#include "slots/display/SpinPanel.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace casino {

REGISTER_COMPONENT(WheelSliceLabels, RuxoCoroutineBehaviour);

namespace {

/// The digits of a figure and whether it groups them, for a text that is one; none for any other text.
std::optional<std::pair<std::string, bool>> figureIn(const std::string& text)
{
    std::string digits;
    bool isGrouped = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c == ',' || c == '.' || c == ' ')
            isGrouped = true;
        else if (c != '\n')
            return std::nullopt;
    }
    if (digits.empty())
        return std::nullopt;
    return std::pair{digits, isGrouped};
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

int WheelSliceLabels::longestAtBet(const List<std::string>& texts, double betRatio)
{
    int longest = 0;
    for (const std::string& text : texts) {
        int length = charactersIn(text);
        if (const auto figure = figureIn(text); figure && betRatio > 1) {
            // Only the count of digits matters, and a figure times the ratio has at most as many as the product.
            const double atBet = std::stod(figure->first) * betRatio;
            const int digits = std::max(1, static_cast<int>(std::floor(std::log10(std::max(atBet, 1.0)))) + 1);
            length = digits + (figure->second ? (digits - 1) / 3 : 0);
        }
        longest = std::max(longest, length);
    }
    return longest;
}

std::string WheelSliceLabels::roomFor(int characters, bool isColumn)
{
    std::string room;
    for (int i = 0; i < characters; ++i)
        room += i == 0 || !isColumn ? "0" : "\n0";
    return room;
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
    const int longest = longestAtBet(texts, ratio);
    for (const Ref<Label>& label : labels) {
        if (label)
            label->roomFor = roomFor(longest, platform::column::isColumn(label->text()));
    }
}

} // namespace casino
