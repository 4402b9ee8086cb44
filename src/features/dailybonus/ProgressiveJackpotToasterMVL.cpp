/*
 * Extends the picture loading of the base toaster with the machine's lobby picture. The base class
 * awaits this loadImages(), so the bell and the intro hold back until both loads are over.
 */
#include "features/dailybonus/ProgressiveJackpotToasterMVL.h"

#include "dialogs/toasters/ToasterManager.h"
#include "lobby/data/LobbyGame.h"
#include "media/assets/DisplayAsset.h"
#include "platform/templates/Description.h"
#include "platform/widgets/TextureWidget.h"
#include "slots/display/ProgressiveJackpot.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(ProgressiveJackpotToasterMVL, ProgressiveJackpotToaster);

void ProgressiveJackpotToasterMVL::describe(Description<ProgressiveJackpotToasterMVL>& type)
{
    type.field("gameIcon", &ProgressiveJackpotToasterMVL::gameIcon);
}

Routine ProgressiveJackpotToasterMVL::loadImages()
{
    // The winner's picture finishes before the machine's starts, so the two waits add up.
    co_yield ToasterManager::instance()->StartCoroutine(ProgressiveJackpotToaster::loadImages());
    if (jackpot && jackpot->game)
        co_yield ToasterManager::instance()->StartCoroutine(DisplayAsset::loadTextureFromBundle(
            jackpot->game->lobbyImagePath(""), {this, &ProgressiveJackpotToasterMVL::optionTextureLoaded}));
}

void ProgressiveJackpotToasterMVL::optionTextureLoaded(Shared<Texture> texture, Shared<Dict>)
{
    // A failed load or a scene without the icon leaves everything as it was.
    if (texture && gameIcon)
        WidgetExt::applyUITexture(gameIcon, texture);
}

} // namespace casino
