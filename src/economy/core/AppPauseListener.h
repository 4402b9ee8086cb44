#pragma once

#include "platform/scene/Component.h"

namespace economy {

/// Holds the library's periodic tasks while the app is in the background, and lets them go on where they were; on
/// the way to the background or out, saves what the storage holds back.
class AppPauseListener : public platform::Component {
public:
    static constexpr const char* LOG_TAG = "AppPauseListener";

protected:
    void onCreate() override;
    void onPause(bool paused) override;
    void onQuit() override;
};

} // namespace economy
