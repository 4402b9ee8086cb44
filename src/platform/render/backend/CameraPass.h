#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/backend/Canvas.h"

namespace platform {

class Camera;
class MotionBlur;

/// Paints what one camera sees of a draw list: sorts it, projects it and cuts it to the view. What lies beneath an
/// opaque picture that fills the whole view is not painted.
class CameraPass {
public:
    /// A vertex in the camera's space.
    struct Point {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    CameraPass(const Camera& camera, Canvas& canvas, const DrawList& list);

    /// Whether something opaque of this pass fills the whole canvas, so that nothing painted before it would show.
    bool coversCanvas() const;
    void paint();
    /// Readies the textures of what the pass would paint, for a pass that is covered by a later one.
    void readyTextures();

private:
    List<const DrawList::Item*> sortedItems(const DrawList& list) const;
    /// The last item that hides everything before it in this pass, or -1.
    int topmostCover() const;
    bool isCover(const DrawList::Item& item) const;
    void readyTexturesBelow(int end);
    void paintItem(const DrawList& list, const DrawList::Item& item);
    void paintTrail(const DrawList::Item& item);
    void paintInDepthRange(const Point& a, const Point& b, const Point& c);
    void paintRepeating(const Point& a, const Point& b, const Point& c);
    void paintForeshortened(const Point& a, const Point& b, const Point& c, int splitsLeft);
    void paintFlat(const Point& a, const Point& b, const Point& c);

    CanvasRect clipOf(const DrawList::Item& item) const;
    CanvasRect toCanvas(Rect screenRect) const;
    CanvasVertex project(const Point& point) const;

    const Camera& m_camera;
    Canvas& m_canvas;
    const DrawList& m_list;
    float m_canvasHeight;
    Mat4 m_worldToView;
    Rect m_pixelRect;
    CanvasRect m_viewport;
    const DrawList::Item* m_item = nullptr;
    List<const DrawList::Item*> m_items;
    int m_cover = -1;
    /// Goes through the items as if painting them, and keeps the triangles of one that would show.
    bool m_isReadying = false;
    std::vector<CanvasVertex> m_readied;
    /// The camera's blur while it is on, and the copy of a picture being painted for it.
    const MotionBlur* m_blur = nullptr;
    float m_trailOffset = 0;
    float m_trailAlpha = 1;
};

} // namespace platform
