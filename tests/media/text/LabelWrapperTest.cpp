/*
 * Drives one LabelWrapper interface over two kinds of label, a widget Label and a RichText, and
 * checks how the same calls turn out differently on each. Values are set through the wrapper and
 * read back from it or from the label beneath. The last test covers the component that finds the
 * label on its own object.
 */
#include "media/text/LabelWrapperComponent.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "tests/support/SceneTest.h"

namespace casino {

using LabelWrapperTest = SceneTest;

TEST_F(LabelWrapperTest, TranslatesForAWidgetLabel)
{
    const Ref<Label> label = spawn<Label>();
    LabelWrapper wrapper(label);
    wrapper.setEffectStyle("Outline");
    EXPECT_EQ(wrapper.effectStyle(), "outline");
    // A style the widget label does not know clears the effect instead of keeping the outline.
    wrapper.setEffectStyle("glow");
    EXPECT_EQ(label->effectStyle, Label::Effect::None);
    wrapper.setPivot(TextAnchor::Right);
    // Custom has no counterpart among the pivots, so the earlier one stays.
    wrapper.setPivot(TextAnchor::Custom);
    EXPECT_EQ(label->pivot, Pivot::Right);
    wrapper.setFont("Title");
    EXPECT_EQ(wrapper.font(), "title");

    expectError("not made for widget labels");
    EXPECT_EQ(wrapper.fontSize(), -1);
    destroyNow(label->sceneObject());
    // The wrapper outlives its label and then answers with a default.
    EXPECT_EQ(wrapper.color(), Color::black());
}

TEST_F(LabelWrapperTest, TranslatesForARichText)
{
    const Ref<RichText> text = spawn<RichText>();
    LabelWrapper wrapper(text, spawn<Label>());
    wrapper.setEffectStyle("outline");
    // A rich text's style is not stored but read from its settings: setting a name changes
    // nothing, an outline width makes it "outline", and a shadow offset wins over that width.
    EXPECT_EQ(wrapper.effectStyle(), "");
    wrapper.setOutlineWidth(0.3f);
    wrapper.setEffectStyle("glow");
    EXPECT_EQ(wrapper.effectStyle(), "outline");
    wrapper.setShadowOffset({0, -1});
    EXPECT_EQ(wrapper.effectStyle(), "shadow");

    wrapper.setPivot(TextAnchor::Left);
    wrapper.setPivot(TextAnchor::Custom);
    EXPECT_EQ(text->alignment(), Pivot::Left);
    wrapper.setColor(Color::red());
    wrapper.setEndGradientColor(Color::blue());
    // The end colour alone makes no gradient; the corner keeps the plain colour.
    EXPECT_EQ(text->gradient().topRight, Color::red());
    EXPECT_FALSE(wrapper.isGradient());
    wrapper.setFont("Teko-Bold SDF");

    LabelWrapper copy(spawn<RichText>());
    copy.copySettings(&wrapper);
    EXPECT_EQ(copy.font(), "Teko-Bold SDF");
    copy.setEffectColor(Color::green());
    // After the copy both texts share their effect settings, so colouring one colours the other.
    // They still do not match, as they wrap different labels.
    EXPECT_EQ(wrapper.effectColor(), Color::green());
    EXPECT_FALSE(copy.matchesLabel(&wrapper));
}

TEST_F(LabelWrapperTest, TheComponentFindsItsLabelOrWarns)
{
    // The object is inactive, so the wrapper must find its label on first use and not wait for
    // activation. With both kinds present the RichText is taken.
    const Ref<SceneObject> hidden =
        spawnJson(R"({"active": false, "components": {"LabelWrapperComponent": {}, "Label": {}, "RichText": {}}})");
    hidden->component<LabelWrapperComponent>()->setText("early");
    EXPECT_EQ(hidden->component<RichText>()->text(), "early");

    expectError("Couldn't find a text label object.");
    EXPECT_EQ(spawn<LabelWrapperComponent>()->text(), "");
    EXPECT_EQ(timesLogged("doesn't have a label reference set yet!"), 1);
}

} // namespace casino
