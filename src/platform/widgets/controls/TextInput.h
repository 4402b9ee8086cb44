#pragma once

#include "platform/base/Event.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <optional>

namespace platform {

class Label;
class RichText;

/// One line of text entry, typed into while its object is selected. What its label shows at first is the prompt.
class TextInput : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<TextInput>& type);

    /// Empty while the prompt shows.
    const std::string& text() const { return m_text; }
    /// Does not report a change.
    void setText(std::string text);

    /// The prompt.
    const std::string& defaultText();
    void setDefaultText(std::string text);

    bool isSelected() const;
    void setSelected(bool selected);

    /// One of the two; the first on or under its object unless set.
    Ref<Label> label;
    Ref<RichText> richText;
    /// 0 is no limit.
    int maxChars = 0;
    bool isPassword = false;

    /// Gets OnInputChanged(Ref<TextInput>) after typing, and the named method with the text on Return. Without a
    /// receiver they are looked for from the input's object upwards.
    Ref<SceneObject> eventReceiver;
    std::string functionName = "OnSubmit";
    Event<> onChange;
    Event<const std::string&> onSubmit;

protected:
    void onStart() override { show(); }
    void update() override;
    void onDisable() override;

private:
    void OnSelect(bool selected);
    void type(std::string_view character);
    void submit();
    void show();
    void findLabel();

    std::string m_text;
    std::optional<std::string> m_defaultText;
};

} // namespace platform
