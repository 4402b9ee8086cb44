// Telling the candy machine's features from the stopped reels, and the overlays and tall symbols of its side reels.

#include "games/gen08/Gen08.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"

#include <algorithm>

namespace casino {

namespace {

// The order in which the features are tried, the first match winning. RegularSpin is left out
// because it stands for no match.
constexpr Gen08::ReelFeatureEnum FEATURES[] = {Gen08::ReelFeatureEnum::LollipopWildRespinsM1,
    Gen08::ReelFeatureEnum::ChocolateRainWildsM2, Gen08::ReelFeatureEnum::SugarFrostingM3};
// Indexes count from 0 while reelID counts from 1, so these two are the reels with IDs 1 and 5.
constexpr int FIRST_REEL = 0;
constexpr int LAST_REEL = 4;
constexpr const char* LOLLIPOP_WILD = "WD1";

// The enum's value is the index into the names, so RegularSpin, which is -1, must be ruled out
// before calling this; as a size_t it would land far outside the array.
const std::string& symbolOf(Gen08::ReelFeatureEnum feature)
{
    return Gen08::REEL_FEATURE_SYMBOL_NAMES[static_cast<size_t>(feature)];
}

// ChocolateRainWildsM2 has the value 1, so it gives "m2_reveal", or plain "reveal" for a look
// whose states don't name the feature.
std::string revealStateOf(Gen08::ReelFeatureEnum feature, const Gen08::SideReelLook& look)
{
    if (!look.statesNameFeature)
        return Gen08::LARGE_SYMBOL_REVEAL_ANIMATION_NAME;
    return "m" + std::to_string(static_cast<int>(feature) + 1) + "_" + Gen08::LARGE_SYMBOL_REVEAL_ANIMATION_NAME;
}

// Returns a reference to one of the three arguments, so the result must not outlive them. The
// default branch takes everything that is neither M1 nor M2, so callers filter out RegularSpin
// first.
const Gen08::Animators& overlaysOf(
    Gen08::ReelFeatureEnum feature, const Gen08::Animators& m1, const Gen08::Animators& m2, const Gen08::Animators& m3)
{
    switch (feature) {
    case Gen08::ReelFeatureEnum::LollipopWildRespinsM1:
        return m1;
    case Gen08::ReelFeatureEnum::ChocolateRainWildsM2:
        return m2;
    default:
        return m3;
    }
}

// A scene may supply fewer than two overlays for a feature; the missing side comes back as an
// empty reference, which reveal ignores.
Ref<Animator> overlayAt(const Gen08::Animators& overlays, Gen08::LargeSymbolLocEnum side)
{
    const int index = static_cast<int>(side);
    return overlays.hasIndex(index) ? overlays[index] : Ref<Animator>();
}

void reveal(const Ref<Animator>& overlay, Gen08::ReelFeatureEnum feature, const Gen08::SideReelLook& look)
{
    if (!overlay)
        return;
    // turnOffLargeSymbols leaves the overlays inactive, so the object is switched on before its
    // state is played.
    overlay->sceneObject()->setActive(true);
    overlay->play(revealStateOf(feature, look));
}

void moveWD1Symbols(const Ref<ReelGame>& reelGame, int layer)
{
    // Only visible symbols are moved, and the short server name must equal "WD1" exactly.
    for (const Shared<SlotReel>& reel : reelGame->engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            if (symbol->shortServerName() == LOLLIPOP_WILD && symbol->sceneObject())
                CommonSceneObject::setLayerRecursively(symbol->sceneObject(), layer, -1);
        }
    }
}

} // namespace

const std::array<std::string, 3> Gen08::REEL_FEATURE_SYMBOL_NAMES = {"M1", "M2", "M3"};
// The sounds are indexed by the feature's value, so they must stay in the order M1, M2, M3. The
// other settings keep their defaults: states name the feature, large symbols name their side, and
// nothing is split.
const Gen08::SideReelLook Gen08::CANDY_LOOK = {
    .reel5Sounds = {M1_FEATURE_REEL_5_TRIGGER_SOUND_NAME, M2_FEATURE_REEL_5_TRIGGER_SOUND_NAME,
        M3_FEATURE_REEL_5_TRIGGER_SOUND_NAME}};

