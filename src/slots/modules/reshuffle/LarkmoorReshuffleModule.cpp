/*
 * Stages the remix around the swarm. The frame update builds the swarm as soon as its centre
 * object and the reels exist, then steps it. startReshuffle plays the opening animation, runs the
 * swarm until it rests, plays the closing one and puts the symbols back on the reel layer.
 */
#include "slots/modules/reshuffle/LarkmoorReshuffleModule.h"

#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(LarkmoorReshuffleModule, ReshuffleModule);

void LarkmoorReshuffleModule::describe(Description<LarkmoorReshuffleModule>& type)
{
    type.field("tornadoObject", &LarkmoorReshuffleModule::tornadoObject)
        .field("reelRemixObject", &LarkmoorReshuffleModule::reelRemixObject)
        .field("mutationEffect", &LarkmoorReshuffleModule::mutationEffect);
}

Routine LarkmoorReshuffleModule::startReshuffle(SymbolMatrix newSymbolMatrix)
{
    // The swarm glides this object away while it picks up symbols, so a remix begins by putting it
    // back where update found it.
    tornadoObject->transform()->setLocalPosition(startingTornadoPosition);
    reelRemixObject->setActive(true);
    const Ref<Animator> animator = reelRemixObject->componentInChildren<Animator>(Include::Inactive);
    Audio::playWithDelay(SYMBOLS_COMING_LOOSE_SOUND, 1.0f);
    if (animator)
        animator->play(REMIX_START_STATE);

    if (tornado)
        co_yield RoutineRunner::instance()->StartCoroutine(tornado->start(newSymbolMatrix));

    if (animator)
        animator->play(REMIX_END_STATE);
    co_yield RuxoWaitForSeconds(1.0f);
    SetAllSymbolLayers(Layers::ID_SLOT_REELS);
    // bonusAfterRollup polls this flag before it pays, so it is cleared after the layers are
    // restored.
    isReshuffleHappening = false;
}

void LarkmoorReshuffleModule::SetAllSymbolLayers(int layer)
{
    ReshuffleWhirl::setLayerOfVisibleSymbols(reelGame->engine->getReelArray(), layer);
}

void LarkmoorReshuffleModule::update()
{
    ReshuffleModule::update();
    if (!tornado) {
        // Tried again on the next frame, because the swarm's constructor reads the centre's
        // position and the reels' row count.
        if (!tornadoObject || !reelGame || !reelGame->engine || reelGame->engine->getReelArray().empty())
            return;
        tornado = makeShared<Reshuffle>(tornadoObject, reelGame->engine->getReelArray());
        tornado->mutationEffect = mutationEffect;
        startingTornadoPosition = tornadoObject->transform()->localPosition();
    }
    tornado->update();
}

} // namespace casino
