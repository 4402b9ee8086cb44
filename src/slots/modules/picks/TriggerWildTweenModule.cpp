/*
 * Hides the flying symbols on the reels and sends a pooled copy of each to a target while the
 * inherited pick game runs. The symbols hidden at the start are remembered in symbolObjList, and
 * the overridden endMiniPick, reached from the base class's own chain, shows them again before the
 * base closes the game.
 */
#include "slots/modules/picks/TriggerWildTweenModule.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "platform/render/Camera.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(TriggerWildTweenModule, TriggerPickemModule);

void TriggerWildTweenModule::describe(Description<TriggerWildTweenModule>& type)
{
    using Module = TriggerWildTweenModule;
    type.field("targetObject", &Module::targetObject)
        .field("tweenObjectTemplate", &Module::tweenObjectTemplate)
        .field("delay", &Module::delay)
        .field("waitForTween", &Module::waitForTween);
}

void TriggerWildTweenModule::onCreate()
{
    TriggerPickemModule::onCreate();
    // Without a template there is no cacher, and startTween then hides the symbol without flying a
    // copy.
    if (tweenObjectTemplate)
        tweenObjectCacher = makeShared<SceneObjectCacher>(tweenObjectTemplate);
}

Routine TriggerWildTweenModule::executeOnReelsStoppedCallback()
{
    const int reels = reelGame->engine->getReelArray().count();
    for (int index = 0; index < reels; ++index) {
        const Shared<SlotReel> reel = reelGame->engine->getSlotReelAt(index, -1, 0);
        if (!reel)
            continue;
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbolsBottomUp()) {
            if (symbol->animator() && symbol->serverName() == FLYING_SYMBOL_NAME) {
                // Not awaited, so all the copies fly together and the pick game opens without
                // waiting for them.
                StartCoroutine(startTween(symbol->sceneObject()));
                symbolObjList.push_back(symbol->sceneObject());
            }
        }
    }
    // Awaited, so this step lasts until the base reports the game closed.
    co_yield StartCoroutine(TriggerPickemModule::executeOnReelsStoppedCallback());
}

Routine TriggerWildTweenModule::startTween(Ref<SceneObject> symbolObj)
{
    // Comes before the early returns: the symbol is hidden even when no copy can be had, and
    // endMiniPick brings it back in either case.
    symbolObj->setActive(false);
    if (!tweenObjectCacher || !targetObject)
        co_return;
    const Ref<SceneObject> copy = tweenObjectCacher->getInstance();
    if (!copy)
        co_return;
    tweenObject = copy;
    copy->setActive(true);
    // Parent first, then position, so that the copy starts exactly over the symbol; the target
    // position is worked out for the copy once it is in place.
    copy->transform()->setParent(symbolObj->transform()->parent());
    copy->transform()->setPosition(symbolObj->transform()->position());
    Tween::moveTo(copy, CommonSceneObject::positionSeenFrom(targetObject, copy), {.delay = delay});
    co_yield RuxoWaitForSeconds(waitForTween);
    tweenObjectCacher->releaseInstance(copy);
}

Routine TriggerWildTweenModule::endMiniPick()
{
    for (const Ref<SceneObject>& symbol : symbolObjList) {
        if (symbol)
            symbol->setActive(true);
    }
    // Emptied so that the next game restores only the symbols it hid itself.
    symbolObjList.clear();
    co_yield StartCoroutine(TriggerPickemModule::endMiniPick());
}

} // namespace casino
