/*
 * Copies a dialog's wording from the server's JSON into plain strings.
 */
#include "dialogs/DialogData.h"

#include "core/json/JSON.h"

namespace casino {

void DialogData::parse(const Shared<JSON>& data)
{
    // Without data the fields keep what they held.
    if (!data)
        return;
    titleText = data->getString("title_text");
    description = data->getString("description");
    backgroundImageURL = data->getString("background_image_url_mobile");
    buttonText = data->getString("button_text");
    buttonPath = data->getString("button_path");
}

} // namespace casino
