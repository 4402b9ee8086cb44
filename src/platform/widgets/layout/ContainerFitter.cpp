/*
 * Works out the rectangle that a derived component follows, and calls its refresh on enabling and
 * in each update. When refresh asks containerRect, the present inputs are gathered in a Basis and
 * compared with the last one, and only a difference leads to rectFrom. Whatever rectFrom reads
 * must therefore be part of Basis, or the rectangle goes stale.
 */
#include "platform/widgets/layout/ContainerFitter.h"

#include "platform/templates/Description.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/UiCamera.h"
#include "platform/widgets/Widget.h"

#include <algorithm>

namespace platform {

REGISTER_COMPONENT(ContainerFitter, casino::RuxoCoroutineBehaviour);

void ContainerFitter::describe(Description<ContainerFitter>& type)
{
    type.field("container", &ContainerFitter::container)
        .field("camera", &ContainerFitter::camera)
        .field("runOnlyOnce", &ContainerFitter::runOnlyOnce);
}

void ContainerFitter::onEnable()
{
    RuxoCoroutineBehaviour::onEnable();
    refresh();
}

void ContainerFitter::update()
{
    refresh();
    // onEnable has refreshed already, so each enabling gives two refreshes before this ends them.
    if (runOnlyOnce)
        setEnabled(false);
}

void ContainerFitter::onParentChanged()
{
    RuxoCoroutineBehaviour::onParentChanged();
    // Another parent can mean another camera although the arrangement and the layer are the same.
    m_viewerSearchedFor.reset();
}

Ref<Camera> ContainerFitter::viewer()
{
    if (camera)
        return camera;
    const std::pair<uint64_t, int> question{Camera::arrangement(), sceneObject()->layer()};
    // A search that found no camera is remembered too, and is not repeated until the question
    // changes or the parent does.
    if (m_viewerSearchedFor != question) {
        m_foundViewer = UiCamera::cameraShowing(*sceneObject());
        m_viewerSearchedFor = question;
    }
    return m_foundViewer;
}

std::optional<Rect> ContainerFitter::containerRect()
{
    // Each fitter asks in every frame and the answer seldom changes, so it is kept until what it comes from does.
    std::optional<Basis> basis = currentBasis();
    if (basis != m_basis) {
        // Without a basis the caller gets nullopt, not this empty rectangle, so it can tell a
        // missing view from one without size.
        m_rect = basis ? rectFrom(*basis) : Rect{};
        m_basis = std::move(basis);
    }
    return m_basis ? std::optional(m_rect) : std::nullopt;
}

std::optional<ContainerFitter::Basis> ContainerFitter::currentBasis()
{
    Basis basis{.ownRevision = transform()->revision()};
    if (container) {
        const Ref<Widget> widget = container->component<Widget>();
        // The widget wins if the container has both. Without a widget it must have a panel.
        basis.area = widget ? widget->localRect() : container->component<Panel>()->clipRect();
        basis.source = container->transform();
    } else if ((basis.view = viewer())) {
        basis.lens = basis.view->lens();
        basis.source = basis.view->transform();
    } else {
        return std::nullopt;
    }
    basis.sourceRevision = basis.source->revision();
    return basis;
}

Rect ContainerFitter::rectFrom(const Basis& basis) const
{
    Vec3 corners[2];
    if (const Ref<Camera>& view = basis.view) {
        // A perspective view widens with distance, so the corners are taken at the object's own
        // depth.
        const float distance = view->worldToViewportPoint(transform()->position()).z;
        corners[0] = view->viewportToWorldPoint({0, 0, distance});
        corners[1] = view->viewportToWorldPoint({1, 1, distance});
    } else {
        corners[0] = basis.source->toWorld({basis.area.xMin(), basis.area.yMin()});
        corners[1] = basis.source->toWorld({basis.area.xMax(), basis.area.yMax()});
    }

    if (const Ref<Transform>& parent = transform()->parent()) {
        for (Vec3& corner : corners)
            corner = parent->toLocal(corner);
    }
    // A turned or mirrored parent can swap the corners: x values of 5 and -5 still give left -5
    // and right 5.
    const auto [left, right] = std::minmax(corners[0].x, corners[1].x);
    const auto [bottom, top] = std::minmax(corners[0].y, corners[1].y);
    return Rect::between({left, bottom}, {right, top});
}

} // namespace platform
