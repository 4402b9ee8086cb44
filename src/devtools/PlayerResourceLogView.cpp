#include "core/data/PlayerResource.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerCounters.h"
#include "devtools/DevGUI.h"
#include "platform/base/Format.h"
#include "platform/gui/Gui.h"
#include "store/CreditsEconomy.h"

namespace casino {

namespace {

struct Widths {
    float toggle;
    float time;
    float type;
    float amount;
    float transaction;
    float reason;
};

constexpr Widths hiResWidths{.toggle = 250, .time = 80, .type = 100, .amount = 200, .transaction = 150, .reason = 350};
constexpr Widths loResWidths{.toggle = 150, .time = 80, .type = 60, .amount = 120, .transaction = 80, .reason = 200};

constexpr Color transactionBlue{0.4f, 0.6f, 1};

Vec2 logListScroll;
bool showCreditsLogs = true;
bool showXPLogs = false;
bool showServerSyncs = false;

void drawDesyncRow()
{
    constexpr int64_t step = 100;
    constexpr const char* reason = "dev panel cause desync";

    const Gui::Row row;
    Gui::label("Credits after outcome: " + CreditsEconomy::convertCredits(CreditLedger::expected()));
    Gui::label("Cause Desync Next Spin: ");
    if (Gui::button("+100")) {
        SlotsPlayer::instance()->credits->add(step, reason);
        DevGUI::setIsActive(false);
    }
    if (Gui::button("-100")) {
        SlotsPlayer::instance()->credits->subtract(step, reason);
        DevGUI::setIsActive(false);
    }
}

void drawFilters(const Widths& widths)
{
    const Gui::Row row;
    showCreditsLogs = Gui::toggle(showCreditsLogs, "Credits", {.width = widths.toggle});
    showXPLogs = Gui::toggle(showXPLogs, "XP", {.width = widths.toggle});
    showServerSyncs = Gui::toggle(showServerSyncs, "Server Syncs", {.width = widths.toggle});
}

bool isFilteredOut(const PlayerResource::PlayerResourceLog& entry)
{
    return (entry.resourceType == PlayerResource::CREDITS && !showCreditsLogs)
        || (entry.resourceType == PlayerResource::XP && !showXPLogs)
        || (entry.reason == PlayerResource::SERVER_SYNC_REASON && !showServerSyncs);
}

void drawAmount(int64_t amount, float width, Color color)
{
    // Black means unmarked, and would not show on the dark panel.
    const auto shownColor = color == Color::black() ? std::nullopt : std::optional(color);
    Gui::label(CreditsEconomy::convertCredits(amount), {.width = width, .color = shownColor});
}

void drawEntry(const PlayerResource::PlayerResourceLog& entry, const Widths& widths)
{
    const Gui::Row row;
    Gui::label(formatText("[{0:0.0}]", entry.recordTime), {.width = widths.time});
    Gui::label(entry.resourceType, {.width = widths.type});
    drawAmount(entry.amount, widths.amount, entry.color);
    drawAmount(entry.transaction, widths.transaction, transactionBlue);
    drawAmount(entry.amount + entry.transaction, widths.amount, Color::black());
    Gui::label(entry.reason, {.width = widths.reason});
}

} // namespace

void PlayerCounters::displayLog(bool isHiRes)
{
    const List<PlayerResource::PlayerResourceLog>& changeLog = PlayerResource::changeLog;
    if (changeLog.empty())
        return;

    const Widths& widths = isHiRes ? hiResWidths : loResWidths;
    drawDesyncRow();
    drawFilters(widths);

    const Gui::ScrollView list(logListScroll);
    for (int i = changeLog.count() - 1; i >= 0; --i) {
        if (!isFilteredOut(changeLog[i]))
            drawEntry(changeLog[i], widths);
    }
}

} // namespace casino
