#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/math/Vector.h"

namespace casino {

/// Where one edition's screen layout puts the reel area and its wings, for each kind of game.
class BackgroundSizeData {
public:
    enum class GameType { Basegame = 1, Freespins, Fullscreen };

    struct SizeData {
        Vec2 position;
        Vec2 scale;
    };

    static constexpr float wingsAspectRatio = 0.5f;
    static constexpr float iPadAspectRatio = 1.3333334f;
    static constexpr float fullscreenYSize = 8.2f;
    static constexpr float fullscreenXSize = fullscreenYSize * iPadAspectRatio;
    static constexpr float fullscreenWingsXSize = fullscreenYSize * wingsAspectRatio;

    /// The wings follow from the game's size: each is half as wide as high, and touches the game area.
    void addGameTypeData(GameType type, float yPosition, float yScale);
    std::optional<SizeData> getGameTypeSizeData(GameType type) const;
    std::optional<SizeData> getWingTypeSizeData(GameType type) const;

    /// The size at which art made for this edition shows in another. It may shrink, but it never grows.
    std::optional<SizeData> getSKUConvertedBackgroundSizeData(
        const Shared<BackgroundSizeData>& to, GameType type, bool shouldAccountForSpecialOverlay) const;

    /// Shrinks the area from the top, so that its bottom edge stays.
    static SizeData modifySizeBasedOffOverlay(SizeData sizeData, float specialOverlaySize);

    /// The height that the jackpot or mystery gift panel takes.
    float specialOverlaySize = 0;

private:
    OrderedMap<GameType, SizeData> gameTypeToSizeData;
    OrderedMap<GameType, SizeData> wingTypeToSizeData;
};

} // namespace casino