bool Gen08::doesReelContainAllFeatureSymbol(const Ref<ReelGame>& reelGame, int reelNum, ReelFeatureEnum feature)
{
    const Shared<SlotReel> reel = ReelHelpers::reelAt(reelGame, reelNum);
    // The check for an empty reel matters, since all_of is true for an empty range and such a reel
    // would otherwise match every feature.
    if (!reel || reel->visibleSymbols.empty() || feature == ReelFeatureEnum::RegularSpin)
        return false;
    // The name only has to contain the major's name, so a reel already showing "left_M1-4A" still
    // counts as full of M1.
    return std::ranges::all_of(
        reel->visibleSymbols, [&](const auto& symbol) { return containsText(symbol->name, symbolOf(feature)); });
}

Gen08::ReelFeatureEnum Gen08::getReelStopFeature(const Ref<ReelGame>& reelGame, int reelNum)
{
    for (const ReelFeatureEnum feature : FEATURES) {
        if (doesReelContainAllFeatureSymbol(reelGame, reelNum, feature))
            return feature;
    }
    return ReelFeatureEnum::RegularSpin;
}

// Both side reels must be full of the same major: M1 on the first and M2 on the last trigger
// nothing.
bool Gen08::isTriggeringRealFeature(const Ref<ReelGame>& reelGame, ReelFeatureEnum feature)
{
    return doesReelContainAllFeatureSymbol(reelGame, FIRST_REEL, feature)
        && doesReelContainAllFeatureSymbol(reelGame, LAST_REEL, feature);
}

Gen08::ReelFeatureEnum Gen08::getTriggeredFeature(const Ref<ReelGame>& reelGame)
{
    for (const ReelFeatureEnum feature : FEATURES) {
        if (isTriggeringRealFeature(reelGame, feature))
            return feature;
    }
    return ReelFeatureEnum::RegularSpin;
}

// Looks at the first reel alone, so it can be asked before the last one has stopped.
bool Gen08::isAnticipatingFeature(const Ref<ReelGame>& reelGame, ReelFeatureEnum feature)
{
    return doesReelContainAllFeatureSymbol(reelGame, FIRST_REEL, feature);
}

Gen08::ReelFeatureEnum Gen08::getAnticipatedFeature(const Ref<ReelGame>& reelGame)
{
    for (const ReelFeatureEnum feature : FEATURES) {
        if (isAnticipatingFeature(reelGame, feature))
            return feature;
    }
    return ReelFeatureEnum::RegularSpin;
}

std::string Gen08::getFeatureAnticipationName(const Ref<ReelGame>& reelGame)
{
    const ReelFeatureEnum feature = getAnticipatedFeature(reelGame);
    // A first reel full of M2 gives "M2"; without a feature the name falls back to "BN".
    return feature == ReelFeatureEnum::RegularSpin ? "BN" : symbolOf(feature);
}

