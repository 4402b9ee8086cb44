#pragma once

#include "core/Prelude.h"

namespace platform {
class Sprite;
}

namespace casino {

/// The multiplier pictures of the gift's pieces: "5x" on a piece that was picked, "5x_desat" on one only revealed.
class GiftSprite {
public:
    static std::string multiplierName(int64_t value, bool isRevealed);
    /// Shows the picture at its own size.
    static void show(const Ref<Sprite>& sprite, const std::string& spriteName);
};

} // namespace casino
