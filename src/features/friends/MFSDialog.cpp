#include "features/friends/MFSDialog.h"

#include "core/collections/Dict.h"
#include "dialogs/DialogBase.h"
#include "platform/base/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Widgets.h"

namespace casino {

void MFSDialog::showDialog(const Shared<Dict>& args, bool showImmediately)
{
    // TODO(friend selector): the friend selector. Until it is built it closes at once, so that whoever opened it goes
    // on.
    if (!args)
        return;
    if (const auto answer = args->valueOr(D::CALLBACK).valueOr(DialogBase::AnswerDelegate()))
        answer(args);
}

void MFSDialog::badgeLoadCallbackSuccess(std::string assetPath, Value loaded, Shared<Dict> data)
{
    const Ref<SceneObject> badge = loaded.valueOr(Ref<SceneObject>());
    const Ref<SceneObject> anchor = data ? data->valueOr(D::DATA).valueOr(Ref<SceneObject>()) : nullptr;
    if (!badge || !anchor) {
        logError(formatText("MFSDialog -- the badge at {0} is not a template that can be shown.", assetPath));
        return;
    }
    const Ref<SceneObject> shown = Widgets::addChild(anchor, badge);
    shown->transform()->setLocalPosition({});
    shown->transform()->setLocalScale(Vec3::one());
    shown->setActive(true);
    anchor->setActive(true);
}

} // namespace casino
