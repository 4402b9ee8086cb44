// The two kinds of map, which differ in their sounds and in the share page's background.

#include "features/quests/RaceToRiches.h"
#include "features/quests/RaceToRichesMapDialogVault.h"
#include "features/quests/RaceToRichesThemedMapDialog.h"
#include "media/assets/DisplayAsset.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"

namespace casino {

// Registers both kinds under the shared base, so whatever is bound to the base map dialog applies
// to either of them.
REGISTER_COMPONENT(RaceToRichesMapDialogVault, RaceToRichesMapDialog);
REGISTER_COMPONENT(RaceToRichesThemedMapDialog, RaceToRichesMapDialog);

// The sound names are in place before the base init runs, so whatever it plays or passes on
// already has them.
void RaceToRichesMapDialogVault::init()
{
    initSound = "PTRInit";
    coinHopSound = "PTRCoinHop";
    coinLandSpecialInitSound = "PTRCoinLandSpecialInit";
    coinLandPayoutSound = "PTRCoinLandPayout";
    coinLandSound = "PTRCoinLand";
    endNormalSound = "PTREndNormal";
    coinLandVaultSound = "PTRCoinLandVault";
    RaceToRichesMapDialog::init();
}

// Builds most names by putting the theme's name at the end: a theme name of "Abc" gives
// "PTRInitAbc". The name must be set before this runs; an empty one leaves the bare names that the
// vault map uses.
void RaceToRichesThemedMapDialog::init()
{
    const std::string& theme = RaceToRiches::themeName;
    initSound = formatText("PTRInit{0}", theme);
    coinHopSound = formatText("PTRCoinHop{0}", theme);
    coinLandSpecialInitSound = formatText("PTRCoinLandSpecialInit{0}", theme);
    coinLandPayoutSound = formatText("PTRCoinLandPayout{0}", theme);
    // The plain landing sound carries no theme name; both kinds of map share it.
    coinLandSound = "PTRCoinLand";
    endNormalSound = formatText("PTREndNormal{0}", theme);
    coinLandVaultSound = formatText("PTRCoinLandVault{0}", theme);
    RaceToRichesMapDialog::init();
    // Comes after the base init, so the flag is tested as that init leaves it.
    if (shouldShowShare)
        DisplayAsset::loadTextureToRenderer(shareBackgroundRenderer, formatText(SHARE_PATH_FORMAT, theme));
}

} // namespace casino
