/*
 * Carries out what the collect dialogs for a returned friend have in common. init() takes the
 * event id and the credits from the dialog's data and fills in the friend and the texts, and
 * collectClicked() adds the credits and closes. Derived dialogs supply the differences through
 * virtual methods: the friend's key, the panel, the wording, the labels for records and the
 * message to the server.
 */
#include "features/friends/ReactivateFriendGiftDialog.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "features/friends/FacebookFriendInfo.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"
#include "services/identity/SocialMember.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(ReactivateFriendGiftDialog, DialogBase);

void ReactivateFriendGiftDialog::describe(Description<ReactivateFriendGiftDialog>& type)
{
    type.field("bodyMessageLabel", &ReactivateFriendGiftDialog::bodyMessageLabel)
        .field("coinAmountLabel", &ReactivateFriendGiftDialog::coinAmountLabel)
        .method("collectClicked", &ReactivateFriendGiftDialog::collectClicked);
}

std::string ReactivateFriendGiftDialog::highlighted(const std::string& color, const std::string& text)
{
    // The colour argument is itself the complete opening tag, so just the closing tag is added
    // here.
    return formatText("{0}{1}</color>", color, text);
}

void ReactivateFriendGiftDialog::init()
{
    const Shared<JSON> data = dialogArgs->valueOr(D::DATA).valueOr(Shared<JSON>());
    // Without data the amount stays 0 and the event id empty, and neither sounds nor the view
    // count are started.
    if (!data)
        return;
    eventID = data->getString("event");
    coinAmount = data->getLong("amount");
    SafeSet::labelText(coinAmountLabel, CreditsEconomy::convertCredits(coinAmount, true));
    const Shared<SocialMember> member = SocialMember::findByQId(data->getString(memberKey()));
    if (member && memberInfo())
        memberInfo()->setMember(member);
    // An unknown friend gives an empty name; the dialog is still filled in.
    SafeSet::labelText(bodyMessageLabel, bodyText(member ? member->fullName() : std::string()));
    Audio::playWithDelay("LogoInRAF", 0.5f);
    Audio::playWithDelay("SummaryFanfareRAF", 3.0f);
    StatsManager::Instance()->LogCount("dialog", "reactivate_friend", viewPhylum(), "", "", "view", 1);
}

void ReactivateFriendGiftDialog::update()
{
    // The back button collects, so leaving this way does not forfeit the gift.
    AndroidUtil::checkBackButton(GenericDelegate{this, &ReactivateFriendGiftDialog::collectClicked});
}

void ReactivateFriendGiftDialog::collectClicked()
{
    // A further click or back press after closing stops here, before the credits could be added a
    // second time.
    if (dialogBaseHasBeenClosed)
        return;
    Audio::play("CollectSubmitRAF");
    SlotsPlayer::instance()->credits->addClaimed(coinAmount, [this] { confirm(); }, creditReason(), true, true);
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