// The arguments are taken by value because the routine is suspended during its wait, and
// references to the caller's variables might no longer be valid when it resumes.
Routine Gen08::checkAndPlayReelFeature(Ref<ReelGame> reelGame, Shared<SlotReel> stoppedReel, Animators m1LargeSymbols,
    Animators m2LargeSymbols, Animators m3LargeSymbols, bool isFreeSpins, SideReelLook look)
{
    // A missing reel gets ID 0, which matches neither branch, so nothing happens.
    const int reelId = stoppedReel ? stoppedReel->reelID : 0;
    if (reelId == 1) {
        const ReelFeatureEnum feature = getReelStopFeature(reelGame, FIRST_REEL);
        if (feature == ReelFeatureEnum::RegularSpin)
            co_return;
        Audio::play(
            Audio::soundMap(isFreeSpins ? FS_STACKED_REEL_1_EXPAND_SOUND_KEY : STACKED_REEL_1_EXPAND_SOUND_KEY));
        reveal(overlayAt(overlaysOf(feature, m1LargeSymbols, m2LargeSymbols, m3LargeSymbols), LargeSymbolLocEnum::Left),
            feature, look);
    } else if (reelId == 5) {
        const ReelFeatureEnum first = getReelStopFeature(reelGame, FIRST_REEL);
        const ReelFeatureEnum feature = getReelStopFeature(reelGame, LAST_REEL);
        // The last reel's overlay and sounds play only if it repeats the first reel's feature; a
        // full reel of another major stays quiet.
        if (feature == ReelFeatureEnum::RegularSpin || feature != first)
            co_return;
        Audio::play(
            Audio::soundMap(isFreeSpins ? FS_STACKED_REEL_5_EXPAND_SOUND_KEY : STACKED_REEL_5_EXPAND_SOUND_KEY));
        reveal(
            overlayAt(overlaysOf(feature, m1LargeSymbols, m2LargeSymbols, m3LargeSymbols), LargeSymbolLocEnum::Right),
            feature, look);

        // Leaves the expand sound 1.2 seconds to itself before the feature's own sound begins.
        co_yield RuxoWaitForSeconds(FEATURE_SOUND_INTRO_DELAY_TIME);
        // The check above has ruled out RegularSpin, so the index is between 0 and 2.
        const char* sound = look.reel5Sounds[static_cast<size_t>(feature)];
        if (feature == ReelFeatureEnum::LollipopWildRespinsM1)
            playLoopedMusic(sound, look.loopedMusicFadeout);
        else
            Audio::play(sound);
    }
}

void Gen08::turnOffLargeSymbols(
    const Animators& m1LargeSymbols, const Animators& m2LargeSymbols, const Animators& m3LargeSymbols)
{
    for (const Animators* overlays : {&m1LargeSymbols, &m2LargeSymbols, &m3LargeSymbols})
        CommonAnimation::setActiveOnAll(*overlays, false);
}

// The look has to be the one the overlays were revealed with; otherwise the state names differ and
// a running reveal isn't noticed.
bool Gen08::areLargeSymbolOverlaysAnimating(const Animators& m1LargeSymbols, const Animators& m2LargeSymbols,
    const Animators& m3LargeSymbols, const SideReelLook& look)
{
    for (const ReelFeatureEnum feature : FEATURES) {
        const std::string state = revealStateOf(feature, look);
        for (const Ref<Animator>& overlay : overlaysOf(feature, m1LargeSymbols, m2LargeSymbols, m3LargeSymbols)) {
            if (overlay && overlay->isInState(state, 0))
                return true;
        }
    }
    return false;
}

void Gen08::swapOverlaysForSymbolInstance(const Ref<ReelGame>& reelGame, const Animators& m1LargeSymbols,
    const Animators& m2LargeSymbols, const Animators& m3LargeSymbols, bool isFreeSpins, const SideReelLook& look)
{
    // The last reel's overlay is judged against the first reel before the first reel's symbol changes.
    const bool isLastReelMatching = getReelStopFeature(reelGame, FIRST_REEL) == getReelStopFeature(reelGame, LAST_REEL);
    swapOverlaysForSymbolInstanceOnReel(
        reelGame, m1LargeSymbols, m2LargeSymbols, m3LargeSymbols, isFreeSpins, FIRST_REEL, look);
    // Two reels without any feature also compare as equal here, but the call then returns before
    // changing anything.
    if (isLastReelMatching)
        swapOverlaysForSymbolInstanceOnReel(
            reelGame, m1LargeSymbols, m2LargeSymbols, m3LargeSymbols, isFreeSpins, LAST_REEL, look);
}

