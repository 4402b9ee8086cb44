/*
 * Announces another player's jackpot: it fills the labels at once, loads the winner's picture, and
 * only then rings the bell and starts the intro. The object is switched off at the start of
 * init(), and the coroutines run on the toaster manager in the meantime. An unknown jackpot key
 * ends init() before a coroutine starts, so such a toaster neither rings nor plays its intro.
 * Subclasses can add pictures by overriding loadImages().
 */
#include "features/dailybonus/ProgressiveJackpotToaster.h"

#include "app/GameState.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "dialogs/toasters/ToasterManager.h"
#include "features/friends/FacebookMember.h"
#include "lobby/data/LobbyGame.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(ProgressiveJackpotToaster, Toaster);

void ProgressiveJackpotToaster::describe(Description<ProgressiveJackpotToaster>& type)
{
    type.field("poolAmountLabel", &ProgressiveJackpotToaster::poolAmountLabel)
        .field("playerIcon", &ProgressiveJackpotToaster::playerIcon)
        .field("playerNameLabel", &ProgressiveJackpotToaster::playerNameLabel)
        .field("coins", &ProgressiveJackpotToaster::coins);
}

void ProgressiveJackpotToaster::init(Shared<ProtoToaster> proto)
{
    sceneObject()->setActive(false);
    const auto json = proto->args->valueOr(D::CUSTOM_INPUT).valueOr(Shared<JSON>());
    const std::string key = json ? json->getString("jackpot_key") : std::string();
    jackpot = ProgressiveJackpot::find(key);
    if (!jackpot) {
        logError("ProgressiveJackpotToaster: jackpot_key is invalid: " + key);
        return;
    }

    poolAmountLabel->setText(CreditsEconomy::convertCredits(json->getLong("credits"), true));
    fbId = json->getString("fbid");
    // An empty id gets a generic name; otherwise the label shows the first name and last initial
    // in capitals.
    playerNameLabel->setText(fbId.empty() ? Localize::textUpper("mobile_user")
                                          : Localize::toUpper(CommonText::firstNameLastInitial(
                                                json->getString("first_name"), json->getString("last_name"))));
    ToasterManager::instance()->StartCoroutine(showAfterLoadingImages());
}

// loadImages() is virtual, so the bell and the intro also wait for the pictures that a subclass
// loads.
Routine ProgressiveJackpotToaster::showAfterLoadingImages()
{
    co_yield ToasterManager::instance()->StartCoroutine(loadImages());
    Audio::play("ProgressiveJackpotBell", bellVolume());
    introAnimation();
}

// With no machine open, or a jackpot without a game, the volume is random from 0.5 to 0.8. In the
// jackpot's own machine it is 1.0, and in a different one 0.2 to 0.5.
float ProgressiveJackpotToaster::bellVolume() const
{
    const Shared<LobbyGame> played = GameState::game();
    if (!played || !jackpot->game)
        return Random::range(0.5f, 0.8f);
    return jackpot->game == played ? 1.0f : Random::range(0.2f, 0.5f);
}

Routine ProgressiveJackpotToaster::loadImages()
{
    const std::string url = fbId.empty() ? std::string() : FacebookMember::getImageUrl(fbId);
    // Without an address the coroutine finishes at once and the icon keeps its picture.
    if (!url.empty())
        co_yield ToasterManager::instance()->StartCoroutine(DisplayAsset::loadTextureFromBundle(
            url, {this, &ProgressiveJackpotToaster::facebookTextureLoaded}, nullptr, {}, true));
}

void ProgressiveJackpotToaster::facebookTextureLoaded(Shared<Texture> texture, Shared<Dict>)
{
    // A failed download leaves the present picture in place.
    if (!texture || !playerIcon)
        return;
    // The texture goes on a copy, because other renderers may share the material and would change
    // with it.
    const Shared<Material> material = playerIcon->material()->copy();
    material->setMainTexture(texture);
    playerIcon->setMaterial(material);
}

void ProgressiveJackpotToaster::updateAnimateFade(float alpha)
{
    Toaster::updateAnimateFade(alpha);
    poolAmountLabel->setAlpha(alpha);
    playerNameLabel->setAlpha(alpha);
}

} // namespace casino
