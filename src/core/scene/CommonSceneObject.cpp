/*
 * Searches, inspects and changes an object together with the tree below it. The name searches
 * filter the list that findAllChildren builds, or the plain child list when one level is enough.
 * Layers are recorded into a map before a change and written back from it later, so the record has
 * to be taken first. Switching cameras, renderers, touch areas and shadows follows one pattern:
 * collect the components of a kind, then set each. The two waiting routines do their work after a
 * delay and need something to run them.
 */
#include "core/scene/CommonSceneObject.h"

#include "core/scene/pools/SceneObjectCacher.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/TypeName.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/scene/Scenes.h"
#include "platform/sound/SoundSource.h"
#include "platform/widgets/Label.h"

#include <algorithm>

namespace casino {

namespace {

/// Whether a component has behaviour of its own, as opposed to only placing, showing or playing something.
bool isScript(const Shared<Component>& component)
{
    // hasScript reports true for a tree that carries a component of a type missing from this list,
    // so a new purely passive type has to be added here.
    const bool isBuiltIn = component.is<Transform>() || component.is<Renderer>() || component.is<Camera>()
        || component.is<TouchArea>() || component.is<Animator>() || component.is<ClipPlayer>()
        || component.is<SoundSource>();
    return !isBuiltIn;
}

// With several objects of the same name the earliest in the list wins; without a match the result
// is null.
Ref<SceneObject> firstNamed(const CommonSceneObject::Objects& objects, std::string_view name)
{
    const auto found = std::ranges::find(
        objects, name, [](const Ref<SceneObject>& object) -> std::string_view { return object->name(); });
    return found == objects.end() ? nullptr : *found;
}

} // namespace

// The list searched holds the parent as well, so a parent that bears the name is returned itself.
Ref<SceneObject> CommonSceneObject::findChild(Object parent, std::string_view childName, bool includeInactives)
{
    return firstNamed(findAllChildren(parent, includeInactives), childName);
}

// Relies on the default of findChild, so inactive objects are found too.
Ref<Transform> CommonSceneObject::findChildTransform(Object parent, std::string_view childName)
{
    const Ref<SceneObject> child = findChild(parent, childName);
    return child ? child->transform() : nullptr;
}

// Goes through the child list and not the tree walk, so neither the parent nor a deeper object can
// match. Inactive children are candidates as well.
Ref<SceneObject> CommonSceneObject::findDirectChild(Object parent, std::string_view childName)
{
    return firstNamed(parent->children(), childName);
}

CommonSceneObject::Objects CommonSceneObject::findDirectChildren(Object parent, bool includeInactives)
{
    // The filter works on this local list, so the object keeps all its children.
    Objects children = parent->children();
    if (!includeInactives)
        std::erase_if(children, [](Object child) { return !child->isActiveSelf(); });
    return children;
}

// Collects through Transform because every object has one, which gives each object of the tree one
// entry, in the order of the walk.
CommonSceneObject::Objects CommonSceneObject::findAllChildren(Object parent, bool includeInactives)
{
    Objects tree;
    for (const Ref<Transform>& transform : parent->componentsInChildren<Transform>(includeIf(includeInactives)))
        tree.push_back(transform->sceneObject());
    return tree;
}

CommonSceneObject::Objects CommonSceneObject::findChildrenWithName(
    Object parent, std::string_view name, bool includeInactives)
{
    Objects found = findAllChildren(parent, includeInactives);
    // Erasing the others keeps the matches in the order of the walk. The parent stays in the list
    // if its own name matches.
    std::erase_if(found, [name](Object object) { return object->name() != name; });
    return found;
}

// Gives false if either object is null.
bool CommonSceneObject::isSceneObjectChildOf(Object possibleChild, Object parent)
{
    return possibleChild && parent && possibleChild->transform()->isWithin(parent->transform());
}

Ref<Component> CommonSceneObject::findComponentInParent(std::string_view componentTypeName, Object sceneObject)
{
    // Climbs one parent at a time, so the nearest ancestor with the component wins. The climb ends
    // at a root, whose parent is null.
    for (Ref<SceneObject> ancestor = sceneObject->parent(); ancestor; ancestor = ancestor->parent()) {
        if (const Ref<Component> component = ancestor->component(componentTypeName))
            return component;
    }
    return nullptr;
}

Ref<Component> CommonSceneObject::findComponentByPath(std::string_view componentTypeName, std::string_view path)
{
    // Drops one leading slash, so a path made by getObjectPath can be passed back in:
    // "/Root/Button" is looked up as "Root/Button".
    const Ref<SceneObject> object = Scenes::find(path.starts_with('/') ? path.substr(1) : path);
    return object ? object->component(componentTypeName) : nullptr;
}

// Null gives the text "null", so the result can go straight into a message.
std::string CommonSceneObject::getObjectPath(Object sceneObject)
{
    return sceneObject ? "/" + sceneObject->path() : "null";
}

// getComponent calls this when its lookup comes back empty, and its caller still receives the
// null. The object itself must exist, since its path goes into the message.
void CommonSceneObject::reportMissingComponent(const std::type_info& type, Object toCheck)
{
    logError("No component of type [" + typeName(type) + "] was found on object [" + toCheck->path() + "]");
}

bool CommonSceneObject::hasScript(Object root)
{
    // Tests the object's own components first and then recurses into each child, stopping at the
    // first script found. No active flag is consulted.
    return std::ranges::any_of(root->allComponents(), isScript) || std::ranges::any_of(root->children(), hasScript);
}

bool CommonSceneObject::isUsingWidgetElements(Object sceneObject)
{
    // Inactive widgets count too, so a hidden panel is still recognised.
    return static_cast<bool>(sceneObject->componentInChildren<Widget>(Include::Inactive));
}

// Stops at the first enabled renderer; a tree without renderers gives false.
bool CommonSceneObject::hasEnabledObjectRenderer(Object sceneObject)
{
    return std::ranges::any_of(sceneObject->componentsInChildren<Renderer>(),
        [](const Ref<Renderer>& renderer) { return renderer->isEnabled(); });
}

// Gives the topmost of the listed bones, or null without a mesh or bones.
Ref<Transform> CommonSceneObject::findRootBoneOfSkinnedMeshRenderer(const Ref<SkinnedMesh>& skinnedMeshRenderer)
{
    if (!skinnedMeshRenderer)
        return nullptr;
    Ref<Transform> root;
    for (const Ref<Transform>& bone : skinnedMeshRenderer->bones) {
        // The candidate moves up whenever it lies below the bone at hand. For hand, spine, arm it
        // goes from hand to spine and stays there, as spine is not within arm. A bone on a
        // separate branch does not replace it, so the order of the list decides between unrelated
        // branches.
        if (!root || root->isWithin(bone))
            root = bone;
    }
    return root;
}

// An object on `keepLayer` keeps its layer, but the objects below it are still visited. The
// default of -1 is no layer's number, so then everything is moved, inactive objects included.
void CommonSceneObject::setLayerRecursively(Object parent, int layer, int keepLayer)
{
    if (!parent)
        return;
    for (Object object : findAllChildren(parent, true)) {
        if (object->layer() != keepLayer)
            object->setLayer(layer);
    }
}

List<Ref<Transform>> CommonSceneObject::getObjectsByLayerMask(Object parent, int mask)
{
    if (!parent) {
        logError("No parent");
        return {};
    }
    List<Ref<Transform>> found = parent->componentsInChildren<Transform>(Include::Inactive);
    // Keeps the transforms whose layer has its bit set: a mask of 5 keeps layers 0 and 2. A mask
    // of 0 keeps none.
    std::erase_if(found, [mask](const Ref<Transform>& transform) {
        return !LayerMask(mask).contains(transform->sceneObject()->layer());
    });
    return found;
}

// Call this before changing layers and hand the result to restoreCameraLayerMap afterwards. A null
// object gives an empty map.
CommonSceneObject::LayerMap CommonSceneObject::getCameraLayerMap(Object sceneObject)
{
    LayerMap map;
    getCameraLayerMapRecursive(map, sceneObject);
    return map;
}

void CommonSceneObject::getCameraLayerMapRecursive(LayerMap& map, Object sceneObject)
{
    if (!sceneObject)
        return;
    map[sceneObject] = sceneObject->layer();
    // The plain child list is used here, so inactive objects are recorded along with the rest.
    for (Object child : sceneObject->children())
        getCameraLayerMapRecursive(map, child);
}

void CommonSceneObject::restoreCameraLayerMap(const LayerMap& cameraLayerMap, Object sceneObject)
{
    if (sceneObject)
        restoreCameraLayerMapRecursive(cameraLayerMap, sceneObject);
}

void CommonSceneObject::restoreCameraLayerMapRecursive(const LayerMap& map, Object sceneObject)
{
    // The lookup gives a pointer, which tells a recorded layer 0 from an object without a record.
    // An object added to the tree since the recording keeps its present layer, and its children
    // are still visited.
    if (const int* layer = map.find(sceneObject))
        sceneObject->setLayer(*layer);
    for (Object child : sceneObject->children())
        restoreCameraLayerMapRecursive(map, child);
}

// Switches off the whole object that carries a camera, so everything below that object goes dark
// with it.
void CommonSceneObject::disableCameras(Object obj)
{
    for (const Ref<Camera>& camera : obj->componentsInChildren<Camera>())
        camera->sceneObject()->setActive(false);
}

void CommonSceneObject::enableCameras(Object obj)
{
    // Inactive objects must be included, or the ones that disableCameras switched off would not be
    // found. Nothing remembers earlier states: a camera that was off before disableCameras is
    // switched on as well.
    for (const Ref<Camera>& camera : obj->componentsInChildren<Camera>(Include::Inactive))
        camera->sceneObject()->setActive(true);
}

// One shared bit is enough for a match, and the first such camera in the order of Camera::all() is
// taken. A mask of 0 gives null.
Ref<Camera> CommonSceneObject::getCameraByBitMask(int mask)
{
    for (const Ref<Camera>& camera : Camera::all()) {
        if ((camera->cullingMask & mask) != 0)
            return camera;
    }
    return nullptr;
}

Vec3 CommonSceneObject::positionSeenFrom(const Ref<SceneObject>& target, const Ref<SceneObject>& mover)
{
    const Vec3 position = target->transform()->position();
    // The shift turns a layer number into a mask with that one bit, so layer 5 becomes 32.
    const Ref<Camera> targetCamera = getCameraByBitMask(1 << target->layer());
    const Ref<Camera> moverCamera = getCameraByBitMask(1 << mover->layer());
    if (!targetCamera || !moverCamera || targetCamera == moverCamera)
        return position;
    // The target is projected by its own camera and the screen point is turned back into a world
    // position by the mover's camera. In between, z has to be replaced with the mover's depth as
    // its own camera measures it, because a depth from the other camera means nothing to this one.
    Vec3 onScreen = targetCamera->worldToScreenPoint(position);
    onScreen.z = moverCamera->worldToScreenPoint(mover->transform()->position()).z;
    return moverCamera->screenToWorldPoint(onScreen);
}

// Sets the flag of each renderer and leaves the objects' active state alone. An inactive object is
// reached only with `includeInactive`.
void CommonSceneObject::setObjectRenderersEnabled(Object sceneObject, bool status, bool includeInactive)
{
    if (!sceneObject)
        return;
    for (const Ref<Renderer>& renderer : sceneObject->componentsInChildren<Renderer>(includeIf(includeInactive)))
        renderer->setEnabled(status);
}

void CommonSceneObject::setObjectCollidersEnabled(Object sceneObject, bool status, bool includeInactive)
{
    if (!sceneObject)
        return;
    for (const Ref<TouchArea>& area : sceneObject->componentsInChildren<TouchArea>(includeIf(includeInactive)))
        area->setEnabled(status);
}

// Both flags are overwritten on each renderer, so a caller who wants to change one must pass the
// present value of the other.
void CommonSceneObject::setObjectShadowsEnabled(Object sceneObject, bool cast, bool receive, bool includeInactive)
{
    if (!sceneObject)
        return;
    for (const Ref<Renderer>& renderer : sceneObject->componentsInChildren<Renderer>(includeIf(includeInactive))) {
        renderer->castsShadows = cast;
        renderer->receivesShadows = receive;
    }
}

void CommonSceneObject::setShadowedTextMesh(const Ref<Label>& label, const std::string& text)
{
    label->setText(text);
    // Labels at any depth get the text, so a label with a text of its own must not be placed below
    // this one.
    for (const Ref<Label>& shadow : label->componentsInChildren<Label>())
        shadow->setText(text);
}

void CommonSceneObject::clearAllParticleSystems(Object sceneObject)
{
    for (const Ref<Particles>& particles : sceneObject->componentsInChildren<Particles>(Include::Inactive))
        particles->clear(false);
}

void CommonSceneObject::prepareSceneObjectForUI(Object sceneObject)
{
    // Only the touch area component goes here; its object and the other components stay.
    for (const Ref<TouchArea>& area : sceneObject->componentsInChildren<TouchArea>(Include::Inactive))
        destroy(area);
    // Here the whole object goes, with all that hangs below it. Particles that do not play on
    // awake are kept.
    for (const Ref<Particles>& particles : sceneObject->componentsInChildren<Particles>(Include::Inactive)) {
        if (particles->playOnAwake)
            destroy(particles->sceneObject());
    }
}

// Sets the flag of each object before those of its children, so on activation a child is switched
// on below a parent that already is. Each object's own flag is written, so earlier differences
// within the tree are lost.
void CommonSceneObject::parentsFirstSetActive(Object root, bool isActive)
{
    root->setActive(isActive);
    for (Object child : root->children())
        parentsFirstSetActive(child, isActive);
}

// The object is taken by value because the routine runs on after the caller has returned, when a
// reference argument could be dangling.
Routine CommonSceneObject::waitThenDestroy(Ref<SceneObject> go, float time)
{
    co_yield RuxoWaitForSeconds(time);
    destroy(go);
}

// Object and cacher are both held by value for the length of the wait, so the cacher is still
// there when the instance goes back to it.
Routine CommonSceneObject::waitThenReleaseObjectToCacher(
    Ref<SceneObject> go, float time, Shared<SceneObjectCacher> cacher)
{
    co_yield RuxoWaitForSeconds(time);
    cacher->releaseInstance(go);
}

Vec3 CommonSceneObject::lookAt(Object sceneObject, Vec3 target)
{
    Transform& transform = *sceneObject->transform();
    // The target takes the object's own depth, so the turn stays in its plane: at depth 5 a target
    // of (3, 4, 0) becomes (3, 4, 5). The quarter turn must come second, since lookAt sets the
    // rotation anew.
    transform.lookAt(target.withZ(transform.position().z));
    transform.rotate({0, 90, 0});
    return transform.eulerAngles();
}

} // namespace casino
