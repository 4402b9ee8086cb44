#include "games/ani04/Ani04.h"

#include "platform/templates/Description.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/modules/expansion/WildOverlayTransformModule.h"

namespace casino {

REGISTER_COMPONENT(Ani04, SlotBaseGame);

void Ani04::describe(Description<Ani04>& type)
{
    type.field("wildOverlayTransformModule", &Ani04::wildOverlayTransformModule);
}

Ref<SymbolAnimator> Ani04::getSymbolInstance(const std::string& name, int columnIndex, bool forceNewInstance)
{
    const std::string serverName = SlotSymbol::getServerNameFromName(name);
    const Ref<WildOverlayTransformModule>& module = wildOverlayTransformModule;
    if (!module || !module->doWildReplacement || serverName != module->mutationTarget)
        return SlotBaseGame::getSymbolInstance(name, columnIndex, forceNewInstance);
    const Ref<SymbolAnimator> animator = SlotBaseGame::getSymbolInstance(serverName, columnIndex, forceNewInstance);
    if (animator)
        animator->showWild();
    return animator;
}

} // namespace casino
