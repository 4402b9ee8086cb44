#pragma once

#include "platform/render/Texture.h"

#include <string>

namespace platform {

/// Pictures that a text draws in place of some of its emoji, in the emoji's place: a machine's own drawing of a
/// symbol, say, where its texts name the symbol by its emoji.
class InlinePictures {
public:
    virtual ~InlinePictures() = default;

    /// The picture drawn for `character` where the emoji would show `pixelSide` pixels across, or none to keep the
    /// emoji.
    virtual Shared<Texture> pictureOf(const std::string& character, float pixelSide) const = 0;

    /// How much wider than the emoji its picture is drawn, for the room that a rim of its own takes.
    float grows = 1;
};

} // namespace platform
