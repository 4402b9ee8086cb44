/*
 * Checks that the buy intro alternates its lights, turns its pages on touch, and is marked as seen
 * and destroyed only after the last page.
 */
#include "core/data/CustomPlayerData.h"
#include "platform/scene/SceneObject.h"
#include "store/HyperEconomyIntroBet.h"
#include "store/HyperEconomyIntroBuy.h"
#include "tests/support/SessionTest.h"

namespace casino {
namespace {

class HyperEconomyIntroTest : public SessionTest {
public:
    HyperEconomyIntroTest() { logIn(); }

    static List<Ref<SceneObject>> objects(int count)
    {
        List<Ref<SceneObject>> made;
        for (int i = 0; i < count; ++i)
            made.push_back(SceneObject::create("Part " + std::to_string(i)));
        return made;
    }
};

TEST_F(HyperEconomyIntroTest, TheBuyIntroTurnsItsPagesAndIsSeenAfterTheLast)
{
    const Ref<SceneObject> overlay = SceneObject::create("Intro");
    // The overlay stays inactive while the lists are filled, so that the intro first runs with its
    // pages in place.
    overlay->setActive(false);
    const Ref<HyperEconomyIntroBuy> intro = overlay->addComponent<HyperEconomyIntroBuy>();
    intro->textSprites = objects(2);
    intro->messages = objects(2);
    intro->lights = objects(2);
    overlay->setActive(true);
    frames();
    EXPECT_TRUE(intro->textSprites[0]->isActiveSelf());
    EXPECT_FALSE(intro->textSprites[1]->isActiveSelf());

    seconds(HyperEconomyIntroBuy::LIGHT_TIME + 0.1);
    // Only the difference is checked: one light is on and the other off, whichever comes first.
    EXPECT_NE(intro->lights[0]->isActiveSelf(), intro->lights[1]->isActiveSelf());

    intro->screenTouched();
    EXPECT_FALSE(intro->messages[0]->isActiveSelf());
    EXPECT_TRUE(intro->messages[1]->isActiveSelf());
    // Showing the last page is not enough; the touch that leaves it sets the flag.
    EXPECT_FALSE(CustomPlayerData::getBool("economy_migration_buy_seen"));
    intro->screenTouched();
    frames();
    // The reference turns false once the object is destroyed.
    EXPECT_FALSE(overlay);
    EXPECT_TRUE(CustomPlayerData::getBool("economy_migration_buy_seen"));
}

} // namespace
} // namespace casino
