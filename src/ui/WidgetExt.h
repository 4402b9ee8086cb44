#pragma once

#include "core/math/Vector2int.h"
#include "core/scene/WidgetAlphas.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/StaticHeld.h"
#include "platform/math/Bounds.h"
#include "platform/widgets/Pivot.h"

namespace platform {
class Camera;
class ImageButton;
class Label;
class Material;
class RichText;
class Texture;
class TextureWidget;
class UiRoot;
class Widget;
struct Shader;
} // namespace platform

namespace casino {

/// Knows how the UI scene is laid out, switches its input, and does small jobs on widgets.
class WidgetExt {
public:
    enum class SceneAnchor { NONE, CENTER, OVERLAY_CENTER, DIALOG };
    using AlphaMap = WidgetAlphas::AlphaMap;

    static constexpr const char* UI_ROOT = "UI Root (2D)";
    static constexpr const char* UI_CAMERA_PATH = "UI Root (2D)/0 Camera";
    static constexpr const char* UI_OVERLAY_PATH = "UI Root (2D)/2 Overlay Camera";

    static void resetStaticClassData();

    /// Screen pixels to a UI unit. These three need `uiRoot`.
    static float pixelFactor();
    static float effectiveScreenWidth();
    static float effectiveScreenHeight();
    /// The screen in the units of what hangs under a UI camera. On a screen narrower than 4:3 the cameras shrink
    /// what they draw, so that 2048 units fit across, and the screen is that wide and taller than the root's height.
    static float uiScreenWidth();
    static float uiScreenHeight();
    /// Rounded to two decimals.
    static float aspectRatio();

    static void attachToAnchor(const Ref<SceneObject>& child, SceneAnchor anchor, Vec3 offset = {});

    /// These are not counted: the last call holds.
    static void disableAllMouseInput();
    static void enableAllMouseInput();
    static bool shouldProcessMouse();
    /// From the middle of the screen, with y downwards.
    static Vector2int touchPosition();

    static Vec2 getLabelPixelSize(const Ref<Label>& label);
    static void copyUILabel(const Ref<Label>& destination, const Ref<Label>& source);
    static void useSmallestFontSize(const List<Ref<Label>>& labels);
    static Pivot sdfTextAnchorToPivot(const Ref<RichText>& text);

    static const Shader* guiShader();
    static void applyUITexture(const Ref<TextureWidget>& widget, const Shared<Texture>& texture);
    /// For a SymbolInfo, which lives above this floor: anything that puts its texture on a material will do.
    template <typename Symbol>
    static void applyUITextureFromSymbol(const Ref<TextureWidget>& widget, const Shared<Symbol>& symbol)
    {
        const Shared<Material> material = newUIMaterial();
        symbol->applyTextureToMaterial(material);
        applyUIMaterial(widget, material, symbol->isUVMappedMaterial());
    }
    static Shared<Material> newUIMaterial();
    /// Takes the texture's part from the material's offset and scale, unless the material maps the UVs itself.
    static void applyUIMaterial(const Ref<TextureWidget>& widget, const Shared<Material>& material, bool mapsUVs);

    /// The camera that draws the object, and the one that can click on it. Either may be empty.
    static Ref<Camera> getObjectCamera(const Ref<SceneObject>& object);
    static Ref<Camera> getEventCamera(const Ref<SceneObject>& object);
    static Vector2int screenPositionOfWorld(const Ref<Camera>& camera, Vec3 worldPosition);
    static Vec2 localPositionOfPosition(const Ref<Transform>& transform, Vec3 position);
    static Bounds screenBounds(const Ref<Camera>& camera, const Ref<SceneObject>& object, bool usePixelFactor);
    /// Around the root's origin and every widget under it, in the root's space.
    static Bounds getObjectBounds(const Ref<SceneObject>& root);

    static void fadeSceneObject(const Ref<SceneObject>& object, float alpha);
    static void fadeSceneObject(const List<Ref<Widget>>& widgets, float alpha);
    static AlphaMap getAlphaValueMapForSceneObject(const Ref<SceneObject>& object);
    static void restoreAlphaValuesToSceneObjectFromMap(
        const Ref<SceneObject>& object, const AlphaMap& alphaMap, float multiplier = 1);
    static Routine restoreAlphaValuesToSceneObjectFromMapOverTime(
        Ref<SceneObject> object, AlphaMap alphaMap, float duration);

    static void resetUIImageButton(const Ref<ImageButton>& button);
    static void checkParents(const Ref<Transform>& parent);

    /// Set by WidgetLoader, and kept through a game reset.
    static inline StaticHeld<UiRoot> uiRoot;

    // Defined by the game, which lives above this floor, so a program without it does not link.

    /// The object of the dialog manager (Dialog::instance), which is the DIALOG anchor; none while there is none.
    /// dialogs/Dialog.cpp defines it.
    static Ref<SceneObject> dialogAnchor();
    /// Switches the back key with the UI's input (AndroidUtil::isBackEnabled). app/native/AndroidUtil.cpp defines it.
    static void switchBackKey(bool on);
};

ENUM_NAMES(WidgetExt::SceneAnchor, NONE, CENTER, OVERLAY_CENTER, DIALOG);

} // namespace casino
