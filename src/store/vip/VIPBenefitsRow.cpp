/*
 * Greys out a whole benefits row: its labels, the sprites of its checks and plusses, and its
 * title, which can also change its wording. The change goes one way, as nothing here restores the
 * colours or the title.
 */
#include "store/vip/VIPBenefitsRow.h"

#include "media/text/Localize.h"
#include "media/text/UILabelStaticText.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(VIPBenefitsRow, RuxoCoroutineBehaviour);

namespace {

// Colours only the one sprite that the child search returns; an empty holder or one without a
// sprite is left alone.
void greySpriteOf(const Ref<SceneObject>& holder)
{
    if (!holder)
        return;
    if (const Ref<Sprite> sprite = holder->componentInChildren<Sprite>())
        sprite->setColor(Color::grey());
}

} // namespace

void VIPBenefitsRow::describe(Description<VIPBenefitsRow>& type)
{
    type.field("titleLabel", &VIPBenefitsRow::titleLabel)
        .field("labels", &VIPBenefitsRow::labels)
        .field("checks", &VIPBenefitsRow::checks)
        .field("plusses", &VIPBenefitsRow::plusses)
        .field("anonymousLocalizationKey", &VIPBenefitsRow::anonymousLocalizationKey)
        .method("greyOut", &VIPBenefitsRow::greyOut);
}

void VIPBenefitsRow::greyOut()
{
    // The three lists may differ in length, so the loop runs to the longest and tests each index.
    // With 3 labels, 5 checks and no plusses it makes 5 passes and touches labels in the first 3.
    const int count = std::max({labels.count(), checks.count(), plusses.count()});
    for (int i = 0; i < count; ++i) {
        if (i < labels.count() && labels[i])
            labels[i]->setColor(Color::grey());
        if (i < checks.count())
            greySpriteOf(checks[i]);
        if (i < plusses.count())
            greySpriteOf(plusses[i]);
    }
    // The cells are already grey by now, so a row without a title is still greyed.
    if (!titleLabel)
        return;
    // The static text would put the ordinary title back when the language changes.
    if (const Ref<UILabelStaticText> staticText = titleLabel->sceneObject()->component<UILabelStaticText>())
        staticText->setEnabled(false);
    // An empty key keeps the present wording, though the title still turns grey.
    if (!anonymousLocalizationKey.empty())
        titleLabel->setText(Localize::textUpper(anonymousLocalizationKey));
    titleLabel->setColor(Color::grey());
}

} // namespace casino
