/*
 * Keeps the effects and cells that the base class would drop after a spin. Before a spin the
 * effects are shown again; when the reels stop they are hidden, and the kept cells are written
 * back into the new symbols. Both lists are filled by the base class while it presents a mutation,
 * and rememberCell decides whether a cell joins them.
 */
#include "slots/modules/cells/ReplacementCellStickyWildModule.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(ReplacementCellStickyWildModule, ReplacementCellWildModule);

void ReplacementCellStickyWildModule::describe(Description<ReplacementCellStickyWildModule>& type)
{
    using Module = ReplacementCellStickyWildModule;
    type.field("replacementSymbolOverride", &Module::replacementSymbolOverride)
        .field("symbolAmbientAnimation", &Module::symbolAmbientAnimation)
        .field("isNotUsing1x1Symbol", &Module::isNotUsing1x1Symbol)
        .field("bottomOffset", &Module::bottomOffset)
        .field("topOffset", &Module::topOffset);
}

Routine ReplacementCellStickyWildModule::executeOnPreSpin()
{
    for (const Ref<SceneObject>& effect : effects) {
        if (!effect)
            continue;
        effect->setActive(true);
        const Ref<Animator> animator = effect->component<Animator>();
        if (animator && !symbolAmbientAnimation.empty()) {
            // The animator was switched off when the reels last stopped, so it has to be enabled
            // before it can play.
            animator->setEnabled(true);
            animator->play(symbolAmbientAnimation);
        }
    }
    co_return;
}

Routine ReplacementCellStickyWildModule::executeOnReelsStoppedCallback()
{
    for (const Ref<SceneObject>& effect : effects) {
        if (!effect)
            continue;
        // Hidden rather than destroyed, because the next spin shows the same object again; the
        // changed symbol takes its place meanwhile.
        effect->setActive(false);
        if (const Ref<Animator> animator = effect->component<Animator>())
            animator->setEnabled(false);
    }
    // Counts the changes still playing. If all symbols already have the right name it stays at
    // zero, and the routine ends without waiting a frame.
    const Shared<int> changing = makeShared<int>(0);
    for (const StandardMutation::ReplacementCell& cell : replacements) {
        const Shared<SlotSymbol> symbol = cellSymbol(cell);
        if (!symbol)
            continue;
        if (replacementSymbolOverride.empty()) {
            if (symbol->name != cell.replaceSymbol)
                ReelHelpers::mutateCounted(symbol, cell.replaceSymbol, changing);
            continue;
        }
        // Must come before the change below, since the split reads the tall symbol's position and
        // short name from this very symbol.
        if (isNotUsing1x1Symbol && symbol->isTallSymbolPart() && symbol->isWhollyOnScreen())
            splitTallSymbolAround(symbol, cell);
        if (symbol->name != replacementSymbolOverride)
            ReelHelpers::mutateCounted(symbol, replacementSymbolOverride, changing);
    }
    while (*changing > 0)
        co_yield nextFrame;
}

void ReplacementCellStickyWildModule::splitTallSymbolAround(
    const Shared<SlotSymbol>& symbol, const StandardMutation::ReplacementCell& cell)
{
    // What is left of the tall symbol beside the kept cell shows as its short form, its picture moved to stay whole.
    const bool isTop = symbol->isTop();
    // Rows count from the bottom. If the kept cell in row 2 is the top part, the rest is in row 1
    // and moves by bottomOffset; otherwise it is in row 3 and moves by topOffset.
    const int row = cell.symbolIndex + (isTop ? -1 : 1);
    const Shared<SlotSymbol> rest = ReelHelpers::symbolFromBottom(reelGame, cell.reelIndex, row);
    if (!rest)
        return;
    ReelHelpers::mutateWithEffects(rest, symbol->shortServerName());
    if (const Ref<SymbolAnimator> animator = rest->animator()) {
        if (const Ref<SceneObject> root = animator->symbolAnimationRoot())
            root->transform()->setLocalPosition(isTop ? bottomOffset : topOffset);
    }
}

bool ReplacementCellStickyWildModule::rememberCell(const StandardMutation::ReplacementCell& cell)
{
    // Reel and row alone identify a cell, so one named again with a different symbol keeps its
    // first symbol. Returning false also makes the base class skip a second effect for it.
    const bool isKept = std::ranges::any_of(replacements, [&](const StandardMutation::ReplacementCell& kept) {
        return kept.reelIndex == cell.reelIndex && kept.symbolIndex == cell.symbolIndex;
    });
    if (isKept)
        return false;
    replacements.push_back(cell);
    return true;
}

} // namespace casino
