/*
 * Locks wilds over the reels during free spins and turns bonus symbols on the last reel into extra
 * spins. executeOnPreSpin resets the per-spin sound state, and stopping reels then play numbered
 * land sounds. changeSymbolToSticky lays a sticky copy over a cell and notes its row if it is on
 * the last reel; grantFreeSpins uses those rows to pass over covered bonus symbols. A sparkle runs
 * through moveSparkleToFreeSpinCount, animate and onAnimationComplete, which shows the burst. The
 * count is changed by grantFreeSpins, not by the sparkle's arrival, so the two agree only through
 * TIME_MOVE_SPARKLE.
 */
#include "games/hot01/Hot01FreespinModule.h"

#include "bonus/BonusSpinPanel.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(Hot01FreespinModule, LockingStickySymbolModule);

namespace {

/// The fifth reel.
constexpr int LAST_REEL = 4;
// The land sounds are numbered from 1 to this; an eighth bonus symbol in one spin plays number 6
// again.
constexpr int LAST_LAND_SOUND = 6;

} // namespace

void Hot01FreespinModule::describe(Description<Hot01FreespinModule>& type)
{
    using Module = Hot01FreespinModule;
    type.field("stickyEffect", &Module::stickyEffect)
        .field("freeSpinSparkleEffects", &Module::freeSpinSparkleEffects)
        .field("freeSpinExplosion", &Module::freeSpinExplosion)
        .field("freeSpinExplosionTemplate", &Module::freeSpinExplosionTemplate)
        .field("wildOverlayLayer", &Module::wildOverlayLayer)
        .field("WILD_SYMBOL_LOCK_VO", &Module::WILD_SYMBOL_LOCK_VO)
        .field("SHOULD_STAGGER_ADD_SPIN_EFFECT", &Module::SHOULD_STAGGER_ADD_SPIN_EFFECT)
        .field("TIME_MOVE_SPARKLE", &Module::TIME_MOVE_SPARKLE)
        .field("STICKY_SYMBOL_REVEAL_ANIM_LENGTH", &Module::STICKY_SYMBOL_REVEAL_ANIM_LENGTH)
        .field("EXPLOSION_DEACTIVATION_DELAY", &Module::EXPLOSION_DEACTIVATION_DELAY);
}

void Hot01FreespinModule::onCreate()
{
    LockingStickySymbolModule::onCreate();
    // Set after the base's onCreate so that nothing done there can overwrite it.
    isStaggeringStickySymbols = false;
    // Built even when stickyEffect is null; changeSymbolToSticky returns before it would use the
    // cacher in that case.
    stickyEffectCacher = makeShared<SceneObjectCacher>(stickyEffect);
}

Routine Hot01FreespinModule::executeOnPreSpin()
{
    // Reset before the base routine runs, so every spin starts again at land sound 1 and plays the
    // lock sounds once. The two voice-over flags are left alone, so those lines do not come back
    // with each spin.
    freeSpinPlusOneSoundCount = 1;
    isFirstStickySymbolPlayed = false;
    co_yield StartCoroutine(LockingStickySymbolModule::executeOnPreSpin());
}

void Hot01FreespinModule::executeOnSpecificReelStopping(const Shared<SlotReel>& stoppingReel)
{
    for (const std::string& name : stoppingReel->getFinalReelStopsSymbolNames()) {
        if (!SlotSymbol::isBonusSymbolFromName(name)
            || stickyWildsOnLastReelPositions.contains(stoppingReel->position()))
            continue;
        // The first bonus symbol counted in a spin asks for freespin_add_one_spin_land_1, the
        // second for freespin_add_one_spin_land_2. The count runs on across reels, since only
        // executeOnPreSpin sets it back.
        playMapped(FREESPIN_PLUS_ONE_LAND_SOUND_MAPPING_PREFIX + std::to_string(freeSpinPlusOneSoundCount));
        if (freeSpinPlusOneSoundCount < LAST_LAND_SOUND)
            ++freeSpinPlusOneSoundCount;
    }
}

