/*
 * Keeps the panel created last, so that other code can reach its labels through instance().
 */
#include "bonus/BonusSpinPanel.h"

#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(BonusSpinPanel, RuxoCoroutineBehaviour);

// Set in onCreate(), so instance() has no panel to give before one is created, and a newer panel
// replaces an older one.
static Ref<BonusSpinPanel> thePanel;

void BonusSpinPanel::describe(Description<BonusSpinPanel>& type)
{
    type.field("messageLabel", &BonusSpinPanel::messageLabel)
        .field("spinCountLabel", &BonusSpinPanel::spinCountLabel)
        .field("spinsRemainingLabel", &BonusSpinPanel::spinsRemainingLabel)
        .field("winningsAmountLabel", &BonusSpinPanel::winningsAmountLabel);
}

Held<BonusSpinPanel> BonusSpinPanel::instance()
{
    return thePanel;
}

void BonusSpinPanel::onCreate()
{
    thePanel = this;
}

} // namespace casino
