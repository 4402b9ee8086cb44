/*
 * Shows the server's wild cells on the spinning reels first and moves them onto the stopped
 * symbols afterwards. slotOutcomeEventCallback() gives a plain outcome straight to the engine;
 * with mutations, doInfrarredWilds() lays overlays and gives it over only at the end. Once the
 * reels stop, clearMutationWildSymbols() lends the wild's look to the symbols underneath, noting
 * in mutatedSymbols what each had, and validateSpin() gives it all back. infraredMode is shared by
 * these steps, so that symbols created at any moment get the right colour.
 */
#include "games/zezadeveri01/Zezadeveri01.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

REGISTER_COMPONENT(Zezadeveri01, SlotBaseGame);

void Zezadeveri01::describe(Description<Zezadeveri01>& type)
{
    type.field("targetor", &Zezadeveri01::targetor)
        .field("targetorModulationColor", &Zezadeveri01::targetorModulationColor)
        .field("targetorOverlay", &Zezadeveri01::targetorOverlay)
        .field("targetorExplosionTemplate", &Zezadeveri01::targetorExplosionTemplate);
}

void Zezadeveri01::reelsStoppedCallback()
{
    SlotBaseGame::reelsStoppedCallback();
    // Comes before the overlays are released, so that they go back to the pool in white even if
    // the mode is still on.
    setInfrarredMode(false);
    clearMutationWildSymbols();
}

void Zezadeveri01::handleSymbolAnimatorCreated(const Ref<SymbolAnimator>& animator)
{
    SlotBaseGame::handleSymbolAnimatorCreated(animator);
    // The mode is switched for the animators that exist at that moment; one created later gets its
    // colour here.
    if (animator)
        tint(*animator, infraredMode ? targetorModulationColor : Color::white());
}

bool Zezadeveri01::validateSpin(bool forcedOutcome, bool isFromSwipe, SlotReel::ESpinDirection direction)
{
    const bool isValid = SlotBaseGame::validateSpin(forcedOutcome, isFromSwipe, direction);
    resetMutatedSymbols();
    return isValid;
}

void Zezadeveri01::slotOutcomeEventCallback(Shared<JSON> data)
{
    takeOutcomeReply(std::move(data));
    if (!mutationManager || mutationManager->mutations.empty())
        setEngineOutcome(outcome);
    else
        StartCoroutine(doInfrarredWilds());
}

void Zezadeveri01::tint(SymbolAnimator& animator, Color color)
{
    if (animator.material) {
        animator.material->setColor(color);
        return;
    }
    // Inactive pictures are coloured too, so one that is hidden now does not appear in the wrong
    // colour when it is shown.
    for (const Ref<Sprite>& picture : animator.componentsInChildren<Sprite>(Include::Inactive))
        picture->setColor(color);
}

void Zezadeveri01::tintAllSymbols(Color color)
{
    if (engine) {
        for (const Shared<SlotReel>& reel : engine->getReelArray()) {
            for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
                if (const Ref<SymbolAnimator> animator = symbol->animator())
                    tint(*animator, color);
            }
        }
    }
    for (const Ref<SymbolAnimator>& overlay : mutationWildSymbols)
        tint(*overlay, color);
    // Pooled animators can go back onto the reels without being created anew, so they follow the
    // mode as well; otherwise one would bring back the colour it was put away with.
    for (const Ref<SymbolAnimator>& pooled : getAllCachedSymbolAnimators())
        tint(*pooled, color);
}

void Zezadeveri01::setInfrarredMode(bool on)
{
    infraredMode = on;
    const Color color = on ? targetorModulationColor : Color::white();
    if (targetor)
        targetor->sceneObject()->setActive(on);
    if (targetorOverlay)
        targetorOverlay->material()->setColor(color);
    tintAllSymbols(color);
}

Zezadeveri01::OwnLook Zezadeveri01::lendWildLook(SymbolAnimator& reelSymbol, const SymbolAnimator& wild)
{
    // The old symbol data is saved before the next line overwrites it; the texture and the wild
    // flag are filled in by whichever branch runs.
    OwnLook own{.info = reelSymbol.info};
    reelSymbol.info = wild.info;
    // Trading textures needs a material on both sides. If either has none, the reel symbol shows
    // its own wild look.
    if (reelSymbol.material && wild.material) {
        own.mainTexture = reelSymbol.material->mainTexture();
        reelSymbol.material->setMainTexture(wild.material->mainTexture());
    } else {
        // Noted so that lendBack() does not hide a wild look that was already showing before the
        // loan.
        own.showedWild = reelSymbol.isWildShowing();
        reelSymbol.showWild();
    }
    return own;
}

void Zezadeveri01::lendBack(SymbolAnimator& reelSymbol, const OwnLook& look)
{
    reelSymbol.info = look.info;
    // The texture goes back with the data: the pool lends an animator again under its own name, and it must not
    // show the wild's picture there.
    if (look.mainTexture && reelSymbol.material)
        reelSymbol.material->setMainTexture(look.mainTexture);
    else if (!look.showedWild)
        reelSymbol.hideWild();
}

