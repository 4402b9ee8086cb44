/*
 * Spins the reels of three machines and checks that their symbols look smeared at full speed and
 * normal again at rest. Two counters walk the visible symbols of the engine's reels: one reads
 * which art objects are switched on, the other reads sprite names, because the machines blur by
 * different means. A test enters a machine, taps spin, waits until the reels report spinning, lets
 * two frames pass, measures, then waits for idle and measures again. The last test looks closely
 * at a single symbol and the copies drawn in place of its picture.
 */
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Sprite.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/AnimatedSymbolBlur.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/modules/layout/SymbolBlurModule.h"
#include "tests/support/MachinePlayTest.h"

namespace casino {

namespace {

/// How many of the reels' visible symbols show their blurred art, and how many their sharp art.
struct Looks {
    int blurred = 0;
    int sharp = 0;
};

// Symbols without an animator or a blur component land in neither count, so the two numbers may
// add up to less than the visible symbols.
Looks looksOf(SlotEngine& engine)
{
    Looks looks;
    for (const Shared<SlotReel>& reel : engine.getAllSlotReels()) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            const Ref<SymbolAnimator> animator = symbol->animator();
            const Ref<AnimatedSymbolBlur> blur =
                animator ? animator->componentInChildren<AnimatedSymbolBlur>(Include::Inactive) : nullptr;
            if (!blur)
                continue;
            // Only the first object of each list is read, so both lists need an entry. A symbol
            // with both objects on, or both off, counts as sharp.
            const bool isBlurred = blur->blurredObjects[0]->isActive() && !blur->standardObjects[0]->isActive();
            ++(isBlurred ? looks.blurred : looks.sharp);
        }
    }
    return looks;
}

TEST_F(MachinePlayTest, CoralTreasuresReelsBlurWhileTheySpinAndLandSharp)
{
    enter("reef01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    EXPECT_EQ(looksOf(*game->engine).blurred, 0);
    // Shows that the counter finds blur components on this machine at all; without it, a zero
    // blurred count at rest could mean that nothing was counted.
    EXPECT_GT(looksOf(*game->engine).sharp, 0);
    tap("Go/Spin");
    waitFor("the reels to spin at full speed", [&] {
        return std::ranges::all_of(
            game->engine->getAllSlotReels(), [](const auto& reel) { return reel->isSpinning(); });
    });
    frames(2);
    EXPECT_GT(looksOf(*game->engine).blurred, 0);
    EXPECT_EQ(looksOf(*game->engine).sharp, 0);
    screenshot("reef01_blurred_reels.png");
    waitUntilIdle();
    EXPECT_EQ(looksOf(*game->engine).blurred, 0);
    expectCreditsAgree();
}

/// How many of the reels' visible symbols show a smeared picture: a texture of the blur's own, drawn by the picture
/// itself or by its copies.
Looks texturesOf(SlotEngine& engine)
{
    Looks looks;
    for (const Shared<SlotReel>& reel : engine.getAllSlotReels()) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            const Ref<SymbolAnimator> animator = symbol->animator();
            if (!animator)
                continue;
            bool isBlurred = false;
            // One smeared sprite is enough to mark the symbol, whichever child draws it. A symbol
            // whose animator yields no sprites counts as sharp.
            for (const Ref<Sprite>& sprite : animator->componentsInChildren<Sprite>())
                isBlurred |= sprite->spriteName().starts_with("blurred/");
            ++(isBlurred ? looks.blurred : looks.sharp);
        }
    }
    return looks;
}

/// The symbol's sharp picture, wherever its art lies below the animator.
Ref<Sprite> iconOf(const Shared<SlotSymbol>& symbol)
{
    // Inactive children are included because the sharp picture is switched off while its copies
    // stand in for it. The animator is not checked for null, so callers pass symbols that have
    // one.
    for (const Ref<Sprite>& sprite : symbol->animator()->componentsInChildren<Sprite>(Include::Inactive)) {
        if (sprite->sceneObject()->name() == "Icon")
            return sprite;
    }
    return nullptr;
}

bool isSpinningAtFullSpeed(SlotEngine& engine)
{
    return std::ranges::all_of(engine.getAllSlotReels(), [](const auto& reel) { return reel->isSpinning(); });
}

