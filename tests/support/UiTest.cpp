/*
 * Builds a UI root with a camera below it, spawns a test's pieces under that camera, and turns
 * points measured from the middle of the screen into screen and picture coordinates.
 */
#include "tests/support/UiTest.h"

namespace casino {

UiTest::UiTest()
{
    uiRoot = spawnJson(R"({"components": {"UiRoot": {"manualHeight": 720}}, "children": {"0 Camera": {
        "components": {"Camera": {"size": 1, "background": "#000000"}, "UiCamera": {}},
        "children": {"Anchor Center": {"components": {"Anchor": {}}}}}}})");
    uiRoot->setName("UI Root (2D)");
    uiCamera = uiRoot->find("0 Camera");
}

Ref<SceneObject> UiTest::spawnUi(std::string_view json)
{
    return spawnJson(json, uiCamera->transform());
}

Vec2 UiTest::onScreen(float x, float y)
{
    return {Screen::width() / 2 + x, Screen::height() / 2 + y};
}

Pixel UiTest::pixelAt(const Image& picture, int x, int y)
{
    // Rows of the picture run downwards while y runs up: in a picture 720 high, y 0 is row 359 and
    // y -1 is row 360.
    return picture.at(picture.width() / 2 + x, picture.height() / 2 - 1 - y);
}

} // namespace casino