Routine Hot01FreespinModule::changeSymbolToSticky(int reelID, int position, std::string name)
{
    if (!isWildVOPlayed) {
        if (!WILD_SYMBOL_LOCK_VO.empty())
            Audio::play(WILD_SYMBOL_LOCK_VO);
        // Set even when no voice line is configured, so the check is made for the first wild only.
        isWildVOPlayed = true;
    }

    // The row is taken as the server gives it, from the top.
    const Shared<SlotSymbol> sticky =
        createSymbolOver(reelID, position, name + STICKY_SYMBOL_NAME_POSTFIX, wildOverlayLayer);
    keepSticky(sticky, name, reelID, position, stickySymbolsParent);
    sticky->animateOutcome();
    // grantFreeSpins compares these rows with its indices into the visible symbols, so both must
    // count from the same end of the reel.
    if (reelID == LAST_REEL)
        stickyWildsOnLastReelPositions.push_back(position);
    // Several wilds can lock in one spin; the flag lets the first one sound for all of them.
    if (!isFirstStickySymbolPlayed) {
        playMapped(WILD_SYMBOL_LOCK_SOUND_MAPPING);
        playMapped(WILD_SYMBOL_LAND_SOUND_MAPPING);
        isFirstStickySymbolPlayed = true;
    }

    // With no effect configured the routine still lasts the full reveal time, so whoever waits for
    // it sees the same timing.
    if (!stickyEffect) {
        co_yield RuxoWaitForSeconds(STICKY_SYMBOL_REVEAL_ANIM_LENGTH);
        co_return;
    }
    const Ref<SceneObject> effect = stickyEffectCacher->getInstance();
    effect->setActive(true);
    // Scale and position are set on every use because the instance comes from a pool. Keep::Local
    // lets the template's scale stand as the local scale under the symbol.
    effect->transform()->setLocalScale(stickyEffect->transform()->localScale());
    effect->transform()->setParent(sticky->transform(), Keep::Local);
    effect->transform()->setLocalPosition({});
    co_yield RuxoWaitForSeconds(STICKY_SYMBOL_REVEAL_ANIM_LENGTH);
    // Given back only after the wait, or another symbol could take the instance while it still
    // shows here.
    stickyEffectCacher->releaseInstance(effect);
}

Routine Hot01FreespinModule::grantFreeSpins(int numberOfFreespins, float grantDelay)
{
    // Taken before any staggered step, as the final count is worked out from it. With 5 spins left
    // and 2 granted, staggering shows 6, then 7, and the last line sets 5 + 2 = 7 whatever number
    // of symbols was found.
    const int start = reelGame->numberOfFreespinsRemaining();
    if (numberOfFreespins >= 1) {
        const auto lastReel = reelGame->engine->getVisibleSymbolsAt(LAST_REEL);
        for (int row = 0; row < lastReel.count(); ++row) {
            const Shared<SlotSymbol>& symbol = lastReel[row];
            // A bonus symbol under a locked wild sends nothing, and an empty cell is passed over.
            if (!symbol || !symbol->isBonusSymbol() || stickyWildsOnLastReelPositions.contains(row))
                continue;
            symbol->animateOutcome();
            // A reel taller than the sparkles has none for its lower rows; the count still ends right.
            if (freeSpinSparkleEffects.hasIndex(row) && freeSpinSparkleEffects[row])
                moveSparkleToFreeSpinCount(freeSpinSparkleEffects[row]);
            if (SHOULD_STAGGER_ADD_SPIN_EFFECT) {
                co_yield RuxoWaitForSeconds(TIME_MOVE_SPARKLE);
                reelGame->setNumberOfFreespinsRemaining(reelGame->numberOfFreespinsRemaining() + 1);
            }
        }
    }
    // Without staggering all sparkles leave together, so one flight time is enough before the
    // count jumps to its total. A grant of 0 also waits here and leaves the count at start.
    if (!SHOULD_STAGGER_ADD_SPIN_EFFECT)
        co_yield RuxoWaitForSeconds(TIME_MOVE_SPARKLE);
    reelGame->setNumberOfFreespinsRemaining(start + numberOfFreespins);
}

