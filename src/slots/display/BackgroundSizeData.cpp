/*
 * Keeps position and size of the background and its side wings for each game type, and converts a
 * background from one SKU's data to another's. Entries must be added before they are asked for; a
 * conversion shrinks the art to the target's height and then makes room for the special overlay.
 */
#include "slots/display/BackgroundSizeData.h"

#include <algorithm>

namespace casino {

namespace {

using GameType = BackgroundSizeData::GameType;
using SizeData = BackgroundSizeData::SizeData;

std::optional<SizeData> entryOf(const OrderedMap<GameType, SizeData>& sizes, GameType type)
{
    if (sizes.contains(type))
        return sizes.at(type);
    logError("The data for this type size isn't defined for this SKU. Giving up.");
    return std::nullopt;
}

} // namespace

void BackgroundSizeData::addGameTypeData(GameType type, float yPosition, float yScale)
{
    if (gameTypeToSizeData.contains(type) || wingTypeToSizeData.contains(type))
        return logError("Trying to add a key to dictionary that already exists");
    const float wingWidth = yScale * wingsAspectRatio;
    gameTypeToSizeData[type] = {{0, yPosition}, {fullscreenXSize, yScale}};
    // The wing's inner edge touches the background: with a full width of 20 and a wing width of 5
    // the centre is at 12.5, so the wing starts at 10, where the background ends.
    wingTypeToSizeData[type] = {{(wingWidth + fullscreenXSize) / 2, yPosition}, {wingWidth, yScale}};
}

std::optional<BackgroundSizeData::SizeData> BackgroundSizeData::getGameTypeSizeData(GameType type) const
{
    return entryOf(gameTypeToSizeData, type);
}

std::optional<BackgroundSizeData::SizeData> BackgroundSizeData::getWingTypeSizeData(GameType type) const
{
    return entryOf(wingTypeToSizeData, type);
}

std::optional<BackgroundSizeData::SizeData> BackgroundSizeData::getSKUConvertedBackgroundSizeData(
    const Shared<BackgroundSizeData>& to, GameType type, bool shouldAccountForSpecialOverlay) const
{
    if (!to)
        logError("Trying to convert to null data");
    // Null data is logged, and the conversion then goes on with this object as its own target.
    const BackgroundSizeData& target = to ? *to : *this;
    const std::optional<SizeData> art = getGameTypeSizeData(type);
    // Reusing the result avoids a second lookup, which would log a missing type twice.
    const std::optional<SizeData> room = &target == this ? art : target.getGameTypeSizeData(type);
    if (!art || !room) {
        if (&target != this)
            logError("One of the target Skus was null");
        return std::nullopt;
    }

    // Art is only ever shrunk, on both axes alike: art 10 high in a room of 8 gets 0.8, in a room
    // of 12 it stays 10.
    const float fit = std::min(1.0f, room->scale.y / art->scale.y);
    SizeData size{room->position, art->scale * fit};
    if (!shouldAccountForSpecialOverlay)
        return size;

    // The overlay first takes the height that the art leaves free, and only the rest from the art.
    const float takenFromSpare = std::clamp(room->scale.y - art->scale.y, 0.0f, target.specialOverlaySize);
    // With a room of 12, art of 10 and an overlay of 3, the spare 2 moves the art down by 1, and
    // the remaining 1 is cut from it.
    size.position.y -= takenFromSpare / 2;
    return modifySizeBasedOffOverlay(size, target.specialOverlaySize - takenFromSpare);
}

// Takes the overlay's height off the top while the bottom edge stays: art 10 high around 0 with an
// overlay of 1 becomes 9 high around -0.5, from -5 to 4. The width shrinks by the same factor,
// 0.9. The height must not be 0, as it is divided by.
BackgroundSizeData::SizeData BackgroundSizeData::modifySizeBasedOffOverlay(SizeData sizeData, float specialOverlaySize)
{
    sizeData.position.y -= specialOverlaySize / 2;
    sizeData.scale = sizeData.scale * (1 - specialOverlaySize / sizeData.scale.y);
    return sizeData;
}

} // namespace casino
