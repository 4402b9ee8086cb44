#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class MeshRenderer;
class RichText;
} // namespace platform

namespace casino {

class UIMeterWidget;

/// How far the player has come in the likely-to-lapse event, with the time left and a way to the chosen machine.
class LTLDialogProgress : public DialogBase {
public:
    static constexpr const char* dialogKey = "likely_to_lapse_status";
    static constexpr const char* debugDefaultGameKey = "gen25";
    static constexpr const char* FALLBACK_FOLDER = "gravenna";
    static constexpr const char* FALLBACK_IMAGE = "gravenna03";

    static void describe(Description<LTLDialogProgress>& type);
    static void showDialog(bool bShowStars, bool bShowImmediately);

    void init() override;
    void close() override;
    void playButtonClicked();
    void closeButtonClicked();

    /// The open one, if any.
    static inline Ref<LTLDialogProgress> instance;

    Ref<SceneObject> timerContainer;
    Ref<RichText> timerText;
    Ref<RichText> progressMeterText;
    Ref<RichText> playButtonText;
    Ref<UIMeterWidget> progressMeter;
    Ref<MeshRenderer> gameIconRenderer;
    Ref<MeshRenderer> glowRenderer;
    Ref<SceneObject> progressSparkles;

protected:
    void update() override;

private:
    void setTimerText();
    Routine refreshTimer();
};

} // namespace casino
