#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/storage/Resources.h"
#include "tests/content/MachinePictures.h"
#include "tests/support/SceneTest.h"

#include <functional>
#include <map>
#include <regex>
#include <string>

namespace casino {
namespace {

using PickBoardHintTest = SceneTest;

/// Whether a card of the board ends the night before its picks have run out, as the stand-in deals it.
bool mayEndEarly(const DataNode& recipe)
{
    for (const DataNode& group : recipe["groups"].items()) {
        const bool ends = group["ends"].asBool(group["code"].asString() == "BAD");
        if (ends || group["collects_all"].asBool() || group["pays"].asString() == "jackpot"
            || group["ends_after"].asInt() > 0)
            return true;
    }
    return false;
}

/// Calls back with the hint's text key of every picking round of the scene, and the bonus that the round plays.
void eachRound(const DataNode& node, const std::function<void(const std::string&, const std::string&)>& visit)
{
    if (node.isObject()) {
        const DataNode& variant = node["components"]["ModularPickingGameVariant"];
        if (node["with"].has("hint") && variant.has("variantGameName"))
            visit(node["with"]["hint"].asString(), variant["variantGameName"].asString());
        for (const auto& [key, child] : node.members())
            eachRound(child, visit);
    } else if (node.isArray()) {
        for (const DataNode& child : node.items())
            eachRound(child, visit);
    }
}

// A board on which a card can end the night early may end it before the picks that its hint names are all made, so
// its hint says "up to" the count: "Draw up to 4 tickets", not "Draw 4 tickets" over a night that ends on the first.
TEST_F(PickBoardHintTest, AHintThatNamesThePicksOfABoardThatMayEndEarlySaysUpTo)
{
    const std::map<std::string, std::string> texts = allTexts();
    int checked = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        std::map<std::string, const DataNode*> recipes;
        for (const DataNode& bonus : (*record)["bonuses"].items())
            recipes[bonus["name"].asString()] = &bonus;
        eachRound(*record, [&](const std::string& hintKey, const std::string& game) {
            const auto recipe = recipes.find(game);
            if (recipe == recipes.end() || !recipe->second->has("picks") || !mayEndEarly(*recipe->second))
                return;
            ++checked;
            const std::string picks = std::to_string((*recipe->second)["picks"].asInt());
            const std::string& hint = texts.count(hintKey) ? texts.at(hintKey) : hintKey;
            const std::regex namesPicks("(^|[^0-9])" + picks + " [a-z]");
            const std::regex upTo("up to " + picks + " [a-z]", std::regex::icase);
            EXPECT_TRUE(!std::regex_search(hint, namesPicks) || std::regex_search(hint, upTo))
                << key << "'s " << hintKey << " promises " << picks << " picks: \"" << hint << "\"";
        });
    }
    EXPECT_GE(checked, 4);
}

/// Whether the node or anything below it wires a counter of the picks left.
bool wiresPicksCounter(const DataNode& node)
{
    if (node.isObject()) {
        if (node["components"]["ModularPickingGameVariant"].has("picksRemainingLabel"))
            return true;
        for (const auto& [key, child] : node.members())
            if (wiresPicksCounter(child))
                return true;
    } else if (node.isArray()) {
        for (const DataNode& child : node.items())
            if (wiresPicksCounter(child))
                return true;
    }
    return false;
}

// A board that a card can end early shows no counter; its hint says how many picks it may hold. The tombola keeps its
// counter, which counts down the picks that its board allows, and its caller rings the last ticket from it.
TEST_F(PickBoardHintTest, ABoardThatACardMayEndEarlyShowsNoCountOfThePicksThatTheServerDealt)
{
    int checked = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        for (const DataNode& bonus : (*record)["bonuses"].items()) {
            if (bonus["type"].asString() != "pickem" || !bonus.has("picks") || !mayEndEarly(bonus))
                continue;
            ++checked;
            if (key != "tombola01")
                EXPECT_FALSE(wiresPicksCounter((*record)["scenes"])) << key << "'s board counts the picks it was dealt";
        }
    }
    EXPECT_GE(checked, 4);
}

// A board of several rounds counts down every round's picks at once, so a round's hint that names its own picks reads
// against the counter beside it: "Dig 4 dunes" over "PICKS LEFT 7", the oasis's 3 still to come.
TEST_F(PickBoardHintTest, ARoundsHintNamesNoCountOfPicksThatTheCounterOfEveryRoundContradicts)
{
    const std::map<std::string, std::string> texts = allTexts();
    int checked = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        std::function<void(const DataNode&)> eachBonus = [&](const DataNode& bonuses) {
            for (const DataNode& bonus : bonuses.items()) {
                eachBonus(bonus["bonuses"]);
                const List<DataNode> rounds = bonus["rounds"].items();
                if (bonus["type"].asString() != "pick_rounds" || rounds.count() < 2)
                    continue;
                int left = 0;
                for (const DataNode& round : rounds)
                    left += round["picks"].asInt();
                for (const DataNode& round : rounds) {
                    const int picks = round["picks"].asInt();
                    if (picks > 0 && round.has("hint")) {
                        ++checked;
                        const std::string hintKey = round["hint"].asString();
                        const std::string& hint = texts.count(hintKey) ? texts.at(hintKey) : hintKey;
                        const std::regex namesPicks("(^|[^0-9])" + std::to_string(picks) + " [a-z]");
                        EXPECT_TRUE(picks == left || !std::regex_search(hint, namesPicks))
                            << key << "'s " << hintKey << " names " << picks << " picks where the counter shows "
                            << left << ": \"" << hint << "\"";
                    }
                    left -= picks;
                }
            }
        };
        eachBonus((*record)["bonuses"]);
    }
    EXPECT_GE(checked, 4);
}

} // namespace
} // namespace casino
