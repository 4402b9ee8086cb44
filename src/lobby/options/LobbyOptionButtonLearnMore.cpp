/*
 * Promotes a game with a tile that flips between its main art and a learn-more image, and counts
 * the first view and the first click. The flipping starts when the second texture arrives in
 * imageTextureLoaded and runs until setup stops it.
 */
#include "lobby/options/LobbyOptionButtonLearnMore.h"

#include "core/collections/Dict.h"
#include "core/scene/SafeSet.h"
#include "features/promotions/motd/MOTDDialog.h"
#include "lobby/data/LobbyOption.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonLearnMore, LobbyOptionButtonPromoted);

REGISTER_RESET(LobbyOptionButtonLearnMore);

namespace {

// The flag is set only when the phylum matches, so a call made under another phylum does not use
// up the count.
void countOnce(bool& wasCounted, const char* genus)
{
    const std::string phylum = MOTDDialog::getSkuGameUnlockPhylum();
    if (wasCounted || phylum != "pqn_game_unlock")
        return;
    wasCounted = true;
    StatsManager::Instance()->LogCount("lobby", "xpromo", phylum, "", "", genus);
}

} // namespace

void LobbyOptionButtonLearnMore::describe(Description<LobbyOptionButtonLearnMore>& type)
{
    type.field("learnMoreImage", &LobbyOptionButtonLearnMore::learnMoreImage);
}

void LobbyOptionButtonLearnMore::resetStaticClassData()
{
    hasClickedXPromo = false;
    hasViewedXPromo = false;
}

void LobbyOptionButtonLearnMore::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    // A reused tile is still turning for its last machine.
    stopRoutines();
    // The stopped routine may have left the learn-more side showing, so the main side is restored
    // by hand.
    image->setActive(true);
    SafeSet::sceneObjectActive(learnMoreImage, false);
    LobbyOptionButtonPromoted::setup(newOption, newPage, width, height);
    countOnce(hasViewedXPromo, "view");
}

void LobbyOptionButtonLearnMore::OnClick()
{
    LobbyOptionButtonPromoted::OnClick();
    countOnce(hasClickedXPromo, "click");
}

void LobbyOptionButtonLearnMore::imageTextureLoaded(Shared<Texture> texture, Shared<Dict> data)
{
    // Without a texture or a second image the tile simply stays on its main side.
    if (!texture || !learnMoreImage)
        return;
    const auto material = makeShared<Material>(optionShader());
    material->setMainTexture(texture);
    learnMoreImage->component<Renderer>()->setMaterial(material);
    startRoutine(animateFlipbook());
}

Routine LobbyOptionButtonLearnMore::animateFlipbook()
{
    // The main side gives way only if showsHowToUnlock is true, and the other side always returns
    // to the main one. While it is false the main side repeats, and the question is asked again
    // after each wait.
    for (bool isMainSide = true;; isMainSide = !isMainSide || !showsHowToUnlock()) {
        showMessage(isMainSide);
        image->setActive(isMainSide);
        learnMoreImage->setActive(!isMainSide);
        co_yield WaitSeconds(flipDur);
    }
}

} // namespace casino
