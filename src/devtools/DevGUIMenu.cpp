#include "devtools/DevGUIMenu.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/native/NativeBindings.h"
#include "core/json/JSON.h"
#include "devtools/DevGUI.h"
#include "features/friends/Sharing.h"
#include "media/edition/SkuResources.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/gui/Gui.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/storage/Resources.h"
#include "sdk/logging/CustomLog.h"
#include "ui/MobileUIUtil.h"

#include <algorithm>

namespace casino {

namespace {

constexpr float hiResDotsPerInch = 200;
constexpr Color highlight{0.6f, 0.8f, 1.0f, 1.0f};
constexpr float dateGap = 10;

OrderedMap<std::string, DevGUIMenu::Factory>& factories()
{
    static OrderedMap<std::string, DevGUIMenu::Factory> all;
    return all;
}

/// The tree has no file of its own: each family of pages keeps its nodes in one file under devtools/menus, which says
/// where its nodes go among the main page's children. The main page itself is the one with "class_name" Main.
std::optional<DataNode> gatherMenus(const std::string& path)
{
    if (path != DevGUIMenu::MENUS_PATH)
        return std::nullopt;

    DataNode root;
    List<const DataNode*> families;
    List<Shared<const DataNode>> files;
    for (const std::string& file : Resources::listData("devtools/menus")) {
        files.push_back(Resources::data(file));
        if (files.back()->get("class_name").asString() == "Main")
            root = *files.back();
        else
            families.push_back(files.back().get());
    }
    std::ranges::stable_sort(families, {}, [](const DataNode* family) { return family->get("order").asInt(); });
    DataNode& menus = root["menus"];
    for (const DataNode* family : families) {
        for (const DataNode& node : family->get("menus").items())
            menus.push(node);
    }
    return root;
}

void forgetTree()
{
    DevGUIMenu::mainMenu = nullptr;
    DevGUIMenu::currentMenu = nullptr;
    DevGUIMenu::switchToMenu = nullptr;
    DevGUIMenu::stack.clear();
}

} // namespace

REGISTER_RESOURCE_PROVIDER(gatherMenus);
REGISTER_RESET(DevGUIMenu);
REGISTER_SHUTDOWN(forgetTree);

bool DevGUIMenu::registerFactory(const std::string& className, Factory factory)
{
    factories().add(className, factory);
    return true;
}

void DevGUIMenu::populateAll()
{
    const std::optional<std::string> text = SkuResources::loadSkuSpecificResourceText(MENUS_PATH);
    if (!text) {
        logError("Could not find DevGUI Menus in Resources.");
        return;
    }
    const Shared<JSON> root = JSON::parse(*text);
    if (!root->isValid()) {
        logError("DevGUI Menus JSON is invalid!");
        return;
    }
    mainMenu = create(root, nullptr);
    isHiRes = MobileUIUtil::getDotsPerInch() > hiResDotsPerInch;
}

Shared<DevGUIMenu> DevGUIMenu::create(const Shared<JSON>& data, const Ref<DevGUIMenu>& parent)
{
    const std::string classText = data->getString("class_name", "");
    const std::string className = formatText(CLASS_NAME_FORMAT, classText);
    const Factory* factory = factories().find(className);
    if (!factory) {
        logError("Did not find DevGUI class: " + className);
        return nullptr;
    }
    const Shared<DevGUIMenu> node = (*factory)();
    if (!node) {
        logError("Could not create DevGUI object of type: " + className);
        return nullptr;
    }

    node->name = data->findString("name").value_or(classText);
    node->isInLobby = data->getBool("is_in_lobby", true);
    node->isInGame = data->getBool("is_in_game", true);
    node->specificGameKey = data->getString("specific_game_key", "");
    if (parent) {
        node->parent = parent;
        parent->children.push_back(node);
    }
    for (const Shared<JSON>& child : data->getJsonArray("menus"))
        create(child, node);
    return node;
}

bool DevGUIMenu::shouldBeShown() const
{
    const bool isMainLobby = GameState::isMainLobby();
    if (!specificGameKey.empty() && !isMainLobby)
        return GameState::gameKey() == specificGameKey;
    return (isInLobby && isMainLobby) || (isInGame && !isMainLobby);
}

void DevGUIMenu::setDefaultMenu()
{
    if (!currentMenu)
        setMenu(mainMenu);
}

void DevGUIMenu::setMenu(const Shared<DevGUIMenu>& menu)
{
    // One pass draws the whole window, so a change asked for while it draws waits until it has.
    if (isDrawing) {
        switchToMenu = menu;
        return;
    }
    currentMenu = menu;
    stack.clear();
    for (Shared<DevGUIMenu> node = menu; node; node = node->parent)
        stack.insert(stack.begin(), node);
}

void DevGUIMenu::drawCurrentMenu(int)
{
    isDrawing = true;
    try {
        if (const Held<DevGUIMenu> page = currentMenu; page && page->drawTop()) {
            // The page's content scrolls below the rows of the path, and keeps its place while other pages show.
            const Gui::ScrollView content(page->scrollPosition);
            const Gui::Column column;
            page->drawGuts();
        }
    } catch (...) {
        isDrawing = false;
        throw;
    }
    isDrawing = false;

    if (switchToMenu) {
        const Held<DevGUIMenu> next = std::exchange(switchToMenu, nullptr);
        setMenu(next);
    }
}

bool DevGUIMenu::drawTop()
{
    if (!shouldBeShown()) {
        setMenu(mainMenu);
        return false;
    }

    {
        const Gui::Row row;
        if (mainMenu && Gui::button(mainMenu->name, {.color = highlight}))
            setMenu(mainMenu);
        if (Gui::button("X", {.width = scaled(25)}))
            DevGUI::setIsActive(false);
    }

    // One pass both lays the window out and paints it, so the pass that takes a press still draws every page button
    // and the page under them: the new page follows in the next pass, and no frame shows a cut row over a blank page.
    // Walked by index: a press may not change the path while it is drawn, but a page's own code might.
    for (int level = 0; level < stack.count(); ++level) {
        const Held<DevGUIMenu> node = stack[level];
        // A level with many pages goes on in further lines, so that none is out of reach on a large screen.
        const Gui::Row row(true);
        for (const Shared<DevGUIMenu>& child : node->children) {
            if (!child->shouldBeShown())
                continue;
            const bool isOnPath = std::ranges::find(stack, Held<DevGUIMenu>(child)) != stack.end();
            if (Gui::button(child->name, {.color = isOnPath ? std::optional(highlight) : std::nullopt}))
                setMenu(child);
        }
    }
    Gui::label("");
    return true;
}

int DevGUIMenu::intInputField(const std::string& label, const std::string& stringValue, int increment, int min, int max)
{
    const auto parse = [](const std::string& text) { return tryParseInt(text); };
    return numberField<int>(label, stringValue, increment, min, max, parse);
}

float DevGUIMenu::floatInputField(
    const std::string& label, const std::string& stringValue, float increment, float min, float max)
{
    const auto parse = [](const std::string& text) { return tryParseFloat(text); };
    return numberField<float>(label, stringValue, increment, min, max, parse);
}

template <typename T, typename Parse>
T DevGUIMenu::numberField(
    const std::string& label, const std::string& stringValue, T increment, T min, T max, const Parse& parse)
{
    // Stepped in double, so that a step past the largest int is clamped rather than wrapped round.
    const auto step = [&](T value, double by) {
        return static_cast<T>(
            std::clamp(static_cast<double>(value) + by, static_cast<double>(min), static_cast<double>(max)));
    };
    T value = parse(trim(stringValue)).value_or(T{});
    Gui::label(label + ":");
    if (Gui::button("-", {.width = scaled(16)}))
        value = step(value, -static_cast<double>(increment));
    if (Gui::button("+", {.width = scaled(16)}))
        value = step(value, static_cast<double>(increment));
    const std::string typed = trim(Gui::textField(formatText("{0}", value), {.width = scaled(60)}));
    return parse(typed).value_or(value);
}

DateTime DevGUIMenu::dateInputField(const std::string& label, DateTime dateValue, int dayIncrement)
{
    Gui::label(label);
    Gui::space(dateGap);
    if (Gui::button("-", {.width = scaled(16)}))
        dateValue = dateValue.addDays(-dayIncrement);
    if (Gui::button("+", {.width = scaled(16)}))
        dateValue = dateValue.addDays(dayIncrement);
    Gui::space(dateGap);
    // Shown only: a typed date is not taken.
    Gui::textField(dateValue.toString("M/d/yyyy"));
    return dateValue;
}

void DevGUIMenu::drawEmailButtonGuts(const std::string& buttonTitle, const onEmailClickDelegate& clickHandler)
{
    const Gui::Row row;
    if (Gui::button(buttonTitle, {.width = 200}) && clickHandler)
        clickHandler();
    shouldIncludeScreenshot = Gui::toggle(shouldIncludeScreenshot, "Include Screenshot");
}

void DevGUIMenu::drawLog(const std::string& log, std::string& shown, size_t& shownLength, bool isReadOnly)
{
    if (log.size() != shownLength) {
        shown = log.size() > DISPLAY_LOG_LENGTH ? log.substr(log.size() - DISPLAY_LOG_LENGTH) : log;
        shownLength = log.size();
    }
    const Gui::Enabled readOnly(!isReadOnly);
    Gui::textArea(shown, {.height = scaled(300)});
}

void DevGUIMenu::sendDebugEmail(const std::string& subject, const std::string& body)
{
    const std::string reportSubject =
        subject + " Jax trelle " + Device::facts().platformName + " Client Version " + Glb::clientVersion();
    if (shouldIncludeScreenshot) {
        RoutineRunner::instance()->StartCoroutine(Sharing::waitForCaptureScreenThenShare(reportSubject, body, ""));
        DevGUI::setIsActive(false);
        return;
    }
    NativeBindings::ShareContent(reportSubject, body, "", "");
}

void DevGUIMenu::resetStaticClassData()
{
    setMenu(nullptr);
}

} // namespace casino

void CustomLog::Log::sendReport(const std::string& subject, const std::string& body)
{
    casino::DevGUIMenu::sendDebugEmail(subject, body);
}
