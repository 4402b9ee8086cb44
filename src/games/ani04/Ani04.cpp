/*
 * Chooses which symbols are built as wilds: a requested name counts as wild while the module's
 * doWildReplacement is on and the name equals its mutationTarget.
 */
#include "games/ani04/Ani04.h"

#include "platform/templates/Description.h"
#include "slots/modules/expansion/WildOverlayTransformModule.h"

namespace casino {

REGISTER_COMPONENT(Ani04, SlotBaseGame);

void Ani04::describe(Description<Ani04>& type)
{
    type.field("wildOverlayTransformModule", &Ani04::wildOverlayTransformModule);
}

Ref<SymbolAnimator> Ani04::getSymbolInstance(const std::string& name, int columnIndex, bool forceNewInstance)
{
    const Ref<WildOverlayTransformModule>& module = wildOverlayTransformModule;
    // The last callback names SlotBaseGame explicitly, because an ordinary virtual call would come
    // straight back here.
    return WildOverlayTransformModule::getSymbolInstance(
        name,
        [&](const std::string& serverName) {
            return module && module->doWildReplacement && serverName == module->mutationTarget;
        },
        [&](const std::string& made) { return SlotBaseGame::getSymbolInstance(made, columnIndex, forceNewInstance); });
}

} // namespace casino
