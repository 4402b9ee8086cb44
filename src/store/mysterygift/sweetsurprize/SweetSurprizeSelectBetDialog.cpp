/*
 * Adds the theme's logo to the shared select-bet dialog once the base has set itself up.
 */
#include "store/mysterygift/sweetsurprize/SweetSurprizeSelectBetDialog.h"

#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SweetSurprizeSelectBetDialog, MysteryGiftBaseSelectBetDialog);

void SweetSurprizeSelectBetDialog::describe(Description<SweetSurprizeSelectBetDialog>& type)
{
    type.field("logoRenderer", &SweetSurprizeSelectBetDialog::logoRenderer);
}

void SweetSurprizeSelectBetDialog::init()
{
    MysteryGiftBaseSelectBetDialog::init();
    // Texture 0 is the first image fetched, the one that LOGO_PATH names.
    downloadedTextureToRenderer(logoRenderer, 0);
}

} // namespace casino
