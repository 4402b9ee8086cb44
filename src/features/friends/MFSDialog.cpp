#include "features/friends/MFSDialog.h"

#include "core/collections/Dict.h"
#include "dialogs/DialogBase.h"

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

} // namespace casino
