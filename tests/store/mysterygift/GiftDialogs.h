#pragma once

#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"

namespace casino {

/// Opens a gift dialog's template as a dialog type of its own name, after its pictures as the game would fetch them:
/// the plain dialogs belong to no row of the table, which carries the themed ones.
inline void queueGiftTemplate(
    const std::string& templateName, Shared<Dict> args, const List<std::string>& pictures = {})
{
    static List<Shared<DialogType>> keptTypes;
    if (!DialogType::exists(templateName)) {
        const auto row = JSON::createJsonString("", JsonFields{{"key_name", templateName}, {"template", templateName}});
        keptTypes.push_back(makeShared<DialogType>(JSON::parse(row)));
    }
    if (pictures.empty())
        ToDoList::addDialog(DialogType::find(templateName), args);
    else
        Dialog::instance()->showDialogAfterDownloadingTextures(templateName, pictures, args, false, true);
}

} // namespace casino
