/*
 * These helpers act on whole trees of scene objects: they hang copies or new objects under a
 * parent, measure what a transform holds, and deliver a message by name. They keep no state
 * between calls, and the tree functions walk downwards while notify() climbs towards the root.
 */
#include "platform/widgets/Widgets.h"

#include "platform/text/RichText.h"
#include "platform/widgets/Widget.h"

namespace platform::Widgets {

namespace {

// Goes on below objects that are on another layer, so a match deeper down is still changed.
void replaceLayer(const Ref<SceneObject>& object, int from, int to)
{
    if (object->layer() == from)
        object->setLayer(to);
    for (const Ref<SceneObject>& child : object->children())
        replaceLayer(child, from, to);
}

} // namespace

Ref<SceneObject> addChild(const Ref<SceneObject>& parent, const Ref<SceneObject>& original)
{
    const Ref<SceneObject> child = instantiate(original, parent ? parent->transform() : nullptr);
    // Without a parent there is nothing to align with, so the copy keeps the placement and layer
    // that instantiate() gave it.
    if (!child || !parent)
        return child;
    child->transform()->setLocalPosition({});
    child->transform()->setLocalRotation({});
    child->transform()->setLocalScale(Vec3::one());
    if (child->layer() != parent->layer())
        replaceLayer(child, child->layer(), parent->layer());
    return child;
}

Ref<SceneObject> addChild(const Ref<SceneObject>& parent)
{
    return SceneObject::create("Object", parent ? parent->transform() : nullptr);
}

Bounds relativeBounds(const Ref<Transform>& space, const Ref<Transform>& content)
{
    std::optional<Bounds> bounds;
    const auto include = [&](const Ref<Transform>& owner, Rect area) {
        // All four corners are needed, since a turn between the two spaces can make any of them
        // the outermost.
        for (const Pivot corner : {Pivot::TopLeft, Pivot::TopRight, Pivot::BottomLeft, Pivot::BottomRight}) {
            const Vec3 point = space->toLocal(owner->toWorld(Vec3::from(pointOf(area, corner))));
            // The box starts at the first corner, not at the origin: content from x 100 to 200
            // gives just that, where a box begun at zero would reach from 0 to 200.
            if (!bounds)
                bounds = Bounds{point, {}};
            bounds->include(point);
        }
    };
    for (const Ref<Widget>& widget : content->componentsInChildren<Widget>())
        include(widget->transform(), widget->localRect());
    for (const Ref<RichText>& text : content->componentsInChildren<RichText>()) {
        const Bounds printed = text->bounds();
        include(text->transform(), Rect::between(printed.min().xy(), printed.max().xy()));
    }
    return bounds.value_or(Bounds{});
}

bool notify(
    const Ref<SceneObject>& sender, const Ref<SceneObject>& receiver, std::string_view method, const Value& argument)
{
    if (method.empty())
        return false;
    // A receiver that is set but tests false ends here with false. The search upwards is only for
    // one that is not set.
    if (receiver.isSet())
        return receiver && receiver->sendMessage(method, argument);
    for (Ref<SceneObject> object = sender; object; object = object->parent()) {
        if (object->sendMessage(method, argument))
            return true;
    }
    return false;
}

} // namespace platform::Widgets
