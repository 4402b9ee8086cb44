#include "platform/templates/Templates.h"
#include "platform/widgets/Sprite.h"
#include "tests/support/MachineChallengeTest.h"
#include "tests/support/SymbolPainting.h"

namespace casino {
namespace {

class WateringHoleBoardTest : public MachineChallengeTest {
public:
    WateringHoleBoardTest()
        : MachineChallengeTest("ani04")
    {
    }
};

/// The elephant beside the board is what raises the multiplier, so the covered items must not look like it: a player
/// told that elephants raise the multiplier would otherwise see one under every tap.
TEST_F(WateringHoleBoardTest, TheCoveredItemsDoNotShowTheElephantThatRaisesTheMultiplier)
{
    // A painting drawn larger than the reels draw it is painted at its own size, under the same name.
    const auto unsized = [](const std::string& texture) { return texture.substr(0, texture.rfind('@')); };
    const Ref<SceneObject> board = instantiate(Templates::load(challengeScene()));
    const std::string elephant = unsized(board->find("Screen/Host/Figure")->component<Sprite>()->spriteName());
    EXPECT_EQ(elephant, paintingOf("ani04", "M1"));
    for (int index = 0; index < 15; ++index) {
        const Ref<SceneObject> pick = board->find("Screen/Board/Picks/Pick" + std::to_string(index));
        ASSERT_TRUE(pick) << index;
        const std::string cover = unsized(pick->find("Cover")->component<Sprite>()->spriteName());
        EXPECT_FALSE(cover == elephant || cover == "🐘") << index << " " << cover;
    }
}

} // namespace
} // namespace casino
