/*
 * Places one click-me banner and starts its animation. setupClickMeBanner has addClickMeBanner
 * create it, multiplies its scale, sets its position relative to the root, resets its rotation,
 * and plays the state on an animator found among its children.
 */
#include "games/grumpy01/Grumpy01ClickMePortalScript.h"

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Grumpy01ClickMePortalScript, LeftAndRightClickMePortalScript);

namespace {

constexpr const char* PICKME_STATE = "pickme";

} // namespace

void Grumpy01ClickMePortalScript::describe(Description<Grumpy01ClickMePortalScript>&) {}

void Grumpy01ClickMePortalScript::setupClickMeBanner(const Ref<SceneObject>& root, const Shared<BannerInfo>& info)
{
    const Ref<SceneObject> banner = addClickMeBanner(root, info);
    if (!banner)
        return;
    // The info's own adjustments place the banner; the portal's row offset does not apply.
    const Vec3 scale = banner->transform()->localScale();
    // Applied axis by axis on top of the scale the banner came with: 2 adjusted by 0.5 gives 1,
    // and an adjustment of 1 changes nothing.
    const Vec3 adjust = info->bannerScaleAdjustment;
    banner->transform()->setLocalScale({scale.x * adjust.x, scale.y * adjust.y, scale.z * adjust.z});
    banner->transform()->setPosition(root->transform()->position() + info->bannerPosAdjustment);
    banner->transform()->setLocalRotation(Quat::identity());
    if (const Ref<Animator> animator = banner->componentInChildren<Animator>())
        animator->play(PICKME_STATE);
}

} // namespace casino
