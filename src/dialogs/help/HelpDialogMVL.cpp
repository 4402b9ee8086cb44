/*
 * Registers the component, which adds no behaviour to `HelpDialog`.
 */
#include "dialogs/help/HelpDialogMVL.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(HelpDialogMVL, HelpDialog);

} // namespace casino
