#pragma once

#include "core/Prelude.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
class ButtonScale;
class RichText;
class Sprite;
class TouchArea;
} // namespace platform

namespace casino {

class Dict;

/// A button that code wires its callbacks and their arguments to.
class ButtonHandler : public Component {
public:
    static void describe(Description<ButtonHandler>& type);

    using onClickDelegate = Delegate<void(Shared<Dict>)>;

    /// Whether the button can be clicked. The component itself stays on.
    bool enabled() const { return _isEnabled; }
    void setEnabled(bool enabled);

    void SetActive(bool active) { setEnabled(active); }

    std::string text() const;
    void setText(const std::string& text);

    /// A callback that is registered twice is still called once.
    void registerEventDelegate(onClickDelegate callback, Shared<Dict> newArgs = nullptr);
    void unregisterEventDelegate(const onClickDelegate& callback, bool removeAll = false);

    /// Those of these three that are not set are looked for on the button's own object.
    Ref<ButtonScale> buttonScale;
    Ref<Button> button;
    Ref<TouchArea> spriteCollider;

    Ref<Sprite> sprite;
    Ref<RichText> label;
    Shared<Dict> args;
    Event<Shared<Dict>> OnClicked;

protected:
    void onDestroy() override { OnClicked.clear(); }

private:
    void OnClick();

    bool _isEnabled = true;
};

} // namespace casino
