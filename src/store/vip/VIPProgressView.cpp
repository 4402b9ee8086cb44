/*
 * Lays out a VIP progress display from a level and the player's points. The level is first sorted
 * into top, below the top or neither, which picks the group of badges; only a level below the top
 * goes on to the bar and its percentage. The bar is emptied at once and then tweened to its share
 * of the full width.
 */
#include "store/vip/VIPProgressView.h"

#include "app/player/SlotsPlayer.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Tween.h"
#include "store/vip/VIPBenefitsPanel.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPNewIcon.h"

namespace casino {

void VIPProgressView::show(const Shared<VIPLevel>& level, const char* who) const
{
    const Shared<VIPLevel> max = VIPLevel::maxLevel;
    const bool isAtMax = level && level == max;
    // With no level or no top level both flags are false, so both groups are hidden.
    const bool isBelowMax = level && max && !isAtMax && level->levelNumber < max->levelNumber;
    SafeSet::sceneObjectActive(gemProgressParent, isBelowMax);
    SafeSet::sceneObjectActive(gemMaxLevelParent, isAtMax);
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    if (isAtMax) {
        SafeSet::vipIconLevel(gemMaxLevel, level);
    } else if (level) {
        SafeSet::vipIconLevel(gemCurrent, level);
        SafeSet::vipIconLevel(gemNext, player->vipNewLevel + 1);
    }

    // The template's width is the full bar; it empties first, and at the top level it stays empty.
    const float fullWidth = fill ? fill->transform()->localScale().x : 0;
    if (fill)
        CommonTransform::setWidth(fill->transform(), 0);
    if (!isBelowMax)
        return;
    // When no level has the next number, the bar stays empty and the label keeps its text.
    const Shared<VIPLevel> next = VIPBenefitsPanel::findLevel(level->levelNumber + 1, who);
    if (!next)
        return;
    // With a full width of 200 and a fraction of 0.25 the bar grows to 50.
    if (fill)
        Tween::scaleTo(fill,
            Axes::x(static_cast<float>(fullWidth * VIPLevel::progressFraction(*level, *next, player->vipPoints))),
            {.time = FILL_TIME, .ease = Ease::OutSine});
    SafeSet::labelText(percentLabel,
        Localize::text(
            "{0}_percent", CommonText::formatNumber(VIPLevel::progressPercent(*level, *next, player->vipPoints))));
}

} // namespace casino
