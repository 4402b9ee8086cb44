/*
 * Adds growing levels to a cascading slot game, for the base game and the free spins alike. Each
 * display of wins raises currentLevel. Once the winners are gone, doExtraBeforePloppingNewSymbols
 * brings the symbols that stay up to that level, and getSymbolInstance gives arriving ones the
 * matching art. Crops grow by a shift of their texture, while animals change to other art or put
 * up a sign. prespin takes the level back to one.
 */
#include "games/qorvex01/Qorvex01Game.h"

#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "slots/display/outlines/PlopClusterScript.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/HarvestiaSymbolAnimator.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

#include <algorithm>

namespace casino {

namespace {

constexpr int RAISED_RENDER_QUEUE = 3600;
// The winner and its cluster's outline are both given this distance, so the two have to change
// together.
constexpr float RAISE_DISTANCE = -0.6f;

/// The staging times of one winner: the base game lets it rise and show for longer than the free spins do.
struct WinTimes {
    float raise;
    float outline;
};

// Null for a symbol without an animator and for one whose animator is of another kind, so callers
// can pass any symbol and only animals react.
Ref<HarvestiaSymbolAnimator> animalOf(const Shared<SlotSymbol>& symbol)
{
    return symbol && symbol->animator() ? symbol->animator().as<HarvestiaSymbolAnimator>() : nullptr;
}

} // namespace

template <class Host>
void Qorvex01Game<Host>::levelUpMinorCropInstanceMaterial(const Shared<Material>& mat, int level)
{
    if (!mat)
        return;
    // The texture holds its stages in thirds: level 1 gives an offset of 0 and level 2 gives -1/3.
    // Levels above MAX_LEVEL keep the last stage.
    mat->mainTextureOffset.y = static_cast<float>(std::min(level, MAX_LEVEL) - 1) / -3.0f;
}

template <class Host>
void Qorvex01Game<Host>::levelUpCropsOf(const Ref<SceneObject>& object, int level)
{
    if (!object)
        return;
    for (const Ref<SceneObject>& crop : CommonSceneObject::findChildrenWithName(object, CROP_NAME)) {
        if (const Ref<Renderer> renderer = crop->component<Renderer>())
            levelUpMinorCropInstanceMaterial(renderer->material(), level);
    }
}

// Does nothing before the reels are set up. Only crops on visible symbols change here, and
// getSymbolInstance sets the level of those that come later.
template <class Host>
void Qorvex01Game<Host>::levelUpMinors(int level)
{
    if (!this->engine || !this->engine->isReelArraySetup())
        return;
    for (const auto& reel : this->engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            if (symbol && symbol->animator() && symbol->animator()->sceneObject())
                levelUpCropsOf(symbol->animator()->sceneObject(), level);
        }
    }
}

template <class Host>
void Qorvex01Game<Host>::setSymbolsToCorrectLevel(int level)
{
    levelUpMinors(level);
    // Only the steps to levels 2 and 3 have a sound. The base game's level can climb past them in
    // silence.
    if (level == 3)
        Audio::play(LEVEL_TWO_TO_LEVEL_THREE);
    else if (level == 2)
        Audio::play(LEVEL_ONE_TO_LEVEL_TWO);

    const auto reels = this->engine->getReelArray();
    for (int reel = 0; reel < reels.count(); ++reel) {
        const auto& symbols = reels[reel]->visibleSymbols;
        for (int row = 0; row < symbols.count(); ++row) {
            // The cascade's own flags count from the bottom, as this walk does.
            if (this->willBeRemoved.hasIndex(reel) && this->willBeRemoved[reel].hasIndex(row)
                && this->willBeRemoved[reel][row])
                continue;
            // Row 0 is the bottom cell, while visibleSymbols starts at the top: with four symbols,
            // row 0 reads index 3.
            const Shared<SlotSymbol> symbol = symbols[symbols.count() - 1 - row];
            if (!symbol)
                continue;
            if (!symbol->animator()) {
                if constexpr (!IS_FREE_SPINS)
                    logWarning("Symbol Animator for " + symbol->name + " is not defined.");
                continue;
            }
            if (level <= MAX_LEVEL)
                symbol->animator()->playVfx(true);
            if (!isAnimal(symbol->name)) {
                // In the free spins only the animals celebrate a new level.
                if constexpr (!IS_FREE_SPINS)
                    startDoHappySymbolAnimations(symbol, 0);
                continue;
            }
            // At the top level an animal no longer changes its art and shows its sign instead.
            if (level >= MAX_LEVEL) {
                if (const Ref<SceneObject> sign = symbol->animator()->sceneObject()->findDescendant(SIGN_NAME))
                    sign->setActive(true);
            } else {
                growAnimal(symbol);
            }
            startDoHappySymbolAnimations(symbol, 0);
        }
    }
}

