#pragma once

#include "platform/scene/Component.h"

namespace platform {

class RichText;
struct StoreListing;

/// The device store's own purchase sheet, drawn above the app: what is bought, its price, and a plain word that no
/// money is charged. The player's choice goes back to the store.
class StoreSheet : public Component {
public:
    static void describe(Description<StoreSheet>& type);

    static void open(const StoreListing& listing);
    /// The sheet on the screen, if any.
    static Ref<StoreSheet> shown();

    void buyClicked();
    void cancelClicked();

    Ref<RichText> title;
    Ref<RichText> price;

protected:
    /// The back key leaves the sheet, as it leaves a real store's.
    void update() override;
    void onDestroy() override;

private:
    void close(bool bought);

    bool isAnswered = false;
};

} // namespace platform