void Hot01FreespinModule::moveSparkleToFreeSpinCount(const Ref<SceneObject>& sparkleEffect)
{
    // With several sparkles in flight the voice line is heard once, while the travel sound below
    // plays for each.
    if (!isSpinPlusOneVOPlayed) {
        playMapped(FREESPIN_PLUS_ONE_VO_MAPPING);
        isSpinPlusOneVOPlayed = true;
    }
    sparkleEffect->setActive(true);
    playMapped(FREESPIN_PLUS_ONE_TRAVEL_SOUND_MAPPING);
    animate(sparkleEffect);
}

void Hot01FreespinModule::animate(Ref<SceneObject> sparkleEffect)
{
    // The target is worked out once at take-off; a label that moves during the flight is not
    // followed. The lambda holds its own reference to the sparkle, as it runs after this method
    // has returned.
    const Vec3 target = spinCountPositionFor(sparkleEffect);
    Tween::moveTo(sparkleEffect, target,
        {.time = TIME_MOVE_SPARKLE, .onComplete = [this, sparkleEffect] { onAnimationComplete(sparkleEffect); }});
}

void Hot01FreespinModule::flyStraightFacingSpinCount(const Ref<SceneObject>& sparkleEffect)
{
    const Vec3 target = spinCountPositionFor(sparkleEffect);
    Tween::moveTo(sparkleEffect, target,
        {.time = TIME_MOVE_SPARKLE,
            .ease = Ease::Linear,
            .onUpdate = [sparkleEffect, target] { sparkleEffect->transform()->lookAt(target); },
            .onComplete = [this, sparkleEffect] { onAnimationComplete(sparkleEffect); }});
}

void Hot01FreespinModule::onAnimationComplete(Ref<SceneObject> sparkleEffect)
{
    // Back to its parent's origin and hidden, so the next flight of this sparkle starts from its
    // own place again.
    sparkleEffect->transform()->setLocalPosition({});
    sparkleEffect->setActive(false);
    // The position is worked out for the object that will show the burst: the animator first, then
    // the template, and the sparkle itself when neither is set.
    const Vec3 at = spinCountPositionFor(freeSpinExplosion ? freeSpinExplosion->sceneObject()
            : freeSpinExplosionTemplate                    ? freeSpinExplosionTemplate
                                                           : sparkleEffect);
    if (freeSpinExplosion) {
        freeSpinExplosion->transform()->setPosition(at);
        playMapped(FREESPIN_PLUS_ONE_ARRIVE_SOUND_MAPPING);
        freeSpinExplosion->play(EXPLOSION_ANIMATION_NAME);
    } else if (freeSpinExplosionTemplate) {
        freeSpinExplosionTemplate->transform()->setPosition(at);
        freeSpinExplosionTemplate->setActive(true);
        playMapped(FREESPIN_PLUS_ONE_ARRIVE_SOUND_MAPPING);
    }
    // The sparkle has just been switched off, so its particle systems are found only with inactive
    // ones included. Clearing them keeps old particles from showing when it is next switched on.
    for (const Ref<Particles>& particles : sparkleEffect->componentsInChildren<Particles>(Include::Inactive))
        particles->clear();
    // A burst played by the animator alone needs no timer; the template was switched on and must
    // be switched off again.
    if (freeSpinExplosionTemplate)
        StartCoroutine(deactivateSpinExplosion());
}

Routine Hot01FreespinModule::deactivateSpinExplosion()
{
    co_yield RuxoWaitForSeconds(EXPLOSION_DEACTIVATION_DELAY);
    freeSpinExplosionTemplate->setActive(false);
}

void Hot01FreespinModule::playMapped(const std::string& key)
{
    Audio::play(Audio::soundMap(key), 1);
}

Vec3 Hot01FreespinModule::spinCountPositionFor(const Ref<SceneObject>& object) const
{
    // The count is drawn by the panel's camera and the effects by the reels' one.
    const Ref<SceneObject> label = spinCountLabelObject();
    // With no panel or no label the object's own position comes back, so a sparkle then flies to
    // where it already is and its completion still runs.
    return label ? CommonSceneObject::positionSeenFrom(label, object) : object->transform()->position();
}

Ref<SceneObject> Hot01FreespinModule::spinCountLabelObject() const
{
    const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
    return panel && panel->spinCountLabel ? panel->spinCountLabel->sceneObject() : nullptr;
}

} // namespace casino
