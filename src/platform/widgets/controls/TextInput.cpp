/*
 * Collects typed characters while the input's object is selected, and shows the text, a row of
 * asterisks or the prompt. In each frame update hands the characters one by one to type, then
 * redraws and reports once if the text differs. A newline ends the entry through submit, which
 * reports the text and gives up the selection. UiCamera holds the selection, so show asks for it
 * whenever it draws.
 */
#include "platform/widgets/controls/TextInput.h"

#include "platform/base/Strings.h"
#include "platform/input/RawInput.h"
#include "platform/templates/Description.h"
#include "platform/text/Characters.h"
#include "platform/text/Font.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UiCamera.h"
#include "platform/widgets/Widgets.h"

namespace platform {

namespace {

constexpr std::string_view caret = "|";
constexpr char backspace = '\b';

// Steps forward to the last character and cuts its bytes, so that one of several bytes goes as a
// whole: of the 3 bytes of "añ", 1 stays. An empty text stays empty.
void dropLastCharacter(std::string& text)
{
    std::string_view rest = text;
    while (Characters::first(rest).size() < rest.size())
        rest.remove_prefix(Characters::first(rest).size());
    text.resize(text.size() - rest.size());
}

/// A text that outgrows its field shows its end, where the typing is. The width is in font sizes; 0 is no limit.
std::string endThatFits(const std::string& text, Font& font, float width)
{
    // Negated so that NaN, as from 0 / 0, also means no limit.
    if (!(width > 0))
        return text;
    const TextLayout layout(StyledText::plain(text), font, {});
    std::string end;
    for (const PlacedCharacter& character : layout.characters) {
        if (layout.size.x - character.start <= width)
            end += character.glyph->text;
    }
    return end;
}

} // namespace

REGISTER_COMPONENT(TextInput, casino::RuxoCoroutineBehaviour);

void TextInput::describe(Description<TextInput>& type)
{
    type.field("text", &TextInput::m_text)
        .field("defaultText", &TextInput::m_defaultText)
        .field("label", &TextInput::label)
        .field("richText", &TextInput::richText)
        .field("maxChars", &TextInput::maxChars)
        .field("isPassword", &TextInput::isPassword)
        .field("eventReceiver", &TextInput::eventReceiver)
        .field("functionName", &TextInput::functionName)
        .method("OnSelect", &TextInput::OnSelect);
}

void TextInput::findLabel()
{
    if (!label && !richText) {
        label = componentInChildren<Label>(Include::Inactive);
        richText = label ? nullptr : componentInChildren<RichText>(Include::Inactive);
    }
    // Must be read before show first writes to the label, as the prompt would be lost under the
    // typed text.
    if (!m_defaultText)
        m_defaultText = label ? label->text() : (richText ? richText->text() : "");
}

void TextInput::setText(std::string text)
{
    m_text = std::move(text);
    show();
}

const std::string& TextInput::defaultText()
{
    findLabel();
    return *m_defaultText;
}

void TextInput::setDefaultText(std::string text)
{
    m_defaultText = std::move(text);
    show();
}

bool TextInput::isSelected() const
{
    return UiCamera::selectedObject() == sceneObject();
}

void TextInput::setSelected(bool selected)
{
    // Without this test, an input that is not selected would take the selection from another
    // object when it is disabled.
    if (selected != isSelected())
        UiCamera::setSelectedObject(selected ? sceneObject() : nullptr);
}

void TextInput::OnSelect(bool)
{
    show();
}

void TextInput::onDisable()
{
    RuxoCoroutineBehaviour::onDisable();
    // Comes before show, which would otherwise draw the caret again.
    setSelected(false);
    show();
}

void TextInput::update()
{
    if (RawInput::typedText().empty() || !isSelected())
        return;

    const std::string before = m_text;
    const std::string typed = RawInput::typedText();
    std::string_view rest = typed;
    // Whatever follows the first newline in the same frame is dropped: "ab\ncd" adds "ab" and
    // submits.
    while (!rest.empty() && rest.front() != '\n') {
        const std::string_view character = Characters::first(rest);
        type(character);
        rest.remove_prefix(character.size());
    }

    // A letter and a backspace in one frame leave the text as it was, and nothing is reported.
    if (m_text != before) {
        show();
        onChange();
        Widgets::notify(sceneObject(), eventReceiver, "OnInputChanged", Ref<TextInput>(this));
    }
    if (!rest.empty())
        submit();
}

void TextInput::type(std::string_view character)
{
    // Needs at least one byte. Backspace is tested first because it lies below the space, where
    // the next test ignores characters, and because it must work in a full field too.
    if (character.front() == backspace)
        dropLastCharacter(m_text);
    else if (Characters::firstCodePoint(character) >= ' ' && (maxChars <= 0 || utf8Length(m_text) < maxChars))
        m_text += character;
}

void TextInput::submit()
{
    // A copy, so that the receiver gets the same text even if a handler of onSubmit changes the
    // input.
    const std::string submitted = m_text;
    onSubmit(submitted);
    Widgets::notify(sceneObject(), eventReceiver, functionName, submitted);
    setSelected(false);
}

void TextInput::show()
{
    findLabel();
    // One asterisk for each character, not each byte. The caret and the prompt come after this and
    // are never masked.
    std::string shown = isPassword ? std::string(utf8Length(m_text), '*') : m_text;
    if (isSelected())
        shown += caret;
    else if (m_text.empty())
        shown = *m_defaultText;

    // What the player types is never markup.
    if (label) {
        label->supportEncoding = false;
        // A line width of 300 at a size of 30 is 10 font sizes. A label that shrinks its text
        // passes 0, so nothing is cut.
        label->setText(endThatFits(shown, *label->font(), label->shrinkToFit ? 0 : label->lineWidth / label->size().y));
    } else if (richText) {
        richText->parsesTags = false;
        richText->setText(
            endThatFits(shown, *richText->font(), richText->autoSize ? 0 : richText->boxSize.x / richText->fontSize()));
    }
}

} // namespace platform
