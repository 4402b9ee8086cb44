/*
 * Plays the gen06 weapon pick from the forced bonus to the end of its free spins. The bonus key
 * settles which champion the picked weapon shows, and the other weapons then reveal the rest one
 * by one. The later checks depend on timing, as the reveals fade and are destroyed a second after
 * the last has grown.
 */
#include "games/gen06/Gen06FreeSpins.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The arena's free spins: a pick of weapons, the champion that the bonus names, and the fade to black.
class WeaponPickPlayTest : public MachineVisitTest {
public:
    // Looked up afresh at every call and empty until the free spins open, which is why openPick
    // tests it before reading didInit.
    static Held<Gen06FreeSpins> game() { return FreeSpinGame::instance().as<Gen06FreeSpins>(); }
    static int timesHeard(const std::string& name) { return std::ranges::count(Sounds::instance().played(), name); }

    void openPick(const std::string& bonus)
    {
        enter("gen06");
        server.force("gen06", bonus);
        tap("Go/Spin");
        waitFor("the pick", [] { return game() && game()->didInit && isShown("Pick/Weapons/Weapon0"); });
    }
};

TEST_F(WeaponPickPlayTest, ThePickedWeaponShowsTheNamedChampionAndTheOthersTheRestInGreyBeforeAllFadesToBlack)
{
    openPick("gen06_gifting_M3");
    // The key's M3 is index 2, as sprites, banners and stars count from zero.
    EXPECT_EQ(game()->revealSpriteIndex, 2);
    EXPECT_TRUE(isShown("Pick/Banners/Banner2"));
    EXPECT_FALSE(isShown("Pick/Banners/Banner0"));
    // Kept from before the tap, to show later that the picked star is this very one.
    const Ref<Sprite> star = game()->revealStars[2];
    seconds(1);
    screenshotBothShapes("gen06_weapon_pick");

    tap("Pick/Weapons/Weapon1");
    waitFor("the picked champion", [] { return bool(game()->pickedSprite); });
    EXPECT_EQ(game()->pickedSprite->spriteName(), "ee04_M3_1x1");
    EXPECT_EQ(game()->pickedStar, star);
    EXPECT_TRUE(star->sceneObject()->isActive());
    seconds(2.2);
    screenshotBothShapes("gen06_weapon_pick_revealed");

    // Three other weapons, one second each; the fade starts once the last has grown.
    waitFor("the last other champion", [] { return game()->revealedLabels.count() == 3; });
    frames(1);
    List<std::string> others;
    for (const Ref<Sprite>& sprite : game()->revealedSprites) {
        // Sprites under other names are passed over, so that only champions are compared.
        if (sprite->spriteName().starts_with("ee04_")) {
            others.push_back(sprite->spriteName());
            EXPECT_LE(sprite->color().r, 0.5f) << "grey, and fading";
        }
    }
    // M3 is absent because the picked weapon already shows it.
    EXPECT_EQ(others, (List<std::string>{"ee04_M1_1x1", "ee04_M2_1x1", "ee04_M4_1x1"})) << "in weapon order";

    // Both fades are all but black just before the reveals go.
    seconds(0.93);
    // Nothing resets this local reference, so its turning false below means that the object itself
    // was destroyed.
    const Ref<SceneObject> holder = game()->spriteHolder;
    ASSERT_TRUE(holder);
    EXPECT_LT(game()->pickedSprite->color().r, 0.01f);
    EXPECT_LT(game()->pickedLabel->color().r, 0.01f);
    EXPECT_LT(game()->revealedLabels[0]->color().r, 0.01f);
    // Takes the time since the last reveal from just under one second to just over it.
    seconds(0.1);
    EXPECT_FALSE(holder) << "the reveals go after 1 s";

    waitFor("the spins", [] { return !game()->inPickMeStage; });
    seconds(3.1);
    EXPECT_EQ(timesHeard(Gen06FreeSpins::SPIN_VO), 1);
    screenshotBothShapes("gen06_weapon_pick_spins");
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
