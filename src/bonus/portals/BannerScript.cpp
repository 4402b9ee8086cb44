/*
 * Passes a click on a banner to the portal of the current base game, which runs the reveal itself;
 * with no base game, or a game that has no portal, the click does nothing.
 */
#include "bonus/portals/BannerScript.h"

#include "bonus/portals/PortalScript.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/templates/Description.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(BannerScript, RuxoCoroutineBehaviour);

void BannerScript::describe(Description<BannerScript>& type)
{
    type.method("beginPortalReveals", &BannerScript::beginPortalReveals)
        .field("onClickAnimation", &BannerScript::onClickAnimation);
}

void BannerScript::beginPortalReveals(Ref<SceneObject> target)
{
    const auto game = SlotBaseGame::instance();
    if (game && game->portal)
        game->portal->beginPortalReveals(target);
}

} // namespace casino
