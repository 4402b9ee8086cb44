/*
 * Stages a phantom's punch at the TW symbol before multipliers are attached.
 * doChoreographyBeforeAttaching starts the symbol's own animation alongside the punch, then starts
 * the screen shake and returns without waiting for either to finish. The symbol passes through two
 * looks by way of changeLook, which keeps its name and place, while its badge is parked on the
 * module and handed back at the end. Each attachment adds a sound to the base's work.
 */
#include "games/com06/Com06MutateTumble2xModule.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(Com06MutateTumble2xModule, MutateTumbleNxModule);

namespace {

constexpr const char* TW_SYMBOL = "TW";
constexpr const char* FIRST_LOOK = "TW1";
constexpr const char* SECOND_LOOK = "TW2";
constexpr float SHAKE_Y_DEGREES = 0.5f;
constexpr float SHAKE_Z_DEGREES = 0.5f;

} // namespace

void Com06MutateTumble2xModule::describe(Description<Com06MutateTumble2xModule>& type)
{
    using Module = Com06MutateTumble2xModule;
    type.field("punchingPhantom", &Module::punchingPhantom)
        .field("PUNCH_WAIT_BEFORE_DESTROY_TIME", &Module::PUNCH_WAIT_BEFORE_DESTROY_TIME)
        .field("WIND_UP_WAIT", &Module::WIND_UP_WAIT)
        .field("SMASH_WAIT", &Module::SMASH_WAIT)
        .field("VO_WAIT", &Module::VO_WAIT)
        .field("PRE_PUNCH_WAIT", &Module::PRE_PUNCH_WAIT)
        .field("SHAKE_SCREEN_DELAY", &Module::SHAKE_SCREEN_DELAY)
        .field("SHAKE_SCREEN_TIME", &Module::SHAKE_SCREEN_TIME)
        .field("objectsToShake", &Module::objectsToShake)
        .field("TW_ANIMATE_DELAY", &Module::TW_ANIMATE_DELAY)
        .field("TW_DELAY", &Module::TW_DELAY)
        .field("TW_TURN_WILD_WAIT_1", &Module::TW_TURN_WILD_WAIT_1)
        .field("TW_TURN_WILD_ANIM_TIME", &Module::TW_TURN_WILD_ANIM_TIME);
}

Routine Com06MutateTumble2xModule::doChoreographyBeforeAttaching()
{
    const Shared<SlotSymbol> twSymbol = getTWSymbol();
    // Started but not awaited, so the symbol turns wild while the phantom winds up. PRE_PUNCH_WAIT
    // sets how far the symbol gets before the phantom appears.
    StartCoroutine(doSpecialTWAnims(twSymbol));
    co_yield RuxoWaitForSeconds(PRE_PUNCH_WAIT);

    punchingPhantom->setActive(true);
    punchingPhantom->transform()->setPosition(twSymbol->animator()->transform()->position());
    if (const Ref<Animator> animator = punchingPhantom->component<Animator>())
        animator->play("anim");
    // Runs beside the steps below, so its time counts from the phantom's appearance and must cover
    // the wind-up and the smash. The phantom is switched off, not destroyed, and serves the next
    // punch.
    StartCoroutine(reelGame->waitThenDeactivate(punchingPhantom, PUNCH_WAIT_BEFORE_DESTROY_TIME));

    co_yield RuxoWaitForSeconds(WIND_UP_WAIT);
    Audio::play(WIND_UP_SOUND);
    co_yield RuxoWaitForSeconds(SMASH_WAIT);
    Audio::play(SMASH_SOUND);
    Audio::play(POST_SMASH_VO, 1, 0, VO_WAIT);
    // Not awaited, so the caller can go on to the multipliers while the screen still shakes.
    StartCoroutine(shakeTheScreen());
}

Routine Com06MutateTumble2xModule::attachMultiplier(int i, int j)
{
    Audio::play(ATTACH_SOUND);
    co_yield StartCoroutine(MutateTumbleNxModule::attachMultiplier(i, j));
}

Routine Com06MutateTumble2xModule::doSpecialTWAnims(Shared<SlotSymbol> twSymbol)
{
    Audio::play(TW_VO_SOUND);
    co_yield RuxoWaitForSeconds(TW_DELAY);
    twSymbol->animateOutcome();
    co_yield RuxoWaitForSeconds(TW_ANIMATE_DELAY);
    Audio::play(TW_SYMBOL_ANIMATE_SOUND);
    co_yield RuxoWaitForSeconds(TW_TURN_WILD_WAIT_1);

    // Read before the first swap, so that both looks can be put back on the same spot.
    const Vec3 at = twSymbol->transform()->localPosition();
    // The badge rides on the module while the symbol's display is swapped.
    if (twSymbolAttachment)
        twSymbolAttachment->transform()->setParent(transform());
    // The first look plays for TW_TURN_WILD_ANIM_TIME, then the second takes its place and stays.
    changeLook(twSymbol, FIRST_LOOK, at);
    twSymbol->animateOutcome();
    co_yield RuxoWaitForSeconds(TW_TURN_WILD_ANIM_TIME);

    changeLook(twSymbol, SECOND_LOOK, at);
    if (twSymbolAttachment) {
        // The animator is asked for after the last swap, so the badge hangs on the display that
        // remains.
        twSymbolAttachment->transform()->setParent(twSymbol->animator()->transform());
        if (const Ref<Animator> animator = twSymbolAttachment->component<Animator>()) {
            animator->speed = 1;
            // Restarts the state the badge is already in from its beginning; the speed is set to 1
            // first so that it really runs.
            animator->play(animator->currentState().name(), 0, 0.0f);
        }
    }
}

void Com06MutateTumble2xModule::changeLook(
    const Shared<SlotSymbol>& twSymbol, const std::string& look, Vec3 localPosition)
{
    twSymbol->mutateTo(look, {}, false, true);
    // The new look has a name of its own, so "TW" is put back for code that finds the symbol by
    // name.
    twSymbol->name = TW_SYMBOL;
    twSymbol->transform()->setLocalPosition(localPosition);
}

Routine Com06MutateTumble2xModule::shakeTheScreen()
{
    co_yield RuxoWaitForSeconds(SHAKE_SCREEN_DELAY);
    const Shared<RuxoCoroutine> shake =
        StartCoroutine(CommonEffects::shakeScreen(objectsToShake, SHAKE_Y_DEGREES, SHAKE_Z_DEGREES));
    co_yield RuxoWaitForSeconds(SHAKE_SCREEN_TIME);
    // The shake is cut off at a set time and may leave the objects tilted at that moment. The loop
    // below returns each to zero rotation, so objectsToShake should hold only objects that rest at
    // zero.
    StopCoroutine(shake);
    for (const Ref<SceneObject>& object : objectsToShake)
        object->transform()->setLocalEulerAngles({});
}

} // namespace casino
