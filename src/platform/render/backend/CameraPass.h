#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/backend/Canvas.h"

namespace platform {

class Camera;

/// Paints what one camera sees of a draw list: sorts it, projects it and cuts it to the view.
class CameraPass {
public:
    /// A vertex in the camera's space.
    struct Point {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    CameraPass(const Camera& camera, Canvas& canvas);

    void paint(const DrawList& list);

private:
    List<const DrawList::Item*> sortedItems(const DrawList& list) const;
    void paintItem(const DrawList& list, const DrawList::Item& item);
    void paintInDepthRange(const Point& a, const Point& b, const Point& c);
    void paintRepeating(const Point& a, const Point& b, const Point& c);
    void paintForeshortened(const Point& a, const Point& b, const Point& c, int splitsLeft);
    void paintFlat(const Point& a, const Point& b, const Point& c);

    CanvasRect clipOf(const DrawList::Item& item) const;
    CanvasRect toCanvas(Rect screenRect) const;
    CanvasVertex project(const Point& point) const;

    const Camera& m_camera;
    Canvas& m_canvas;
    float m_canvasHeight;
    Mat4 m_worldToView;
    Rect m_pixelRect;
    CanvasRect m_viewport;
    const DrawList::Item* m_item = nullptr;
};

} // namespace platform
