#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace platform {
class Label;
class RichText;
enum class TextAnchor;
} // namespace platform

namespace casino {

/// One set of properties over either text renderer. Without one it gives defaults and ignores changes.
class LabelWrapper : public Counted {
public:
    static void describe(Description<LabelWrapper>& type);

    LabelWrapper() = default;
    explicit LabelWrapper(Ref<Label> widget);
    explicit LabelWrapper(Ref<RichText> sdfText);
    /// The rich text wins when both are given.
    LabelWrapper(Ref<RichText> sdfText, Ref<Label> widget);

    bool hasLabelReference() const { return widget || sdfText; }
    Ref<SceneObject> sceneObject() const;
    Ref<Transform> transform() const;

    /// Both must hold the same kind of renderer.
    void copySettings(const Shared<LabelWrapper>& other);
    bool matchesLabel(const Shared<LabelWrapper>& other) const;

    std::string text() const;
    void setText(const std::string& text);
    Color color() const;
    void setColor(Color color);
    float alpha() const;
    void setAlpha(float alpha);

    int boxWidth() const;
    void setBoxWidth(int width);
    int boxHeight() const;
    void setBoxHeight(int height);
    float lineSpacing() const;
    void setLineSpacing(float spacing);
    TextAnchor pivot() const;
    void setPivot(TextAnchor pivot);

    std::string font() const;
    void setFont(const std::string& name);
    /// Not for widget labels, which log an error.
    float fontSize() const;
    void setFontSize(float size);
    bool enableAutoSize() const;
    void setEnableAutoSize(bool on);

    bool isGradient() const;
    void setIsGradient(bool on);
    Color endGradientColor() const;
    void setEndGradientColor(Color color);

    /// "shadow", "outline" or empty.
    std::string effectStyle() const;
    void setEffectStyle(const std::string& name);
    Vec2 shadowOffset() const;
    void setShadowOffset(Vec2 offset);
    float outlineWidth() const;
    void setOutlineWidth(float width);
    Color effectColor() const;
    void setEffectColor(Color color);

    /// Not for widget labels, which log an error.
    void forceUpdate();

    Ref<Label> widget;
    Ref<RichText> sdfText;
};

} // namespace casino
