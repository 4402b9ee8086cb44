/*
 * Runs free spins in which each cell is a reel on layer 0. It takes the stop order, the device
 * check and the root index from IndependentReels, and leaves the spins themselves to FreeSpinGame.
 */
#include "slots/games/layered/IndependentReelFreeSpinGame.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/games/layered/IndependentReels.h"

namespace casino {

REGISTER_COMPONENT(IndependentReelFreeSpinGame, FreeSpinGame);

void IndependentReelFreeSpinGame::describe(Description<IndependentReelFreeSpinGame>& type)
{
    type.field("symbolCacheDictionary", &IndependentReelFreeSpinGame::symbolCacheDictionary);
}

void IndependentReelFreeSpinGame::setReelStopOrder()
{
    stopOrder = IndependentReels::cellStopOrder({0});
}

Ref<SceneObject> IndependentReelFreeSpinGame::getReelRootsAtWhileApplicationNotRunning(
    int reelID, int row, int layer, const OrderedMap<int, List<int>>& independentReelVisibleSymbolSizes)
{
    const std::optional<int> index = IndependentReels::rootIndexOf(reelID, row, independentReelVisibleSymbolSizes);
    // The base class gets the cell's place among the roots as its reel id, or the plain reel id
    // when the cell has no size. The sizes are used up here, so an empty map is passed on.
    return FreeSpinGame::getReelRootsAtWhileApplicationNotRunning(index.value_or(reelID), row, layer, {});
}

void IndependentReelFreeSpinGame::initFreespins()
{
    FreeSpinGame::initFreespins();
    if (!IndependentReels::mayCacheSymbols())
        return;
    for (const auto& [name, count] : symbolCacheDictionary)
        cacheSymbolsToPool(name, count, false);
}

void IndependentReelFreeSpinGame::beginFreeSpinMusic()
{
    // After a transition the music that is already playing is left as it is.
    if (!cameFromTransition)
        Audio::switchMusicKeyImmediate(Audio::soundMap(FREE_SPINS_BG_MUSIC_KEY), 2);
}

} // namespace casino
