/*
 * Collects the controls of all views into one ImGui frame and turns the result into canvas
 * triangles. render() asks each view in turn, and the first control made calls openFrame(), which
 * feeds the input and starts the ImGui frame; render() then closes it, and paint() draws it. The
 * lists of controls and areas stay until the next render(), so input handled before then is tested
 * against what is on the screen.
 */
#include "platform/gui/GuiSystem.h"

#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/gui/GuiView.h"
#include "platform/input/RawInput.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/backend/Canvas.h"
#include "platform/scene/Component.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <imgui.h>

namespace platform {

namespace {

// ImGui needs a time step above zero, and the first frame may have none.
constexpr float shortestFrame = 0.001f;
constexpr int mouseButtonCount = 3;

// Only these keys reach ImGui as keys, for moving, editing and the clipboard shortcuts; other
// characters arrive as typed text.
constexpr std::pair<ImGuiKey, KeyCode> editingKeys[] = {
    {ImGuiKey_Tab, KeyCode::Tab},
    {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_RightArrow, KeyCode::RightArrow},
    {ImGuiKey_UpArrow, KeyCode::UpArrow},
    {ImGuiKey_DownArrow, KeyCode::DownArrow},
    {ImGuiKey_Home, KeyCode::Home},
    {ImGuiKey_End, KeyCode::End},
    {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Backspace, KeyCode::Backspace},
    {ImGuiKey_Space, KeyCode::Space},
    {ImGuiKey_Enter, KeyCode::Return},
    {ImGuiKey_A, KeyCode::A},
    {ImGuiKey_C, KeyCode::C},
    {ImGuiKey_V, KeyCode::V},
    {ImGuiKey_X, KeyCode::X},
};

// Never freed, since a view may be held by a static that outlasts this file's.
List<GuiView*>& allViews()
{
    static auto* views = new List<GuiView*>;
    return *views;
}

} // namespace

REGISTER_SYSTEM(GuiSystem);

GuiView::GuiView()
{
    allViews().push_back(this);
}

GuiView::~GuiView()
{
    allViews().remove(this);
}

GuiSystem::~GuiSystem()
{
    // The context is made at the first control, so there is none if no view ever drew.
    if (m_context)
        ImGui::DestroyContext(m_context);
}

void GuiSystem::render()
{
    m_hasFrame = false;
    shownControls.clear();
    takenAreas.clear();

    m_isAskingViews = true;
    // Goes by index and reads the count anew each time, since onGui() may create a view, and
    // growing the list would break an iterator.
    for (int i = 0; i < allViews().count(); ++i) {
        GuiView* view = allViews()[i];
        // GuiView does not derive from Component, so this casts across to the object's other base.
        // A view that is not a component is never asked.
        if (const auto* component = dynamic_cast<Component*>(view); component && component->isActiveAndEnabled())
            guarded("a developer view", [view] { view->onGui(); });
    }
    m_isAskingViews = false;

    // Ends the "screen" window that openFrame() began. Without an open frame, both calls would be
    // errors in ImGui.
    if (m_hasFrame) {
        ImGui::End();
        ImGui::Render();
    }
    isTyping = m_hasFrame && ImGui::GetIO().WantTextInput;
}

bool GuiSystem::takesPointerAt(Vec2 screenPoint) const
{
    // Touches count from the bottom and areas from the top: on a screen 1080 high, y = 1000
    // becomes 80.
    const Vec2 point{screenPoint.x, Screen::height() - screenPoint.y};
    return std::ranges::any_of(takenAreas, [&](const Rect& area) { return area.contains(point); });
}

void GuiSystem::openFrame()
{
    if (!m_isAskingViews)
        throw Fault("Gui controls can only be made in onGui()");
    // Only the first call in a frame gets past this; later ones find the frame open.
    if (std::exchange(m_hasFrame, true))
        return;

    if (!m_context)
        createContext();
    feedInput();
    ImGui::NewFrame();
    // The outermost group is a column that stays for the whole frame, so groups.back() is valid
    // even outside any row or window.
    groups = {Group{}};
    // Starting from 0 each frame gives a control the same ImGui id as before, as long as the
    // controls ahead of it stay the same. A press or a text cursor lives on through that id.
    controlCount = 0;
    openWindows = 0;

    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    // An unseen window over the whole screen holds the controls made outside any other. It must
    // not come to the front when clicked, or it would cover the real windows.
    ImGui::Begin("screen", nullptr,
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove
            | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse);
}

void GuiSystem::createContext()
{
    m_context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window places to a file.
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    // KeyMap tells ImGui which slot of KeysDown holds each of its keys. The slot is the KeyCode's
    // own number, which feedInput() fills in.
    for (const auto& [guiKey, key] : editingKeys)
        io.KeyMap[guiKey] = static_cast<int>(key);

    unsigned char* pixels = nullptr;
    PixelSize size;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &size.width, &size.height);
    Image image(size.width, size.height);
    // Both sides hold four bytes per pixel, so the sizes match.
    std::memcpy(image.pixels().data(), pixels, image.pixels().size_bytes());
    m_glyphs = Texture::fromImage(std::move(image));
}

