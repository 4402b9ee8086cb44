/*
 * Gathers the parts of one pick button so that a game can handle them together.
 * `PickGameButtonDataList::buttonAt` fills a new one from its lists on each call. The references
 * lead to the same labels and sprites as the table's, so text set here shows on the real button,
 * while assigning a field here leaves the table as it was.
 */
#pragma once

#include "bonus/picking/PickGameButtonDataFlags.h"
#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Animator;
class ClipPlayer;
class Label;
class Material;
class MeshRenderer;
class Sprite;
} // namespace platform

namespace casino {

class LabelWrapperComponent;

/// One button of a round's table. Parts that the button does not have are skipped.
class PickGameButtonData : public Counted {
public:
    // Half brightness at full opacity, so the image darkens without turning see-through.
    static constexpr Color GRAYED_OUT{0.5f, 0.5f, 0.5f, 1};

    static void setLabelText(const Ref<Label>& label, const std::string& txt);
    static void setLabelWrapperText(const Ref<LabelWrapperComponent>& lbl, const std::string& txt);
    // With the default flags the same text goes to every kind of label.
    void setText(const std::string& txt, PickGameButtonDataFlags flags = PickGameButtonDataFlags::All);
    void setNumberText(const std::string& txt);
    void setGrayNumberText(const std::string& txt);
    void setMultiplierText(const std::string& txt);
    void setExtraText(const std::string& txt);
    void grayOutImage(Color color = GRAYED_OUT);

    Ref<SceneObject> go;
    Ref<SceneObject> button;
    Ref<Animator> animator;
    // Found by the table on the scene object of the `PickGameButton`, not named among that
    // component's fields.
    Ref<ClipPlayer> animation;
    Ref<Label> revealNumberLabel;
    Ref<LabelWrapperComponent> revealNumberWrapper;
    Ref<Label> revealNumberOutlineLabel;
    Ref<Label> revealGrayNumberLabel;
    Ref<Label> revealGrayNumberOutlineLabel;
    Ref<LabelWrapperComponent> revealGrayNumberWrapper;
    Ref<Label> multiplierLabel;
    Ref<Label> multiplierOutlineLabel;
    Ref<Label> extraLabel;
    Ref<Label> extraOutlineLabel;
    Ref<SceneObject> extraGo;
    Ref<Sprite> imageReveal;
    List<Ref<Sprite>> multipleImageReveals;
    Shared<Material> material;
    std::string pickMeSoundName;
    List<Ref<MeshRenderer>> glowList;
    List<Ref<MeshRenderer>> glowShadowList;
};

} // namespace casino
