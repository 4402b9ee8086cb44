/*
 * Adds its own background, a "for only" label and a VIP badge to the shared offer. The base init
 * must run first, because the label's position depends on the price texts it writes.
 */
#include "store/sales/NeedCreditsBRAQDialogJXT.h"

#include "app/player/SlotsPlayer.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/vip/VIPLevel.h"

namespace casino {

REGISTER_COMPONENT(NeedCreditsBRAQDialogJXT, NeedCreditsBRAQDialog);

void NeedCreditsBRAQDialogJXT::describe(Description<NeedCreditsBRAQDialogJXT>& type)
{
    type.field("backgroundRenderer", &NeedCreditsBRAQDialogJXT::backgroundRenderer)
        .field("forOnlyLabel", &NeedCreditsBRAQDialogJXT::forOnlyLabel)
        .field("vipBonus", &NeedCreditsBRAQDialogJXT::vipBonus);
}

void NeedCreditsBRAQDialogJXT::init()
{
    NeedCreditsBRAQDialog::init();
    // Index 1 is the second path in the list that the base showDialog downloads.
    downloadedTextureToRenderer(backgroundRenderer, 1);
    // When the two prices match, the base has moved the new price to x 0, and this label follows
    // it.
    if (forOnlyLabel && newPriceLabel->text() == oldPriceLabel->text()) {
        Vec3 position = forOnlyLabel->transform()->localPosition();
        position.x = 0;
        forOnlyLabel->transform()->setLocalPosition(position);
    }
    if (vipBonus) {
        const Shared<SlotsPlayer> player = SlotsPlayer::instance();
        // A missing player or an unknown level hides the badge, as does a level whose bonus is 0.
        const Shared<VIPLevel> level = player ? VIPLevel::find(player->vipNewLevel) : nullptr;
        vipBonus->setActive(level && level->purchaseBonusPct > 0);
    }
}

} // namespace casino
