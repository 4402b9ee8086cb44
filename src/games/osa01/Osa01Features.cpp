// The film machine's features. Recognising them, the side reels' overlays and their large symbols are the candy
// machine's, in this machine's look; the bubbles, the monkey's wilds and the slippers' linked respins are its own.

#include "games/gen08/Gen08.h"
#include "games/osa01/Osa01.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipState.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/modules/triggerwild/TriggerGrid.h"

namespace casino {

namespace {

// Passed through SymbolAnimator::defaultShader when a bubble's material is dressed in
// changeSymbolToBubble.
constexpr const char* BUBBLE_SHADER = "Unlit/GUI Texture (+100)";
constexpr const char* MONKEY_WILD = "WD2";
constexpr float LOOPED_MUSIC_FADEOUT = 2;
// The monkey's local depth for a whole flight: the fly-in target copies x and y from the symbol
// but keeps the depth that the start position gave.
constexpr float MONKEY_START_Z_POS = -3;

// Handed to the Gen08 calls that take a look, so a change here reaches them all at once. The reel
// 5 sounds stand in the same order as the large-symbol lists in those calls: Glinda, witch,
// Dorothy.
const Gen08::SideReelLook OSA_LOOK = {.statesNameFeature = false,
    .namesSides = false,
    .reel5Sounds = {Osa01::GLINDA_REEL_5_TRIGGER_SOUND_NAME, Osa01::WITCH_REEL_5_TRIGGER_SOUND_NAME,
        Osa01::DOROTHY_REEL_5_TRIGGER_SOUND_NAME},
    .loopedMusicFadeout = LOOPED_MUSIC_FADEOUT,
    .splitsLargeSymbols = true};

// The cast carries over the bare number, so both enums must give the same feature the same value.
// A feature inserted into only one of them would still compile, but would be taken for another.
Gen08::ReelFeatureEnum asCandy(Osa01::ReelFeatureEnum feature)
{
    return static_cast<Gen08::ReelFeatureEnum>(feature);
}

// The way back for results, under the same rule of equal values as asCandy.
Osa01::ReelFeatureEnum fromCandy(Gen08::ReelFeatureEnum feature)
{
    return static_cast<Osa01::ReelFeatureEnum>(feature);
}

} // namespace

// The feature is cast on the way in, so callers in this machine deal only in Osa01's own enum.
bool Osa01::doesReelContainAllFeatureSymbol(const Ref<ReelGame>& reelGame, int reelNum, ReelFeatureEnum feature)
{
    return Gen08::doesReelContainAllFeatureSymbol(reelGame, reelNum, asCandy(feature));
}

Osa01::ReelFeatureEnum Osa01::getReelStopFeature(const Ref<ReelGame>& reelGame, int reelNum)
{
    return fromCandy(Gen08::getReelStopFeature(reelGame, reelNum));
}

bool Osa01::isTriggeringRealFeature(const Ref<ReelGame>& reelGame, ReelFeatureEnum feature)
{
    return Gen08::isTriggeringRealFeature(reelGame, asCandy(feature));
}

// Osa01Game asks this at the end of a spin, before a respin and after a respin's reels stop, and
// picks its staging by the answer.
Osa01::ReelFeatureEnum Osa01::getTriggeredFeature(const Ref<ReelGame>& reelGame)
{
    return fromCandy(Gen08::getTriggeredFeature(reelGame));
}

bool Osa01::isAnticipatingFeature(const Ref<ReelGame>& reelGame, ReelFeatureEnum feature)
{
    return Gen08::isAnticipatingFeature(reelGame, asCandy(feature));
}

Osa01::ReelFeatureEnum Osa01::getAnticipatedFeature(const Ref<ReelGame>& reelGame)
{
    return fromCandy(Gen08::getAnticipatedFeature(reelGame));
}

std::string Osa01::getFeatureAnticipationName(const Ref<ReelGame>& reelGame)
{
    return Gen08::getFeatureAnticipationName(reelGame);
}

// Contains no co_yield of its own: the routine that the caller gets and starts is Gen08's, with
// this machine's look added.
Routine Osa01::checkAndPlayReelFeature(Ref<ReelGame> reelGame, Shared<SlotReel> stoppedReel,
    Animators glindaLargeSymbols, Animators ruraruWitchLargeSymbols, Animators dorothyLargeSymbols, bool isFreeSpins)
{
    return Gen08::checkAndPlayReelFeature(
        reelGame, stoppedReel, glindaLargeSymbols, ruraruWitchLargeSymbols, dorothyLargeSymbols, isFreeSpins, OSA_LOOK);
}

void Osa01::swapOverlaysForSymbolInstance(const Ref<ReelGame>& reelGame, const Animators& glindaLargeSymbols,
    const Animators& ruraruWitchLargeSymbols, const Animators& dorothyLargeSymbols, bool isFreeSpins)
{
    Gen08::swapOverlaysForSymbolInstance(
        reelGame, glindaLargeSymbols, ruraruWitchLargeSymbols, dorothyLargeSymbols, isFreeSpins, OSA_LOOK);
}

void Osa01::swapOverlaysForSymbolInstanceOnReel(const Ref<ReelGame>& reelGame, const Animators& glindaLargeSymbols,
    const Animators& ruraruWitchLargeSymbols, const Animators& dorothyLargeSymbols, bool isFreeSpins, int reelIndex)
{
    Gen08::swapOverlaysForSymbolInstanceOnReel(
        reelGame, glindaLargeSymbols, ruraruWitchLargeSymbols, dorothyLargeSymbols, isFreeSpins, reelIndex, OSA_LOOK);
}

void Osa01::turnOffLargeSymbols(
    const Animators& glindaLargeSymbols, const Animators& ruraruWitchLargeSymbols, const Animators& dorothyLargeSymbols)
{
    Gen08::turnOffLargeSymbols(glindaLargeSymbols, ruraruWitchLargeSymbols, dorothyLargeSymbols);
}

bool Osa01::areLargeSymbolOverlaysAnimating(
    const Animators& glindaLargeSymbols, const Animators& ruraruWitchLargeSymbols, const Animators& dorothyLargeSymbols)
{
    return Gen08::areLargeSymbolOverlaysAnimating(
        glindaLargeSymbols, ruraruWitchLargeSymbols, dorothyLargeSymbols, OSA_LOOK);
}

void Osa01::splitAnyLargeSideSymbols(const Ref<ReelGame>& reelGame)
{
    Gen08::splitAnyLargeSideSymbols(reelGame, OSA_LOOK);
}

void Osa01::playLoopedMusic(const std::string& musicKey)
{
    Gen08::playLoopedMusic(musicKey, LOOPED_MUSIC_FADEOUT);
}

// Plays the player's default clip and polls once a frame until it stops, so a caller that yields
// on this routine holds the feature back until the text has gone. With no player, or when play()
// fails, the text is switched on and off again without a frame between.
Routine Osa01::playFeatureTextAnimation(Ref<SceneObject> featureText, Ref<ClipPlayer> animation)
{
    if (featureText)
        featureText->setActive(true);
    if (animation && animation->play()) {
        // The player is tested again on each pass, because other code runs between frames and may
        // have removed it.
        while (animation && animation->isPlaying())
            co_yield nextFrame;
    }
    if (featureText)
        featureText->setActive(false);
}

// Changes the symbol on the reel and also lays a separate sticky instance over the same place. The
// instance is set up in order: layer, parent, scale and position, registration with the game, then
// its animation. Osa01Game::changeSymbolToSticky calls this and adds the pause between bubbles.
void Osa01::changeSymbolToBubble(
    const Ref<ReelGame>& reelGame, const Shared<SlotSymbol>& symbol, const std::string& stickSymbolName, int row)
{
    symbol->mutateTo(stickSymbolName, {}, true, false, false);

    // Without an instance the reel's symbol has still been changed and the sound below still
    // plays; only the overlay is left out.
    if (const Ref<SymbolAnimator> bubble = reelGame->getSymbolInstance(stickSymbolName, -1, false)) {
        if (bubble->material)
            bubble->material->setShader(SymbolAnimator::defaultShader(BUBBLE_SHADER));
        CommonSceneObject::setLayerRecursively(bubble->sceneObject(), Layers::ID_SLOT_OVERLAY, -1);
        // The parent comes before scale and position, so that both are set with the bubble already
        // under its reel.
        if (const Ref<SceneObject> reelObject = symbol->reel->getReelSceneObject())
            bubble->transform()->setParent(reelObject->transform());
        bubble->setScaling(Vec3::one());
        // The height is the row times the reel's symbol spacing: row 0 gives 0, and row 2 at a
        // spacing of 1.5 gives 3. The spacing lookup takes an index one below reelID, so reelID 1
        // asks for index 0.
        bubble->setPositioning(
            {0, static_cast<float>(row) * reelGame->getSymbolVerticalSpacingAt(symbol->reel->reelID - 1, 0), 0});
        bubble->sceneObject()->setName(std::string("sticky_") + stickSymbolName);
        // From here on the game knows the bubble as one of its sticky symbols.
        reelGame->addStickySymbolAnimator(bubble);

        // The symbol's art, with its clips, is laid in under the part that scales.
        const Ref<ClipPlayer> clips = bubble->scalingSymbolPart
            ? bubble->scalingSymbolPart->componentInChildren<ClipPlayer>(Include::Inactive)
            : Ref<ClipPlayer>();
        // The search above includes inactive objects, so the player it finds may be switched off;
        // it is enabled before a clip is played on it.
        if (clips)
            clips->setEnabled(true);
        // The still picture goes off and the skinned mesh comes on, since the clip is to move the
        // skinned one and both would otherwise show together.
        if (bubble->staticRenderer)
            bubble->staticRenderer->setEnabled(false);
        if (bubble->skinnedRenderer)
            bubble->skinnedRenderer->setEnabled(true);
        // A missing player and a missing clip both end up as null here, and so share the one error
        // message below.
        if (const Shared<ClipState> clip = clips ? clips->state(GLINDA_BUBBLE_ANIM_NAME) : nullptr) {
            clip->wrapMode = WrapMode::Once;
            // Rewound, so that a clip stopped part-way by an earlier use starts from its
            // beginning.
            clip->time = 0;
            clips->play(GLINDA_BUBBLE_ANIM_NAME);
        } else {
            logError("Can't find glinda bubble anim!");
        }
    }
    Audio::play(GLINDA_BUBBLE_SOUND_NAME);
}

Routine Osa01::doGlindaBubbleRespins(Ref<ReelGame>, Continuation gameReelStoppedCallback)
{
    // The respins themselves are the reel game's, started from its end-of-spin handling.
    gameReelStoppedCallback();
    // The only coroutine keyword in the body. Without it this would be an ordinary function that
    // has to return a Routine itself.
    co_return;
}

// Runs the whole wild feature and then ends the spin. Osa01Game starts it without waiting, so the
// callback at the bottom is the only way that the spin's end is reached: any early return added
// here must call it too.
Routine Osa01::doRuraruWitchFireballWilds(Ref<ReelGame> reelGame, Continuation gameReelStoppedCallback,
    Ref<SceneObject> monkey, Ref<SceneObject> monkeyHeldSymbol, Animators ruraruWitchLargeSymbols, bool isFreeSpins)
{
    // This reference into the manager's list is used only before the first yield, so it is not
    // read again after other code has had a chance to change the list.
    const List<Shared<MutationBase>>& mutations = reelGame->mutationManager->mutations;
    // Only the first mutation counts for the feature, and the empty check keeps index 0 in range.
    const auto mutation = mutations.empty() ? nullptr : mutations[0].as<StandardMutation>();
    // One flight at a time, reel by reel from the left, each reel from its bottom row.
    for (const TriggerGrid::Target& target : TriggerGrid::targetsOf(reelGame, mutation))
        co_yield RoutineRunner::instance()->StartCoroutine(
            doMonkeyReplaceSymbol(monkey, monkeyHeldSymbol, target.symbol));

    // The large symbol's name depends on the game: the free spins use a different one from the
    // base game.
    const std::string large = isFreeSpins ? "M2-3A" : "M2-4A";
    // The first and the last reel, counted from zero. Only the topmost visible symbol of each is
    // changed, and a reel without one is passed over.
    for (const int reelIndex : {0, 4}) {
        if (const Shared<SlotSymbol> top = ReelHelpers::topVisibleSymbol(reelGame, reelIndex))
            ReelHelpers::mutateWithEffects(top, large);
    }
    // The overlays go only after the reels' own symbols have become the large ones, so the side
    // reels are not left bare in between.
    for (const Ref<Animator>& overlay : ruraruWitchLargeSymbols) {
        if (overlay)
            overlay->sceneObject()->setActive(false);
    }
    gameReelStoppedCallback();
}

// One flight: in to the symbol, drop the wild, out again. The fly-in is timed by fixed waits and
// not by the tween, so without a monkey the symbol still changes after the same delay and with the
// same sounds.
Routine Osa01::doMonkeyReplaceSymbol(
    Ref<SceneObject> monkey, Ref<SceneObject> monkeyHeldSymbol, Shared<SlotSymbol> symbol)
{
    if (monkey) {
        // Must come before the world position is read below, because the target takes its depth
        // from this start. It also brings the monkey back from where the last flight ended.
        monkey->transform()->setLocalPosition({0, MONKEY_START_Y_POS, MONKEY_START_Z_POS});
        if (monkeyHeldSymbol)
            monkeyHeldSymbol->setActive(true);
        monkey->setActive(true);
        // A world position, to match the symbol's. If the symbol has no scene object, the target
        // stays equal to the start and the monkey hovers there until the drop.
        Vec3 target = monkey->transform()->position();
        if (const Ref<SceneObject> shown = symbol->sceneObject()) {
            target.x = shown->transform()->position().x;
            target.y = shown->transform()->position().y;
        }
        // Not waited for here: the two half waits below add up to the same duration, which puts
        // the shriek midway and the drop at the arrival.
        Tween::moveTo(monkey, target, {.time = MONKEY_FLY_IN_DURATION, .ease = Ease::InOutQuad});
    }
    co_yield RuxoWaitForSeconds(MONKEY_FLY_IN_DURATION / 2);
    Audio::play(MONKEY_SHRIEK_SOUND_NAME);
    co_yield RuxoWaitForSeconds(MONKEY_FLY_IN_DURATION / 2);

    // The reel's symbol turns wild at the moment that the monkey's held copy disappears, so the
    // one seems to become the other.
    symbol->mutateTo(MONKEY_WILD, {}, true, false, false);
    if (monkeyHeldSymbol)
        monkeyHeldSymbol->setActive(false);
    Audio::play(MONKEY_SYMBOL_DROP_SOUND_NAME);

    if (monkey) {
        // Moves along the local y axis alone, so the monkey leaves from the column it dropped in.
        // This tween is waited for, which keeps the next flight from starting while this one is
        // still on screen.
        co_yield RuxoTweenYieldInstruction(Tween::moveTo(
            monkey, Axes::y(MONKEY_END_Y_POS), {.time = MONKEY_FLY_OUT_DURATION, .ease = Ease::Linear, .local = true}));
        // Tested again, because the monkey may have gone while the tween ran.
        if (monkey)
            monkey->setActive(false);
    }
}

// The lead-in to a slippers respin: the wild, the click, a pause, then the anticipation and the
// music, and last the spin itself. The spin starts only through the continuation.
Routine Osa01::doRubySlippersLinkedReels(Ref<ReelGame> reelGame, Continuation startNextReevaluationSpin,
    Ref<SceneObject> rubySlipperAnticipation, bool isFreeSpins)
{
    // Reel index 1 is the second from the left. The wild's name again depends on whether the free
    // spins are running.
    if (const Shared<SlotSymbol> top = ReelHelpers::topVisibleSymbol(reelGame, 1))
        top->mutateTo(isFreeSpins ? "WD-4A-3A" : "WD-3A-3A", {}, true, false, false);
    Audio::play(RUBY_SLIPPER_CLICK_SOUND_NAME);
    co_yield RuxoWaitForSeconds(WAIT_AND_SHOW_RUBY_SLIPPER_TIME);
    // Stays on after this routine ends; Osa01Game::handleReevaluationReelStop switches it off when
    // the final respin stops.
    if (rubySlipperAnticipation)
        rubySlipperAnticipation->setActive(true);
    Audio::play(DOROTHY_RESPIN_MUSIC);
    startNextReevaluationSpin();
}

} // namespace casino
