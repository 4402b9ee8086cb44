/*
 * Shifts the parent of the credits text after the base set-up, so that the line stands centred.
 */
#include "bonus/summary/BonusGameErrorDialogMVL.h"

#include "core/scene/CommonTransform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(BonusGameErrorDialogMVL, BonusGameErrorDialog);

void BonusGameErrorDialogMVL::init()
{
    BonusGameErrorDialog::init();
    credits->forceUpdate();
    const float lineWidth = credits->transform()->localPosition().x + credits->bounds().size.x;
    // A text at x 40 and 200 wide gives 240, so the parent goes to -120.
    CommonTransform::setX(credits->transform()->parent(), -lineWidth / 2);
}

} // namespace casino
