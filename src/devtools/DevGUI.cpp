#include "devtools/DevGUI.h"

#include "app/diagnostics/GUIScript.h"
#include "core/input/Input.h"
#include "devtools/DevGUIMenu.h"
#include "platform/gui/Gui.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "ui/MobileUIUtil.h"
#include "ui/WidgetExt.h"

namespace casino {

namespace {

constexpr const char* objectName = "DevGUI";
constexpr Vec3 blockerSize{4000, 3000, 1};
constexpr int uiLayer = 8;
constexpr int windowShare = 5;

float skinScale()
{
    const Held<GUIScript> script = GUIScript::instance;
    if (!script)
        return DevGUIMenu::isHiRes ? 2 : 1;
    return (DevGUIMenu::isHiRes ? script->devSkinHi : script->devSkinLow).scale;
}

bool isTouching()
{
    return Input::touchCount() > 0 || Input::GetMouseButton(0);
}

} // namespace

REGISTER_COMPONENT(DevGUI, Component);
REGISTER_RESET(DevGUI);

void DevGUI::describe(Description<DevGUI>&) {}

DevGUI::DevGUI()
    : windowTitle("Developer's Panel - <>")
{
}

bool DevGUI::isActive()
{
    return static_cast<bool>(instanceObject);
}

void DevGUI::setIsActive(bool active)
{
    if (active == isActive())
        return;
    if (!active) {
        // A press that closes the panel must not be finished by what lies under it: while it is held, the closed
        // panel's object stays as a blocker, and goes once it is let go (see update()).
        if (isTouching())
            closing = instanceObject;
        else
            destroy(instanceObject);
        instanceObject = nullptr;
        return;
    }

    // The touches that open the panel are let go over it, which must not press what lies there.
    isOpeningHeld = isTouching();
    const Ref<SceneObject> object = SceneObject::create(objectName);
    object->addComponent<DevGUI>();
    object->addComponent<TouchArea>()->size = blockerSize;
    object->setLayer(uiLayer);
    instanceObject = object;
    WidgetExt::attachToAnchor(object, WidgetExt::SceneAnchor::DIALOG, {0, 0, 1});
}

void DevGUI::resetStaticClassData()
{
    instanceObject = nullptr;
    closing = nullptr;
    isOpeningHeld = false;
}

void DevGUI::onStart()
{
    const int width = Screen::width();
    const int height = Screen::height();
    if (MobileUIUtil::isSmallMobile())
        windowRect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    else
        windowRect = {static_cast<float>(width / windowShare), 0,
            static_cast<float>(width * (windowShare - 1) / windowShare), static_cast<float>(height)};
    DevGUIMenu::setDefaultMenu();
}

void DevGUI::update()
{
    if (sceneObject() == instanceObject)
        return;
    if (sceneObject() == closing) {
        if (!isTouching()) {
            destroy(sceneObject());
            closing = nullptr;
        }
        return;
    }
    logInfo("The developer panel removed itself, since it was not on the panel's own object.");
    destroy(sceneObject());
}

void DevGUI::onGui()
{
    if (sceneObject() != instanceObject)
        return;
    const Gui::Window window(WINDOW_ID, windowRect, windowTitle, skinScale());
    {
        const Gui::Enabled enabled(!isOpeningHeld);
        DevGUIMenu::drawCurrentMenu(WINDOW_ID);
    }
    // Cleared only after the pass in which the touches went up, so that their release pressed nothing.
    if (!isTouching())
        isOpeningHeld = false;
}

} // namespace casino
