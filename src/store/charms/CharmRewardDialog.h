/*
 * Declares a dialog that init fills from its arguments and that grants its charms through
 * collectClicked.
 */
#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class Charm;

/// Hands over charms collected from a friend's post.
class CharmRewardDialog : public DialogBase {
public:
    static void describe(Description<CharmRewardDialog>& type);

    static void showDialog(const Shared<Charm>& charm, int numCharms);

    void init() override;
    void close() override {}
    void onFadeInComplete() override;

    void collectClicked();

    Ref<Sprite> charmSprite;
    Ref<RichText> rewardLabel;
    Ref<RichText> charmAmountLabel;
    Ref<RichText> charmTitleLabel;
    // Set by init when the arguments can't be granted; the dialog then grants nothing and closes
    // once its fade-in ends.
    bool shouldClose = false;
    Shared<Charm> charm;
    int numCharms = 1;
};

} // namespace casino