// Swaps an animal's art for that of the current level and carries over what the swap would lose:
// the places of the symbol and its pivot and, in the free spins, the name and the water drop. The
// caller has checked that the symbol has an animator.
template <class Host>
void Qorvex01Game<Host>::growAnimal(const Shared<SlotSymbol>& symbol)
{
    // All of this has to be read before mutateTo, after which the symbol has a different animator.
    const Ref<SceneObject> before = symbol->animator()->sceneObject();
    const Vec3 position = before->transform()->localPosition();
    const Ref<SceneObject> pivot = before->find(SymbolAnimator3d::SCALE_PIVOT_NAME);
    const Vec3 pivotPosition = pivot ? pivot->transform()->localPosition() : Vec3();

    const std::string keptName = symbol->name;
    bool wasDropShown = false;
    std::string leveled = symbol->name + "-L" + std::to_string(std::min(currentLevel, MAX_LEVEL));
    if constexpr (IS_FREE_SPINS) {
        // A marked animal keeps its mark's suffix on the reel, never in the name of its art.
        if (keptName.find("-2X") != std::string::npos) {
            std::string bare = keptName;
            // Every copy of the mark is cut out, three characters at a time. A name X-2X gives X,
            // and at level 2 the art asked for is X-L2.
            for (size_t at = bare.find("-2X"); at != std::string::npos; at = bare.find("-2X"))
                bare.erase(at, 3);
            leveled = bare + "-L" + std::to_string(currentLevel);
        }
        if (const Ref<SceneObject> drop = before->findDescendant(WATER_DROP_NAME)) {
            // The drop's state is noted before it is hidden, so that
            // placeWaterDropAfterLevelChange can show the new art's drop only where the old one
            // was visible.
            wasDropShown = drop->isActive();
            drop->setActive(false);
        }
    }
    // The art changes at once: the cell's place, and in the free spins its name, are written back onto the new
    // animator straight after, which a mutation still waiting for its animation would undo. The effect has played.
    symbol->mutateTo(leveled, {}, true, true, false);
    if constexpr (IS_FREE_SPINS)
        symbol->name = keptName;

    const Ref<SymbolAnimator> after = symbol->animator();
    if (!after)
        return;
    after->transform()->setLocalPosition(position);
    if (const Ref<SceneObject> newPivot = after->sceneObject()->find(SymbolAnimator3d::SCALE_PIVOT_NAME))
        newPivot->transform()->setLocalPosition(pivotPosition);
    // The new animal is entered as one that has already landed. The caller sends it into its happy
    // state right after this, so this state must be set first.
    if (const Ref<HarvestiaSymbolAnimator> animal = after.as<HarvestiaSymbolAnimator>()) {
        animal->hasPlopped = true;
        animal->hasRotatedAfterPlop = false;
        animal->updateState(HarvestiaSymbolAnimator::State::ANIM_DONE);
    }
    placeWaterDropAfterLevelChange(symbol, wasDropShown);
}

// Winners start one after another: number 0 at once, and number 2 after twice symbolWinDelay.
// Symbols that are no animals are passed over.
template <class Host>
void Qorvex01Game<Host>::startDoHappySymbolAnimations(const Shared<SlotSymbol>& symbol, int symbolNum)
{
    if (const Ref<HarvestiaSymbolAnimator> animal = animalOf(symbol))
        animal->updateState(HarvestiaSymbolAnimator::State::HAPPY, static_cast<float>(symbolNum) * symbolWinDelay);
}

template <class Host>
void Qorvex01Game<Host>::startDoIdleSymbolAnimations(const Shared<SlotSymbol>& symbol)
{
    if (const Ref<HarvestiaSymbolAnimator> animal = animalOf(symbol))
        animal->updateState(HarvestiaSymbolAnimator::State::IDLE);
}

