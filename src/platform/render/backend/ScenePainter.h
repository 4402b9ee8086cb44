#pragma once

namespace platform {

class Canvas;

/// Paints one frame: what each camera sees of the scene, in order of depth, and then the developer views.
void paintScene(Canvas& canvas);

} // namespace platform
