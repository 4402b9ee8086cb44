#include "platform/device/OtherApps.h"
#include "platform/device/StoreSheet.h"
#include "platform/net/ExternalLinks.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

constexpr const char* package = "example.luckyreels.pqn";

class OtherAppsTest : public SceneTest {
public:
    static bool isInstalled() { return OtherApps::current().installed.valueOr(package, false); }

    void answerTheSheet(const char* button)
    {
        frames(2);
        const Ref<StoreSheet> sheet = StoreSheet::shown();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->title->text(), "Lucky Reels Slots");
        EXPECT_EQ(sheet->price->text(), "Free");
        tap(sheet->sceneObject()->transform()->find(std::string("Camera/Sheet/") + button)->sceneObject());
        frames(2);
        EXPECT_FALSE(StoreSheet::shown());
    }
};

// The store page of an app that the device's store lists asks on the store's sheet, whatever its query; the device
// keeps what it installed into its next run, and a page it has already installed asks nothing.
TEST_F(OtherAppsTest, AStorePageOffersItsAppAndTheDeviceKeepsWhatItInstalled)
{
    EXPECT_FALSE(OtherApps::installFromStorePage("https://store.lucky-reels.example/app/other"));
    EXPECT_FALSE(StoreSheet::shown());

    EXPECT_TRUE(ExternalLinks::open("https://store.lucky-reels.example/app/pqn?adid=7"));
    answerTheSheet("Cancel");
    EXPECT_FALSE(isInstalled());

    EXPECT_TRUE(OtherApps::installFromStorePage("https://store.lucky-reels.example/app/pqn"));
    answerTheSheet("Buy");
    EXPECT_TRUE(isInstalled());

    restartEngine();
    EXPECT_TRUE(isInstalled());
    EXPECT_TRUE(OtherApps::installFromStorePage("https://store.lucky-reels.example/app/pqn"));
    frames(2);
    EXPECT_FALSE(StoreSheet::shown());
}

} // namespace
} // namespace casino
