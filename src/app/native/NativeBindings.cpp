/*
 * Queues a send request to the device's other apps, with the image as a file URI. The link has no
 * field of its own and goes on the last line of the text.
 */
#include "app/native/NativeBindings.h"

#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/device/OtherApps.h"

namespace casino {

void NativeBindings::ShareContent(
    const std::string& subject, const std::string& body, const std::string& imagePath, const std::string& url)
{
    // imagePath is relative to the app's files folder, so a full path does not belong here.
    const std::string image = "file://" + Files::joinPath(Device::filesFolder(), imagePath);
    OtherApps::current().requests.push_back({
        .action = AppRequest::Action::Send,
        .contentType = "image/png",
        .extras = {{"stream", image}, {"subject", subject}, {"text", body + "\n" + url}},
        .chooserTitle = "Send To",
    });
}

} // namespace casino
