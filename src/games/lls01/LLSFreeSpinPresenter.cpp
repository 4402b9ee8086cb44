/*
 * Registers the free-spin presenter and leaves its start-up entirely to the base presenter.
 */
#include "games/lls01/LLSFreeSpinPresenter.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LLSFreeSpinPresenter, BonusGamePresenter);

void LLSFreeSpinPresenter::init()
{
    BonusGamePresenter::init();
}

} // namespace casino
