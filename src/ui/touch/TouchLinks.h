#pragma once

#include "core/Prelude.h"

namespace casino {

/// What touch input needs of the game above the interface: the open dialog, whose swipe areas come before those behind
/// it, and what the developer's gestures switch. The dialogs, the developer panel and the machines answer these as the
/// program starts; unanswered, a gesture switches nothing and no dialog is open.
struct TouchLinks {
    /// The root of the dialog in front, or empty.
    static inline Ref<SceneObject> (*openDialogOf)() = nullptr;
    /// Three fingers, or F12 on a desktop, in debug mode.
    static inline void (*togglePanelOf)() = nullptr;
    /// Two fingers in opposite corners, in debug mode.
    static inline void (*toggleMachineTestPanelOf)() = nullptr;
};

} // namespace casino
