/*
 * Starts the summary speech, then leaves the rest of the bonus's ending to the base presenter.
 */
#include "games/rir03/ZiraRir03BonusGamePresenter.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ZiraRir03BonusGamePresenter, BonusGamePresenter);

void ZiraRir03BonusGamePresenter::gameEnded()
{
    Audio::play(SUMMARY_VO);
    BonusGamePresenter::gameEnded();
}

} // namespace casino
