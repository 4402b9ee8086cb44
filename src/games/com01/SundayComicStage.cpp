/*
 * Creates the reveal wait when the component is created and passes only the first enabling on to
 * the derived stage.
 */
#include "games/com01/SundayComicStage.h"

#include "games/com01/SundayComicBonus.h"
#include "platform/templates/Description.h"
#include "ui/touch/SkippableWait.h"

#include <utility>

namespace casino {

REGISTER_COMPONENT(SundayComicStage, RuxoCoroutineBehaviour);

void SundayComicStage::describe(Description<SundayComicStage>& type)
{
    type.field("comicBonus", &SundayComicStage::comicBonus);
}

void SundayComicStage::onCreate()
{
    RuxoCoroutineBehaviour::onCreate();
    revealWait = makeShared<SkippableWait>();
}

void SundayComicStage::onEnable()
{
    RuxoCoroutineBehaviour::onEnable();
    // The flag is set before the hook runs, so later enablings return here.
    if (std::exchange(wasActivated, true))
        return;
    onFirstActivation();
}

} // namespace casino
