/*
 * Keeps the caption over a board's win in step with what its figure means. Creation and each
 * update choose between the two keys by asking the presenter, and `figureIsMultiplied` settles the
 * choice on the plain key for good.
 */
#include "bonus/picking/BoardWinCaption.h"

#include "bonus/BonusGamePresenter.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(BoardWinCaption, RuxoCoroutineBehaviour);

void BoardWinCaption::describe(Description<BoardWinCaption>& type)
{
    type.field("plainKey", &BoardWinCaption::plainKey).field("multipliedKey", &BoardWinCaption::multipliedKey);
}

void BoardWinCaption::onCreate()
{
    label = component<RichText>();
    show(isFigureABase());
}

void BoardWinCaption::update()
{
    show(isFigureABase());
}

bool BoardWinCaption::isFigureABase() const
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // Without a presenter the plain caption is shown.
    return presenter && presenter->isWinToldTimesBet() && !isFigureMultiplied;
}

void BoardWinCaption::figureIsMultiplied(const SceneObject& amount)
{
    const Ref<SceneObject> meter = amount.parent();
    if (!meter)
        return;
    // Inactive captions are included, so one that is switched on later is already plain.
    for (const Ref<BoardWinCaption>& caption : meter->componentsInChildren<BoardWinCaption>(Include::Inactive)) {
        caption->isFigureMultiplied = true;
        caption->show(false);
    }
}

void BoardWinCaption::show(bool isMultiplied)
{
    if (!label)
        return;
    // The caption's own text may be put on after this, as the object is made.
    const std::string& key = isMultiplied ? multipliedKey : plainKey;
    // Comparing the label's own text too restores the caption after something else has overwritten
    // it.
    if (key != shownKey || label->text() != shownText) {
        shownKey = key;
        shownText = Localize::text(key);
        label->setText(shownText);
    }
}

} // namespace casino
