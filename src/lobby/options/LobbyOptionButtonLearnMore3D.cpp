/*
 * Swaps a cabinet's screen between two textures on a timer, with the message that belongs to each.
 * The setup method starts the load through its base and then the timer. The second picture is kept
 * when it arrives, and update leaves the screen alone until both textures exist and flipDur has
 * run out.
 */
#include "lobby/options/LobbyOptionButtonLearnMore3D.h"

#include "core/collections/Dict.h"
#include "core/time/GameTimer.h"
#include "lobby/data/LobbyOption.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonLearnMore3D, LobbyOptionButtonPromoted);

void LobbyOptionButtonLearnMore3D::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    // Cleared before the base call, which starts the new load; a reused tile would otherwise keep
    // the last machine's picture.
    learnMoreTexture = nullptr;
    isShowingMainTexture = false;
    LobbyOptionButtonPromoted::setup(newOption, newPage, width, height);
    cycleTimer = makeShared<GameTimer>(flipDur);
}

void LobbyOptionButtonLearnMore3D::imageTextureLoaded(Shared<Texture> texture, Shared<Dict> data)
{
    // A load that brings no texture leaves learnMoreTexture null, so the screen stays on the main
    // art.
    if (texture)
        learnMoreTexture = texture;
}

void LobbyOptionButtonLearnMore3D::update()
{
    LobbyOptionButtonPromoted::update();
    if (!screenTexture || !learnMoreTexture || !cycleTimer->isExpired())
        return;
    cycleTimer->startTimer(flipDur);
    // An event may open the machine while the other side is up, so the main art is put back.
    if (!showsHowToUnlock()) {
        isShowingMainTexture = true;
        screenMaterial()->setMainTexture(screenTexture);
        showMessage(true);
        return;
    }
    // The flag starts false, so with both textures ready and flipDur 4 the main art is set at 4
    // seconds and the other picture at 8.
    isShowingMainTexture = !isShowingMainTexture;
    screenMaterial()->setMainTexture(isShowingMainTexture ? screenTexture : learnMoreTexture);
    showMessage(isShowingMainTexture);
}

} // namespace casino
