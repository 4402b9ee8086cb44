/*
 * Loads the mutations of a finished drop into the mutation manager, then badges the cells that the
 * first of them names, provided a TW is visible. The work runs as nested routines, so
 * executeOnPloppingFinished ends only after the last badge and the closing wait. Badges gather in
 * multipliersAttached over the drops, and executeOnGameEnd destroys them together.
 */
#include "slots/modules/tumble/MutateTumbleNxModule.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationBase.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(MutateTumbleNxModule, SlotModule);

namespace {

constexpr const char* TW_SYMBOL = "TW";
constexpr const char* DOUBLED_POSTFIX = "-2X";

} // namespace

void MutateTumbleNxModule::describe(Description<MutateTumbleNxModule>& type)
{
    using Module = MutateTumbleNxModule;
    type.field("multiplierTemplate", &Module::multiplierTemplate)
        .field("multiplierTemplateOffset", &Module::multiplierTemplateOffset)
        .field("EXTRA_MUTATION_WAIT_TIME", &Module::EXTRA_MUTATION_WAIT_TIME)
        .field("MUTATION_TEMPLATE_ATTACH_INTERVAL_TIME", &Module::MUTATION_TEMPLATE_ATTACH_INTERVAL_TIME)
        .field("PRE_MUTATION_WAIT_TIME", &Module::PRE_MUTATION_WAIT_TIME);
}

Routine MutateTumbleNxModule::executeOnGameEnd()
{
    // The exchange empties the member before the first badge is destroyed, so the list never holds
    // destroyed badges and the next game starts with none.
    for (const Ref<SceneObject>& badge : std::exchange(multipliersAttached, {})) {
        if (badge)
            destroy(badge);
    }
    co_yield nextFrame;
}

Routine MutateTumbleNxModule::executeOnPloppingFinished(Shared<JSON> currentTumbleOutcome, bool useTumble)
{
    // This has to come before doMutations, which reads the manager's list: a tumble supplies its
    // own outcome, otherwise the outcome of the game is used.
    reelGame->mutationManager->setMutationsFromOutcome(
        useTumble ? currentTumbleOutcome : reelGame->outcome->getJsonObject(), false);
    co_yield StartCoroutine(doMutations());
}

Routine MutateTumbleNxModule::doMutations()
{
    const List<Shared<MutationBase>>& mutations = reelGame->mutationManager->mutations;
    if (mutations.empty() || !isTWSymbolShowing())
        co_return;
    // The local pointer keeps the mutation and its grid alive through the waits below, even if the
    // manager loads another outcome meanwhile. A grid of one reel or none counts as malformed.
    const Shared<StandardMutation> mutation = mutations[0].as<StandardMutation>();
    if (!mutation || mutation->triggerSymbolNames.count() <= 1) {
        logError("The mutations came down from the server incorrectly. The backend is broken.");
        co_return;
    }
    // The badges of earlier drops stay on their symbols, so they are kept to be put away at the end.
    co_yield RuxoWaitForSeconds(PRE_MUTATION_WAIT_TIME);
    co_yield StartCoroutine(doChoreographyBeforeAttaching());

    const auto& grid = mutation->triggerSymbolNames;
    for (int i = 0; i < grid.count(); ++i) {
        for (int j = 0; j < grid[i].count(); ++j) {
            if (!grid[i][j].empty())
                co_yield StartCoroutine(attachMultiplier(i, j));
        }
    }
    co_yield RuxoWaitForSeconds(EXTRA_MUTATION_WAIT_TIME);
}

Routine MutateTumbleNxModule::doChoreographyBeforeAttaching()
{
    co_return;
}

Routine MutateTumbleNxModule::attachMultiplier(int i, int j)
{
    const List<SlotEngine::Symbols> shown = reelGame->engine->getVisibleSymbolClone();
    // The indexes come from the server's grid, so reel, row, symbol and animator are tested in
    // that order before use. A cell that fails is logged and passed over without the interval
    // wait.
    if (!shown.hasIndex(i) || !shown[i].hasIndex(j) || !shown[i][j] || !shown[i][j]->animator()) {
        logError(formatText("MutateTumbleNxModule - the cell of reel {0} and row {1} is not on the reels.", i, j));
        co_return;
    }
    const Shared<SlotSymbol> symbol = shown[i][j];
    const Ref<SceneObject> badge = instantiate(multiplierTemplate);
    badge->setActive(true);
    badge->transform()->setParent(symbol->animator()->transform(), Keep::Local);
    // Set after the parent, so the offset is measured from the symbol's animator and the badge
    // moves with it.
    badge->transform()->setLocalPosition(multiplierTemplateOffset);
    multipliersAttached.push_back(badge);
    if (symbol->name.find(TW_SYMBOL) != std::string::npos)
        twSymbolAttachment = badge;
    symbol->name += DOUBLED_POSTFIX;
    co_yield RuxoWaitForSeconds(MUTATION_TEMPLATE_ATTACH_INTERVAL_TIME);
}

bool MutateTumbleNxModule::isTWSymbolShowing() const
{
    return static_cast<bool>(getTWSymbol());
}

Shared<SlotSymbol> MutateTumbleNxModule::getTWSymbol() const
{
    // The whole name has to match, so a symbol already renamed to "TW-2X" is not found here, while
    // the search in attachMultiplier would still recognise it.
    for (const SlotEngine::Symbols& reel : reelGame->engine->getVisibleSymbolClone()) {
        for (const Shared<SlotSymbol>& symbol : reel) {
            if (symbol && symbol->name == TW_SYMBOL)
                return symbol;
        }
    }
    return nullptr;
}

} // namespace casino
