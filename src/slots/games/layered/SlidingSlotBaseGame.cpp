/*
 * Sets up a base game with sliding layers and its matching engine, and provides the shared pieces
 * of the slide into free spins. The layer list is replaced by SlidingLayer copies once the base
 * class has been created.
 */
#include "slots/games/layered/SlidingSlotBaseGame.h"

#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/engine/SlidingSlotEngine.h"
#include "slots/engine/layers/SlidingLayer.h"
#include "slots/games/layered/LayeredReelInfo.h"

namespace casino {

REGISTER_COMPONENT(SlidingSlotBaseGame, LayeredSlotBaseGame);

void SlidingSlotBaseGame::onCreate()
{
    LayeredSlotBaseGame::onCreate();
    reelLayers = LayeredReelInfo::copiesOf<SlidingLayer>(reelLayers);
}

void SlidingSlotBaseGame::setReelStopOrder()
{
    stopOrder = LayeredReelInfo::columnStopOrder(6);
}

void SlidingSlotBaseGame::setEngine()
{
    engine = makeShared<SlidingSlotEngine>(Ref<ReelGame>(this));
}

void SlidingSlotBaseGame::beginSlideIntoFreeSpins(Delegate<void(float)> slide, Delegate<void()> finished,
    const Ref<ReelGameBackground>& wings, float slideTime, float wingExpandTime)
{
    // Starts the slide, the top bar and the wings side by side and returns at once; only the tween
    // reports its end, through `finished`.
    Tween::value(sceneObject(), 0.0f, 1.0f, slide, {.time = slideTime, .onComplete = finished});
    // Runs on the RoutineRunner, so stopping this game's own routines does not cut it short. The
    // wings' routine below does belong to this game.
    if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->top)
        RoutineRunner::instance()->StartCoroutine(
            overlay->top->slideOut(OverlayTop::SlideOutDir::Left, slideTime, false));
    if (wings)
        StartCoroutine(
            wings->tweenWingsTo(ReelGameBackground::WingTypeOverrideEnum::Freespins, wingExpandTime, Ease::Linear));
}

void SlidingSlotBaseGame::placeSlidingBackground(const Ref<SceneObject>& background, float x)
{
    if (!background)
        return;
    // Only x changes; the background keeps its height and depth.
    Vec3 position = background->transform()->localPosition();
    position.x = x;
    background->transform()->setLocalPosition(position);
}

} // namespace casino
