#pragma once

namespace platform {

class Canvas;
class DrawList;

/// Paints one frame: what each camera sees of the scene, in order of depth, and then the developer views.
void paintScene(Canvas& canvas);

/// Gathers into the list what the cameras would draw, without painting it. The list is left for the caller to clear.
void collectScene(DrawList& list);

} // namespace platform
