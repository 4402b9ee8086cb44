/*
 * Announces a won race, claims it from the server and pays the prize with a coin flight. The
 * collect button, close button and back key share one routine: claim, fly the coin, grant, close.
 * The close override runs claim and grant too, so a dialog that goes early still settles the win.
 * Flags make each step happen once, whichever path gets there first.
 */
#include "features/races/DailyRaceWinDialog.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/races/DailyRaceAction.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/TextureWidget.h"
#include "services/identity/SocialMember.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"
#include "ui/effects/coins/CoinScript.h"

namespace casino {

REGISTER_COMPONENT(DailyRaceWinDialog, DialogBase);

namespace {

constexpr const char* CREDIT_REASON = "daily race";
constexpr float COIN_FLIGHT_SECONDS = 1;

} // namespace

void DailyRaceWinDialog::describe(Description<DailyRaceWinDialog>& type)
{
    type.field("closeButton", &DailyRaceWinDialog::closeButton)
        .field("collectButton", &DailyRaceWinDialog::collectButton)
        .field("winAmountLabel", &DailyRaceWinDialog::winAmountLabel)
        .field("collectLabel", &DailyRaceWinDialog::collectLabel)
        .field("titleLabel", &DailyRaceWinDialog::titleLabel)
        .field("background", &DailyRaceWinDialog::background)
        .field("friendInfo", &DailyRaceWinDialog::friendInfo)
        .method("collectClicked", &DailyRaceWinDialog::collectClicked)
        .method("closeClicked", &DailyRaceWinDialog::closeClicked);
}

void DailyRaceWinDialog::showDialog(Shared<Dict> args)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_KEY, BG_IMAGE_PATH, std::move(args), false, false);
}

void DailyRaceWinDialog::init()
{
    downloadedTextureToUITexture(background, 0);
    friendInfo->setMember(SlotsPlayer::instance()->socialMember);
    // A missing amount counts as 0: the dialog still opens, but grant will pay nothing.
    winAmount = dialogArgs->getWithDefault<int64_t>(D::BONUS_CREDITS, 0);
    if (collectLabel)
        collectLabel->setText(Localize::textUpper("collect"));
    if (winAmountLabel)
        winAmountLabel->setText(CreditsEconomy::convertCredits(winAmount, true));
    Audio::play("ChallengeWin");
    Audio::play("FireworksSpray", 1, 0, 5.25f);
    Audio::play("CoinShowerTerm", 1, 0, 6.75f);
}

void DailyRaceWinDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &DailyRaceWinDialog::closeClicked});
}

void DailyRaceWinDialog::collectClicked()
{
    StartCoroutine(collectAndClose());
}

// Closing collects as well, so the player cannot lose the prize by declining the collect button.
void DailyRaceWinDialog::closeClicked()
{
    StartCoroutine(collectAndClose());
}

// A missing score reads as 0, which claim and grant both take as no win.
int64_t DailyRaceWinDialog::score() const
{
    return dialogArgs->getWithDefault<int64_t>(D::SCORE, 0);
}

Routine DailyRaceWinDialog::collectAndClose()
{
    // The buttons and the back key all come here; the first press decides.
    if (isCollecting)
        co_return;
    isCollecting = true;
    // The claim goes out before the flight, so it does not depend on the animation reaching its
    // end.
    claim();
    closeButton->setActive(false);
    collectButton->setActive(false);

    // Without an amount label the coin starts from the world origin.
    const Vec3 start = winAmountLabel ? winAmountLabel->transform()->position() : Vec3::zero();
    // The title's world position is turned into the sizer's local space, because the coin is
    // created under the sizer and flies there.
    const Vec2 destination = WidgetExt::localPositionOfPosition(sizer, titleLabel->transform()->position());
    const Ref<CoinScript> coin = CoinScript::create(sizer, start, {0, 0, -100});
    // The routine waits here until the coin has landed; only then is the prize added, so the
    // balance rises as the coin arrives.
    co_yield StartCoroutine(coin->flyTo(destination, COIN_FLIGHT_SECONDS));
    coin->sceneObject()->setActive(false);
    grant();
    Dialog::close(Ref<DialogBase>(this));
}

// After a full collection both calls return at once. If the dialog goes before that, they do
// whatever is left, with claim first because grant needs its batch.
void DailyRaceWinDialog::close()
{
    claim();
    grant();
}

void DailyRaceWinDialog::claim()
{
    if (didClaim)
        return;
    // Set before the score is tested, so a race without a score is also settled for good and sends
    // no request.
    didClaim = true;
    if (score() <= 0)
        return;
    // The coin still flies to the title when the claim goes, and its reply may come before it lands: the prize is
    // counted on the claim's batch, and not at all once that batch's balance holds it.
    claimBatch = CreditLedger::batchOf(
        [this] { DailyRaceAction::claimWin(dialogArgs->getWithDefault<std::string>(D::EVENT_ID, "")); });
}

// Needs both a score and a prize: a score of 500 with 0 credits is claimed but adds nothing, and a
// score of 0 is neither claimed nor paid.
void DailyRaceWinDialog::grant()
{
    if (didGrant)
        return;
    didGrant = true;
    // A win of nothing would only make the server link log a fault.
    if (score() <= 0 || winAmount <= 0)
        return;
    // The claim's batch goes along with the amount, tying the prize to the request that claimed
    // it.
    SlotsPlayer::instance()->credits->addClaimed(winAmount, claimBatch, CREDIT_REASON, true, true);
}

} // namespace casino
