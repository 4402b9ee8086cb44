#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class LikelyToLapse;
class UIMeterWidget;

/// The likely-to-lapse progress and time left, on the chosen machine's lobby tile.
class LTLLobbyProgressIcon : public Component {
public:
    static void describe(Description<LTLLobbyProgressIcon>& type);

    Ref<RichText> timerText;
    Ref<RichText> progressMeterText;
    Ref<UIMeterWidget> progressMeter;

protected:
    void onStart() override;
    void update() override;
    void onDestroy() override;

private:
    void onTimerExpired(Shared<LikelyToLapse> event);
    void hideOnceDone();
    void setTimerText();

    bool isTiming = false;
    int shownAt = 0;
};

} // namespace casino
