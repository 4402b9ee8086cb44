#include "lobby/data/LobbyGame.h"
#include "platform/base/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/storage/Resources.h"
#include "platform/text/RichText.h"
#include "platform/widgets/UiCamera.h"
#include "platform/widgets/Widget.h"
#include "tests/support/GameTest.h"

#include <algorithm>
#include <limits>

namespace casino {

namespace {

struct Span {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();

    bool empty() const { return low > high; }
};

/// The screen rows, from the bottom, of what the object and its children draw.
Span screenRowsOf(const Ref<SceneObject>& object)
{
    Span rows;
    const auto add = [&rows](const Ref<Camera>& camera, const Bounds& box, const Transform* local) {
        for (const float x : {-0.5f, 0.5f}) {
            for (const float y : {-0.5f, 0.5f}) {
                Vec3 corner = box.center + box.size * Vec3{x, y, 0};
                if (local)
                    corner = local->toWorld(corner);
                const float row = camera->worldToScreenPoint(corner).y;
                rows.low = std::min(rows.low, row);
                rows.high = std::max(rows.high, row);
            }
        }
    };
    for (const Ref<Renderer>& renderer : object->componentsInChildren<Renderer>()) {
        if (const Ref<Camera> camera = UiCamera::cameraShowing(*renderer->sceneObject()))
            add(camera, renderer->bounds(), nullptr);
    }
    for (const Ref<Widget>& widget : object->componentsInChildren<Widget>()) {
        const Rect rect = widget->localRect();
        if (const Ref<Camera> camera = UiCamera::cameraShowing(*widget->sceneObject()))
            add(camera, Bounds{Vec3{rect.center().x, rect.center().y, 0}, Vec3{rect.width, rect.height, 0}},
                widget->sceneObject()->transform().get());
    }
    for (const Ref<RichText>& text : object->componentsInChildren<RichText>()) {
        if (const Ref<Camera> camera = UiCamera::cameraShowing(*text->sceneObject()))
            add(camera, text->bounds(), text->sceneObject()->transform().get());
    }
    return rows;
}

class CabinetTitlePlayTest : public GameTest {};

} // namespace

// Whatever brings the top bar's jackpot panel to a machine, a record of its own or a room's shared jackpot, the
// cabinet's title stands below the panel, on a wide screen and a squarer one.
TEST_F(CabinetTitlePlayTest, EveryJackpotMachineShowsItsTitleBelowTheJackpotPanel)
{
    startToLobby();
    List<std::string> progressive;
    for (const std::string& key : Files::folderNames(Files::joinPath(Resources::folder(), "machines"))) {
        if (const Shared<LobbyGame> game = LobbyGame::find(key); game && game->isProgressive)
            progressive.push_back(key);
    }
    ASSERT_GE(progressive.count(), 2) << "a machine with a record of jackpots and one with the room's";

    for (const std::string& key : progressive) {
        SCOPED_TRACE(key);
        openMachine(key);
        waitUntilIdle();
        for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
            Screen::setSize(size);
            frames(3);
            screenshot(key + "_title_" + std::to_string(size.width) + ".png");
            const Ref<SceneObject> bar = find("Jackpot/Well");
            const Ref<SceneObject> title = find("Frame/Title");
            ASSERT_TRUE(bar && bar->isActive() && title);
            const Span barRows = screenRowsOf(bar);
            const Span titleRows = screenRowsOf(title);
            ASSERT_FALSE(barRows.empty() || titleRows.empty());
            EXPECT_LE(titleRows.high, barRows.low) << "at " << size.width << " by " << size.height;
        }
        Screen::setSize({1280, 720});
        returnToLobby();
    }
}

} // namespace casino
