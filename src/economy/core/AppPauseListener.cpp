#include "economy/core/AppPauseListener.h"

#include "economy/core/EconomyLog.h"
#include "economy/core/EconomyManager.h"
#include "platform/templates/Description.h"

namespace economy {

REGISTER_COMPONENT(AppPauseListener, platform::Component);

void AppPauseListener::onCreate()
{
    EconomyLog::i(LOG_TAG, "starting app pause listener");
}

void AppPauseListener::onPause(bool paused)
{
    EconomyLog::i(LOG_TAG, paused ? "On App Paused" : "On App Unpaused");
    if (paused)
        EconomyManager::GetInstance().OnAppBackground();
    else
        EconomyManager::GetInstance().OnAppForeground();
}

void AppPauseListener::onQuit()
{
    // Quitting leaves the foreground for good: what the storage holds back is saved as for a pause.
    EconomyManager::GetInstance().OnAppBackground();
}

} // namespace economy
