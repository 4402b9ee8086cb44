#pragma once

#include "platform/render/Camera.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <optional>

namespace platform {

/// The base of what follows a rectangle: a widget's, a panel's clip area, or else the view of the object's camera.
class ContainerFitter : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<ContainerFitter>& type);

    /// Runs when it is enabled and in every frame.
    virtual void refresh() = 0;

    /// An object with a widget or a clipping panel.
    Ref<SceneObject> container;
    /// Found by the object's layer when not set.
    Ref<Camera> camera;
    /// Disables itself after its first frame.
    bool runOnlyOnce = false;

protected:
    /// In the space of the object's parent. It is worked out again only once something that it depends on has changed.
    std::optional<Rect> containerRect();

    void onEnable() override;
    void update() override;
    void onParentChanged() override;

private:
    /// Everything that the rectangle follows from. While it stays the same, so does the rectangle.
    struct Basis {
        /// The container's transform, or the camera's.
        Ref<Transform> source;
        unsigned sourceRevision = 0;
        /// The object's own, which also changes when it or any of its parents moves or is given another parent.
        unsigned ownRevision = 0;
        /// The container's widget or clip area, in its own space.
        Rect area;
        /// Set when there is no container.
        Ref<Camera> view;
        Camera::Lens lens;

        bool operator==(const Basis&) const = default;
    };

    /// The camera that draws the object. The search for it is made again only when its answer may have changed.
    Ref<Camera> viewer();
    std::optional<Basis> currentBasis();
    Rect rectFrom(const Basis& basis) const;

    std::optional<Basis> m_basis;
    Rect m_rect;
    Ref<Camera> m_foundViewer;
    std::optional<std::pair<uint64_t, int>> m_viewerSearchedFor;
};

} // namespace platform
