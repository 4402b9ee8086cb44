/*
 * Adds the JXT edition's texts to the shared announcement: the pattern, and the multiplier on both
 * a plain and a glowing label.
 */
#include "features/levelup/LevelUpBonusMotdJXT.h"

#include "features/levelup/LevelUpBonus.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(LevelUpBonusMotdJXT, LevelUpBonusMotd);

void LevelUpBonusMotdJXT::describe(Description<LevelUpBonusMotdJXT>& type)
{
    type.field("multiplierGlowLabel", &LevelUpBonusMotdJXT::multiplierGlowLabel);
}

void LevelUpBonusMotdJXT::init()
{
    LevelUpBonusMotd::init();
    patternLabel->setText(Localize::textUpper(LevelUpBonus::patternKey() + "_level_ex"));
    // Made once for both labels, since the glow has to match the text it lies on.
    const std::string multiplier = Localize::textUpper("{0}X", LevelUpBonus::multiplier);
    multiplierLabel->setText(multiplier);
    multiplierGlowLabel->setText(multiplier);
}

} // namespace casino
