/*
 * Switches a tray between its normal and grey looks and picks which of two round 3 cards is shown.
 * grayOut() and unGrayOut() are joined by oldLabelStyle: the first stores the label's style there
 * and the second puts it back.
 */
#include "games/downton01/Bride01Tray.h"

#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(Bride01Tray, RuxoCoroutineBehaviour);

void Bride01Tray::describe(Description<Bride01Tray>& type)
{
    type.field("revealSprites", &Bride01Tray::revealSprites)
        .field("endText", &Bride01Tray::endText)
        .field("round3GameOverRevealObject", &Bride01Tray::round3GameOverRevealObject)
        .field("round3ContinueRevealObject", &Bride01Tray::round3ContinueRevealObject);
}

void Bride01Tray::grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle)
{
    for (const Ref<Sprite>& sprite : revealSprites) {
        if (sprite)
            sprite->setColor({0.5f, 0.5f, 0.5f, 1});
    }
    const Ref<UILabelStyler> styler = endText ? endText->component<UILabelStyler>() : nullptr;
    if (!styler)
        return;
    oldLabelStyle = styler->style;
    styler->style = grayedOutRevealStyle;
    styler->updateStyle();
}

void Bride01Tray::unGrayOut()
{
    for (const Ref<Sprite>& sprite : revealSprites) {
        if (sprite)
            sprite->setColor(Color::white());
    }
    const Ref<UILabelStyler> styler = endText ? endText->component<UILabelStyler>() : nullptr;
    // Without an earlier grayOut() that found a styler there is no stored style, so the label
    // stays as it is; the sprites have turned white by then in either case.
    if (!styler || !oldLabelStyle)
        return;
    styler->style = oldLabelStyle;
    styler->updateStyle();
}

void Bride01Tray::hideObjectsForOutcome(const std::string& outcomeType)
{
    // Both cards must be set or neither changes. Only the exact text "GAMEOVER" shows the ending
    // card; every other outcome shows the one that continues.
    if (!round3GameOverRevealObject || !round3ContinueRevealObject)
        return;
    const bool isGameOver = outcomeType == "GAMEOVER";
    round3ContinueRevealObject->setActive(!isGameOver);
    round3GameOverRevealObject->setActive(isGameOver);
}

} // namespace casino
