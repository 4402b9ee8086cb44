/*
 * Declares the announcement of earning videos, opened through the static showDialog with an
 * optional message key. The overridden close does nothing; both click handlers leave through
 * Dialog::close instead.
 */
#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Introduces the videos that earn credits.
class WatchToEarnFeatureMOTD : public DialogBase {
public:
    static void describe(Description<WatchToEarnFeatureMOTD>& type);
    static void showDialog(const std::string& motdKey = {});

    void init() override;
    void close() override {}
    void okClicked();
    void closeClicked();

    Ref<Renderer> backgroundRenderer;
    Ref<Renderer> playIconRenderer;
    Ref<RichText> rewardLabel;
};

} // namespace casino
