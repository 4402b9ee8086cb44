#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class Charm;
class InboxItem;

/// What a charm in the inbox does, with the button that spends it, or the wait until it may run again.
class CharmInfoDialog : public DialogBase {
public:
    static void describe(Description<CharmInfoDialog>& type);

    static void showDialog(const Shared<InboxItem>& inboxItem);

    void init() override;
    void close() override {}

    /// Offers the use or the wait, by what the charm's own rules allow now.
    void setCharmInfo();
    void useNowClicked();
    void closeClicked();

    Ref<Sprite> charmIcon;
    Ref<RichText> charmTypeLabel;
    Ref<RichText> charmDescriptionLabel;
    Ref<SceneObject> okButton;
    Ref<SceneObject> useNowButton;
    Ref<RichText> titleLabel;
    Ref<RichText> timeRestrictionLabel;
    Shared<InboxItem> inboxItem;
    Shared<Charm> charm;

protected:
    void update() override;
};

} // namespace casino
