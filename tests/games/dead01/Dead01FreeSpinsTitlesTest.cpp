#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "tests/support/MachinePlayTest.h"

namespace casino {
namespace {

/// The two titles of the free spins stand at one place, so only one of them may show at a time.
class Dead01FreeSpinsTitlesTest : public MachinePlayTest {
public:
    static float alphaOf(const std::string& title)
    {
        const Ref<SceneObject> text = find("free_spins/Titles/" + title + "/Text");
        return text ? text->component<RichText>()->alpha() : -1;
    }
};

// The pick-a-hand title waits hidden until the pick begins, and the free spins' title then gives way to it; before,
// both stood over each other as the free spins opened.
TEST_F(Dead01FreeSpinsTitlesTest, ThePickAHandTitleShowsOnlyInThePlaceOfTheFreeSpinsTitle)
{
    enter("dead01");
    server.force("dead01", "free_spins");
    tap("Go/Spin");
    waitFor("the free spins' title", [] { return alphaOf("Spins") == 1; });
    EXPECT_EQ(alphaOf("Pick"), 0);
    waitFor("the pick", [] { return alphaOf("Pick") == 1; });
    EXPECT_EQ(alphaOf("Spins"), 0);
}

} // namespace
} // namespace casino
