#include "platform/gui/Gui.h"

#include "platform/engine/Engine.h"
#include "platform/gui/GuiSystem.h"
#include "platform/render/Screen.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_stdlib.h>

namespace platform::Gui {

namespace {

constexpr float fieldWidthInRow = 160;

GuiSystem& gui()
{
    return Engine::system<GuiSystem>();
}

/// Moves on to the place of the next member of the current row or column.
/// `width`, when it is known, lets a wrapping row begin a new line rather than pass the window's edge.
void advance(float width = 0)
{
    gui().openFrame();
    GuiSystem::Group& group = gui().groups.back();
    if (std::exchange(group.isEmpty, false) || !group.isRow)
        return;
    if (group.wraps && width > 0) {
        const float right = ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x + width;
        if (right > ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x)
            return;
    }
    ImGui::SameLine();
}

void beginGroup(bool isRow, bool wraps = false)
{
    advance();
    ImGui::BeginGroup();
    gui().groups.push_back({.isRow = isRow, .wraps = wraps});
}

/// Remembers how much room the controls after a flexible space took, so that the next frame leaves them that much.
void closeGroup()
{
    const GuiSystem::Group& group = gui().groups.back();
    if (group.flexibleId != 0) {
        const float end = group.isRow ? ImGui::GetItemRectMax().x : ImGui::GetItemRectMax().y;
        *ImGui::GetStateStorage()->GetFloatRef(group.flexibleId) = std::max(end - group.flexibleEnd, 0.0f);
    }
    gui().groups.pop_back();
}

void endGroup()
{
    closeGroup();
    ImGui::EndGroup();
}

float fieldWidth(const Look& look)
{
    if (look.width > 0)
        return look.width;
    return gui().groups.back().isRow ? fieldWidthInRow : ImGui::GetContentRegionAvail().x;
}

/// Surrounds the making of one control.
class Control {
public:
    /// A control that `takesPointer` keeps a press on it from the game under it, even outside any window. A label
    /// drawn straight on the screen lets it through.
    Control(std::string text, const Look& look, float width = 0, bool takesPointer = true)
        : m_text(std::move(text))
        , m_takesPointer(takesPointer)
    {
        advance(width);
        ImGui::PushID(gui().controlCount++);
        if (look.color)
            m_colored.emplace(*look.color);
    }

    ~Control()
    {
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        gui().shownControls.push_back(
            {std::move(m_text), {(min.x + max.x) / 2, Screen::height() - (min.y + max.y) / 2}});
        if (m_takesPointer && gui().openWindows == 0)
            gui().takenAreas.push_back({min.x, min.y, max.x - min.x, max.y - min.y});
        ImGui::PopID();
    }

private:
    std::string m_text;
    bool m_takesPointer;
    std::optional<Colored> m_colored;
};

/// Puts one control at a fixed place in the current window, outside the flow of the others.
class Placed {
public:
    Placed(Rect area, Look look)
        : look{area.width, area.height, look.color}
    {
        gui().openFrame();
        m_resumeAt = ImGui::GetCursorPos();
        ImGui::SetCursorPos({area.x, area.y});
        gui().groups.emplace_back();
    }

    ~Placed()
    {
        gui().groups.pop_back();
        ImGui::SetCursorPos(m_resumeAt);
    }

