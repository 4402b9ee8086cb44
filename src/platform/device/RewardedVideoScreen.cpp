#include "platform/device/RewardedVideoScreen.h"

#include "platform/base/Format.h"
#include "platform/base/Reset.h"
#include "platform/base/StaticHeld.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

StaticHeld<RewardedVideoScreen> current;

void forgetScreen()
{
    current = nullptr;
}

} // namespace

REGISTER_COMPONENT(RewardedVideoScreen, Component);
REGISTER_SHUTDOWN(forgetScreen);

void RewardedVideoScreen::describe(Description<RewardedVideoScreen>& type)
{
    type.field("coin", &RewardedVideoScreen::coin)
        .field("bar", &RewardedVideoScreen::bar)
        .field("timeLeft", &RewardedVideoScreen::timeLeft)
        .field("rollFrom", &RewardedVideoScreen::rollFrom)
        .field("rollTo", &RewardedVideoScreen::rollTo);
}

void RewardedVideoScreen::open(double lengthSeconds)
{
    close();
    const Ref<SceneObject> screenTemplate = Templates::load("device/rewarded_video");
    // Without its picture the video still runs and pays, as a real one whose film failed to draw would.
    const Ref<RewardedVideoScreen> screen =
        screenTemplate ? instantiate(screenTemplate)->component<RewardedVideoScreen>() : nullptr;
    if (!screen)
        return;
    screen->lengthSeconds = std::max(lengthSeconds, 0.1);
    if (screen->bar)
        screen->barWidth = screen->bar->transform()->localScale().x;
    screen->showProgress();
    current = screen;
}

void RewardedVideoScreen::close()
{
    if (const Ref<RewardedVideoScreen> screen = shown())
        destroy(screen->sceneObject());
    current = nullptr;
}

Ref<RewardedVideoScreen> RewardedVideoScreen::shown()
{
    return current ? Ref<RewardedVideoScreen>(current) : Ref<RewardedVideoScreen>();
}

void RewardedVideoScreen::update()
{
    played += Time::unscaledDelta();
    showProgress();
}

void RewardedVideoScreen::showProgress()
{
    const float done = static_cast<float>(std::clamp(played / lengthSeconds, 0.0, 1.0));
    if (bar) {
        const Vec3 scale = bar->transform()->localScale();
        bar->transform()->setLocalScale({barWidth * done, scale.y, scale.z});
        const Vec3 at = bar->transform()->localPosition();
        bar->transform()->setLocalPosition({-barWidth * (1 - done) / 2, at.y, at.z});
    }
    if (coin) {
        // The coin rolls across in small hops, turning as it goes.
        const float x = rollFrom + (rollTo - rollFrom) * done;
        const float hop = std::abs(std::sin(done * 4 * std::numbers::pi_v<float>)) * 90;
        const Vec3 at = coin->transform()->localPosition();
        coin->transform()->setLocalPosition({x, hop - 60, at.z});
        coin->transform()->setLocalEulerAngles({0, 0, -done * 720});
    }
    if (timeLeft) {
        const int seconds = static_cast<int>(std::ceil(lengthSeconds * (1 - done)));
        timeLeft->setText(seconds > 0 ? formatText("Reward in {0}", seconds) : "Reward earned");
    }
}

} // namespace platform