void Zezadeveri01::resetMutatedSymbols()
{
    for (const auto& [animator, look] : mutatedSymbols) {
        // An animator may have been destroyed since it was noted, and its entry is then skipped.
        // The map is emptied afterwards, so calling this twice in a row changes nothing more.
        if (animator)
            lendBack(*animator, look);
    }
    mutatedSymbols.clear();
}

void Zezadeveri01::clearMutationWildSymbols()
{
    const Shared<StandardMutation> mutation = mutationManager ? mutationManager->firstStandardMutation() : nullptr;
    // The first overlay serves as the model for each cell, since they all show the same wild. Its
    // data and texture are read in the loop, so the overlays may be released only after it; with
    // no overlay laid, the cells stay as they are.
    const Ref<SymbolAnimator> wild = mutationWildSymbols.empty() ? nullptr : mutationWildSymbols.symbols.front();
    if (mutation && wild) {
        for (const auto& [key, rows] : mutation->singleSymbolLocations) {
            for (const int row : rows) {
                // The mutation counts reels and rows from 1 and this lookup from 0: key 3, row 1
                // is the lowest visible cell of reel index 2.
                const Shared<SlotSymbol> cell = ReelHelpers::symbolFromBottom(this, key - 1, row - 1);
                const Ref<SymbolAnimator> animator = cell ? cell->animator() : nullptr;
                // A cell named twice keeps the look it had first.
                if (animator && !mutatedSymbols.contains(animator))
                    mutatedSymbols.set(animator, lendWildLook(*animator, *wild));
            }
        }
    }
    mutationWildSymbols.releaseAll(*this);
}

// The cells are shot one after another. With a reticle and four cells on valid reels, the waits
// add up to about 0.25 + 4 x 0.25 + 0.25 = 1.5 seconds before the engine gets the outcome.
Routine Zezadeveri01::doInfrarredWilds()
{
    const Shared<StandardMutation> mutation = mutationManager ? mutationManager->firstStandardMutation() : nullptr;
    // The outcome is held here because the member could change during the waits below.
    const Shared<SlotOutcome> spinOutcome = outcome;
    setInfrarredMode(true);
    const Ref<PlayingAudio> ambience = Audio::play(AMBIENCE_SOUND, 1, 0, 0, AMBIENCE_LOOPS);

    if (targetor) {
        if (const Ref<SceneObject> middle = getReelRootsAt(2, -1, -1)) {
            // The parent is set first, so that the local position counts from the middle reel's
            // root: the reticle starts one symbol spacing above it.
            targetor->setParent(middle->transform());
            targetor->setLocalPosition({0, getSymbolVerticalSpacingAt(2, 0), 0});
        }
    }
    co_yield RuxoWaitForSeconds(AIM_WAIT);

    if (mutation) {
        for (const auto& [key, rows] : mutation->singleSymbolLocations) {
            for (const int row : rows) {
                const Color tinted = targetorModulationColor;
                mutationWildSymbols.lay(*this, OVERLAY_WILD, key, row, [tinted](SymbolAnimator& overlay) {
                    if (overlay.material) {
                        overlay.material->setShader(SymbolAnimator::defaultShader(OVERLAY_SHADER));
                        overlay.material->setRenderQueue(OVERLAY_RENDER_QUEUE);
                    } else {
                        // Drawn with pictures alone, it keeps in front of the spinning symbols by its layer.
                        CommonSceneObject::setLayerRecursively(overlay.sceneObject(), Layers::ID_SLOT_OVERLAY);
                    }
                    // The mode was switched on before this overlay was laid, so it needs its tint
                    // here; setInfrarredMode(false) turns it white together with the rest.
                    tint(overlay, tinted);
                });

                Audio::play(FIRE_SOUND);
                // A key outside the reels gives no root: the reticle then stays where it was, and
                // the explosion goes off there.
                const Ref<SceneObject> root =
                    key >= 1 && key <= getReelRootsLength() ? getReelRootsAt(key - 1, -1, -1) : nullptr;
                if (targetor && root) {
                    // cellPoint() is measured from the reel's root and the move is a local one, so
                    // the reticle has to hang under that root before it starts.
                    targetor->setParent(root->transform());
                    co_yield RuxoTweenYieldInstruction(Tween::moveTo(targetor->sceneObject(),
                        PooledCellOverlays::cellPoint(*this, key, row), {.time = TARGET_MOVE_TIME, .local = true}));
                }
                if (targetorExplosionTemplate) {
                    const Ref<SceneObject> explosion = instantiate(targetorExplosionTemplate, transform());
                    // The move has ended by now, so the reticle's position is the cell it shot at.
                    // Without a reticle the explosion appears at the game's own position.
                    explosion->transform()->setPosition(targetor ? targetor->position() : transform()->position());
                    explosion->setActive(true);
                }
            }
        }
    }
    co_yield RuxoWaitForSeconds(HAND_OVER_WAIT);

    setInfrarredMode(false);
    Audio::stopSound(ambience, AMBIENCE_FADE, 0);
    // Also reached when there is no standard mutation, after the waits alone; the reels would
    // otherwise go on spinning.
    setEngineOutcome(spinOutcome);
}

} // namespace casino
