#pragma once

#include "features/friends/FriendListItem.h"

namespace platform {
class ImageButton;
class Sprite;
} // namespace platform

namespace casino {

/// A friend selector row whose background greys while the friend cannot be chosen, and whose border turns green
/// while the friend is checked.
class FriendListItemMVL : public FriendListItem {
public:
    static constexpr const char* FRIEND_PANEL_BACKGROUND_NORMAL = "Button Rectangle04";
    static constexpr const char* FRIEND_PANEL_BACKGROUND_DISABLED = "Button Rectangle04 Inactive";

    static void describe(Description<FriendListItemMVL>& type);

    void setEnabled(bool isEnabled) override;
    void setChecked(bool isChecked) override;

    Ref<ImageButton> button;
    Ref<Sprite> border;
};

} // namespace casino
