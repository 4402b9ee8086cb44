#pragma once

#include "core/Prelude.h"
#include "platform/base/DateTime.h"
#include "platform/base/StaticHeld.h"
#include "platform/math/Vector.h"

#include <array>
#include <functional>

namespace casino {

class JSON;

/// One page of the developer panel, and the tree of them that the panel shows.
///
/// The tree comes from "Data/DevGUI Menus": each node names its page class, which is "DevGUIMenu" followed by the
/// node's "class_name", and which registers its factory under that name with REGISTER_DEVGUI_MENU in its own file.
/// Pages keep their switches in statics, so that other parts of the game can read them while the panel is closed.
class DevGUIMenu : public Counted {
public:
    using onEmailClickDelegate = std::function<void()>;
    using Factory = Shared<DevGUIMenu> (*)();

    static constexpr const char* CLASS_NAME_FORMAT = "DevGUIMenu{0}";
    static constexpr const char* MENUS_PATH = "Data/DevGUI Menus";
    /// The most of a page's log that its text area shows; the whole log is kept and e-mailed.
    static constexpr size_t DISPLAY_LOG_LENGTH = 32000;

    DevGUIMenu() = default;
    ~DevGUIMenu() override = default;

    static bool registerFactory(const std::string& className, Factory factory);

    static void populateAll();
    static Shared<DevGUIMenu> create(const Shared<JSON>& data, const Ref<DevGUIMenu>& parent);
    static void setDefaultMenu();
    static void setMenu(const Shared<DevGUIMenu>& menu);
    /// The panel window's content. Page changes asked for while it draws take effect once it has drawn.
    static void drawCurrentMenu(int id);
    static void sendDebugEmail(const std::string& subject, const std::string& body);
    static void resetStaticClassData();

    bool shouldBeShown() const;

    std::string name;
    bool isInLobby = true;
    bool isInGame = true;
    std::string specificGameKey;
    Ref<DevGUIMenu> parent;
    List<Shared<DevGUIMenu>> children;
    Vec2 scrollPosition;

    static inline bool isHiRes = false;
    static inline bool shouldIncludeScreenshot = false;
    static inline StaticHeld<DevGUIMenu> mainMenu;
    static inline StaticHeld<DevGUIMenu> currentMenu;
    static inline StaticHeld<DevGUIMenu> switchToMenu;
    static inline List<Held<DevGUIMenu>> stack;
    static inline const std::array<std::string, 2> onOff{"Off", "On"};

protected:
    virtual void drawGuts() = 0;

    int intInputField(const std::string& label, const std::string& stringValue, int increment, int min, int max);
    float floatInputField(
        const std::string& label, const std::string& stringValue, float increment, float min, float max);
    DateTime dateInputField(const std::string& label, DateTime dateValue, int dayIncrement);
    void drawEmailButtonGuts(const std::string& buttonTitle, const onEmailClickDelegate& clickHandler);

    /// A text area with the end of `log`, read-only unless said otherwise; what is typed into it is dropped on the
    /// next pass. `shown` and `shownLength` belong to the caller, so that the shortened copy is made again only when
    /// the log has changed.
    static void drawLog(const std::string& log, std::string& shown, size_t& shownLength, bool isReadOnly = true);

    /// A width of the normal layout, doubled on large screens.
    static float scaled(float width) { return isHiRes ? width * 2 : width; }

private:
    template <typename T, typename Parse>
    T numberField(
        const std::string& label, const std::string& stringValue, T increment, T min, T max, const Parse& parse);

    /// The rows of buttons above the page: the main page, the close button and the path. False when this pass shows
    /// no content, since the page has just changed.
    bool drawTop();

    static inline bool isDrawing = false;
};

} // namespace casino

#define REGISTER_DEVGUI_MENU(Class)                                                                                    \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(devGuiMenu) = ::casino::DevGUIMenu::registerFactory(            \
        #Class, [] { return ::platform::Shared<::casino::DevGUIMenu>(::platform::makeShared<Class>()); })
