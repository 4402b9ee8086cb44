#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class JSON;

/// One kind of special reward that the race holds, as the announcement shows it.
class RaceToRichesMOTDReward : public Component {
public:
    static void describe(Description<RaceToRichesMOTDReward>& type);

    void setRewardIcon(const std::string& rewardType);

    Ref<SceneObject> mysteryGiftIcon;
    Ref<SceneObject> coinStackIcon;
    Ref<SceneObject> finishLineIcon;
    Ref<RichText> nameLabel;
};

/// Announces a new race, with the special rewards that wait along its map.
class RaceToRichesMOTDDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE_FORMAT = "race_to_riches_motd_{0}";

    static void describe(Description<RaceToRichesMOTDDialog>& type);
    static void showDialog(const std::string& motdKey);
    static void resetStaticClassData();

    void init() override;
    void close() override {}
    void showRewards();
    void closeClicked();

    /// The kinds of special reward of the race, in the order of its data file.
    static inline Shared<List<std::string>> rewardTypes;

    List<Ref<RaceToRichesMOTDReward>> rewards;
    Ref<RaceToRichesMOTDReward> sampleReward;

protected:
    void update() override;

private:
    /// The data file that the list was read from: a later race has its own.
    static inline Shared<JSON> rewardTypesSource;
};

} // namespace casino
