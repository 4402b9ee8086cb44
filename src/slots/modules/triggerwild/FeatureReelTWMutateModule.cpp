/*
 * Runs the trigger-wild sequence as overlapping coroutines that share one counter. The stop
 * callback plays the reveal sounds, pauses, then starts an animation routine for each matching
 * symbol, a stagger apart. A routine that gets an effect object raises numTwAnimsGoing and lowers
 * it once its symbol has changed, and the callback holds the stop open until the count is back at
 * zero.
 */
#include "slots/modules/triggerwild/FeatureReelTWMutateModule.h"

#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/multipliers/MultiplierPayBoxDisplayModule.h"

namespace casino {

REGISTER_COMPONENT(FeatureReelTWMutateModule, SlotModule);

namespace {

// Matched anywhere in a symbol's name. TW_WILD, "TW-WD", does not contain this mark, so a symbol
// carrying that name is passed over.
constexpr const char* TW_VARIANT_MARK = "-TW";
constexpr const char* TW_WILD = "TW-WD";

} // namespace

void FeatureReelTWMutateModule::describe(Description<FeatureReelTWMutateModule>& type)
{
    using Module = FeatureReelTWMutateModule;
    type.field("multiplierPayBoxModule", &Module::multiplierPayBoxModule)
        .field("twAnimObjTemplate", &Module::twAnimObjTemplate)
        .field("isPlayingAnimSoundOnReveal", &Module::isPlayingAnimSoundOnReveal)
        .field("isPlayingFeatureAnimationOnReveal", &Module::isPlayingFeatureAnimationOnReveal)
        .field("TW_EFFECT_ANIM_LENGTH", &Module::TW_EFFECT_ANIM_LENGTH)
        .field("TW_ANIM_STAGGER_TIME", &Module::TW_ANIM_STAGGER_TIME)
        .field("WAIT_AFTER_TW_REVEAL_BEFORE_START", &Module::WAIT_AFTER_TW_REVEAL_BEFORE_START);
}

void FeatureReelTWMutateModule::onCreate()
{
    freeTwAnimCache = makeShared<SceneObjectCacher>(twAnimObjTemplate);
    SlotModule::onCreate();
}

void FeatureReelTWMutateModule::playMapped(const char* key)
{
    Audio::play(Audio::soundMap(key));
}

bool FeatureReelTWMutateModule::needsToExecuteOnReelsStoppedCallback()
{
    // The null test also covers executeOnReelsStoppedCallback, which uses the pay box module
    // without a test of its own.
    return multiplierPayBoxModule
        && multiplierPayBoxModule->getCurrentFeatureEnum() == MultiplierPayBoxDisplayModule::Feature::TR;
}

void FeatureReelTWMutateModule::playTWAnimSound()
{
    playMapped(TW_ANIM_SOUND_KEY);
}

Routine FeatureReelTWMutateModule::executeOnReelsStoppedCallback()
{
    playMapped(TW_SYMBOL_REVEAL_SOUND_KEY);
    playMapped(TW_SYMBOL_VO_SOUND_KEY);
    if (isPlayingFeatureAnimationOnReveal)
        StartCoroutine(multiplierPayBoxModule->playBoxDisplayAnimation(false));
    if (isPlayingAnimSoundOnReveal)
        playTWAnimSound();
    co_yield RuxoWaitForSeconds(WAIT_AFTER_TW_REVEAL_BEFORE_START);

    for (const Shared<SlotReel>& reel : reelGame->engine->getReelArray()) {
        // A copy of the list, because the loop is suspended between symbols while earlier ones
        // mutate.
        const List<Shared<SlotSymbol>> symbols = reel->visibleSymbols;
        for (const Shared<SlotSymbol>& symbol : symbols) {
            if (!containsText(symbol->name, TW_VARIANT_MARK))
                continue;
            StartCoroutine(doTwSymbolAnimaiton(symbol));
            co_yield RuxoWaitForSeconds(TW_ANIM_STAGGER_TIME);
        }
    }
    while (numTwAnimsGoing != 0)
        co_yield nextFrame;
    playMapped(TW_SYMBOL_RESOLVE_SOUND_KEY);
}

Routine FeatureReelTWMutateModule::doTwSymbolAnimaiton(Shared<SlotSymbol> symbol)
{
    // Without a template or an instance the symbol changes at once, with no effect sound, and
    // never enters the count that the callback waits on.
    const Ref<SceneObject> effect = twAnimObjTemplate ? freeTwAnimCache->getInstance() : nullptr;
    if (!effect) {
        symbol->mutateTo(TW_WILD);
        symbol->showWild();
        co_return;
    }
    ++numTwAnimsGoing;
    playTWAnimSound();
    if (const Ref<SceneObject> shown = symbol->sceneObject()) {
        effect->transform()->setParent(shown->transform()->parent(), Keep::Local);
        const Vec3 cell = shown->transform()->localPosition();
        // Only y and z come from the cell; x is 0 in the shared parent, so a symbol at (0.4, 2,
        // -1) gets its effect at (0, 2, -1).
        effect->transform()->setLocalPosition({0, cell.y, cell.z});
    }
    effect->setActive(true);
    co_yield RuxoWaitForSeconds(TW_EFFECT_ANIM_LENGTH);
    symbol->mutateTo(TW_WILD);
    symbol->showWild();
    effect->setActive(false);
    // The instance goes back before the count drops, so the callback's wait ends with the effects
    // returned to the cache.
    freeTwAnimCache->releaseInstance(effect);
    --numTwAnimsGoing;
}

} // namespace casino
