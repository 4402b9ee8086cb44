#pragma once

#include "dialogs/DialogBase.h"

namespace casino {

class Dict;

/// Asks the player to rate the app. It answers "yes" or "no", and RateMe does the rest.
class RateMeDialog : public DialogBase {
public:
    static void describe(Description<RateMeDialog>& type);

    static void showDialog(Shared<Dict> args);

    void init() override {}

    void okClicked();
    void notNowClicked();

protected:
    void update() override;
};

} // namespace casino