TEST_F(MachinePlayTest, GoldOfTheNilesReelsSwapInSmearedPicturesDrawnTallerWhileTheySpin)
{
    enter("nile01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    EXPECT_EQ(texturesOf(*game->engine).blurred, 0);
    // The second spin starts from symbols that have already been blurred and restored once, so a
    // stretch that builds up from spin to spin would show in the scale check below.
    for (int spin = 0; spin < 2; ++spin) {
        tap("Go/Spin");
        waitFor("the reels to spin at full speed", [&] { return isSpinningAtFullSpeed(*game->engine); });
        frames(2);
        const Looks looks = texturesOf(*game->engine);
        EXPECT_GT(looks.blurred, 0);
        EXPECT_EQ(looks.sharp, 0);
        if (spin == 0)
            screenshot("nile01_blurred_reels.png");
        waitUntilIdle();
        EXPECT_EQ(texturesOf(*game->engine).blurred, 0);
    }
    // The pictures that show come back to their own size, spin after spin.
    for (const Shared<SlotReel>& reel : game->engine->getAllSlotReels()) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            // Equal x and y scales mean no vertical stretch is left over; symbols without an icon
            // are passed over.
            if (const Ref<Sprite> icon = iconOf(symbol))
                EXPECT_FLOAT_EQ(icon->transform()->localScale().y, icon->transform()->localScale().x) << symbol->name;
        }
    }
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, GoldenVaultsReelsDrawFaintSmearedCopiesAlongTheReelWhileTheySpin)
{
    enter("bullion01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    tap("Go/Spin");
    waitFor("the reels to spin at full speed", [&] { return isSpinningAtFullSpeed(*game->engine); });
    frames(2);
    // Third reel, second visible symbol: the machine must have at least that many of both.
    const Shared<SlotSymbol> symbol = game->engine->getAllSlotReels()[2]->visibleSymbols[1];
    const Ref<Sprite> icon = iconOf(symbol);
    ASSERT_TRUE(icon);
    const Ref<Transform> sharp = icon->transform();
    // The copies are siblings of the sharp picture, so they are looked up by name under its
    // parent.
    const Ref<Transform> art = sharp->parent();
    EXPECT_FALSE(sharp->sceneObject()->isActive()) << "the sharp picture gives way to its copies";
    List<float> heights;
    for (int instance = 0; instance < 4; ++instance) {
        const Ref<Transform> copy = art->find(SymbolBlurModule::copyName("Icon", instance));
        ASSERT_TRUE(copy && copy->sceneObject()->isActive()) << instance;
        const Ref<Sprite> sprite = copy->sceneObject()->component<Sprite>();
        EXPECT_TRUE(sprite->spriteName().starts_with("blurred/"));
        // Four copies at 0.25 add up to the full alpha of 1.
        EXPECT_NEAR(sprite->alpha(), 0.25f, 0.01f) << "the copies share the alpha";
        heights.push_back(copy->localScale().y);
    }
    // Copy 3 is three steps of 0.2 above the first: 1 + 3 × 0.2 = 1.6. Dividing by the first
    // height cancels whatever scale the picture itself has.
    EXPECT_NEAR(heights[3] / heights[0], 1.6f, 0.01f) << "each a fifth taller than the first";
    // Three gaps of 0.25 give 0.75. The difference is signed, so copy 3 must also lie above copy
    // 0.
    EXPECT_NEAR(art->find(SymbolBlurModule::copyName("Icon", 3))->position().y
            - art->find(SymbolBlurModule::copyName("Icon", 0))->position().y,
        0.75f, 0.01f)
        << "a quarter of a unit apart along the reel";
    screenshot("bullion01_blurred_reels.png");
    waitUntilIdle();
    // The reel may have let the symbol that spun there go by; the one that rests in its place is sharp again.
    const Ref<Sprite> rested = iconOf(game->engine->getAllSlotReels()[2]->visibleSymbols[1]);
    ASSERT_TRUE(rested);
    EXPECT_TRUE(rested->sceneObject()->isActive());
    const Ref<Transform> restedCopy = rested->transform()->parent()->find(SymbolBlurModule::copyName("Icon", 0));
    // A resting symbol passes if it never had copies made or if its first copy is switched off.
    EXPECT_TRUE(!restedCopy || !restedCopy->sceneObject()->isActive());
    expectCreditsAgree();
}

} // namespace

} // namespace casino
