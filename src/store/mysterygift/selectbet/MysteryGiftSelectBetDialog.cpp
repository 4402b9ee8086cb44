/*
 * Adds a hot streak image to the base select-bet dialog. init requests the image when the gift
 * chance is increased, and close gives the texture back, so the two have to stay paired.
 */
#include "store/mysterygift/selectbet/MysteryGiftSelectBetDialog.h"

#include "media/assets/DisplayAsset.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "store/mysterygift/MysteryGift.h"

namespace casino {

REGISTER_COMPONENT(MysteryGiftSelectBetDialog, MysteryGiftBaseSelectBetDialog);

void MysteryGiftSelectBetDialog::describe(Description<MysteryGiftSelectBetDialog>& type)
{
    type.field("hotStreakTexture", &MysteryGiftSelectBetDialog::hotStreakTexture);
}

void MysteryGiftSelectBetDialog::init()
{
    MysteryGiftBaseSelectBetDialog::init();
    if (!hotStreakTexture)
        return;
    // Hidden before the request, so that no empty image shows while it loads or when there is no
    // hot streak.
    hotStreakTexture->sceneObject()->setActive(false);
    // The image shows itself once it has arrived.
    if (MysteryGift::isIncreasedMysteryGiftChance())
        DisplayAsset::loadTextureToRenderer(hotStreakTexture, HOT_STREAK_PATH);
}

void MysteryGiftSelectBetDialog::close()
{
    if (!hotStreakTexture || !hotStreakTexture->material())
        return;
    if (const Shared<Texture> texture = hotStreakTexture->material()->mainTexture()) {
        DisplayAsset::releaseTexture(texture);
        // Clearing the material after the release means that a second close finds no texture and
        // releases nothing twice.
        hotStreakTexture->material()->setMainTexture(nullptr);
    }
}

} // namespace casino