// From level 2 on, an animal is asked for under its grown name, unless the name has that suffix
// already. If there is no such art, the plain name is tried with column -1 and without forcing a
// new instance. The result is null only when that fails too.
template <class Host>
Ref<SymbolAnimator> Qorvex01Game<Host>::getSymbolInstance(
    const std::string& name, int columnIndex, bool forceNewInstance)
{
    const bool isGrown = isAnimal(name) && name.find(GROWN_SUFFIX) == std::string::npos && currentLevel >= 2;
    const std::string requested = isGrown ? name + GROWN_SUFFIX : name;
    Ref<SymbolAnimator> instance = Host::getSymbolInstance(requested, columnIndex, forceNewInstance);
    if (!instance) {
        logWarning("The result for " + requested + " was null, falling back to base method.");
        instance = Host::getSymbolInstance(name, -1, false);
        if (!instance)
            return nullptr;
    }
    // An animal that arrives above level 2 needs its sign here, since setSymbolsToCorrectLevel
    // reaches only those already on the reels.
    if (currentLevel > 2 && isAnimal(name)) {
        if (const Ref<SceneObject> sign = instance->sceneObject()->findDescendant(SIGN_NAME))
            sign->setActive(true);
    }
    if (isCrop(name))
        levelUpCropsOf(instance->sceneObject(), currentLevel);
    return instance;
}

// Sets the visible crops back along with the number. Animals that have grown keep their art here.
template <class Host>
void Qorvex01Game<Host>::resetLevel()
{
    currentLevel = 1;
    levelUpMinors(1);
}

template <class Host>
Routine Qorvex01Game<Host>::prespin()
{
    co_yield this->StartCoroutine(Host::prespin());
    resetLevel();
}

template <class Host>
Routine Qorvex01Game<Host>::displayWinningSymbols()
{
    // The free spins' level stops at the top one.
    if (!IS_FREE_SPINS || currentLevel <= 2)
        ++currentLevel;
    co_yield this->StartCoroutine(Host::displayWinningSymbols());
}

template <class Host>
Routine Qorvex01Game<Host>::removeWinningSymbols()
{
    co_yield this->StartCoroutine(Host::removeWinningSymbols());
}

template <class Host>
Routine Qorvex01Game<Host>::doExtraBeforePloppingNewSymbols()
{
    setSymbolsToCorrectLevel(currentLevel);
    co_yield RuxoWaitForSeconds(IS_FREE_SPINS ? this->TIME_EXTRA_WAIT_BEAT : 0.5f);
}

// Bursts one winner. The effect is an object of its own, because it has to outlast the art: the
// art goes after 0.125 seconds and the effect half a second later. The local reference to the
// animator is needed for that, since the symbol has given it up by then.
template <class Host>
Routine Qorvex01Game<Host>::removeASymbol(Shared<SlotSymbol> symbol, bool)
{
    if (!symbol || !symbol->animator())
        co_return;
    const Ref<SymbolAnimator> animator = symbol->animator();
    const Ref<SceneObject> effect = animator->playVfxOnTempSceneObject(true);
    // The cell lets go of it at once, so that a reel that stops while it bursts gives the cell a symbol of its own;
    // and it is never lent to another cell, since it is about to go.
    animator->skipSymbolCaching = true;
    symbol->setNameAndAnimator(symbol->name, nullptr);
    if (effect)
        CommonSceneObject::setLayerRecursively(effect, Layers::ID_SLOT_OVERLAY);
    Audio::play(REMOVING_SYMBOLS_SOUND);
    co_yield RuxoWaitForSeconds(0.125f);
    // The reels go on during the wait, so the art is tested again before it is destroyed.
    if (animator)
        destroy(animator->sceneObject());
    co_yield RuxoWaitForSeconds(0.5f);
    if (effect)
        destroy(effect);
}

