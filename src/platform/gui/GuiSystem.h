#pragma once

#include "platform/base/Handles.h"
#include "platform/engine/System.h"
#include "platform/gui/Gui.h"

struct ImDrawList;
struct ImGuiContext;

namespace platform {

class Canvas;
class Texture;

/// Runs the Gui views through Dear ImGui. A frame in which no view makes a control costs nothing.
class GuiSystem final : public System {
public:
    /// A row or a column that is being filled.
    struct Group {
        bool isRow = false;
        bool isEmpty = true;
        /// A row that goes on in a new line where a control would pass the window's edge.
        bool wraps = false;
        /// Of a flexible space in the group: its id, and where the controls after it began.
        unsigned flexibleId = 0;
        float flexibleEnd = 0;
    };

    ~GuiSystem() override;

    void render() override;
    void paint(Canvas& canvas) const;

    /// Call before each control or group. Outside a view's onGui() it is a Fault.
    void openFrame();

    List<Group> groups;
    List<Gui::ShownControl> shownControls;
    /// Controls are told apart by their place in the frame, since their texts repeat.
    int controlCount = 0;
    /// Whether a text control of the last frame had the keyboard; never while no view made a control.
    bool isTyping = false;
    /// The windows and the controls outside them of the last frame, in pixels from the top left.
    List<Rect> takenAreas;
    /// How many windows are open at the present control: none for those drawn straight on the screen.
    int openWindows = 0;

    /// Whether a press at this screen point (in pixels from the bottom left, as touches are) lands on what the last
    /// frame drew, which takes it, so that the game under it must not.
    bool takesPointerAt(Vec2 screenPoint) const;

private:
    void createContext();
    void feedInput() const;
    void paintList(const ImDrawList& list, Canvas& canvas) const;

    ImGuiContext* m_context = nullptr;
    Shared<Texture> m_glyphs;
    bool m_isAskingViews = false;
    bool m_hasFrame = false;
};

} // namespace platform
