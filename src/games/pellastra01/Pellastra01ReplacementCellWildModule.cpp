/*
 * Drops a note bomb onto a reel cell before the base module mutates that cell's symbol. onCreate
 * builds two pools of bombs; mutateOneSymbol borrows one by symbol name, tweens it down, rings the
 * next chime, returns it to its pool and then hands over to the base routine. Both kinds of bomb
 * share one chime counter, so the sequence carries on from cell to cell.
 */
#include "games/pellastra01/Pellastra01ReplacementCellWildModule.h"

#include "core/scene/pools/RandomSceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(Pellastra01ReplacementCellWildModule, ReplacementCellWildModule);

void Pellastra01ReplacementCellWildModule::describe(Description<Pellastra01ReplacementCellWildModule>& type)
{
    using Module = Pellastra01ReplacementCellWildModule;
    type.field("WD1noteBombTemplates", &Module::WD1noteBombTemplates)
        .field("W2noteBombTemplates", &Module::W2noteBombTemplates)
        .field("noteBombStartingY", &Module::noteBombStartingY)
        .field("noteBombTweenTime", &Module::noteBombTweenTime)
        .field("noteBombparentTransform", &Module::noteBombparentTransform)
        .field("WILD_REVEAL_KEY", &Module::WILD_REVEAL_KEY);
}

void Pellastra01ReplacementCellWildModule::onCreate()
{
    WD1noteBombsCache = sceneObject()->addComponent<RandomSceneObjectCacher>();
    WD1noteBombsCache->createCache(WD1noteBombTemplates);
    W2noteBombsCache = sceneObject()->addComponent<RandomSceneObjectCacher>();
    W2noteBombsCache->createCache(W2noteBombTemplates);
    ReplacementCellWildModule::onCreate();
    // A parent that is already set is kept. Otherwise one is made here, because mutateOneSymbol
    // dereferences it without a test.
    if (!noteBombparentTransform)
        noteBombparentTransform = SceneObject::create("Note Bomb Parent", transform());
}

Routine Pellastra01ReplacementCellWildModule::mutateOneSymbol(Shared<SlotSymbol> targetSymbol,
    Ref<SceneObject> effectTemplate, std::string symbolName, int reelIndex, int symbolIndex)
{
    // Names other than WD1 draw from the W2 pool. With no pool or no instance the drop and its
    // chime are skipped, but the base routine still runs.
    const Ref<RandomSceneObjectCacher> pool = symbolName == "WD1" ? WD1noteBombsCache : W2noteBombsCache;
    if (const Ref<SceneObject> bomb = pool ? pool->getInstance() : nullptr) {
        bomb->setActive(true);
        bomb->transform()->setParent(noteBombparentTransform->transform(), Keep::World);
        const Vec3 target = cellPosition(reelIndex, symbolIndex);
        const Ref<SceneObject> cellObject = targetSymbol->sceneObject();
        bomb->transform()->setPosition(
            {cellObject ? cellObject->transform()->position().x : target.x, noteBombStartingY, 0});
        co_yield RuxoTweenYieldInstruction(
            Tween::moveTo(bomb, target, {.time = noteBombTweenTime, .ease = Ease::Linear}));

        // Wrapping before counting gives the suffixes 1, 2, 3, 1: a counter at 3 drops to 0 and
        // then rises to 1.
        if (wildRevealNumber > 2)
            wildRevealNumber = 0;
        ++wildRevealNumber;
        Audio::tryToPlaySoundMap(WILD_REVEAL_KEY + std::to_string(wildRevealNumber));
        (symbolName == "WD1" ? WD1noteBombsCache : W2noteBombsCache)->releaseInstance(bomb);
    }
    co_yield StartCoroutine(
        ReplacementCellWildModule::mutateOneSymbol(targetSymbol, effectTemplate, symbolName, reelIndex, symbolIndex));
}

} // namespace casino
