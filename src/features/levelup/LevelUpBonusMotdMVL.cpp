/*
 * Adds the MVL edition's texts to the shared announcement: a row of example levels, the pattern
 * and the multiplier.
 */
#include "features/levelup/LevelUpBonusMotdMVL.h"

#include "features/levelup/LevelUpBonus.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(LevelUpBonusMotdMVL, LevelUpBonusMotd);

void LevelUpBonusMotdMVL::describe(Description<LevelUpBonusMotdMVL>& type)
{
    type.field("numberLabels", &LevelUpBonusMotdMVL::numberLabels);
}

void LevelUpBonusMotdMVL::init()
{
    LevelUpBonusMotd::init();
    // The list is made as long as the row of labels, so one index fits both. Three labels under
    // EVEN read 2, 4 and 6.
    const List<std::string> levels = LevelUpBonus::getPatternList(numberLabels.count());
    for (int i = 0; i < numberLabels.count(); ++i)
        numberLabels[i]->setText(levels[i]);
    patternLabel->setText(Localize::textUpper(LevelUpBonus::patternKey() + "_levels"));
    multiplierLabel->setText(Localize::textUpper("win_{0}X", LevelUpBonus::multiplier));
}

} // namespace casino
