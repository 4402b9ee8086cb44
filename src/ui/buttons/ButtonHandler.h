#pragma once

#include "core/Prelude.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class Dict;

/// A button that code wires its callbacks to.
class ButtonHandler : public Component {
public:
    using onClickDelegate = Delegate<void(Shared<Dict>)>;

    static void describe(Description<ButtonHandler>& type);

    // TODO(buttons): the arguments, the enabled state, unregistering, and widget labels.
    void registerEventDelegate(onClickDelegate callback) { OnClicked.push_back(std::move(callback)); }
    void setText(const std::string& text);

private:
    void OnClick();

    Ref<RichText> label;
    List<onClickDelegate> OnClicked;
};

} // namespace casino
