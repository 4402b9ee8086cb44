#pragma once

// Rows and tables for components to keep in their templates, where they are plain arrays and arrays of arrays.

#include "core/Prelude.h"

namespace platform {
class FieldSource;
}

namespace casino {

struct InspectorFloatArray {
    static InspectorFloatArray fromData(const FieldSource& source);

    float& operator[](int index) { return floatArray[index]; }
    float operator[](int index) const { return floatArray[index]; }
    int Length() const { return floatArray.count(); }

    List<float> floatArray;
};

struct Inspector2DFloatArray {
    static Inspector2DFloatArray fromData(const FieldSource& source);

    List<float>& operator[](int index) { return floatArrays[index].floatArray; }
    const List<float>& operator[](int index) const { return floatArrays[index].floatArray; }
    int Length() const { return floatArrays.count(); }

    List<InspectorFloatArray> floatArrays;
};

struct InspectorSceneObjectArray {
    static InspectorSceneObjectArray fromData(const FieldSource& source);
    /// Described as well, so that the references follow a copy.
    static void describe(Description<InspectorSceneObjectArray>& type);

    Ref<SceneObject>& operator[](int index) { return sceneObjectArray[index]; }
    const Ref<SceneObject>& operator[](int index) const { return sceneObjectArray[index]; }
    int Length() const { return sceneObjectArray.count(); }

    List<Ref<SceneObject>> sceneObjectArray;
};

struct Inspector2DSceneObjectArray {
    static Inspector2DSceneObjectArray fromData(const FieldSource& source);
    static void describe(Description<Inspector2DSceneObjectArray>& type);

    List<Ref<SceneObject>>& operator[](int index) { return sceneObjectArrays[index].sceneObjectArray; }
    const List<Ref<SceneObject>>& operator[](int index) const { return sceneObjectArrays[index].sceneObjectArray; }
    int Length() const { return sceneObjectArrays.count(); }

    List<InspectorSceneObjectArray> sceneObjectArrays;
};

} // namespace casino
