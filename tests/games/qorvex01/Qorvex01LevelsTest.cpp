/*
 * Checks that the farm's symbols follow the level on the reels, in newly supplied symbols and in
 * the pay table's copies, and that a water drop in the free spins is counted even without its art.
 * SetUp opens the machine, waits until it is idle and keeps the base game in game. To raise the
 * level a test sets currentLevel itself and then asks the game to refresh or supply symbols. Names
 * beginning with M are animals and those with F crops, and symbolsStartingWith gathers them from
 * the reels by that letter.
 */
#include "games/qorvex01/Qorvex01FreeSpins.h"
#include "games/qorvex01/qorvex01.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/GameTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The farm's levels and water drops, on the machine as a player opens it.
class Qorvex01LevelsTest : public GameTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        startToLobby();
        openMachine("qorvex01");
        waitUntilIdle();
        // The cast gives nothing if the game is of another type, and a failed assertion in SetUp
        // keeps the test body from running, so the tests use game unchecked.
        game = SlotBaseGame::instance().as<qorvex01>();
        ASSERT_TRUE(game);
    }

    // Symbols without an animator are passed over, because callers go straight through animator()
    // to the object and its art.
    List<Shared<SlotSymbol>> symbolsStartingWith(char letter) const
    {
        List<Shared<SlotSymbol>> found;
        for (const auto& reel : game->engine->getReelArray()) {
            for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
                if (symbol->name.starts_with(letter) && symbol->animator())
                    found.push_back(symbol);
            }
        }
        return found;
    }

    // A crop's growth is read from the vertical offset of its texture, which steps down by a third
    // a level: 0, -1/3, -2/3.
    static float cropRowOf(const Shared<SlotSymbol>& symbol)
    {
        const Ref<SceneObject> crop = symbol->animator()->sceneObject()->findDescendant("crop_mesh");
        return crop->component<Renderer>()->material()->mainTextureOffset.y;
    }

    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    Ref<qorvex01> game;
};

TEST_F(Qorvex01LevelsTest, EachLevelTakesItsCropRowAndTheThirdIsTheLast)
{
    const auto material = makeShared<Material>();
    // The offset is -(level - 1) / 3 up to level 3. Level 4 would come to -1 by that rule but is
    // held at -2/3.
    for (const auto [level, row] : {std::pair{1, 0.0f}, {2, -1 / 3.0f}, {3, -2 / 3.0f}, {4, -2 / 3.0f}}) {
        qorvex01::levelUpMinorCropInstanceMaterial(material, level);
        EXPECT_FLOAT_EQ(material->mainTextureOffset.y, row) << level;
    }
}

TEST_F(Qorvex01LevelsTest, TheSecondLevelGrowsTheAnimalsAndTheThirdShowsTheirSignsWithTheirSounds)
{
    const List<Shared<SlotSymbol>> animals = symbolsStartingWith('M');
    const List<Shared<SlotSymbol>> crops = symbolsStartingWith('F');
    ASSERT_FALSE(animals.empty());
    ASSERT_FALSE(crops.empty());

    const int grow1 = timesHeard(qorvex01::LEVEL_ONE_TO_LEVEL_TWO);
    game->currentLevel = 2;
    game->setSymbolsToCorrectLevel(2);
    // One sound is expected for the whole call, whatever the number of animals and crops it
    // changes.
    EXPECT_EQ(timesHeard(qorvex01::LEVEL_ONE_TO_LEVEL_TWO) - grow1, 1);
    for (const Shared<SlotSymbol>& animal : animals)
        EXPECT_TRUE(animal->animator()->info->name.ends_with("-L2")) << animal->name;
    EXPECT_FLOAT_EQ(cropRowOf(crops.front()), -1 / 3.0f);

    const int grow2 = timesHeard(qorvex01::LEVEL_TWO_TO_LEVEL_THREE);
    game->currentLevel = 3;
    game->setSymbolsToCorrectLevel(3);
    EXPECT_EQ(timesHeard(qorvex01::LEVEL_TWO_TO_LEVEL_THREE) - grow2, 1);
    const Shared<SlotSymbol> grown = symbolsStartingWith('M').front();
    EXPECT_TRUE(grown->animator()->sceneObject()->findDescendant("sign_mesh")->isActiveSelf());

    // Past the top level nothing more is heard.
    const int heard = timesHeard(qorvex01::LEVEL_ONE_TO_LEVEL_TWO) + timesHeard(qorvex01::LEVEL_TWO_TO_LEVEL_THREE);
    game->currentLevel = 4;
    game->setSymbolsToCorrectLevel(4);
    EXPECT_EQ(timesHeard(qorvex01::LEVEL_ONE_TO_LEVEL_TWO) + timesHeard(qorvex01::LEVEL_TWO_TO_LEVEL_THREE), heard);
}

TEST_F(Qorvex01LevelsTest, AnAnimalPlacedFromTheSecondLevelOnComesGrownAndNamedAsAsked)
{
    game->currentLevel = 2;
    const Ref<SymbolAnimator> grown = game->getSymbolInstance("M1");
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->info->name, "M1-L2");
    EXPECT_FALSE(grown->sceneObject()->findDescendant("sign_mesh")->isActiveSelf());
    game->currentLevel = 3;
    // The suffix is not added a second time, and at the third level the name remains "M1-L2"; the
    // sign is what tells the two levels apart.
    const Ref<SymbolAnimator> signed_ = game->getSymbolInstance("M1-L2");
    EXPECT_EQ(signed_->info->name, "M1-L2") << "a grown name is asked for as it is";
    EXPECT_TRUE(signed_->sceneObject()->findDescendant("sign_mesh")->isActiveSelf());
}

