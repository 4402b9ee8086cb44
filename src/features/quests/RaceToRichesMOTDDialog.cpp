/*
 * Announces a race with one entry for each distinct kind of special reward in the active quest's
 * data. showDialog queues the dialog with its message key, and init builds the entries and marks
 * the message as seen. The list of kinds is static: it is kept between openings and read again
 * when the quest's data object changes.
 */
#include "features/quests/RaceToRichesMOTDDialog.h"

#include "app/native/AndroidUtil.h"
#include "core/json/JSON.h"
#include "core/scene/CommonTransform.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/promotions/MOTDFramework.h"
#include "features/quests/Quest.h"
#include "features/quests/RaceToRiches.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widgets.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(RaceToRichesMOTDReward, Component);
REGISTER_COMPONENT(RaceToRichesMOTDDialog, DialogBase);
REGISTER_RESET(RaceToRichesMOTDDialog);

void RaceToRichesMOTDReward::describe(Description<RaceToRichesMOTDReward>& type)
{
    type.field("mysteryGiftIcon", &RaceToRichesMOTDReward::mysteryGiftIcon)
        .field("coinStackIcon", &RaceToRichesMOTDReward::coinStackIcon)
        .field("finishLineIcon", &RaceToRichesMOTDReward::finishLineIcon)
        .field("nameLabel", &RaceToRichesMOTDReward::nameLabel);
}

// Switches on the icon that belongs to the type, switches the other two off and sets the name. An
// unknown type is logged and leaves the entry as it was.
void RaceToRichesMOTDReward::setRewardIcon(const std::string& rewardType)
{
    struct Entry {
        const char* type;
        Ref<SceneObject> icon;
        const char* nameKey;
    };
    const Entry entries[] = {{"mystery_gift", mysteryGiftIcon, "mystery_gift"},
        {"coin_reward", coinStackIcon, "personal_payout"}, {"mini_game", finishLineIcon, "special_reward_ex"}};
    for (const Entry& entry : entries) {
        if (rewardType != entry.type)
            continue;
        for (const Entry& other : entries)
            other.icon->setActive(other.icon == entry.icon);
        nameLabel->setText(Localize::textUpper(entry.nameKey));
        return;
    }
    logError("Race to Riches MOTD reward type error!");
}

void RaceToRichesMOTDDialog::describe(Description<RaceToRichesMOTDDialog>& type)
{
    type.field("sampleReward", &RaceToRichesMOTDDialog::sampleReward)
        .method("closeClicked", &RaceToRichesMOTDDialog::closeClicked);
}

void RaceToRichesMOTDDialog::showDialog(const std::string& motdKey)
{
    ToDoList::addDialog(
        formatText(DIALOG_TYPE_FORMAT, RaceToRiches::themeKey), Dict::create(D::MOTD_KEY, motdKey), false);
}

void RaceToRichesMOTDDialog::resetStaticClassData()
{
    // Both go together, as the list is only valid for the source that it was read from.
    rewardTypes.reset();
    rewardTypesSource.reset();
}

void RaceToRichesMOTDDialog::init()
{
    showRewards();
    MOTDFramework::markMotdSeen(dialogArgs);
}

void RaceToRichesMOTDDialog::showRewards()
{
    const Shared<JSON> data = Quest::activeQuest ? Quest::activeQuest->staticData : nullptr;
    // Without an active quest or its data no entries are made, and the sample stays in place.
    if (!data)
        return;
    // Compares the data object itself and not its contents, so a newly loaded file is read again
    // even if it says the same.
    if (!rewardTypes || rewardTypesSource != data) {
        rewardTypes = makeShared<List<std::string>>();
        rewardTypesSource = data;
        for (const Shared<JSON>& reward : data->getJsonArray("rewards")) {
            const std::string type = reward ? reward->getString("quest_reward_type") : "";
            // Plain coins and the daily bonus are not among the special rewards that the announcement has art for.
            if (type != "avg_wager_reward" && type != "daily_bonus" && !rewardTypes->contains(type))
                rewardTypes->push_back(type);
        }
    }

    // The sample's position marks the left end of the row.
    const Vec3 start = sampleReward->transform()->localPosition();
    for (const std::string& type : *rewardTypes) {
        const Ref<RaceToRichesMOTDReward> entry =
            platform::Widgets::addChild(sizer->sceneObject(), sampleReward->sceneObject())
                ->component<RaceToRichesMOTDReward>();
        entry->transform()->setLocalPosition(start);
        entry->transform()->setLocalScale(Vec3::one());
        entry->setRewardIcon(type);
        rewards.push_back(entry);
    }
    // Spreads the entries evenly between start.x and its mirror on the other side of the centre,
    // leaving both ends free. With start.x at -300 and two entries the span is 600, so they land
    // at -100 and 100; a single entry lands at 0.
    const float n = static_cast<float>(rewards.count());
    for (int i = 0; i < rewards.count(); ++i)
        CommonTransform::setX(rewards[i]->transform(), start.x + std::abs(start.x) * 2 * (i + 1) / (n + 1));
    // The sample can go only now, as each entry is copied from it.
    destroy(sampleReward->sceneObject());
}

void RaceToRichesMOTDDialog::closeClicked()
{
    Dialog::close();
}

void RaceToRichesMOTDDialog::update()
{
    // Checked on each update, so that the back button closes the dialog just as its own button
    // does.
    AndroidUtil::checkBackButton(GenericDelegate{this, &RaceToRichesMOTDDialog::closeClicked});
}

} // namespace casino
