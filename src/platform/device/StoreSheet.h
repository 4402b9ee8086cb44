#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace platform {

class RichText;
struct StoreListing;

/// The device store's own purchase sheet, drawn above the app: what is bought, its price, and a plain word that no
/// money is charged. The player's choice goes back to the store. An app's store page asks on it too, to install.
class StoreSheet : public Component {
public:
    static void describe(Description<StoreSheet>& type);

    static void open(const StoreListing& listing);
    /// Asks whether to install the app of that name, for nothing; `install` runs when the player agrees.
    static void openInstall(const std::string& appTitle, std::function<void()> install);
    /// The sheet on the screen, if any.
    static Ref<StoreSheet> shown();

    void buyClicked();
    void cancelClicked();

    Ref<RichText> title;
    Ref<RichText> price;
    Ref<RichText> notice;
    Ref<RichText> confirmLabel;

protected:
    /// The back key leaves the sheet, as it leaves a real store's.
    void update() override;
    void onDestroy() override;

private:
    void close(bool agreed);

    /// Told whether the player agreed, once.
    std::function<void(bool)> answer;
    bool isAnswered = false;
};

} // namespace platform
