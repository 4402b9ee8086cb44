#pragma once

#include "platform/scene/Component.h"

namespace platform {

class RichText;
class SceneObject;

/// What the advertiser's video shows while it runs, drawn above the app: a short clip of a coin rolling home, the time
/// left and a plain word that no real advert plays. Taps stay on it until the video ends.
class RewardedVideoScreen : public Component {
public:
    static void describe(Description<RewardedVideoScreen>& type);

    static void open(double lengthSeconds);
    static void close();
    /// The clip on the screen, if any.
    static Ref<RewardedVideoScreen> shown();

    Ref<SceneObject> coin;
    Ref<SceneObject> bar;
    Ref<RichText> timeLeft;
    /// Where the coin starts and ends its roll, in the clip's units.
    float rollFrom = -520;
    float rollTo = 520;

protected:
    void update() override;

private:
    void showProgress();

    double lengthSeconds = 1;
    double played = 0;
    float barWidth = 0;
};

} // namespace platform
