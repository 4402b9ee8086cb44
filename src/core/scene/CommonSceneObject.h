#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Anchor;
class Camera;
class Label;
class LineRenderer;
class Material;
class Renderer;
class RichText;
class SkinnedMesh;
class TouchArea;
class Widget;
} // namespace platform

namespace casino {

struct AlphaRestoreData;
class SceneObjectCacher;

/// Helpers over an object and the tree below it. A walk of the tree begins with the object itself, and a layer mask
/// has bit n for layer n.
class CommonSceneObject {
public:
    using Object = const Ref<SceneObject>&;
    using Objects = List<Ref<SceneObject>>;
    using LayerMap = OrderedMap<Ref<SceneObject>, int>;
    using MaterialAlphaMap = OrderedMap<Shared<Material>, float>;
    using RestoreDataMap = OrderedMap<Ref<SceneObject>, Shared<AlphaRestoreData>>;
    using AnchorMap = OrderedMap<Ref<Anchor>, bool>;

    // Finding objects and components

    static Ref<SceneObject> findChild(Object parent, std::string_view childName, bool includeInactives = true);
    static Ref<Transform> findChildTransform(Object parent, std::string_view childName);
    static Ref<SceneObject> findDirectChild(Object parent, std::string_view childName);
    /// Here a child counts as inactive by its own flag alone.
    static Objects findDirectChildren(Object parent, bool includeInactives = false);
    static Objects findAllChildren(Object parent, bool includeInactives = false);
    static Objects findChildrenWithName(Object parent, std::string_view name, bool includeInactives = false);
    /// An object counts as its own child.
    static bool isSceneObjectChildOf(Object possibleChild, Object parent);
    /// The object itself is not searched.
    static Ref<Component> findComponentInParent(std::string_view componentTypeName, Object sceneObject);
    static Ref<Component> findComponentByPath(std::string_view componentTypeName, std::string_view path);
    static std::string getObjectPath(Object sceneObject);

    /// Logs an error when there is none and none may be added.
    template <typename T>
    static Ref<T> getComponent(Object toCheck, bool shouldAdd = false)
    {
        const Ref<T> component = shouldAdd ? toCheck->componentOrAdd<T>() : toCheck->component<T>();
        if (!component)
            reportMissingComponent(typeid(T), toCheck);
        return component;
    }

    static bool hasScript(Object root);
    static bool isUsingWidgetElements(Object sceneObject);
    static bool hasEnabledObjectRenderer(Object sceneObject);
    static Ref<Transform> findRootBoneOfSkinnedMeshRenderer(const Ref<SkinnedMesh>& skinnedMeshRenderer);

    // Layers and cameras

    static void setLayerRecursively(Object parent, int layer, int keepLayer = -1);
    static List<Ref<Transform>> getObjectsByLayerMask(Object parent, int mask);
    static LayerMap getCameraLayerMap(Object sceneObject);
    static void restoreCameraLayerMap(const LayerMap& cameraLayerMap, Object sceneObject);
    static void disableCameras(Object obj);
    static void enableCameras(Object obj);
    static Ref<Camera> getCameraByBitMask(int mask);
    /// Where `target` shows on the screen, in the world of the camera that draws `mover`, at the mover's own depth:
    /// the place to send the mover so that it meets the target although another camera draws each. The target's
    /// own position when one camera draws both, or either has none.
    static Vec3 positionSeenFrom(const Ref<SceneObject>& target, const Ref<SceneObject>& mover);

    // Components on and off

    static void setObjectRenderersEnabled(Object sceneObject, bool status, bool includeInactive = false);
    static void setObjectCollidersEnabled(Object sceneObject, bool status, bool includeInactive = false);
    static void setObjectShadowsEnabled(Object sceneObject, bool cast, bool receive, bool includeInactive = false);
    /// Also sets the labels below it, which are its shadows.
    static void setShadowedTextMesh(const Ref<Label>& label, const std::string& text);
    static void clearAllParticleSystems(Object sceneObject);
    /// Takes away the touch areas, and the particles that would start by themselves.
    static void prepareSceneObjectForUI(Object sceneObject);

    // Activation, destruction and orientation

