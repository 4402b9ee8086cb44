/*
 * Registers the plain dialog, which inherits all its behaviour from MysteryGiftBaseDialog.
 */
#include "store/mysterygift/dialog/MysteryGiftDialog.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(MysteryGiftDialog, MysteryGiftBaseDialog);

} // namespace casino
