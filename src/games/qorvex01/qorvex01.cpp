/*
 * Adds to the shared farm game what the base game needs for itself: camera depth and draw order
 * for raised winners, the hiding and return of the symbols around a bonus, and the pay table's
 * symbols. The level shown in the pay table is kept apart from currentLevel, because browsing may
 * change it; closing the table brings it back. The render queues saved in symbolsBelow have to be
 * put back after the payboxes, and returnSymbolsAfterBonusGame undoes what
 * clearSymbolsForBonusGame hid.
 */
#include "games/qorvex01/qorvex01.h"

#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/HarvestiaSymbolAnimator.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(qorvex01, PlopSlotBaseGame);

namespace {

constexpr const char* GAME_KEY = "qorvex01";
constexpr int BELOW_WINNER_RENDER_QUEUE = 3800;
constexpr int BONUS_TEXT_REELS = 3;
constexpr float BONUS_TEXT_STEP = 0.09f;
constexpr float TIME_BETWEEN_HIDDEN_SYMBOLS = 0.05f;

} // namespace

void qorvex01::describe(Description<qorvex01>& type)
{
    describeFarm(type);
    type.field("shrinkingShadowScalar", &qorvex01::shrinkingShadowScalar)
        .field("WIN_REELS_CAMERA_DEPTH", &qorvex01::WIN_REELS_CAMERA_DEPTH)
        .field("bonusTextRaiseDistance", &qorvex01::bonusTextRaiseDistance)
        .field("bonusTextRaiseTime", &qorvex01::bonusTextRaiseTime)
        .field("reelsCamera", &qorvex01::reelsCamera);
}

void qorvex01::onCreate()
{
    PlopSlotBaseGame::onCreate();
    currentLevel = 1;
    paytableDisplayLevel = 1;
    levelUpMinors(1);
    otherForcedOutcomesLevel2 = forcedTable(GAME_KEY, 452, {14, 12, 10, 30, 17});
    freeSpinForcedOutcomesLevel2 = forcedTable(GAME_KEY, 454, {14, 12, 10, 30, 17});
    challengeForcedOutcomesLevel2 = forcedTable(GAME_KEY, 453, {12, 23, 31, 0, 4});
    continueAfterOther = forcedTable(GAME_KEY, 452, {8, 15, 15, 18, 0});
    continueAfterFreeSpin = forcedTable(GAME_KEY, 454, {8, 15, 15, 18, 0});
    continueAfterChallenge = forcedTable(GAME_KEY, 453, {8, 15, 15, 18, 0});
    Audio::play(FARM_AMBIENCE);
}

void qorvex01::touchKey(KeyCode keyCode)
{
    touchNumberKeys(keyCode,
        {&otherForcedOutcomesLevel2, &freeSpinForcedOutcomesLevel2, &challengeForcedOutcomesLevel2, &continueAfterOther,
            &continueAfterFreeSpin, &continueAfterChallenge});
}

void qorvex01::resetLevel()
{
    Qorvex01Game::resetLevel();
    paytableDisplayLevel = 1;
}

Routine qorvex01::displayWinningSymbols()
{
    ++paytableDisplayLevel;
    co_yield StartCoroutine(Qorvex01Game::displayWinningSymbols());
}

void qorvex01::setWinningCameraDepth(bool isRaised)
{
    // By default the depth is -1 while raised and -11 at rest; the higher depth is drawn later.
    if (reelsCamera)
        reelsCamera->depth = isRaised ? WIN_REELS_CAMERA_DEPTH : REGULAR_REELS_CAMERA_DEPTH;
}

void qorvex01::doSpecialOnSymbolBelow(const Shared<SlotSymbol>& symbol)
{
    if (!symbol)
        return;
    int level = -1;
    if (const Ref<SymbolAnimator> animator = symbol->animator()) {
        // The queue is read before it is overwritten, since the saved value is what gets put back
        // later.
        level = animator->getBaseRenderLevel();
        animator->changeRenderQueue(BELOW_WINNER_RENDER_QUEUE);
    }
    // A symbol under two winners keeps the level it had before the first.
    for (const auto& [below, kept] : symbolsBelow) {
        if (below == symbol)
            return;
    }
    symbolsBelow.push_back({symbol, level});
}

void qorvex01::doSpecialOnSymbolsBelowAfterPayboxes()
{
    for (const auto& [symbol, level] : symbolsBelow) {
        if (symbol && symbol->animator())
            symbol->animator()->changeRenderQueue(level);
    }
    // Without this, the next win would find the symbol still listed and keep a stale queue for it.
    symbolsBelow.clear();
}

Routine qorvex01::playBonusAcquiredEffects()
{
    co_yield StartCoroutine(PlopSlotBaseGame::playBonusAcquiredEffects());
    const auto reels = engine->getReelArray();
    for (int reel = 0; reel < std::min(BONUS_TEXT_REELS, reels.count()); ++reel) {
        const auto symbols = reels[reel]->visibleSymbols;
        for (int i = 0; i < symbols.count(); ++i) {
            const Shared<SlotSymbol> symbol = symbols[i];
            // Only symbols with BN in their name reach the pause below, so other places don't
            // break the rhythm.
            if (!symbol || symbol->name.find("BN") == std::string::npos)
                continue;
            if (symbol->animator()) {
                if (const Ref<SceneObject> text = symbol->animator()->sceneObject()->find(BONUS_TEXT_PATH)) {
                    Tween::moveBy(text, Vec3(0, bonusTextRaiseDistance, 0),
                        {.time = bonusTextRaiseTime, .ease = Ease::InCubic, .local = true});
                    // The move down waits for the move up to end, and the two cancel out: by
                    // default the text rises 0.5 during the first 0.2 s and is back in place at
                    // 0.4 s.
                    Tween::moveBy(text, Vec3(0, -bonusTextRaiseDistance, 0),
                        {.time = bonusTextRaiseTime,
                            .delay = bonusTextRaiseTime,
                            .ease = Ease::InCubic,
                            .local = true});
                }
            }
            co_yield RuxoWaitForSeconds(BONUS_TEXT_STEP);
        }
    }
    // Covers the last text's 0.4 s of movement with some to spare: 3 * 0.2 = 0.6 s by default.
    co_yield RuxoWaitForSeconds(3 * bonusTextRaiseTime);
}

