#pragma once

namespace platform {

class Canvas;
class DrawList;

/// Paints one frame: what each camera sees of the scene, in order of depth, and then the developer views. A frame that
/// is not to be shown readies and uploads what it draws but, on a canvas that paints only changes, paints nothing: the
/// next frame shown is compared with the last one shown.
void paintScene(Canvas& canvas, bool isShown = true);

/// The canvas that keeps the frame last shown in a window, painted by the game itself, while there is one: a capture
/// of the screen reads it, where painting the scene afresh would upload every picture on it anew, some 20 MiB for a
/// lobby, to show what the window shows already. Null otherwise.
Canvas* shownCanvas();
void setShownCanvas(Canvas* canvas);

/// Gathers into the list what the cameras would draw, without painting it. The list is left for the caller to clear.
void collectScene(DrawList& list);

} // namespace platform
