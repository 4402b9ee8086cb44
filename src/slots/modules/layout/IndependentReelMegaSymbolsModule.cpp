/*
 * Runs a mega symbol layer on top of a sliding engine's reels. The first pre-spin replaces the
 * engine's second layer with a MegaReelLayer, and each pre-spin turns that layer's reels off. When
 * the reels slide, the layer's height picks the 2x2 or 3x3 offset, scale and fire animation, and
 * the layer is revealed after a short wait. Both hooks share reelLayers, which stays empty until a
 * pre-spin has found the engine.
 */
#include "slots/modules/layout/IndependentReelMegaSymbolsModule.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlidingSlotEngine.h"
#include "slots/engine/layers/MegaReelLayer.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(IndependentReelMegaSymbolsModule, SlotModule);

void IndependentReelMegaSymbolsModule::describe(Description<IndependentReelMegaSymbolsModule>& type)
{
    type.field("megaReelFire2x2", &IndependentReelMegaSymbolsModule::megaReelFire2x2)
        .field("megaReelFire3x3", &IndependentReelMegaSymbolsModule::megaReelFire3x3)
        .field("MEGA_2X2_ANIMATION", &IndependentReelMegaSymbolsModule::MEGA_2X2_ANIMATION)
        .field("MEGA_3X3_ANIMATION", &IndependentReelMegaSymbolsModule::MEGA_3X3_ANIMATION)
        .field("MEGA_2X2_SCALE", &IndependentReelMegaSymbolsModule::MEGA_2X2_SCALE)
        .field("MEGA_3X3_SCALE", &IndependentReelMegaSymbolsModule::MEGA_3X3_SCALE)
        .field("MEGA_2X2_OFFSET", &IndependentReelMegaSymbolsModule::MEGA_2X2_OFFSET)
        .field("MEGA_3X3_OFFSET", &IndependentReelMegaSymbolsModule::MEGA_3X3_OFFSET);
}

Routine IndependentReelMegaSymbolsModule::executeOnPreSpin()
{
    const Shared<SlidingSlotEngine> engine = reelGame->engine.as<SlidingSlotEngine>();
    // The exchange lets this block run once only; a second pass would wrap the mega layer in
    // another one.
    if (!std::exchange(hasTakenLayers, true) && engine) {
        // The engine keeps a copy of the list, so it is given the changed one again.
        reelLayers = engine->reelLayers;
        if (reelLayers.hasIndex(1)) {
            reelLayers[1] = makeShared<MegaReelLayer>(reelLayers[1]);
            engine->setReelLayers(reelLayers);
        }
    }
    if (reelLayers.hasIndex(1)) {
        // The cast is checked, so a second layer of another kind is left alone.
        if (const Shared<MegaReelLayer> mega = reelLayers[1].as<MegaReelLayer>())
            mega->toggleReels(false);
    }
    co_return;
}

Routine IndependentReelMegaSymbolsModule::executeOnReelsSlidingCallback()
{
    // The second layer is the mega one, so with fewer than two layers there is nothing to reveal.
    if (reelLayers.count() < 2)
        co_return;
    const Shared<MegaReelLayer> mega = reelLayers[1].as<MegaReelLayer>();
    // Offsets, scales and animations exist for heights 2 and 3 alone; with any other height the
    // layer is neither moved nor shown here.
    if (!mega || (mega->height != 2 && mega->height != 3))
        co_return;

    Audio::play(Audio::soundMap(MEGA_SYMBOL_INIT_MAPPING));
    const bool isLarge = mega->height == 3;
    mega->moveLayer(isLarge ? MEGA_3X3_OFFSET : MEGA_2X2_OFFSET);
    // The fire is optional: without an animator for this size, the sound, scaling and reveal still
    // happen.
    if (const Ref<Animator> fire = isLarge ? megaReelFire3x3 : megaReelFire2x2) {
        fire->play(isLarge ? MEGA_3X3_ANIMATION : MEGA_2X2_ANIMATION);
        fire->transform()->setPosition(mega->parent->transform()->position());
    }
    mega->parent->transform()->setLocalScale(isLarge ? MEGA_3X3_SCALE : MEGA_2X2_SCALE);

    // No yield comes between placing the layer and hiding it, so no frame shows it at its new
    // scale too early. It stays hidden for half a second after the fire has started, and the
    // routine ends only once it is active again.
    mega->parent->setActive(false);
    co_yield RuxoWaitForSeconds(0.5f);
    mega->parent->setActive(true);
}

} // namespace casino
