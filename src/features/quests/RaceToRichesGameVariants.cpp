// The two kinds of pick game, which differ in their sounds, their backgrounds and how they celebrate.

#include "features/quests/RaceToRiches.h"
#include "features/quests/RaceToRichesThemedGame.h"
#include "features/quests/RaceToRichesVaultGame.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(RaceToRichesVaultGame, RaceToRichesGame);
REGISTER_COMPONENT(RaceToRichesThemedGame, RaceToRichesGame);

void RaceToRichesVaultGame::describe(Description<RaceToRichesVaultGame>& type)
{
    type.field("insideVaultRenderer", &RaceToRichesVaultGame::insideVaultRenderer)
        .field("vaultAnimation", &RaceToRichesVaultGame::vaultAnimation);
}

void RaceToRichesVaultGame::init()
{
    // Returning before the base init leaves the board unbuilt; onFadeInComplete then finds no
    // reward and closes the dialog.
    if (!reward()) {
        logError("Tried to show RaceToRichesVaultGame dialog without any reward data available.");
        return;
    }
    // The names must be in place before the base init, which starts the music at its end.
    bgMusic = "PTRVaultPickBg";
    pickFlyEndSound = "PTRTNTArrive";
    pickRevealMajor = "PTRCashSackRevealTNT";
    pickRevealCredits = "PTRCashSackRevealTNT";
    summarySound = "PTRSummary";
    endAwardSound = "PTROpenVaultWin";
    RaceToRichesGame::init();
    DisplayAsset::loadTextureToRenderer(insideVaultRenderer, INSIDE_VAULT_PATH);
}

// Lights the fuses one after another in slot order, then opens the vault. It ends when the opening
// has played, and payEndAward, which waits for it, then shows the amount.
Routine RaceToRichesVaultGame::animateAllMajorsPicked()
{
    for (int i = 0; i < majorPicks.count(); ++i) {
        Audio::play("PTRLightFuse");
        majorPicks[i]->play("Pick Major");
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_EXPLOSIONS);
    }
    vaultAnimation->play("Open");
    Audio::playWithDelay(endAwardSound, 1);
    // A frame passes so that the length read next belongs to the opening and not to the state
    // before it.
    co_yield nextFrame;
    co_yield RuxoWaitForSeconds(vaultAnimation->currentLength());
}

void RaceToRichesThemedGame::describe(Description<RaceToRichesThemedGame>& type)
{
    type.field("backgroundRenderer", &RaceToRichesThemedGame::backgroundRenderer)
        .field("summaryBackgroundRenderer", &RaceToRichesThemedGame::summaryBackgroundRenderer);
}

void RaceToRichesThemedGame::init()
{
    const std::string& theme = RaceToRiches::themeName;
    if (!reward()) {
        logError(
            formatText("Tried to show RaceToRichesThemedGame dialog without any reward data available, themeKey: {0}",
                RaceToRiches::themeKey));
        return;
    }
    // Each theme has its own set of sounds, named by appending the theme's name: a theme called
    // Gold would play PTRSummaryGold on the summary.
    bgMusic = formatText("PTRVaultPickBg{0}", theme);
    pickFlyEndSound = formatText("PTRTNTArrive{0}", theme);
    pickRevealMajor = formatText("PTRCashSackRevealTNT{0}", theme);
    pickRevealCredits = formatText("PTRCashSackRevealTNT{0}", theme);
    summarySound = formatText("PTRSummary{0}", theme);
    endAwardSound = formatText("PTROpenVaultWin{0}", theme);
    RaceToRichesGame::init();
    // The positions follow the order of the texture paths in RaceToRichesGame::showDialog.
    // Swapping them there without swapping them here would exchange the two backgrounds.
    downloadedTextureToRenderer(backgroundRenderer, 0);
    downloadedTextureToRenderer(summaryBackgroundRenderer, 1);
}

// Has no animation to measure, so a fixed two seconds leave room for the sound before the end
// award is counted up.
Routine RaceToRichesThemedGame::animateAllMajorsPicked()
{
    Audio::play(endAwardSound);
    co_yield RuxoWaitForSeconds(2);
}

} // namespace casino