    const Look look;

private:
    ImVec2 m_resumeAt;
};

} // namespace

void label(const std::string& text, const Look& look)
{
    const Control control(text, look, 0, false);
    const ImVec2 start = ImGui::GetCursorPos();
    const bool wraps = look.width > 0 || !gui().groups.back().isRow;

    ImGui::BeginGroup();
    ImGui::PushTextWrapPos(wraps ? start.x + fieldWidth(look) : -1);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::SetCursorPos(start);
    ImGui::Dummy({std::max(look.width, look.minWidth), look.height});
    ImGui::EndGroup();
}

void label(Rect area, const std::string& text, const Look& look)
{
    const Placed placed(area, look);
    label(text, placed.look);
}

void space(float pixels)
{
    advance();
    ImGui::Dummy(gui().groups.back().isRow ? ImVec2(pixels, 0) : ImVec2(0, pixels));
}

void flexibleSpace()
{
    advance();
    GuiSystem::Group& group = gui().groups.back();
    group.flexibleId = ImGui::GetID(("flexible" + std::to_string(gui().controlCount++)).c_str());
    // The first frame does not know what follows, and leaves it no room; the next one does.
    const float rest = ImGui::GetStateStorage()->GetFloat(group.flexibleId);
    const ImVec2 room = ImGui::GetContentRegionAvail();
    const float pixels = std::max((group.isRow ? room.x : room.y) - rest, 0.0f);
    ImGui::Dummy(group.isRow ? ImVec2(pixels, 0) : ImVec2(0, pixels));
    group.flexibleEnd = group.isRow ? ImGui::GetItemRectMax().x : ImGui::GetItemRectMax().y;
}

bool button(const std::string& text, const Look& look)
{
    gui().openFrame();
    const float natural = ImGui::CalcTextSize(text.c_str()).x + ImGui::GetStyle().FramePadding.x * 2;
    float width = look.width;
    if (width <= 0 && look.minWidth > 0)
        width = std::max(natural, look.minWidth);
    const Control control(text, look, width > 0 ? width : natural);
    // The fixed name keeps a press alive while the text changes.
    return ImGui::Button((text + "###button").c_str(), {width, look.height});
}

bool button(Rect area, const std::string& text, const Look& look)
{
    const Placed placed(area, look);
    return button(text, placed.look);
}

bool toggle(bool isOn, const std::string& text, const Look& look)
{
    const Control control(text, look);
    ImGui::Checkbox((text + "###toggle").c_str(), &isOn);
    return isOn;
}

std::string textField(std::string text, const Look& look)
{
    const Control control(text, look);
    ImGui::SetNextItemWidth(fieldWidth(look));
    ImGui::InputText("##field", &text);
    return text;
}

std::string textArea(std::string text, const Look& look)
{
    const Control control(text, look);
    ImGui::InputTextMultiline("##area", &text, {fieldWidth(look), look.height});
    return text;
}

float slider(float value, float low, float high, const Look& look)
{
    const Control control({}, look);
    ImGui::SetNextItemWidth(fieldWidth(look));
    ImGui::SliderFloat("##slider", &value, low, high);
    return value;
}

int selectionGrid(int selected, const List<std::string>& choices, int columns, const Look& look)
{
    columns = std::max(columns, 1);
    const Column grid;
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const Look cell{std::max({(fieldWidth(look) + gap) / columns - gap, look.minWidth, 1.0f}), 0, look.color};

    int chosen = selected;
    for (int first = 0; first < choices.count(); first += columns) {
        const Row row;
        for (int i = first; i < std::min(first + columns, choices.count()); ++i) {
            ImGui::PushStyleColor(
                ImGuiCol_Button, ImGui::GetStyleColorVec4(i == selected ? ImGuiCol_ButtonActive : ImGuiCol_Button));
            if (button(choices[i], cell))
                chosen = i;
            ImGui::PopStyleColor();
        }
    }
    return chosen;
}

Window::Window(int id, Rect& area, const std::string& title, float scale)
{
    gui().openFrame();
    // While the pointer is down the window may be being dragged; at other times the caller says where it is.
    ImGui::SetNextWindowPos(
        {area.x, area.y}, ImGui::IsMouseDown(ImGuiMouseButton_Left) ? ImGuiCond_Appearing : ImGuiCond_Always);
    ImGui::SetNextWindowSize({area.width, area.height});
    ImGui::Begin(
        (title + "###" + std::to_string(id)).c_str(), nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize);
    ImGui::SetWindowFontScale(scale);
    area.x = ImGui::GetWindowPos().x;
    area.y = ImGui::GetWindowPos().y;
    gui().groups.emplace_back();
    // A press anywhere on the window is its own, on a control or not, and reaches nothing of the game under it.
    const ImVec2 size = ImGui::GetWindowSize();
    gui().takenAreas.push_back({area.x, area.y, size.x, size.y});
    ++gui().openWindows;
}

Window::~Window()
{
    --gui().openWindows;
    closeGroup();
    ImGui::End();
}

Row::Row()
{
    beginGroup(true);
}

Row::Row(bool wraps)
{
    beginGroup(true, wraps);
}

Row::~Row()
{
    endGroup();
}

Column::Column()
{
    beginGroup(false);
}

Column::~Column()
{
    endGroup();
}

ScrollView::ScrollView(Vec2& position, const Look& look)
{
    advance();
    ImGui::BeginChild(ImGui::GetID(&position), {look.width, look.height}, false, ImGuiWindowFlags_HorizontalScrollbar);
    gui().groups.emplace_back();

    // A position other than the one last handed back is the caller's wish.
    float& reportedY = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("reported"));
    if (position.y != reportedY)
        ImGui::SetScrollY(position.y);
    position = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    reportedY = position.y;
}

ScrollView::~ScrollView()
{
    closeGroup();
    ImGui::EndChild();
}

Colored::Colored(Color color)
{
    gui().openFrame();
    ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a});
}

Colored::~Colored()
{
    ImGui::PopStyleColor();
}

Enabled::Enabled(bool isEnabled)
{
    gui().openFrame();
    ImGui::BeginDisabled(!isEnabled);
}

Enabled::~Enabled()
{
    ImGui::EndDisabled();
}

const List<ShownControl>& shownControls()
{
    return gui().shownControls;
}

bool isTyping()
{
    return gui().isTyping;
}

} // namespace platform::Gui
