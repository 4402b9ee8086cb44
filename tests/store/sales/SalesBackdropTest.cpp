/*
 * Checks that the rainy-day and sweepstakes messages stay readable without their streamed picture,
 * and that the picture keeps its own colours when it does come. The first is judged from the
 * screen itself, by counting nearly white pixels where the white text stands; the second from the
 * material of the picture's place.
 */
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "store/sales/CreditSweepstakesLoser.h"
#include "store/sales/RainyDayMOTD.h"
#include "store/sales/RainyDayMaintenanceMOTD.h"
#include "tests/support/GameTest.h"

#include <cmath>

namespace casino {
namespace {

/// The rainy-day and sweepstakes messages lay white text over a streamed picture, which may be missing.
class SalesBackdropTest : public GameTest {
public:
    SalesBackdropTest()
    {
        startToLobby();
        closeDialogs();
    }

    void openWithoutPicture(const std::string& key)
    {
        // Each comes as a return's one prompt.
        ToDoList::beginArrival();
        // The empty option list opens the dialog with no picture to load.
        ToDoList::addDialog(key, Dict::create(D::OPTION, List<std::string>{}));
        waitFor(key, [key] { return Dialog::currentTypeKey() == key; });
        seconds(1);
    }

    /// The share of nearly white pixels in the middle of the picture's place, where the text stands.
    float whiteShareBehindText()
    {
        const Ref<SceneObject> art = find("Sizer/Art");
        const Ref<SceneObject> ok = find("Sizer/Ok");
        const Vec2 middle = screenPointOf(art);
        // Pixels per layout unit, from the distance between the same two objects in both measures.
        // If they stand 300 pixels and 400 units apart, it is 0.75, so the sampled area keeps its
        // place at any screen size.
        const float unit = std::abs(middle.y - screenPointOf(ok).y)
            / std::abs(art->transform()->localPosition().y - ok->transform()->localPosition().y);
        const Image picture = Screen::capture();
        int white = 0;
        int all = 0;
        // Takes 51 rows of 101 points, 5,151 in all, over 1000 by 500 layout units.
        for (int dy = -250; dy <= 250; dy += 10) {
            for (int dx = -500; dx <= 500; dx += 10) {
                const int x = static_cast<int>(middle.x + dx * unit);
                // Screen points count from the bottom and the image's rows from the top, so at a
                // height of 720 the point 0 is row 719.
                const int y = picture.height() - 1 - static_cast<int>(middle.y + dy * unit);
                const Pixel pixel = picture.at(x, y);
                white += pixel.r > 235 && pixel.g > 235 && pixel.b > 235 ? 1 : 0;
                ++all;
            }
        }
        return static_cast<float>(white) / all;
    }
};

TEST_F(SalesBackdropTest, WithoutItsPictureAMessageStandsOnItsOwnBackdrop)
{
    for (const char* key :
        {RainyDayMOTD::DIALOG_TYPE, RainyDayMaintenanceMOTD::DIALOG_TYPE, CreditSweepstakesLoser::DIALOG_TYPE}) {
        SCOPED_TRACE(key);
        openWithoutPicture(key);
        // The text is white itself, so a share below a fifth is allowed. A missing backdrop would
        // push it far higher.
        atBothScreenShapes(
            std::string(key) + "_without_picture", 0.5, [&] { EXPECT_LT(whiteShareBehindText(), 0.2f); });
        closeDialogs();
    }
}

TEST_F(SalesBackdropTest, APictureThatComesIsDrawnInItsOwnColours)
{
    RainyDayMOTD::showDialog("");
    waitFor("the message", [] { return Dialog::currentTypeKey() == RainyDayMOTD::DIALOG_TYPE; });
    const Shared<Material> shown = find("Sizer/Art")->component<Renderer>()->sharedMaterial();
    ASSERT_TRUE(shown->mainTexture());
    EXPECT_EQ(shown->color(), Color::white()) << "the backdrop's colour would darken the picture";
}

} // namespace
} // namespace casino
