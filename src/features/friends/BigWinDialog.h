#pragma once

#include "dialogs/DialogBase.h"

#include <optional>

namespace platform {
class Renderer;
class RichText;
class TextInput;
} // namespace platform

namespace casino {

class FacebookFriendInfo;

/// Offers to share a big win, as a feed story or through the device, once its celebration has ended.
class BigWinDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "big_win";
    static constexpr const char* KINGDOM = "share_big_win";

    /// What the base game tells of the win.
    struct Input {
        Input() = default;
        Input(int64_t betAmount, int64_t winAmount, std::string slotsGameKeyName, std::string vipStatusName)
            : betAmount(betAmount)
            , winAmount(winAmount)
            , slotsGameKeyName(std::move(slotsGameKeyName))
            , vipStatusName(std::move(vipStatusName))
        {
        }

        int64_t betAmount = 0;
        int64_t winAmount = 0;
        std::string slotsGameKeyName;
        std::string vipStatusName;
    };

    static void describe(Description<BigWinDialog>& type);
    static void showDialog(const Shared<Dict>& args);

    void init() override;
    void close() override;

    void shareClicked();
    void closeClicked();

    /// Empty when the dialog was opened without one.
    const std::optional<Input>& input() const { return _input; }

    Ref<RichText> payoutLabel;
    Ref<TextInput> messageInput;
    Ref<FacebookFriendInfo> friendInfo;
    Ref<Renderer> background;

protected:
    void update() override;
    /// The player's message, or nothing while the field still holds its hint.
    std::string message() const;

private:
    void postAndClose();

    std::optional<Input> _input;
    bool isClosing = false;
};

} // namespace casino
