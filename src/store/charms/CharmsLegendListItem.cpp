/*
 * Fills one legend row from a charm: the upper-case title and the description share one label, on
 * separate lines, and CharmGamePiece shows the icon.
 */
#include "store/charms/CharmsLegendListItem.h"

#include "core/scene/SafeSet.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmGamePiece.h"

namespace casino {

REGISTER_COMPONENT(CharmsLegendListItem, RuxoCoroutineBehaviour);

void CharmsLegendListItem::describe(Description<CharmsLegendListItem>& type)
{
    type.field("descriptionLabel", &CharmsLegendListItem::descriptionLabel).field("icon", &CharmsLegendListItem::icon);
}

void CharmsLegendListItem::setCharm(const Shared<Charm>& charm)
{
    // A null charm keeps whatever the row showed before, instead of clearing it.
    if (!charm)
        return;
    SafeSet::labelText(descriptionLabel, Localize::toUpper(charm->title) + "\n" + charm->description);
    CharmGamePiece::showIcon(icon, *charm);
}

} // namespace casino
