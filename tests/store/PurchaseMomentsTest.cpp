#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "platform/device/StoreSheet.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "tests/store/StoreTest.h"
#include "ui/ShroudScript.h"

#include "platform/base/Format.h"

namespace casino {
namespace {

/// What the player sees of a purchase, frame by frame, from the tap on the package's BUY to its confirmation.
class PurchaseMomentsTest : public StoreTest {
public:
    /// The waiting notice opens over the buy page, which it covers at once, and starts to slide in a tenth of a second
    /// later: for as long and the first frame of its slide the dim alone shows, eight frames at sixty a second.
    static constexpr int LONGEST_WAIT_FOR_THE_NOTICE = 8;

    /// How much of the screen's height the dialog's panel covers, 0 when it is out of view.
    static float shownShare(const Ref<DialogBase>& dialog)
    {
        const Ref<SceneObject> panel = dialog->sceneObject()->find("Sizer/Panel");
        const Ref<Widget> widget = panel && panel->isActive() ? panel->component<Widget>() : nullptr;
        if (!widget)
            return 0;
        const Rect rect = widget->localRect();
        const Transform& transform = *panel->transform();
        const float low = drawnAt(panel, transform.toWorld({rect.xMin(), rect.yMin(), 0})).y;
        const float high = drawnAt(panel, transform.toWorld({rect.xMax(), rect.yMax(), 0})).y;
        const float height = static_cast<float>(Screen::size().height);
        return std::max(0.0f, std::min(std::max(low, high), height) - std::max(std::min(low, high), 0.0f)) / height;
    }

    struct Frame {
        float dim = 0;
        /// Of the dialogs that a tenth of the screen's height shows, or more.
        bool showsDialog = false;
        bool showsNotice = false;
        std::string told;
    };

    static Frame look()
    {
        const Held<Dialog> stack = Dialog::instance();
        Frame frame{.dim = stack->shroud->sprite->alpha()};
        frame.told = formatText("dim {0}", frame.dim);
        for (const Held<DialogBase>& dialog : stack->dialogStack) {
            const float share = shownShare(Ref<DialogBase>(dialog));
            frame.showsDialog = frame.showsDialog || share >= 0.1f;
            frame.showsNotice = frame.showsNotice || (dialog->type->keyName() == "generic" && share >= 0.1f);
            frame.told += formatText(", {0} {1}", dialog->type->keyName(), share);
        }
        return frame;
    }

    /// Buys the buy page's first package on the store's sheet, looking at every frame until the confirmation stands,
    /// and tells what was wrong.
    std::string buyWatchingEveryFrame()
    {
        tap("Middle/Buy");
        waitFor("the buy page", [&] {
            return Dialog::currentTypeKey() == "buy_credits" && !Dialog::isAnimating() && isShown("1 Buy Option");
        });
        List<Frame> seen;
        afterEachFrame = [&] { seen.push_back(look()); };
        tap("1 Buy Option");
        waitFor("the store's sheet", [] { return showsText("No money is charged."); });
        screenshot("purchase_sheet_over_the_notice.png");
        tap("Sheet/Buy");
        waitFor("the confirmation",
            [] { return Dialog::currentTypeKey() == "buy_credits_confirm" && !Dialog::isAnimating(); });
        afterEachFrame = nullptr;

        std::string faults;
        bool hasNoticeShown = false;
        for (int i = 0; i < seen.count(); ++i) {
            hasNoticeShown = hasNoticeShown || seen[i].showsNotice;
            const bool isDialogMissing = !seen[i].showsDialog && (hasNoticeShown || i > LONGEST_WAIT_FOR_THE_NOTICE);
            if (seen[i].dim < Dialog::SHROUD_FADE_ALPHA || isDialogMissing)
                faults += formatText("frame {0}: {1}\n", i, seen[i].told);
        }
        return faults;
    }
};

TEST_F(PurchaseMomentsTest, FromTheTapOnBuyToTheConfirmationTheDimAndADialogHoldAtBothShapes)
{
    startToLobby();
    closeDialogs();
    for (const platform::PixelSize size : {platform::PixelSize{1280, 720}, platform::PixelSize{1024, 768}}) {
        Screen::setSize(size);
        seconds(1);
        const int64_t before = server.credits();
        EXPECT_EQ(buyWatchingEveryFrame(), "") << size.width << "x" << size.height;
        screenshot(formatText("purchase_confirmation_{0}x{1}.png", size.width, size.height));
        frames(3);
        EXPECT_FALSE(Dialog::findOpenDialogOfType("generic")) << "The waiting notice leaves once covered.";
        EXPECT_GT(server.credits(), before);
        EXPECT_EQ(clientCredits(), server.credits());
        tap("Sizer/Ok");
        waitFor("the purchase to end",
            [] { return skipsVipLevelUps() && !NewEconomyManager::isPurchaseInProgress() && !Dialog::isShowing(); });
    }
}

} // namespace
} // namespace casino
