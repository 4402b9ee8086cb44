#include "ui/layout/NarrowScreenForm.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(NarrowScreenForm, AspectRatioAdapter);

void NarrowScreenForm::describe(Description<NarrowScreenForm>& type)
{
    type.field("narrowPosition", &NarrowScreenForm::narrowPosition)
        .field("narrowScale", &NarrowScreenForm::narrowScale)
        .field("shownWhenNarrow", &NarrowScreenForm::shownWhenNarrow)
        .field("hiddenWhenNarrow", &NarrowScreenForm::hiddenWhenNarrow);
}

void NarrowScreenForm::onCreate()
{
    keepAuthoredForm();
}

void NarrowScreenForm::keepAuthoredForm()
{
    // A piece made hidden is created when it first shows, and what lays it out may put its form in place before that.
    if (hasAuthoredForm)
        return;
    hasAuthoredForm = true;
    widePosition = transform()->localPosition();
    wideScale = transform()->localScale();
}

void NarrowScreenForm::apply(float progress)
{
    // The goal ratio and anything wider show the authored form; only a screen short of it is narrow.
    narrowScreen = progress < 1;
    takeForm(narrowScreen || held);
}

void NarrowScreenForm::holdNarrow(bool isHeld)
{
    if (held == isHeld)
        return;
    held = isHeld;
    takeForm(narrowScreen || held);
}

void NarrowScreenForm::putInPlace()
{
    keepAuthoredForm();
    transform()->setLocalPosition(narrow ? Vec3{narrowPosition.x, narrowPosition.y, widePosition.z} : widePosition);
    transform()->setLocalScale(narrow ? wideScale * narrowScale : wideScale);
}

void NarrowScreenForm::whileWide(const std::function<void()>& measure)
{
    keepAuthoredForm();
    const Vec3 position = transform()->localPosition();
    const Vec3 scale = transform()->localScale();
    transform()->setLocalPosition(widePosition);
    transform()->setLocalScale(wideScale);
    measure();
    transform()->setLocalPosition(position);
    transform()->setLocalScale(scale);
}

void NarrowScreenForm::takeForm(bool isNarrow)
{
    narrow = isNarrow;
    putInPlace();
    for (const Ref<SceneObject>& part : shownWhenNarrow) {
        if (part)
            part->setActive(narrow);
    }
    for (const Ref<SceneObject>& part : hiddenWhenNarrow) {
        if (part)
            part->setActive(!narrow);
    }
}

} // namespace casino
