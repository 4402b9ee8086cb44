/*
 * Grants free spins for the bonus symbols visible on reel 0, one row at a time. Each match first
 * sends a trail to the win box and then raises the count, and both routines are waited for, so two
 * matches give two flights and two grants in turn. The win box is optional: without it the trail
 * stays in place and the count still rises.
 */
#include "slots/modules/awards/Plimsett01GrantFreespinsModule.h"

#include "bonus/BonusSpinPanel.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(Plimsett01GrantFreespinsModule, GrantFreespinsModule);

void Plimsett01GrantFreespinsModule::describe(Description<Plimsett01GrantFreespinsModule>& type)
{
    using Module = Plimsett01GrantFreespinsModule;
    type.field("sparkleTrail", &Module::sparkleTrail)
        .field("winBoxEffect", &Module::winBoxEffect)
        .field("winboxEffectWaitTime", &Module::winboxEffectWaitTime)
        .field("postGrantWaitTime", &Module::postGrantWaitTime)
        .field("TRAIL_ANIM_NAME", &Module::TRAIL_ANIM_NAME)
        .field("TRAIL_MOVE_TIME", &Module::TRAIL_MOVE_TIME)
        .field("SYMBOL_ANIMATION_TIME", &Module::SYMBOL_ANIMATION_TIME)
        .field("ADD_SPINS_SYMBOL_INIT_SOUND_NAME", &Module::ADD_SPINS_SYMBOL_INIT_SOUND_NAME)
        .field("ADD_SPINS_SYMBOL_ANIM_SOUND_NAME", &Module::ADD_SPINS_SYMBOL_ANIM_SOUND_NAME)
        .field("SPARKLE_TRAIL_SOUND_NAME", &Module::SPARKLE_TRAIL_SOUND_NAME)
        .field("WINBOX_EFFECT_SOUND_NAME", &Module::WINBOX_EFFECT_SOUND_NAME)
        .field("BONUS_SYMBOL_NAME", &Module::BONUS_SYMBOL_NAME);
}

Routine Plimsett01GrantFreespinsModule::executeOnReelsStoppedCallback()
{
    const auto symbols = reelGame->engine->getVisibleSymbolsAt(0);
    for (int row = 0; row < symbols.count(); ++row) {
        const Shared<SlotSymbol> symbol = symbols[row];
        // Trails pair with rows by index, so a bonus symbol in row 2 needs sparkleTrail[2] to
        // exist and be set. A row without one is passed over entirely, flight and grant alike.
        if (symbol->serverName() != BONUS_SYMBOL_NAME || !sparkleTrail.hasIndex(row) || !sparkleTrail[row])
            continue;
        co_yield StartCoroutine(showSparkleTrail(sparkleTrail[row], symbol));
        co_yield StartCoroutine(grantFreeSpins());
    }
}

Routine Plimsett01GrantFreespinsModule::showSparkleTrail(Ref<SceneObject> sparkleTrailObject, Shared<SlotSymbol> symbol)
{
    // Saved before the tween moves the object, and restored at the end, so the next flight of this
    // trail starts from the same place.
    const Vec3 home = sparkleTrailObject->transform()->position();
    // The box is put over the remaining-spins label before anything flies, because the trail's
    // target is worked out from the box's position later. It keeps its own z: a label at (5, 1, 9)
    // and a box at z = 2 give (5, 1, 2).
    if (const auto panel = BonusSpinPanel::instance(); panel && panel->spinsRemainingLabel && winBoxEffect) {
        const Vec3 counter = panel->spinsRemainingLabel->transform()->position();
        winBoxEffect->transform()->setPosition({counter.x, counter.y, winBoxEffect->transform()->position().z});
    }
    symbol->animateOutcome();
    Audio::playSoundMapOrSoundKey(ADD_SPINS_SYMBOL_ANIM_SOUND_NAME);
    // The symbol's animation is started but not waited for; this fixed time alone holds the trail
    // back.
    co_yield RuxoWaitForSeconds(SYMBOL_ANIMATION_TIME);

    sparkleTrailObject->setActive(true);
    if (const Ref<Animator> animator = sparkleTrailObject->component<Animator>(); animator && !TRAIL_ANIM_NAME.empty())
        animator->play(TRAIL_ANIM_NAME);
    // The win box is drawn with the spin panel and the trail with the reels: the trail flies to where the box shows.
    if (winBoxEffect)
        Tween::moveTo(sparkleTrailObject, CommonSceneObject::positionSeenFrom(winBoxEffect, sparkleTrailObject),
            {.time = TRAIL_MOVE_TIME});
    Audio::playSoundMapOrSoundKey(SPARKLE_TRAIL_SOUND_NAME);
    // Matches the tween's duration, because nothing waits for the tween itself. A shorter wait
    // would hide the trail in mid-flight, a longer one would leave it standing at the box. With no
    // win box there is no tween, and the trail shows in place for this time.
    co_yield RuxoWaitForSeconds(TRAIL_MOVE_TIME);
    sparkleTrailObject->setActive(false);
    sparkleTrailObject->transform()->setPosition(home);
}

// The increment is outside the win-box checks, so the spins are added with or without the box.
// With it, the box is on for winboxEffectWaitTime before the count changes, and goes off right
// after.
Routine Plimsett01GrantFreespinsModule::grantFreeSpins()
{
    Audio::playSoundMapOrSoundKey(WINBOX_EFFECT_SOUND_NAME);
    if (winBoxEffect) {
        winBoxEffect->setActive(true);
        co_yield RuxoWaitForSeconds(winboxEffectWaitTime);
    }
    incrementFreespinCount();
    if (winBoxEffect)
        winBoxEffect->setActive(false);
    // The caller yields on this routine, so this pause also separates one grant from the next
    // row's trail.
    co_yield RuxoWaitForSeconds(postGrantWaitTime);
}

} // namespace casino
