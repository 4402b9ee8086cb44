#pragma once

#include "core/Prelude.h"

namespace casino {

/// What touch input needs of the game above the interface: the open dialog, whose swipe areas come before those behind
/// it, and what the developer's gestures switch. The game's driver of touch input defines these
/// (app/startup/PreMainScript.cpp), so a program without it does not link.
struct TouchLinks {
    /// The root of the dialog in front, or empty.
    static Ref<SceneObject> openDialog();
    /// Three fingers, or F12 on a desktop, in debug mode.
    static void togglePanel();
    /// Two fingers in opposite corners, in debug mode.
    static void toggleMachineTestPanel();
};

} // namespace casino
