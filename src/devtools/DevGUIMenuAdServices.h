#pragma once

#include "devtools/DevGUIMenu.h"

namespace casino {

/// The developer panel's page of rewarded videos and watch-to-earn, with the log of what they did.
///
/// Watch-to-earn reads the two switches, in debug mode only.
class DevGUIMenuAdServices : public DevGUIMenu {
public:
    /// Called in debug mode only, by the rewarded-video ads and by watch-to-earn.
    static void w2eLog(const std::string& msg);
    /// The log and the switches outlast a game reset.
    static void resetStaticClassData() {}

    /// Watch-to-earn takes the video network as ready, with a video to show, without asking it.
    static inline bool superSonicTestMode = false;
    /// After a watched video, watch-to-earn waits one second for the collect reply in place of ten.
    static inline bool useOneSecondCoinsComingDelay = false;
    static inline std::string w2eTrackingLog;
    static inline std::string w2eTrackingDisplayLog;

protected:
    void drawGuts() override;

private:
    size_t logBufferSize = 0;
};

} // namespace casino
