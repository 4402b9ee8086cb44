/*
 * Registers ReelGame as a component and pairs its settings with text names, so that they can be
 * described from outside the class. It holds no game logic: the values are read elsewhere, by the
 * overlay, reel set and respin code among others. Working state such as the current outcome, the
 * reel info and the count of remaining respins is not listed, as that is filled in while the game
 * runs.
 */
#include "slots/games/ReelGame.h"

#include "platform/render/Texture.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Panel.h"
#include "slots/engine/symbols/SymbolInfo.h"

namespace casino {

// Stands at namespace scope, so no method of the game has to call it.
REGISTER_COMPONENT(ReelGame, RuxoCoroutineBehaviour);

// Passes on names and pointers to members only, so it neither reads nor changes the values of a
// game.
void ReelGame::describe(Description<ReelGame>& type)
{
    // The text name and the member are separate: renaming the member does not change the text, and
    // data that uses the old text depends on it staying. Some settings reach further than one
    // step. hasSpotlight changes which reel set is loaded, silences repeated mega replacements and
    // sets the spotlight's start reel; isTumbleGame keeps expanded symbols from taking their
    // outcome look. The two symbolOverlay times are in seconds. symbolVerticalSpacing is
    // multiplied by the row to place sticky overlays, so a spacing of 1.5 puts row 2 at height 3.
    type.field("reelRoots", &ReelGame::reelRoots)
        .field("reelPanel", &ReelGame::reelPanel)
        .field("symbolVerticalSpacing", &ReelGame::symbolVerticalSpacing)
        .field("spaceBetweenReels", &ReelGame::spaceBetweenReels)
        .field("isNewCentering", &ReelGame::isNewCentering)
        .field("layersToOmitNewCenteringOn", &ReelGame::layersToOmitNewCenteringOn)
        .field("isPlopGame", &ReelGame::isPlopGame)
        .field("isTumbleGame", &ReelGame::isTumbleGame)
        .field("isProgressive", &ReelGame::isProgressive)
        .field("isScatterForBonus", &ReelGame::isScatterForBonus)
        .field("hasSpotlight", &ReelGame::hasSpotlight)
        .field("hasMutationsInReeval", &ReelGame::hasMutationsInReeval)
        .field("hasMultipleLinkedReelSets", &ReelGame::hasMultipleLinkedReelSets)
        .field("linkedReelStartingReelIndices", &ReelGame::linkedReelStartingReelIndices)
        .field("permanentWildReels", &ReelGame::permanentWildReels)
        .field("endlessMode", &ReelGame::endlessMode)
        .field("shouldUseBaseWagerMultiplier", &ReelGame::shouldUseBaseWagerMultiplier)
        .field("isValidatingWithServerDebugSymbols", &ReelGame::isValidatingWithServerDebugSymbols)
        .field("progressiveThreshold", &ReelGame::progressiveThreshold)
        .field("noOutcomeAutospinDelay", &ReelGame::noOutcomeAutospinDelay)
        .field("symbolTemplates", &ReelGame::symbolTemplates)
        .field("symbolCacheMax", &ReelGame::symbolCacheMax)
        .field("symbolCacheMaxLowEndAndroid", &ReelGame::symbolCacheMaxLowEndAndroid)
        .field("bufferSymbolCount", &ReelGame::bufferSymbolCount)
        .field("wildTexture", &ReelGame::wildTexture)
        .field("wildOverlaySceneObject", &ReelGame::wildOverlaySceneObject)
        .field("wildHidesSymbol", &ReelGame::wildHidesSymbol)
        .field("isWdSymbolUsingWildOverlay", &ReelGame::isWdSymbolUsingWildOverlay)
        .field("isUsingMysterySymbolOverlay", &ReelGame::isUsingMysterySymbolOverlay)
        .field("isLayeringOverlappingSymbols", &ReelGame::isLayeringOverlappingSymbols)
        .field("isHandlingOwnSymbolRenderQueues", &ReelGame::isHandlingOwnSymbolRenderQueues)
        .field("isLayeringSymbolsByDepth", &ReelGame::isLayeringSymbolsByDepth)
        .field("isLayeringSymbolsByReel", &ReelGame::isLayeringSymbolsByReel)
        .field("hasExpandingSymbols", &ReelGame::hasExpandingSymbols)
        .field("persistingMajorSymbols", &ReelGame::persistingMajorSymbols)
        .field("playSoundsOnExpandingSymbol", &ReelGame::playSoundsOnExpandingSymbol)
        .field("PERSISTING_MAJOR_SOUND_KEY", &ReelGame::PERSISTING_MAJOR_SOUND_KEY)
        .field("symbolOverlayStartupTime", &ReelGame::symbolOverlayStartupTime)
        .field("symbolOverlayShowTime", &ReelGame::symbolOverlayShowTime)
        .field("payBoxSize", &ReelGame::payBoxSize)
        .field("reelBoxPadding", &ReelGame::reelBoxPadding)
        .field("paylineScaler", &ReelGame::paylineScaler)
        .field("skipPaylines", &ReelGame::skipPaylines)
        .field("shouldSkipPayboxDisplay", &ReelGame::shouldSkipPayboxDisplay)
        .field("showPaylineCascade", &ReelGame::showPaylineCascade)
        .field("hasPayboxMutation", &ReelGame::hasPayboxMutation)
        .field("isPlayingPreWin", &ReelGame::isPlayingPreWin)
        .field("forceUseCarryOverPayout", &ReelGame::forceUseCarryOverPayout)
        .field("isRollupFromZeroForCarryOverPayout", &ReelGame::isRollupFromZeroForCarryOverPayout)
        .field("excludeBonusMultiplierInRollup", &ReelGame::excludeBonusMultiplierInRollup)
        .field("showSideInfo", &ReelGame::showSideInfo)
        .field("anticipationPositionAdjustment", &ReelGame::anticipationPositionAdjustment)
        .field("allowPositionAdjustmentToBeVectorZero", &ReelGame::allowPositionAdjustmentToBeVectorZero)
        .field("bonusSymbolVoDelay", &ReelGame::bonusSymbolVoDelay)
        .field("shouldPlayAndStopMusicOnEachSpin", &ReelGame::shouldPlayAndStopMusicOnEachSpin);
}

} // namespace casino
