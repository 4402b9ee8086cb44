#pragma once

#include "features/inbox/InboxDialog.h"

namespace platform {
class Particles;
class RichText;
} // namespace platform

namespace casino {

class ModifyDailyGiftAdditiveCharm;

/// The other edition's inbox: its own row pictures, and a notice of the extra credit gifts that a running charm
/// allows, shown once per charm; until it is dismissed the message leaves the extra gifts out.
class InboxDialogMVL : public InboxDialog {
public:
    static constexpr float PULSE_SECONDS = 1.0f;
    static constexpr float TRANSITION_DELAY = 0.5f;

    static void describe(Description<InboxDialogMVL>& type);
    static void resetStaticClassData() {}

    void init() override;
    void show() override;
    void selectTab(Tab tabIndex) override;
    void updateMessageText() override;

    /// The current tab's limit without the running charm's extra gifts.
    int originalLimit() const;
    void giftCharmNotificationClicked();
    Routine doMessagingTransition();
    void updateMessageColor(Color color);

    Ref<SceneObject> giftCharmNotification;
    Ref<RichText> giftCharmNotificationLabel;
    List<Ref<Particles>> giftCharmTransitionFX;
    Ref<SceneObject> giftCharmNotificationMask;

private:
    static Shared<ModifyDailyGiftAdditiveCharm> additiveCharm();
};

} // namespace casino
