#include "tests/support/CongratulationWatch.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/summary/BonusSummary.h"
#include "dialogs/Dialog.h"
#include "media/text/Localize.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"

#include <algorithm>
#include <cctype>

namespace casino {

namespace {

/// The words that the game cheers a win with, as its text tables write them.
constexpr const char* CHEER_KEYS[] = {"bonus_complete", "congratulations_ex", "secret_wheel_you_won",
    "ptr_final_wheel_total", "big_win", "super_win", "mega_win"};

/// Whether the bonus on the screen, or the one whose summary stands, has won anything at all.
bool hasBonusWon()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    return (manager && (manager->finalPayout > 0 || manager->multiBonusGamePayout > 0))
        || (presenter && presenter->currentPayout > 0) || BonusGamePresenter::portalPayout > 0;
}

bool isBonusShown()
{
    return BonusGameManager::isBonusGameActive() || Dialog::currentTypeKey() == BonusSummary::DIALOG_TYPE;
}

} // namespace

void CongratulationWatch::lookAtScreen()
{
    if (!isBonusShown() || hasBonusWon())
        return;
    if (cheers.empty()) {
        for (const char* key : CHEER_KEYS) {
            std::string cheer = toLower(Localize::text(key));
            // "Big win!" cheers as "BIG WIN" and as "Big win, 12,500".
            while (!cheer.empty() && !std::isalnum(static_cast<unsigned char>(cheer.back())))
                cheer.pop_back();
            if (!cheer.empty() && !cheers.contains(cheer))
                cheers.push_back(cheer);
        }
    }
    // A cheer opens its text: an instruction that names further on what the player may win is none.
    const auto judge = [this](const Ref<SceneObject>& object, const std::string& text) {
        const std::string read = toLower(text);
        if (std::ranges::any_of(cheers, [&read](const std::string& cheer) { return read.starts_with(cheer); }))
            note(object->path(), "cheers \"" + text + "\" over a bonus that won nothing");
    };
    for (const Ref<Label>& label : shownLabels())
        judge(label->sceneObject(), label->text());
    for (const Ref<RichText>& text : shownRichTexts())
        judge(text->sceneObject(), text->plainText());
}

} // namespace casino
