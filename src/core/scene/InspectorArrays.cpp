#include "core/scene/InspectorArrays.h"

#include "platform/templates/Description.h"

namespace casino {

namespace {

template <typename T>
List<T> readList(const FieldSource& source)
{
    List<T> items;
    FieldType<List<T>>::read(items, source);
    return items;
}

} // namespace

InspectorFloatArray InspectorFloatArray::fromData(const FieldSource& source)
{
    return {readList<float>(source)};
}

Inspector2DFloatArray Inspector2DFloatArray::fromData(const FieldSource& source)
{
    return {readList<InspectorFloatArray>(source)};
}

InspectorSceneObjectArray InspectorSceneObjectArray::fromData(const FieldSource& source)
{
    return {readList<Ref<SceneObject>>(source)};
}

void InspectorSceneObjectArray::describe(Description<InspectorSceneObjectArray>& type)
{
    type.field("sceneObjectArray", &InspectorSceneObjectArray::sceneObjectArray);
}

Inspector2DSceneObjectArray Inspector2DSceneObjectArray::fromData(const FieldSource& source)
{
    return {readList<InspectorSceneObjectArray>(source)};
}

void Inspector2DSceneObjectArray::describe(Description<Inspector2DSceneObjectArray>& type)
{
    type.field("sceneObjectArrays", &Inspector2DSceneObjectArray::sceneObjectArrays);
}

} // namespace casino