TEST_F(Qorvex01LevelsTest, APayTableCropOfTheSecondLevelTurnsTheReelsCropsUntilItCloses)
{
    const List<Shared<SlotSymbol>> crops = symbolsStartingWith('F');
    ASSERT_FALSE(crops.empty());
    const Ref<SceneObject> shown = game->get3dSymbolInstanceForPaytableAtLevel("F5", 2, false);
    ASSERT_TRUE(shown);
    // The copy is asked for at level 2 without raising currentLevel, yet the crops on the reels
    // change row too, so closing the pay table has to bring them back to offset 0.
    EXPECT_FLOAT_EQ(cropRowOf(crops.front()), -1 / 3.0f);
    EXPECT_EQ(game->paytableDisplayLevel, 2);
    game->resetSymbolsOnPaytableClose();
    EXPECT_FLOAT_EQ(cropRowOf(crops.front()), 0.0f);
    EXPECT_EQ(game->paytableDisplayLevel, 1);
}

// The pay table tips its copy of a farm symbol back, which moves what stands higher in it farther away: the wild's
// clover and the crops' plants went behind their burst and tile, leaving an empty burst and a bare tile.
TEST_F(Qorvex01LevelsTest, APayTableCopyTippedBackStillDrawsItsPictureOverItsBackground)
{
    struct Case {
        const char* symbol;
        int level;
        const char* picture;
        const char* background;
    };
    // M1 at level 3 is listed twice, because both the grown animal and its sign must stand in
    // front of the tile.
    for (const Case& c : {Case{"WD", 1, "Icon", "Burst"}, Case{"BN", 1, "Icon", "Burst"},
             Case{"F5", 1, "crop_mesh", "Tile"}, Case{"M1", 1, "animal_adult", "Tile"},
             Case{"M1", 3, "animal_adult", "Tile"}, Case{"M1", 3, "sign_mesh", "Tile"}}) {
        const Ref<SceneObject> shown = game->get3dSymbolInstanceForPaytableAtLevel(c.symbol, c.level, false);
        ASSERT_TRUE(shown) << c.symbol;
        const Ref<SceneObject> picture = shown->findDescendant(c.picture);
        const Ref<SceneObject> background = shown->findDescendant(c.background);
        ASSERT_TRUE(picture && background) << c.symbol << " " << c.picture;
        // A smaller z is nearer the viewer, and the picture's must be strictly smaller: equal
        // depths fail as well.
        EXPECT_LT(picture->transform()->position().z, background->transform()->position().z)
            << c.symbol << " at level " << c.level << ": " << c.picture << " lies behind its " << c.background;
    }
}

TEST_F(Qorvex01LevelsTest, ADropOnASymbolWithoutSplashOrWaterDropStillCountsAsLanded)
{
    server.force("qorvex01", "free_spins");
    tap("Go/Spin");
    // The pastures of the portal stand before the free spins: one is picked.
    waitFor("the pastures", [this] { return static_cast<bool>(bonusButton()); });
    tap(bonusButton());
    // Once its first spin's symbols have plopped in.
    const auto isPlaying = []() -> bool {
        const Ref<Qorvex01FreeSpins> game = FreeSpinGame::instance().as<Qorvex01FreeSpins>();
        // The free spins may exist before their engine and reels are ready, so each is tested in
        // turn before the first reel is read.
        if (!game || !game->engine || !game->engine->isReelArraySetup())
            return false;
        for (const Shared<SlotSymbol>& symbol : game->engine->getReelArray()[0]->visibleSymbols) {
            if (symbol->animator())
                return true;
        }
        return false;
    };
    waitFor("the free spins", Delegate<bool()>(isPlaying));
    const Ref<Qorvex01FreeSpins> freeSpins = FreeSpinGame::instance().as<Qorvex01FreeSpins>();
    Shared<SlotSymbol> target;
    // The loop runs to its end, so the last symbol with an animator on the first reel is the one
    // kept.
    for (const Shared<SlotSymbol>& symbol : freeSpins->engine->getReelArray()[0]->visibleSymbols) {
        if (symbol->animator())
            target = symbol;
    }
    ASSERT_TRUE(target);
    // Art that the template left without the named objects.
    for (const char* name : {"splash_group", "Waterdrop"}) {
        // Renaming keeps the object in place but hides it from a search by name, so the splash
        // finds neither part.
        if (const Ref<SceneObject> part = target->animator()->sceneObject()->findDescendant(name))
            part->setName("gone");
    }
    // With one drop spawned and none finished, a single landing brings the two counts level, which
    // is what the spread waits for.
    freeSpins->numDropsSpawned = 1;
    freeSpins->finishedMoveDropCount = 0;
    freeSpins->StartCoroutine(freeSpins->playSplashAnimOnSymbol(target));
    // With no splash to play, the landing has to be counted within these three frames.
    frames(3);
    EXPECT_EQ(freeSpins->finishedMoveDropCount, 1) << "the spread would wait for it for ever";
}

} // namespace
} // namespace casino