void Gen08::swapOverlaysForSymbolInstanceOnReel(const Ref<ReelGame>& reelGame, const Animators& m1LargeSymbols,
    const Animators& m2LargeSymbols, const Animators& m3LargeSymbols, bool isFreeSpins, int reelIndex,
    const SideReelLook& look)
{
    const ReelFeatureEnum feature = getReelStopFeature(reelGame, reelIndex);
    if (feature == ReelFeatureEnum::RegularSpin)
        return;

    // Any index other than the first reel's counts as the right side.
    const std::string side = !look.namesSides ? "" : reelIndex == FIRST_REEL ? "left_" : "right_";
    // M2 on the first reel becomes "left_M2-4A" in the base game, and on the last reel
    // "right_M2-3A" in the free spins. A look that names no sides gives "M2-4A" and "M2-3A".
    const std::string name = side + symbolOf(feature) + (isFreeSpins ? "-3A" : "-4A");
    // A feature was found, so the reel exists and has at least one visible symbol. Only the top
    // one is changed, into the large symbol that takes the overlay's place.
    ReelHelpers::mutateWithEffects(ReelHelpers::reelAt(reelGame, reelIndex)->visibleSymbols[0], name);
    // Switches off the overlays of both sides, not just this reel's, and only after the symbol
    // that replaces the overlay is in place.
    turnOffLargeSymbols(m1LargeSymbols, m2LargeSymbols, m3LargeSymbols);
}

void Gen08::splitAnyLargeSideSymbols(const Ref<ReelGame>& reelGame, const SideReelLook& look)
{
    for (const int reelIndex : {FIRST_REEL, LAST_REEL}) {
        const Shared<SlotReel> reel = ReelHelpers::reelAt(reelGame, reelIndex);
        // The top visible symbol stands for the whole reel: if it can't be split, the reel is left
        // alone.
        if (!reel || reel->visibleSymbols.empty() || !reel->visibleSymbols[0]->canBeSplit())
            continue;
        if (look.splitsLargeSymbols) {
            reel->visibleSymbols[0]->splitSymbol();
            continue;
        }

        const std::string topName = reel->visibleSymbols[0]->name;
        // "left_M1-4A" contains "M1", so the symbols of that reel go back to "M1".
        const auto plain = std::ranges::find_if(
            REEL_FEATURE_SYMBOL_NAMES, [&](const std::string& major) { return containsText(topName, major); });
        // Only the machine's own side symbols come back as plain majors; anything else large is left as it stands.
        if (plain == REEL_FEATURE_SYMBOL_NAMES.end() || topName == *plain)
            continue;
        // Loops over a copy of the list, so the loop stays valid even if changing a symbol alters
        // the reel's visible symbols.
        for (const Shared<SlotSymbol>& symbol : List<Shared<SlotSymbol>>(reel->visibleSymbols))
            ReelHelpers::mutateWithEffects(symbol, *plain);
    }
}

void Gen08::resetWD1SymbolsLayer(const Ref<ReelGame>& reelGame)
{
    moveWD1Symbols(reelGame, Layers::ID_SLOT_REELS);
}

// Lifts the lollipop wilds to the overlay layer; resetWD1SymbolsLayer is the way back to the
// reels' layer.
void Gen08::placeWD1SymbolsOnOverlayLayer(const Ref<ReelGame>& reelGame)
{
    moveWD1Symbols(reelGame, Layers::ID_SLOT_OVERLAY);
}

Routine Gen08::playFeatureTextAnimation(Ref<Animator> featureText)
{
    if (!featureText)
        co_return;
    featureText->sceneObject()->setActive(true);
    featureText->play(FEATURE_TEXT_ANIM_NAME);
    // The animator may still report idle just after play, so this waits until it has left that
    // state. Without it the next loop could end at once and the text would vanish unseen. The
    // reference is tested again after each frame, as the object may be gone by then.
    while (featureText && featureText->isInState(IDLE_ANIM_NAME, 0))
        co_yield nextFrame;
    // The return to idle marks the end of the animation, so the animator has to lead back there or
    // the text stays on.
    while (featureText && !featureText->isInState(IDLE_ANIM_NAME, 0))
        co_yield nextFrame;
    if (featureText)
        featureText->sceneObject()->setActive(false);
}

void Gen08::playLoopedMusic(const std::string& musicKey, float fadeout)
{
    Audio::switchMusicKeyImmediate(musicKey, fadeout);
}

} // namespace casino
