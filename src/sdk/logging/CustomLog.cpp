/*
 * Records log lines in state local to this file and draws them in a window with buttons for
 * commands, tags and the lines themselves. Log::log adds to the state whether or not a panel
 * exists, update() trims it, and onGui() draws it while the panel is active. Button presses change
 * the same state during drawing. Whatever removes lines must call refreshTags() afterwards, so
 * that the tags and the filter match what is left.
 */
#include "sdk/logging/CustomLog.h"

#include "core/data/Data.h"
#include "core/input/Input.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/gui/Gui.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Screen.h"
#include "platform/templates/Description.h"
#include "sdk/util/StackTrace.h"
#include "ui/MobileUIUtil.h"

namespace CustomLog {

using namespace casino;

namespace {

constexpr KeyCode HOT_KEY = KeyCode::BackQuote;
constexpr int WINDOW_ID = 999;

struct State {
    Held<Log> panel;
    List<LogLine> lines;
    List<std::string> tags;

    /// The selected tags. With none selected every line shows.
    List<std::string> filter;
    bool isActive = false;
} state;

void forgetCustomLog()
{
    state = {};
}

bool isLogging()
{
    return Data::debugMode || Log::FORCE_LOG;
}

bool passesFilter(const LogLine& line)
{
    // Lines without a tag disappear once any tag is selected, since noteTag never offers the empty
    // tag.
    return state.filter.empty() || state.filter.contains(line.tag);
}

void noteTag(const std::string& tag)
{
    if (!tag.empty() && !state.tags.contains(tag))
        state.tags.push_back(tag);
}

/// The developer controls draw plain text in one colour.
std::string withoutMarkup(std::string text)
{
    constexpr size_t colorTagLength = std::string_view("<color=#RRGGBB>").size();
    // Tags are cut by length, so colours must have six digits: each match loses 15 characters. The
    // search resumes at the same place because the text after the cut has moved up.
    for (size_t at = text.find("<color=#"); at != text.npos; at = text.find("<color=#", at))
        text.erase(at, colorTagLength);
    for (const char* tag : {"</color>", "<b>", "</b>"})
        text = replaceAll(text, tag, "");
    return text;
}

} // namespace

REGISTER_COMPONENT(Log, RuxoCoroutineBehaviour);
REGISTER_SHUTDOWN(forgetCustomLog);

void editorLog(const List<std::string>& textItems)
{
    if (Data::debugMode && Copies::editor)
        Log::log(join(textItems, " "), Color::cyan(), "");
}

Held<Log> Log::instance()
{
    return state.panel;
}

void Log::log(const std::string& text, Color color, const std::string& tag)
{
    if (!isLogging())
        return;

    const LogLine line(text, color, sdk::StackTrace::capture(1).ToString(), trim(tag));
    // Only the last line is compared, so A, A, B, A gives three lines, the first with a count of
    // 2. The stack is part of the comparison, so equal text logged from another place starts a new
    // line.
    if (!state.lines.empty() && line.repeats(state.lines.back())) {
        ++state.lines.back().count;
    } else {
        state.lines.push_back(line);
        noteTag(line.tag);
    }
    if (state.panel)
        state.panel->scrollToBottom();
}

bool Log::isActive()
{
    return state.isActive;
}

void Log::setIsActive(bool active)
{
    state.isActive = active;
    // The touch area must follow the flag, or a closed panel would go on taking touches. Without a
    // panel only the flag changes.
    if (const Ref<TouchArea> blocker = state.panel ? state.panel->component<TouchArea>() : nullptr)
        blocker->setEnabled(active);
}

void Log::emailLog()
{
    std::string body;
    for (const LogLine& line : state.lines) {
        // The report follows the tag filter and leaves out stacks and repeat counts.
        if (passesFilter(line))
            body += line.text + "\n";
    }
    Log::sendReport("Debug Log", body);
}

void Log::refreshTags()
{
    state.tags.clear();
    for (const LogLine& line : state.lines)
        noteTag(line.tag);

    // A selected tag that has lost its button could never be deselected, and would hide every line.
    std::erase_if(state.filter, [](const std::string& tag) { return !state.tags.contains(tag); });
}

void Log::scrollToBottom()
{
    constexpr float beyondTheLastLine = 5000;
    scrollPos.y = beyondTheLastLine;
}

void Log::onCreate()
{
    constexpr float hiResDotsPerInch = 200;
    const float screenShare = MobileUIUtil::isSmallMobile() ? 1.0f : 0.8f;

    state.panel = this;
    // Small phones give the log the whole screen, other devices 80 percent of each side.
    windowPos = {0, 0, Screen::width() * screenShare, Screen::height() * screenShare};
    isHiRes = MobileUIUtil::getDotsPerInch() > hiResDotsPerInch;
}

void Log::update()
{
    // With FORCE_LOG a closed panel opens again at the next update, so neither the X button nor
    // the hot key keeps it shut.
    if (Input::GetKeyDown(HOT_KEY) || (FORCE_LOG && !isActive()))
        setIsActive(!isActive());

    if (state.lines.count() > MAX_LINES) {
        // Drops the oldest lines: of 130, the first 30 go. Between updates the list may exceed the
        // limit.
        state.lines.erase(state.lines.begin(), state.lines.end() - MAX_LINES);
        refreshTags();
    }
}

void Log::onGui()
{
    if (!isLogging() || !isActive())
        return;

    // Named so that it lives until everything below is drawn; the rows and the scroll view are
    // held the same way.
    const Gui::Window window(WINDOW_ID, windowPos, "");
    drawHeader();
    if (!state.tags.empty())
        drawTags();
    drawLines();
}

void Log::drawHeader() const
{
    constexpr float paddingAndGaps = 80;
    const Gui::Look look{.width = isHiRes ? 100.0f : 50.0f};
    // Two equal gaps centre the title among four items of one width. A window 800 wide with items
    // of 50 gives (800 - 200 - 80) / 2 = 260.
    const float gap = (windowPos.width - 4 * look.width - paddingAndGaps) / 2;

    const Gui::Row row;
    if (Gui::button("Email", look))
        emailLog();
    if (Gui::button("Clear", look)) {
        // The header is drawn before the tags and lines are looped over, so emptying the lists
        // here disturbs no loop.
        state.lines.clear();
        refreshTags();
    }
    Gui::space(gap);
    Gui::label(withoutMarkup("<b>Log</b>"), look);
    Gui::space(gap);
    if (Gui::button("X", look))
        setIsActive(false);
}

void Log::drawTags() const
{
    const Gui::Row row;
    Gui::label(withoutMarkup("<b>Tags:</b>"));
    for (const std::string& tag : state.tags) {
        const bool isSelected = state.filter.contains(tag);
        // A press changes only the filter, not the list being walked. The button's new colour
        // shows at the next drawing.
        if (!Gui::button(tag, {.color = isSelected ? std::optional(Color::green()) : std::nullopt}))
            continue;
        if (isSelected)
            state.filter.remove(tag);
        else
            state.filter.push_back(tag);
    }
}

void Log::drawLines()
{
    const Gui::ScrollView list(scrollPos);
    for (LogLine& line : state.lines) {
        // The filter is tested first, so a hidden line gets no button. Pressing a shown line opens
        // or closes its stack.
        if (passesFilter(line) && Gui::button(withoutMarkup(line.displayedText()), {.color = line.color}))
            line.isExpanded = !line.isExpanded;
    }
}

} // namespace CustomLog
