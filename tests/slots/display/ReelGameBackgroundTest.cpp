/*
 * Checks how the background art of the orchard01 machine is sized and where its side wings stand,
 * against worked numbers. SetUp has to open the machine first, because the ReelGameBackground
 * under test is taken from the running game. One test converts size data between layouts and then
 * follows the result into the pay box; the other builds wings by hand, places them at once, and
 * then tweens them.
 */
#include "slots/display/ReelGameBackground.h"

#include "platform/render/MeshRenderer.h"
#include "slots/display/ReelGameWings.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

using WingType = ReelGameBackground::WingTypeOverrideEnum;

class ReelGameBackgroundTest : public GameTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        startToLobby();
        openMachine("orchard01");
        area = SlotBaseGame::instance()->reelGameBackground;
    }

    Ref<ReelGameBackground> area;
};

TEST_F(ReelGameBackgroundTest, ArtShrinksForASmallerLayoutAndNeverGrows)
{
    const struct {
        SkuId art, shown;
        bool hasOverlay;
        float y, height;
    } cases[] = {
        {SkuId::MVL, SkuId::JXT, false, 0.33919f, 5.84036f},
        {SkuId::MVL, SkuId::JXT, true, 0.05091f, 5.84036f},
        {SkuId::JXT, SkuId::MVL, false, 0.55958f, 5.84036f},
        {SkuId::JXT, SkuId::MVL, true, 0.27130f, 5.26380f},
        {SkuId::JXT, SkuId::JXT, true, 0.05091f, 5.87240f},
        {SkuId::JXT, SkuId::UNKNOWN, false, 0.55958f, 5.84036f},
    };
    for (const auto& each : cases) {
        const auto size = area->getBackgroundSizeDataForSku(each.art)->getSKUConvertedBackgroundSizeData(
            area->getBackgroundSizeDataForSku(each.shown), BackgroundSizeData::GameType::Basegame, each.hasOverlay);
        EXPECT_NEAR(size->position.y, each.y, 1e-4);
        EXPECT_NEAR(size->scale.y, each.height, 1e-4);
    }

    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    // The pay box starts at its full size, so the ratio below comes from the override alone:
    // 5.840364 / 6.448958 is about 0.906.
    EXPECT_EQ(game->payBoxSize, game->startingPayBoxSize);
    area->currentSkuOverride = SkuId::MVL;
    area->updateGameSize(ReelGameBackground::GameSizeOverrideEnum::Default);
    EXPECT_NEAR(game->payBoxSize.y / game->startingPayBoxSize.y, 5.840364 / 6.448958, 1e-4);
}

TEST_F(ReelGameBackgroundTest, WingsStandBesideTheGameInBothModes)
{
    const Ref<SceneObject> wings = SceneObject::create("Wings");
    // The object stays inactive until both mesh fields are set, so it is not switched on with half
    // of its parts.
    wings->setActive(false);
    area->wings = wings->addComponent<ReelGameWings>();
    area->wings->leftMeshFilter = SceneObject::create("Left", wings->transform())->addComponent<MeshRenderer>();
    area->wings->rightMeshFilter = SceneObject::create("Right", wings->transform())->addComponent<MeshRenderer>();
    wings->setActive(true);
    const Ref<Transform> left = area->wings->leftMeshFilter->transform();

    area->setWingsTo(WingType::Default, Layers::ID_SLOT_OVERLAY);
    // Half the sum of both widths is 7.0789, which puts the wing's inner edge at -5.4667, half of
    // 10.933333.
    EXPECT_NEAR(left->localPosition().x, -(10.933333 + 3.224479) / 2, 1e-4);
    EXPECT_EQ(wings->name(), "Reel Game Wings - Basegame Size");
    EXPECT_EQ(left->sceneObject()->layer(), Layers::ID_SLOT_OVERLAY);

    // The tween has to reach its end without a background camera too.
    area->backgroundCamera = nullptr;
    area->StartCoroutine(area->tweenWingsTo(WingType::Fullscreen, 0.5f, Ease::Linear));
    seconds(0.6);
    EXPECT_NEAR(left->localPosition().x, -15.2, 1e-4);
    EXPECT_NEAR(left->localScale().x, 8.3, 1e-4);
    EXPECT_NEAR(wings->transform()->localPosition().y, 0.04, 1e-4);

    // Fullscreen is reported as an error here, yet the area must still end at a height of
    // 6.448958.
    expectError("Not sure what to do with the size Fullscreen");
    area->updateGameSize(ReelGameBackground::GameSizeOverrideEnum::Fullscreen);
    EXPECT_NEAR(area->transform()->localScale().y, 6.448958, 1e-4);
}

} // namespace
} // namespace casino