template <class Host>
Routine Qorvex01Game<Host>::plopSymbolAt(int row, int column)
{
    co_yield this->StartCoroutine(Host::plopSymbolAt(row, column));
    // The cell is read only after the host's routine has finished, so this is the symbol that has
    // landed.
    const Shared<SlotSymbol> symbol = this->cellSymbol(row, column);
    if (IS_FREE_SPINS && symbol && symbol->name == "TW")
        Audio::play("WellImpact");
    else
        Audio::play(std::string(CLOD_HIT) + std::to_string(row + 1) + "_" + std::to_string(column + 1));
    if (!symbol || !symbol->animator())
        co_return;
    if (const Ref<HarvestiaSymbolAnimator> animal = animalOf(symbol)) {
        animal->hasRotatedAfterPlop = false;
        animal->updateState(HarvestiaSymbolAnimator::State::IDLE);
    }
    // The squash is started without being waited for, so it does not hold up the end of the plop.
    if (const Ref<SymbolAnimator3d> model = symbol->animator().as<SymbolAnimator3d>())
        model->StartCoroutine(model->doSquashAndSquish());
}

template <class Host>
Routine Qorvex01Game<Host>::doWinMovementAndPaybox(
    Shared<SlotSymbol> symbol, Cell, Cluster cluster, int symbolNum, bool hasDoneCluster)
{
    constexpr WinTimes times = IS_FREE_SPINS ? WinTimes{0.25f, 0.125f} : WinTimes{0.35f, 0.35f};
    const Ref<SymbolAnimator> animator = symbol ? symbol->animator() : nullptr;

    Ref<SceneObject> madeShadow;
    if (shadow && animator) {
        madeShadow = instantiate(shadow);
        madeShadow->transform()->setPosition(animator->transform()->position() + shadowOffset);
        madeShadow->transform()->setRotation(animator->transform()->rotation());
        madeShadow->transform()->setLocalScale(Vec3::one() * startingShadowScale);
        madeShadow->setActive(true);
        // Only the base game's shadow shrinks as its symbol rises. It grows back to its first size
        // while the symbol comes down.
        if constexpr (!IS_FREE_SPINS) {
            Tween::scaleTo(madeShadow, Vec3::one() * startingShadowScale * shrinkingShadowScalar,
                {.time = times.raise, .ease = Ease::InCubic});
        }
    }
    setWinningCameraDepth(true);

    int renderLevel = -1;
    if (animator) {
        // The level is kept so that the symbol can return to it after the plop, having been drawn
        // in the raised queue until then.
        renderLevel = animator->getBaseRenderLevel();
        animator->changeRenderQueue(RAISED_RENDER_QUEUE);
        startDoHappySymbolAnimations(symbol, symbolNum);
        co_yield this->StartCoroutine(symbol->raiseUp(times.raise, Ease::InCubic, RAISE_DISTANCE));
    } else {
        co_yield RuxoWaitForSeconds(times.raise);
    }

    // Only the winner told that its cluster is not done yet plays the outline. The others wait
    // just as long.
    const Ref<PlopClusterScript> outline =
        !hasDoneCluster && cluster.clusterScript ? cluster.clusterScript.template as<PlopClusterScript>() : nullptr;
    if (outline)
        co_yield this->StartCoroutine(outline->specialShow(times.outline, 0, RAISE_DISTANCE));
    else
        co_yield RuxoWaitForSeconds(times.outline);
    co_yield RuxoWaitForSeconds(0.5f);
    if (outline)
        co_yield this->StartCoroutine(outline->specialHide(times.outline));
    else
        co_yield RuxoWaitForSeconds(times.outline);

    if (symbol) {
        if (madeShadow)
            Tween::scaleTo(madeShadow, Vec3::one() * startingShadowScale, {.time = times.raise, .ease = Ease::InCubic});
        co_yield this->StartCoroutine(symbol->plopDown(times.raise, Ease::InCubic, Host::PLOP_DEPTH));
        if (symbol->animator())
            symbol->animator()->changeRenderQueue(renderLevel);
    } else {
        co_yield RuxoWaitForSeconds(times.raise);
    }

    // Undoes the camera change made before the rise. No path between the two leaves the routine
    // early, and a new one would have to restore the depth as well.
    setWinningCameraDepth(false);
    if (madeShadow)
        destroy(madeShadow);
    co_yield RuxoWaitForSeconds(0.3f);
}

// The template's methods are defined in this source file, so they must be instantiated here for
// each host. A game built on another host would not link without a line of its own.
template class Qorvex01Game<PlopSlotBaseGame>;
template class Qorvex01Game<PlopFreeSpinGame>;

} // namespace casino