void GuiSystem::feedInput() const
{
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(Screen::width(), Screen::height());
    // Whole-number division keeps the font at whole multiples: 2.5 times the default height gives
    // a scale of 2.
    io.FontGlobalScale = std::max(1, Screen::height() / Screen::defaultSize.height);
    io.DeltaTime = std::max(Time::unscaledDelta(), shortestFrame);

    io.MousePos = {RawInput::mousePosition().x, Screen::height() - RawInput::mousePosition().y};
    for (int button = 0; button < mouseButtonCount; ++button)
        io.MouseDown[button] = RawInput::mouseButton(button);
    io.MouseWheel = RawInput::scrollDelta().y;

    for (const auto& [guiKey, key] : editingKeys)
        io.KeysDown[static_cast<int>(key)] = RawInput::key(key);
    io.KeyCtrl = RawInput::key(KeyCode::LeftControl) || RawInput::key(KeyCode::RightControl);
    io.KeyShift = RawInput::key(KeyCode::LeftShift) || RawInput::key(KeyCode::RightShift);

    // Return and backspace have come as keys already.
    std::string typed = RawInput::typedText();
    std::erase_if(typed, [](char character) { return character == '\n' || character == '\b'; });
    io.AddInputCharactersUTF8(typed.c_str());
}

void GuiSystem::paint(Canvas& canvas) const
{
    // ImGui keeps its draw data until its next frame begins, so without this test a frame with no
    // controls would show the old ones again.
    const ImDrawData* data = m_hasFrame ? ImGui::GetDrawData() : nullptr;
    for (int i = 0; data && i < data->CmdListsCount; ++i)
        paintList(*data->CmdLists[i], canvas);
}

void GuiSystem::paintList(const ImDrawList& list, Canvas& canvas) const
{
    const CanvasRect whole{0, 0, canvas.size().width, canvas.size().height};
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4 edges = command.ClipRect;
        // ImGui gives left, top, right and bottom, while CanvasRect takes a corner and a size. The
        // cut to the canvas drops what lies wholly outside.
        const CanvasRect clip = CanvasRect(edges.x, edges.y, edges.z - edges.x, edges.w - edges.y).intersection(whole);
        if (clip.isEmpty())
            continue;

        // Indices count from the command's own first vertex, so both offsets are needed to find a
        // corner in the list's shared buffers.
        const auto corner = [&](unsigned index) {
            const ImDrawVert& vertex = list.VtxBuffer[command.VtxOffset + list.IdxBuffer[command.IdxOffset + index]];
            return CanvasVertex{vertex.pos.x, vertex.pos.y, std::bit_cast<Pixel>(vertex.col), vertex.uv.x, vertex.uv.y};
        };
        // The font texture serves plain shapes too, as ImGui points them at a white spot in it.
        canvas.setBrush({.texture = m_glyphs.get(), .clip = clip});
        for (unsigned i = 0; i < command.ElemCount; i += 3)
            canvas.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
}

} // namespace platform
