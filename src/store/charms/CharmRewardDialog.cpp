/*
 * Presents a charm and its amount, then adds them to the inbox when the player collects. init
 * checks the arguments and, if they hold nothing valid to give, sets shouldClose instead of
 * closing there and then. onFadeInComplete acts on that flag and collectClicked tests it too, so a
 * refused dialog closes itself and grants nothing, even if the button is pressed during the fade.
 */
#include "store/charms/CharmRewardDialog.h"

#include "core/collections/Dict.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmGamePiece.h"

namespace casino {

REGISTER_COMPONENT(CharmRewardDialog, DialogBase);

void CharmRewardDialog::describe(Description<CharmRewardDialog>& type)
{
    type.field("charmSprite", &CharmRewardDialog::charmSprite)
        .field("rewardLabel", &CharmRewardDialog::rewardLabel)
        .field("charmAmountLabel", &CharmRewardDialog::charmAmountLabel)
        .field("charmTitleLabel", &CharmRewardDialog::charmTitleLabel)
        .method("collectClicked", &CharmRewardDialog::collectClicked);
}

void CharmRewardDialog::showDialog(const Shared<Charm>& charm, int numCharms)
{
    ToDoList::addDialog("reward_charm_dialog", Dict::create(D::CHARM, charm, D::AMOUNT, numCharms));
}

void CharmRewardDialog::init()
{
    const Value given = dialogArgs ? dialogArgs->getWithDefault(D::CHARM, nullptr) : Value();
    // A value of another type counts as no charm and ends in the error path below.
    charm = given.is<Shared<Charm>>() ? given.as<Shared<Charm>>() : nullptr;
    // A missing amount means one charm; a given amount of 0 or less is kept, to be refused below.
    numCharms = dialogArgs ? dialogArgs->getWithDefault(D::AMOUNT, 1) : 1;
    if (!charm) {
        // There is nothing to show, let alone to grant.
        logError("CharmRewardDialog -- init -- charm passed in was null, bailing.");
        shouldClose = true;
        return;
    }
    if (numCharms < 1) {
        logError(
            formatText("CharmRewardDialog -- init -- trying to grant {0} charms, this is not a valid number,  bailing.",
                numCharms));
        shouldClose = true;
        return;
    }
    // A single charm has its own wording and no amount label; two or more put the formatted number
    // in both labels.
    if (numCharms == 1) {
        SafeSet::labelText(rewardLabel, Localize::text("claim_feed_charm_rewarded"));
        SafeSet::componentSceneObjectActive(charmAmountLabel, false);
    } else {
        SafeSet::labelText(
            rewardLabel, Localize::text("claim_feed_charms_rewarded_{0}", CommonText::formatNumber(numCharms)));
        SafeSet::labelText(charmAmountLabel, Localize::text("x{0}", CommonText::formatNumber(numCharms)));
    }
    SafeSet::labelText(charmTitleLabel, charm->title);
    CharmGamePiece::showIcon(charmSprite, *charm);
}

void CharmRewardDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    if (shouldClose)
        Dialog::close(Ref<DialogBase>(this));
}

void CharmRewardDialog::collectClicked()
{
    // The grant is one call for the whole amount, not one call per charm.
    if (charm && !shouldClose)
        charm->createInboxItem(true, numCharms, "");
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
