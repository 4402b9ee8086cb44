/*
 * Words the level label as a localized phrase; the level arrives already formatted, so it is
 * passed on as text.
 */
#include "features/unlocks/PreviewExpiredDialogJXT.h"

#include "media/text/Localize.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PreviewExpiredDialogJXT, PreviewExpiredDialog);

std::string PreviewExpiredDialogJXT::levelText(const std::string& level) const
{
    return Localize::text("level_{0}", level);
}

} // namespace casino
