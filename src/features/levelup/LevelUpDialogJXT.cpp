/*
 * Dresses the level-up dialog for the JXT edition and stages its entrance. init() lets the base
 * class work out the levels and rewards, decides which reward boxes and bonus pieces are visible,
 * and then starts the animation. The coroutines read that visibility to share out time and number
 * the sounds, so it must be settled before they start.
 */
#include "features/levelup/LevelUpDialogJXT.h"

#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "features/dailybonus/CollectBonusDialog.h"
#include "features/levelup/ExperienceLevelData.h"
#include "features/levelup/LevelUpBonus.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/layout/Grid.h"
#include "store/vip/VIPNewIcon.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(LevelUpDialogJXT, LevelUpDialog);

void LevelUpDialogJXT::describe(Description<LevelUpDialogJXT>& type)
{
    type.field("panelGrid", &LevelUpDialogJXT::panelGrid)
        .field("vipNewIcon", &LevelUpDialogJXT::vipNewIcon)
        .field("commonAnimator", &LevelUpDialogJXT::commonAnimator)
        .field("rewardCoinAnimator", &LevelUpDialogJXT::rewardCoinAnimator)
        .field("rewardVIPAnimator", &LevelUpDialogJXT::rewardVIPAnimator)
        .field("rewardDailyBonusAnimator", &LevelUpDialogJXT::rewardDailyBonusAnimator)
        .field("rewardBonusCoinsContainer", &LevelUpDialogJXT::rewardBonusCoinsContainer)
        .field("creditsMultiplierBox", &LevelUpDialogJXT::creditsMultiplierBox)
        .field("creditsMultiplierLabel", &LevelUpDialogJXT::creditsMultiplierLabel)
        .field("levelUpBonusBackground", &LevelUpDialogJXT::levelUpBonusBackground)
        .field("levelUpTextPositioner", &LevelUpDialogJXT::levelUpTextPositioner)
        .field("blastText", &LevelUpDialogJXT::blastText);
}

void LevelUpDialogJXT::preloadBackgroundTexture()
{
    // The same path that showDialog() requests during the bonus, fetched early so that the dialog
    // need not wait as long.
    if (LevelUpBonus::isBonusActive())
        DisplayAsset::preloadTexture(LEVEL_UP_BONUS_BACKGROUND_PATH);
}

void LevelUpDialogJXT::init()
{
    // Sets newLevel, oldLevel and _isPassiveMode, which the steps below read.
    LevelUpDialog::init();
    SafeSet::vipIconLevel(vipNewIcon, SlotsPlayer::instance()->vipNewLevel);
    levelLabel->setText(Localize::textUpper("level_{0}_rewards", newLevel));
    levelLabel->sceneObject()->setActive(!_isPassiveMode);
    rewardBonusCoinsContainer->setActive(raisesDailyBonus());
    // Comes after the daily bonus box is switched on or off, so the grid is laid out with the
    // box's final state.
    panelGrid->reposition();
    showLevelUpBonus();
    Audio::play("LevelUpLoop");
    StartCoroutine(playAnimations());
}

void LevelUpDialogJXT::collectClicked()
{
    closeClicked();
    Audio::play("LevelUpCollectButton");
}

bool LevelUpDialogJXT::raisesDailyBonus() const
{
    const Shared<JSON> amounts = CollectBonusDialog::baseAmountData;
    // A passive dialog looks through each level it lists, such as 12 to 14 for a span from 11 to
    // 14; otherwise newLevel alone is looked up. Without the table of amounts the loop does not
    // run and the answer is no.
    for (int level = _isPassiveMode ? oldLevel + 1 : newLevel; amounts && level <= newLevel; ++level) {
        if (amounts->getLong(std::to_string(level)) != 0)
            return true;
    }
    return false;
}

void LevelUpDialogJXT::showLevelUpBonus()
{
    const Shared<ExperienceLevelData> row = ExperienceLevelData::find(newLevel);
    // Read from the level's row, where levelUpEvent() stored it, so the bonus still shows if the
    // event ends before the dialog opens.
    const bool hasBonus = row && row->levelUpBonusAmount > 0;
    SafeSet::sceneObjectListActive({creditsMultiplierBox, blastText}, hasBonus);
    // The texture is asked for only when there is a bonus, and the background stays hidden if none
    // was downloaded, as when the dialog came through the to-do list.
    levelUpBonusBackground->sceneObject()->setActive(
        hasBonus && downloadedTextureToRenderer(levelUpBonusBackground, 0));
    if (!hasBonus)
        return;
    CommonTransform::setY(levelUpTextPositioner, LEVEL_UP_TEXT_BONUS_Y);
    creditsMultiplierLabel->setText(Localize::textUpper("{0}x_bonus", LevelUpBonus::multiplier));
}

Routine LevelUpDialogJXT::playAnimations()
{
    const List<Ref<Animator>> boxes = {rewardCoinAnimator, rewardVIPAnimator, rewardDailyBonusAnimator};
    // Counts the boxes left visible by init(), whose number sets the pace below.
    const auto shown =
        std::ranges::count_if(boxes, [](const Ref<Animator>& box) { return box->sceneObject()->isActiveSelf(); });

    commonAnimator->play("intro");
    Audio::play("LevelUpStart");
    // These sounds are scheduled at once, all timed from the start of the intro. The last two fall
    // after the two-second wait, when the coroutine has already gone on to the boxes.
    Audio::playWithDelay("LevelUpLetterSequence", 0.625f);
    Audio::playWithDelay("LevelUpLetterShift", 1.95f);
    Audio::playWithDelay("LevelUpCollectButtonPreLanding", 2.75f);
    Audio::playWithDelay("LevelUpCollectButtonLanding", 3.5f);
    co_yield RuxoWaitForSeconds(2);

    // The whole time is split among the visible boxes, so three boxes get a third each and a
    // single one gets all of it. The test keeps zero boxes from dividing by zero.
    const float waitTime = shown > 0 ? FULL_BOX_WAIT_TIME / static_cast<float>(shown) : 0;
    // Each box waits for the one before it to finish.
    for (int i = 0; i < boxes.count(); ++i)
        co_yield StartCoroutine(playBoxAnimation(boxes[i], waitTime));
}

Routine LevelUpDialogJXT::playBoxAnimation(Ref<Animator> boxAnimator, float waitTime)
{
    // A hidden box takes neither time nor a sound number.
    if (!boxAnimator->sceneObject()->isActiveSelf())
        co_return;
    // Numbers the boxes as they appear, not by their place in the list: with the VIP box hidden,
    // the daily bonus box takes the number right after the coins.
    ++boxSound;
    Audio::play(formatText("LevelUpPanePre{0}Landing", boxSound));
    boxAnimator->play("intro");
    Audio::playWithDelay(formatText("LevelUpPane{0}Landing", boxSound), 0.58f);
    co_yield RuxoWaitForSeconds(waitTime);
}

} // namespace casino
