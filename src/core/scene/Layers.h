#pragma once

#include "platform/base/EnumNames.h"

namespace casino {

/// The render layers that the game's code names. They convert to the plain numbers that scene objects take.
struct Layers {
    enum LayerID {
        ID_WIDGET_IGNORE_BOUNDS = 9,
        ID_SLOT_BACKGROUND = 20,
        ID_SLOT_REELS = 21,
        ID_SLOT_FRAME = 22,
        ID_SLOT_OVERLAY = 23,
        ID_SLOT_PAYLINES = 24,
        ID_SLOT_REELS_OVERLAY = 25,
        ID_SLOT_FOREGROUND = 26,
        ID_SLOT_FOREGROUND_REELS = 27,
        ID_SLOT_FOREGROUND_FRAME = 28,
        ID_SLOT_TRANSITION = 29,
        ID_HIDDEN = 31,
    };
};

ENUM_NAMES(Layers::LayerID, ID_WIDGET_IGNORE_BOUNDS, ID_SLOT_BACKGROUND, ID_SLOT_REELS, ID_SLOT_FRAME, ID_SLOT_OVERLAY,
    ID_SLOT_PAYLINES, ID_SLOT_REELS_OVERLAY, ID_SLOT_FOREGROUND, ID_SLOT_FOREGROUND_REELS, ID_SLOT_FOREGROUND_FRAME,
    ID_SLOT_TRANSITION, ID_HIDDEN);

} // namespace casino
