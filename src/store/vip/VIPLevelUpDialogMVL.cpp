/*
 * Walks the player through a newly reached VIP level. The finished fade-in creates an award card
 * and runs its routine, which receives animContinueClicked as callback; that method closes the
 * dialog and decides what comes next. The level gates the count and the card, and isFirstTime
 * picks both the follow-up and the closing music.
 */
#include "app/GameState.h"
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "lobby/MainLobby.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "store/vip/VIPAwardAnimation.h"
#include "store/vip/VIPDialog.h"
#include "store/vip/VIPLevelUpDialog.h"

namespace casino {

REGISTER_COMPONENT(VIPLevelUpDialogMVL, VIPLevelUpDialog);

void VIPLevelUpDialogMVL::describe(Description<VIPLevelUpDialogMVL>& type)
{
    type.field("awardAnimationTemplate", &VIPLevelUpDialogMVL::awardAnimationTemplate)
        .method("animContinueClicked", &VIPLevelUpDialogMVL::animContinueClicked);
}

void VIPLevelUpDialogMVL::init()
{
    VIPLevelUpDialog::init();
    if (level)
        countView();
}

void VIPLevelUpDialogMVL::onFadeInComplete()
{
    VIPLevelUpDialog::onFadeInComplete();
    // Without a level or a template no card is made, and the callback below is not handed out.
    if (!level || !awardAnimationTemplate)
        return;
    const Ref<SceneObject> card = instantiate(awardAnimationTemplate, sizer);
    card->transform()->setLocalScale({1, 1, 1});
    card->transform()->setLocalPosition({0, 0, 0});
    if (const Ref<VIPAwardAnimation> award = card->component<VIPAwardAnimation>())
        startRoutine(award->init(level, false, isFirstTime, {this, &VIPLevelUpDialogMVL::animContinueClicked}));
}

void VIPLevelUpDialogMVL::animContinueClicked()
{
    Dialog::close(this);
    // The first level leads on to the VIP dialog. Later ones queue a refresh of the main lobby,
    // and only while the player is in it.
    if (isFirstTime)
        VIPDialog::showDialog(false, true);
    else if (GameState::isMainLobby())
        ToDoList::addFunction(&MainLobby::refresh);
}

void VIPLevelUpDialogMVL::close()
{
    // The VIP dialog's introduction that follows the first level plays its own music.
    if (!isFirstTime)
        playMusicWhenClosing();
}

} // namespace casino