    static void parentsFirstSetActive(Object root, bool isActive);
    static Routine waitThenDestroy(Ref<SceneObject> go, float time);
    static Routine waitThenReleaseObjectToCacher(Ref<SceneObject> go, float time, Shared<SceneObjectCacher> cacher);
    /// Turns a flat object towards a point of its plane, and gives its new Euler angles.
    static Vec3 lookAt(Object sceneObject, Vec3 target);

    // Touch areas, bounds and fitting

    static bool getColliderWorldCenter(const Ref<TouchArea>& collider, Vec3& worldCenter);
    static Ref<LineRenderer> drawCollider(const Ref<TouchArea>& collider, float width);
    /// Of the renderers and widgets, or without any of the touch areas. It always holds the object's own position.
    static Bounds getObjectBounds(Object sceneObject, bool includeInactive = false, bool usePixelFactor = false);
    static void fitSceneObject(Object sceneObject, Vec3 maxScale, Vec3 fitSize);
    /// Gives the bounds at a world scale of one.
    static Bounds fitSceneObjectToPanel(Object sceneObject, Vec2 panelPixelSize, float scaleValue = 1);

    // Alpha and colour. The "UI" forms work on widgets and rich text, the others on renderers.

    static void alphaSceneObject(Object sceneObject, float alpha, const Objects& objectsToIgnore = {});
    static void alphaSceneObject(
        const List<Ref<Renderer>>& renderers, float alpha, const Objects& objectsToIgnore = {});
    static void alphaUISceneObject(Object sceneObject, float alpha);
    static void alphaUISceneObject(const List<Ref<Widget>>& widgets, const List<Ref<RichText>>& labels, float alpha);
    static void colorSceneObject(Object sceneObject, Color color, int ignoreMask = 0);
    /// These two keep each widget's alpha.
    static void colorUISceneObject(Object sceneObject, Color color, bool shouldMultiply = false);
    static void colorUIWidget(const Ref<Widget>& widget, Color color);
    static void swapShader(Object sceneObject, std::string_view fromShader, const std::string& toShader);

    // Recording and restoring alphas

    static MaterialAlphaMap getAlphaValueMapForSceneObject(Object sceneObject);
    static void restoreAlphaValuesToSceneObjectFromMap(Object sceneObject, const MaterialAlphaMap& alphaMap);
    static Routine restoreAlphaValuesToSceneObjectFromMapOverTime(
        Ref<SceneObject> sceneObject, MaterialAlphaMap alphaMap, float duration);
    static Shared<AlphaRestoreData> getAlphaRestoreDataForSceneObject(Object objectToMap);
    static RestoreDataMap getAlphaRestoreDataMapsForSceneObjects(const Objects& objectsToFade);
    static void fadeSceneObjectToOriginalAlpha(Object objectToFade, const Shared<AlphaRestoreData>& restoreData);
    static void fadeSceneObjectsToOriginalAlpha(const RestoreDataMap& restoreDataMap);
    static Routine fadeSceneObjectToOriginalAlpha(
        Ref<SceneObject> objectToFade, Shared<AlphaRestoreData> restoreData, float fadeDuration);
    static Routine fadeSceneObjectsToOriginalAlpha(RestoreDataMap restoreDataMap, float fadeDuration);

    // Fades between values

    /// With no duration the objects are left at `startAlpha`.
    static Routine fadeSceneObjectsTo(
        Objects objectsToFade, float startAlpha, float endAlpha, float fadeDuration, bool doEaseOutCubic = false);
    static Routine fadeLineRendererColorAndWidth(
        Ref<LineRenderer> lineRenderer, Color startColor, Color endColor, float startWidth, float endWidth, float time);

    // Anchors

    static AnchorMap getUIAnchorEnabledMapForSceneObject(Object sceneObject);
    static void disableUIAnchorsForSceneObject(Object sceneObject);
    static void restoreUIAnchorActiveMapToSceneObject(Object sceneObject, const AnchorMap& anchorEnabledMap);

private:
    static Include includeIf(bool includeInactive) { return includeInactive ? Include::Inactive : Include::Active; }
    static void reportMissingComponent(const std::type_info& type, Object toCheck);
    static void getCameraLayerMapRecursive(LayerMap& map, Object sceneObject);
    static void restoreCameraLayerMapRecursive(const LayerMap& map, Object sceneObject);
};

} // namespace casino
