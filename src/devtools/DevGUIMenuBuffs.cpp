/*
 * Draws a developer page where a tester picks a buff type from a grid and applies that buff
 * without waiting for the server. A press builds the JSON of a buff event, writes it to the log
 * and parses it back before Buff receives it, so the handler gets a parsed document. The chosen
 * index selects from two parallel arrays, type and key name, so both must keep the same order.
 */
#include "devtools/DevGUIMenuBuffs.h"

#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "platform/gui/Gui.h"
#include "store/buffs/Buff.h"

namespace casino {

namespace {

constexpr int gridColumns = 10;
/// Wide enough for the longest buff type, where ten columns would cut it.
constexpr float choiceWidth = 230;
constexpr int testValue = 2;
constexpr int testSeconds = 60;

} // namespace

REGISTER_DEVGUI_MENU(DevGUIMenuBuffs);

void DevGUIMenuBuffs::triggerBuffApplied(
    const std::string& buffKey, const std::string& buffType, const std::string& appliesTo, int value, int endTimestamp)
{
    const JsonFields buff{
        {"base_type", buffType},
        {"end_ts", endTimestamp},
        {"value", value},
        {"applies_to", appliesTo},
        {"key_name", buffKey},
    };
    const std::string text = JsonValue(JsonFields{{"buff", buff}}).text();
    Buff::log("Triggering buff_applied:{0}", text);
    Buff::onPlayerBuffApplied(JSON::parse(text));
}

void DevGUIMenuBuffs::drawGuts()
{
    {
        const Gui::Row row;
        if (Gui::button("Trigger Buff")) {
            const std::string& type = options[optionIndex];
            const std::string appliesTo = type == "levelup_bonus_multiplier" ? "even" : "any";
            // The end time is an absolute timestamp: a press at 1000 ends the buff at 1060.
            triggerBuffApplied(
                optionsKeyNames[optionIndex], type, appliesTo, testValue, GameTimer::currentTime() + testSeconds);
        }
        if (Gui::button("Clear Buff Log"))
            trackingLog.clear();
        // The grid comes after the button, so a press on Trigger Buff uses the choice left by the
        // previous draw.
        optionIndex = Gui::selectionGrid(optionIndex, List<std::string>(options.begin(), options.end()), gridColumns,
            {.minWidth = scaled(choiceWidth)});
    }
    Gui::label("========== Buffs feed logging =============");
    drawEmailButtonGuts("Email Log", [] { sendDebugEmail("Buffs log", trackingLog); });
    drawLog(trackingLog, trackingDisplayLog, logBufferSize, false);
}

} // namespace casino
