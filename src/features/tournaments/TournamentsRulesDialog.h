#pragma once

#include "dialogs/DialogBase.h"

namespace casino {

/// How a tournament is scored and paid.
class TournamentsRulesDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "tournaments_rules";

    static void describe(Description<TournamentsRulesDialog>& type);

    static void showDialog();

    void init() override;
    void closeClicked();

protected:
    void update() override;
};

} // namespace casino
