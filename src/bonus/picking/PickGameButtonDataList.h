#pragma once

#include "bonus/picking/PickGameButtonData.h"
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
class PickGameButton;
class UILabelStyle;

/// The buttons of one round as parallel lists. Any list but `buttonList` may be short or empty.
class PickGameButtonDataList {
public:
    static void describe(Description<PickGameButtonDataList>& type);

    using Labels = List<Ref<Label>>;
    using Flags = PickGameButtonDataFlags;

    /// Appends a button, which `go` is or holds.
    void add(const Ref<SceneObject>& go, const PickGameButton& parts);
    /// A fresh view of one button, or none for an index outside the round.
    Shared<PickGameButtonData> buttonAt(int index) const;
    static void setLabelText(const Labels& labels, int index, const std::string& txt);
    /// Unlike a single button's, these leave the label wrappers alone.
    void setText(const std::string& txt, int index, Flags flags = Flags::All) const;
    void setNumberText(const std::string& txt, int index) const { setText(txt, index, Flags::Number); }
    void setGrayNumberText(const std::string& txt, int index) const { setText(txt, index, Flags::GrayNumber); }
    void setMultiplierText(const std::string& txt, int index) const { setText(txt, index, Flags::Multiplier); }
    void setExtraText(const std::string& txt, int index) const { setText(txt, index, Flags::Extra); }

    /// A label without a styler keeps its look.
    static void grayOutLabel(const Labels& labels, int index, const Ref<UILabelStyle>& style);
    void grayOutText(int index, Flags flags = Flags::All) const;
    void grayOutNumberText(int index) const { grayOutText(index, Flags::Number); }
    void grayOutGrayNumberText(int index) const { grayOutText(index, Flags::GrayNumber); }
    void grayOutMultiplierText(int index) const { grayOutText(index, Flags::Multiplier); }
    void grayOutExtraText(int index) const { grayOutText(index, Flags::Extra); }
    void grayOutImage(int index, Color color = PickGameButtonData::GRAYED_OUT) const;

    List<Ref<SceneObject>> goList;
    List<Ref<SceneObject>> buttonList;
    List<Ref<Animator>> animatorList;
    List<Ref<ClipPlayer>> animationList;
    Labels revealNumberList;
    List<Ref<LabelWrapperComponent>> revealNumberWrapperList;
    Labels revealNumberOutlineList;
    Labels revealGrayNumberList;
    Labels revealGrayNumberOutlineList;
    List<Ref<LabelWrapperComponent>> revealGrayNumberWrapperList;
    Labels multiplierLabelList;
    Labels multiplierOutlineLabelList;
    Labels extraLabelList;
    Labels extraOutlineLabelList;
    List<Ref<SceneObject>> extraGoList;
    List<Ref<Sprite>> imageRevealList;
    List<List<Ref<Sprite>>> multipleImageReveals;
    List<Shared<Material>> materialList;
    List<std::string> pickMeSoundNameList;
    Ref<UILabelStyle> grayedOutStyle;
    Ref<UILabelStyle> grayedOutlineStyle;
    List<List<Ref<MeshRenderer>>> glowList;
    List<List<Ref<MeshRenderer>>> glowShadowList;
};

} // namespace casino
