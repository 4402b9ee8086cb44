/*
 * Dresses one prize icon for its reward type. setIcon picks the sprite and the caption from the
 * type, then fits the icon and applies the multiplier. The picture of an unlocked machine is not
 * loaded here: the dialog that owns the icon supplies it through gameIconRenderer.
 */
#include "features/campaigns/RobustChallengesRewardIcon.h"

#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(RobustChallengesRewardIcon, Component);

namespace {

// Multiplies the present scale instead of replacing it, so repeated calls add up: 2 on {100, 80,
// 1} gives {200, 160, 1}. Depth is left alone.
void scaleBy(const Ref<Transform>& transform, float multiplier)
{
    const Vec3 scale = transform->localScale();
    transform->setLocalScale({scale.x * multiplier, scale.y * multiplier, scale.z});
}

} // namespace

void RobustChallengesRewardIcon::describe(Description<RobustChallengesRewardIcon>& type)
{
    type.field("icon", &RobustChallengesRewardIcon::icon)
        .field("charmIcon", &RobustChallengesRewardIcon::charmIcon)
        .field("desc", &RobustChallengesRewardIcon::desc)
        .field("gameIconRenderer", &RobustChallengesRewardIcon::gameIconRenderer);
}

void RobustChallengesRewardIcon::setIcon(const std::string& type, const std::string& value, float multiplier)
{
    if (type == "credits") {
        icon->setSpriteName("reward_coin");
        // An amount that is not a number is shown as zero.
        desc->setText(CreditsEconomy::convertCredits(tryParseLong(value).value_or(0), true));
    } else if (type == "game_unlock") {
        icon->setSpriteName("reward_unlock_frame Stretchy");
        icon->setType(Sprite::Type::Sliced);
        desc->setText(Localize::textUpper("unlock"));
    } else if (type == "xp") {
        icon->setSpriteName("reward_xp");
        desc->setText(Localize::textUpper("{0}_xp", value));
    } else if (type == "vip_point") {
        icon->setSpriteName("reward_vip_point");
        desc->setText(Localize::text("vip_points_{0}", CommonText::formatNumber(tryParseLong(value).value_or(0))));
    } else if (type == "level") {
        icon->setSpriteName("reward_levelup");
        // The value is compared as text; exactly "1" takes the singular wording.
        desc->setText(value == "1" ? Localize::text("level_up_1") : Localize::text("level_up_{0}", value));
    } else if (type == "charms") {
        // Nothing here turns the ordinary icon back on, so an instance used for charms should not
        // be reused for another type.
        icon->sceneObject()->setActive(false);
        charmIcon->sceneObject()->setActive(true);
        charmIcon->setSpriteName(value);
        desc->setText(Localize::text("charm"));
    } else {
        logError("Robust Challenges: " + type + " doesn't exist!");
    }
    // The fit comes before the scaling, so that the multiplier works on the fitted size.
    icon->makePixelPerfect();
    scaleBy(icon->transform(), multiplier);
    if (gameIconRenderer)
        scaleBy(gameIconRenderer->transform(), multiplier);
}

} // namespace casino
