/*
 * Shows the award of a won challenge and pays it to the player exactly once per dialog. showDialog
 * passes the award's JSON in the dialog arguments, init has readAward turn it into one of three
 * amounts and its labels, and credit pays whichever amounts are not zero. The OK button, the close
 * button, the back button and the automatic close meet in closeClicked, while close covers a
 * dialog that is shut in another way. Both end in credit, where didCredit stops a second payment.
 * The two editions differ in the body text they set at the end of init.
 */
#include "features/campaigns/DailyChallengeCreditGrant.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/data/PrizeSource.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/DailyChallenge.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/OrderedMap.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(DailyChallengeCreditGrant, DialogBase);
REGISTER_COMPONENT(DailyChallengeCreditGrantMVL, DailyChallengeCreditGrant);
REGISTER_COMPONENT(DailyChallengeCreditGrantJXT, DailyChallengeCreditGrant);

namespace {

enum class Award { CREDITS, XP, VIP, BIG_WIN, COIN_REWARD };

// Maps the server's reward_type strings to the cases of readAward. A string that is not listed
// gives a null result from find, which readAward reports as an unknown type.
const OrderedMap<std::string, Award>& awardTypes()
{
    static const OrderedMap<std::string, Award> types = {{"credits", Award::CREDITS}, {"xp", Award::XP},
        {"vip", Award::VIP}, {"big_win", Award::BIG_WIN}, {"coin_reward", Award::COIN_REWARD}};
    return types;
}

constexpr const char* CREDIT_REASON = "daily challenge win";

} // namespace

void DailyChallengeCreditGrant::describe(Description<DailyChallengeCreditGrant>& type)
{
    type.field("backgroundRenderer", &DailyChallengeCreditGrant::backgroundRenderer)
        .field("awardTypeLabel", &DailyChallengeCreditGrant::awardTypeLabel)
        .field("awardAmountLabel", &DailyChallengeCreditGrant::awardAmountLabel)
        .field("bodyMessageLabel", &DailyChallengeCreditGrant::bodyMessageLabel)
        .method("okClicked", &DailyChallengeCreditGrant::okClicked)
        .method("closeClicked", &DailyChallengeCreditGrant::closeClicked);
}

std::string DailyChallengeCreditGrant::backgroundImagePath()
{
    // The base class names the JXT picture, so showDialog downloads that one whichever edition is
    // shown.
    return DailyChallengeCreditGrantJXT::BACKGROUND_PATH;
}

void DailyChallengeCreditGrant::showDialog(const Shared<JSON>& award)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_KEY, backgroundImagePath(), Dict::create(D::DATA, award), false, false);
}

void DailyChallengeCreditGrant::init()
{
    // The amounts start at zero so that an absent award, or one of unknown type, leaves credit
    // with nothing to pay.
    winCredits = 0;
    xpPoints = 0;
    vipPoints = 0;
    if (const Shared<JSON> award = dialogArgs->valueOr(D::DATA).valueOr(Shared<JSON>()))
        readAward(*award);
    count("", "view");
    // Index 0 is the single texture path that showDialog asked for.
    downloadedTextureToRenderer(backgroundRenderer, 0);
    Audio::play("ChallengeComplete");
    setBodyText();
}

void DailyChallengeCreditGrant::readAward(const JSON& award)
{
    // The default text is not a key of awardTypes, so an award without a type takes the unknown
    // branch below and the log says what was missing.
    const std::string type = award.getString("reward_type", "missing reward_type");
    const Award* kind = awardTypes().find(type);
    if (!kind) {
        logError(formatText("DailyChallengeCreditGrant dialog: unknown reward type: '{0}'", type));
        awardAmountLabel->setText(formatText("unknown reward type: '{0}'", type));
        return;
    }
    // Each case fills one amount and leaves the other two at zero. An award with reward_type "xp"
    // and xp_points 250 sets xpPoints to 250, shows "250", and later adds 250 XP and no credits.
    switch (*kind) {
    case Award::CREDITS:
    case Award::BIG_WIN:
        winCredits = award.getLong("credits");
        awardAmountLabel->setText(CreditsEconomy::convertCredits(winCredits, true));
        SafeSet::labelText(awardTypeLabel, Localize::text("coins_awarded"));
        break;
    case Award::XP:
        xpPoints = award.getLong("xp_points");
        awardAmountLabel->setText(toText(xpPoints));
        SafeSet::labelText(awardTypeLabel, Localize::text("xp_awarded"));
        break;
    case Award::VIP:
        vipPoints = award.getInt("vip_points");
        awardAmountLabel->setText(toText(vipPoints));
        SafeSet::labelText(awardTypeLabel, Localize::text("vip_points_awarded"));
        break;
    // Pays like the credits case but leaves awardTypeLabel as the scene has it.
    case Award::COIN_REWARD:
        winCredits = award.getLong("credits");
        awardAmountLabel->setText(CreditsEconomy::convertCredits(winCredits, true));
        break;
    }
}

void DailyChallengeCreditGrant::count(const std::string& family, const std::string& genus) const
{
    StatsManager::Instance()->LogCount(
        "dialog", "daily_challenge_complete", "daily_challenge", DailyChallenge::gameKey, family, genus, 1);
}

void DailyChallengeCreditGrant::update()
{
    // Won in a run of autospins, the award is told, paid by itself and the run goes on.
    if (shouldAutoClose())
        closeClicked();
    // The back button takes the path of the close button. If the automatic close has just run in
    // this frame, didCredit is already set and a back press does nothing more.
    AndroidUtil::checkBackButton(GenericDelegate{this, &DailyChallengeCreditGrant::closeClicked});
}

void DailyChallengeCreditGrant::okClicked()
{
    // Set before closeClicked, which logs action as the family of the click. Without this the
    // press would be counted under the default "close".
    action = "okay";
    closeClicked();
}

void DailyChallengeCreditGrant::closeClicked()
{
    // A second press while the dialog slides out must not count or credit again.
    if (didCredit)
        return;
    count(action, "click");
    Audio::play("minimenuclose0");
    // Credits before the dialog is asked to close, which also sets the flag that blocks a repeated
    // press. The later call from close then finds the award paid.
    credit();
    Dialog::close(Ref<DialogBase>(this));
}

// Reached without closeClicked, this still pays the award, but no click is logged and no sound is
// played.
void DailyChallengeCreditGrant::close()
{
    credit();
}

void DailyChallengeCreditGrant::credit()
{
    if (didCredit)
        return;
    // Raised before the payments, so a call that came back here while they run would pay nothing.
    didCredit = true;
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // This collects the credits that processWinData booked when the win event came. XP and VIP
    // points have no such booking and are simply added.
    if (winCredits != 0)
        player->credits->collect(winCredits, PrizeSource::DailyChallenge, CREDIT_REASON, true, false);
    if (xpPoints != 0)
        player->xp->add(xpPoints, CREDIT_REASON, true, false);
    if (vipPoints != 0)
        player->addVIPPoints(vipPoints);
}

void DailyChallengeCreditGrantMVL::setBodyText()
{
    // The target fills {0} and the machine's name fills {1}, so the localized text must keep that
    // order of meaning.
    bodyMessageLabel->setText(Localize::text("daily_challenge_credit_grant_desc_{0}_{1}",
        DailyChallenge::challengeProgressTarget, DailyChallenge::gameName));
}

void DailyChallengeCreditGrantJXT::setBodyText()
{
    bodyMessageLabel->setText(DailyChallenge::creditGrantDialogMainText);
}

} // namespace casino
