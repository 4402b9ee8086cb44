#include "features/campaigns/LTLLobbySelectInfo.h"

#include "features/campaigns/LikelyToLapse.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LTLLobbySelectInfo, Component);

void LTLLobbySelectInfo::describe(Description<LTLLobbySelectInfo>& type)
{
    type.field("playButton", &LTLLobbySelectInfo::playButton)
        .field("unlockMsgFooter", &LTLLobbySelectInfo::unlockMsgFooter)
        .method("onPlayButtonPressed", &LTLLobbySelectInfo::onPlayButtonPressed);
}

void LTLLobbySelectInfo::onCreate()
{
    enablePlayButton(false);
}

void LTLLobbySelectInfo::enablePlayButton(bool isEnabled)
{
    playButton->setActive(isEnabled);
    unlockMsgFooter->setActive(!isEnabled);
}

void LTLLobbySelectInfo::onPlayButtonPressed()
{
    if (const auto event = LikelyToLapse::instance())
        event->finalizeGameSelectionAndPlayGame();
}

} // namespace casino
