#pragma once

#include "dialogs/DialogBase.h"

namespace casino {

/// Introduces the tournaments as a message of the day.
class TournamentsMOTD : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "tournaments_motd";

    static void describe(Description<TournamentsMOTD>& type);

    static void showDialog(const std::string& motdKey);

    void init() override;
    void closeClicked();

protected:
    void update() override;
};

} // namespace casino
