#pragma once

#include "features/friends/FriendListItem.h"

namespace platform {
class Button;
}

namespace casino {

/// A friend selector row whose button is switched off while the friend cannot be chosen, and which shows an empty box
/// while the friend is not checked.
class FriendListItemJXT : public FriendListItem {
public:
    static void describe(Description<FriendListItemJXT>& type);

    void setEnabled(bool isEnabled) override;
    void setChecked(bool isChecked) override;

    Ref<Button> button;
    Ref<SceneObject> checkboxUnchecked;
};

} // namespace casino
