#pragma once

#include "platform/base/List.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

#include <optional>
#include <string>

/// Plain controls for the developer views, made anew in every GuiView::onGui() and drawn over the game:
///
///     const Gui::Row row;
///     Gui::label("Credits", {.width = 120});
///     if (Gui::button("Add"))
///         addCredits();
///
/// Rectangles here are in pixels from the top left. Controls outside any window begin in that corner of the screen.
namespace platform::Gui {

/// A size of 0 is left to the control.
struct Look {
    float width = 0;
    float height = 0;
    std::optional<Color> color;
    /// A label or a button is at least this wide, however short its text.
    float minWidth = 0;
};

void label(const std::string& text, const Look& look = {});
void label(Rect area, const std::string& text, const Look& look = {});
void space(float pixels);
/// In a row, pushes the controls after it to the right edge; in a column, to the bottom.
void flexibleSpace();

/// True in the frame in which it is clicked.
bool button(const std::string& text, const Look& look = {});
bool button(Rect area, const std::string& text, const Look& look = {});

// These give back the value as the user has left it.
bool toggle(bool isOn, const std::string& text, const Look& look = {});
std::string textField(std::string text, const Look& look = {});
std::string textArea(std::string text, const Look& look = {});
float slider(float value, float low, float high, const Look& look = {});
/// Each cell is at least `look.minWidth` wide.
int selectionGrid(int selected, const List<std::string>& choices, int columns, const Look& look = {});

/// The base of the groups, each of which holds the controls that are made while it is in scope.
class Scope {
protected:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

/// Can be dragged by its title, which moves `area`.
class Window : Scope {
public:
    /// `scale` enlarges the text inside, for screens with many dots to the inch.
    Window(int id, Rect& area, const std::string& title, float scale = 1);
    ~Window();
};

class Row : Scope {
public:
    Row();
    /// A wrapping row goes on in a new line where a button would pass the window's edge.
    explicit Row(bool wraps);
    ~Row();
};

class Column : Scope {
public:
    Column();
    ~Column();
};

/// Fills the room that is left, unless it is given a size.
class ScrollView : Scope {
public:
    explicit ScrollView(Vec2& position, const Look& look = {});
    ~ScrollView();
};

class Colored : Scope {
public:
    explicit Colored(Color color);
    ~Colored();
};

class Enabled : Scope {
public:
    explicit Enabled(bool isEnabled);
    ~Enabled();
};

/// True while a text field or area of the last frame has the keyboard: the keys typed then are its own.
bool isTyping();

/// A control of the last frame, for tests to read and tap.
struct ShownControl {
    std::string text;
    /// In pixels from the bottom left, as touches are.
    Vec2 screenPoint;
};

const List<ShownControl>& shownControls();

} // namespace platform::Gui