Routine qorvex01::clearSymbolsForBonusGame()
{
    const auto reels = engine->getReelArray();
    for (int reel = 0; reel < reels.count(); ++reel) {
        const auto symbols = reels[reel]->visibleSymbols;
        for (int i = 0; i < symbols.count(); ++i) {
            const Ref<SymbolAnimator> animator = symbols[i] ? symbols[i]->animator() : nullptr;
            if (!animator)
                continue;
            if (const Ref<HarvestiaSymbolAnimator> animal = animator.as<HarvestiaSymbolAnimator>()) {
                // The state is settled while the object is still active;
                // returnSymbolsAfterBonusGame sets it to IDLE again.
                animal->updateState(HarvestiaSymbolAnimator::State::ANIM_DONE);
                animal->hasRotatedAfterPlop = false;
            }
            // Hidden, not destroyed, so the same symbols can be shown again after the bonus.
            animator->sceneObject()->setActive(false);
            // Empty places cost no time; fifteen symbols take 15 * 0.05 = 0.75 s.
            co_yield RuxoWaitForSeconds(TIME_BETWEEN_HIDDEN_SYMBOLS);
        }
    }
}

void qorvex01::returnSymbolsAfterBonusGame()
{
    for (const auto& reel : engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            const Ref<SymbolAnimator> animator = symbol ? symbol->animator() : nullptr;
            if (!animator)
                continue;
            // The symbols come back in one go, without the pauses used to hide them.
            animator->sceneObject()->setActive(true);
            if (const Ref<HarvestiaSymbolAnimator> animal = animator.as<HarvestiaSymbolAnimator>()) {
                animal->lastPlayedFidget = 0;
                animal->updateState(HarvestiaSymbolAnimator::State::IDLE);
            }
        }
    }
}

Ref<SceneObject> qorvex01::get3dSymbolInstanceForPaytableAtLevel(
    const std::string& symbolName, int symbolLevel, bool isUsingSymbolCaching)
{
    // Levels 2 and 3 share the grown art, so M1 is looked up as M1-L2 at both; the sign tells
    // level 3 apart.
    const bool isGrown = symbolLevel >= 2 && symbolName.starts_with('M');
    const std::string name = isGrown ? symbolName + GROWN_SUFFIX : symbolName;
    const Shared<SymbolInfo> info = findSymbolInfo(name);
    if (!info || !info->symbol3d) {
        logError("SymbolInfo was null for PayTable symbol: " + name);
        return nullptr;
    }

    Ref<SceneObject> instance;
    if (isUsingSymbolCaching) {
        // The reference points into the map, so filling it also stores the new instance. The key
        // includes the suffix, so young and grown art are cached apart.
        Ref<SceneObject>& cached = cached3dPaytableSymbols[name];
        if (!cached)
            cached = instantiate(info->symbol3d);
        instance = cached;
    } else {
        instance = instantiate(info->symbol3d);
    }
    // A cached instance comes back as its last use left it, so its visibility, sign, pose and crop
    // row are set again on each call.
    instance->setActive(true);
    CommonEffects::stopAllVisualEffectsOnObject(instance);

    if (name.starts_with('M')) {
        if (const Ref<SceneObject> sign = instance->findDescendant(SIGN_NAME))
            sign->setActive(symbolLevel > 2);
    }
    if (const Ref<SceneObject> assets = instance->findDescendant("symbol_assets"))
        assets->transform()->setLocalEulerAngles({30, 0, 0});
    if (const Ref<SceneObject> pivot = instance->find(SymbolAnimator3d::SCALE_PIVOT_NAME)) {
        pivot->transform()->setLocalPosition({});
        if (const Ref<SceneObject> parent = pivot->find("SymbolParent"))
            parent->transform()->setLocalPosition({});
    }
    if (isGrown) {
        if (const Ref<SceneObject> adult = instance->find(ADULT_PATH))
            adult->transform()->setLocalScale(Vec3::one());
    }
    if (name.starts_with('F')) {
        // A crop keeps the same name at every level, so its level lies in its texture row alone.
        // levelUpMinors runs only when the level differs from the last one shown, while this
        // instance is set each time, since it may be new or cached from another level.
        if (symbolLevel != paytableDisplayLevel) {
            paytableDisplayLevel = symbolLevel;
            levelUpMinors(paytableDisplayLevel);
        }
        levelUpCropsOf(instance, paytableDisplayLevel);
    }
    return instance;
}

void qorvex01::resetSymbolsOnPaytableClose()
{
    // If the table was left at level 3 while the game is at level 1, the crops go back to level 1
    // here.
    paytableDisplayLevel = currentLevel;
    levelUpMinors(paytableDisplayLevel);
}

} // namespace casino
