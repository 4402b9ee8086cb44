#pragma once

#include "media/text/LabelWrapper.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// A LabelWrapper for the label on its own object, which warns whenever it is used without one.
class LabelWrapperComponent : public RuxoCoroutineBehaviour {
public:
    const Shared<LabelWrapper>& labelWrapper() const;
    Ref<Label> widgetLabel() const { return labelWrapper()->widget; }
    void setWidgetLabel(Ref<Label> label) { m_labelWrapper->widget = std::move(label); }
    Ref<RichText> sdfTextLabel() const { return labelWrapper()->sdfText; }
    void setSdfTextLabel(Ref<RichText> label) { m_labelWrapper->sdfText = std::move(label); }

    bool hasLabelReference(bool shouldWarn = false) const;
    void updateLabelComponentLink();

    virtual std::string text() const;
    virtual void setText(const std::string& text);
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

protected:
    void onCreate() override { updateLabelComponentLink(); }

private:
    /// The wrapper, after a warning if it is empty.
    LabelWrapper& checked() const;
    void linkToOwnLabel() const;

    const Shared<LabelWrapper> m_labelWrapper = makeShared<LabelWrapper>();
};

} // namespace casino
