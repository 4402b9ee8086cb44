#include "core/json/JSON.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "features/races/Tournaments.h"
#include "media/assets/DisplayAsset.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/render/Screen.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/UiRoot.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/PrintedOnScreen.h"
#include "tests/support/TournamentStrip.h"
#include "ui/WidgetExt.h"

#include <cctype>
#include <sstream>

namespace casino {

namespace {

/// Read from the files, since the cases are listed before there is an engine.
OrderedMap<std::string, DataNode> sampleByType()
{
    OrderedMap<std::string, DataNode> samples;
    for (const std::string& file : Files::filesBelow(Resources::folder() + "/dialogs")) {
        const DataNode table = DataNode::parse(Resources::read("dialogs/" + file).value());
        for (const DataNode& row : table["dialog_types"].items())
            samples.set(row["key_name"].asString(), row["sample"]);
    }
    return samples;
}

Value argumentFrom(const DataNode& node)
{
    if (node.isObject())
        return JSON::parse(node.toText());
    if (node.isBool())
        return node.asBool();
    if (node.isInteger())
        return node.asLong();
    if (node.isNumber())
        return node.asDouble();
    return node.asString();
}

/// The other edition's template of a dialog type stands beside the type's own, under the same name and " MVL".
std::string otherEditionOf(const std::string& templatePath)
{
    const std::string own =
        templatePath.ends_with(" Base") ? templatePath.substr(0, templatePath.size() - 5) : templatePath;
    const std::string other = own + " MVL";
    return Resources::exists(std::string(DialogType::DIALOG_TEMPLATE_ROOT_PATH) + other + ".json") ? other : "";
}

/// The words of a template's own name, to tell it apart in a test's or a screenshot's name:
/// "_mystery_gift_select_bet" for "Mystery Gift/Mystery Gift Select Bet".
std::string screenshotSuffixOf(const std::string& templatePath)
{
    std::string suffix;
    for (const char c : templatePath.substr(templatePath.rfind('/') + 1))
        suffix += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '_';
    return "_" + suffix;
}

OrderedMap<std::string, std::string> otherEditionByType()
{
    OrderedMap<std::string, std::string> editions;
    for (const std::string& file : Files::filesBelow(Resources::folder() + "/dialogs")) {
        const DataNode table = DataNode::parse(Resources::read("dialogs/" + file).value());
        for (const DataNode& row : table["dialog_types"].items()) {
            if (const std::string other = otherEditionOf(row["template"].asString()); !other.empty())
                editions.set(row["key_name"].asString(), other);
        }
    }
    return editions;
}

/// A type and a template that it may carry in place of its own.
struct OtherTemplate {
    std::string key;
    std::string templatePath;
};

/// A row's "other_templates" are those that no type of this game carries, but that the type may: a plain dialog
/// beside its themed subclass, or another way of playing it. Like the other edition's, they are walked through the
/// type, so that they keep opening.
List<OtherTemplate> otherTemplates()
{
    List<OtherTemplate> others;
    for (const std::string& file : Files::filesBelow(Resources::folder() + "/dialogs")) {
        const DataNode table = DataNode::parse(Resources::read("dialogs/" + file).value());
        for (const DataNode& row : table["dialog_types"].items()) {
            for (const DataNode& path : row["other_templates"].items())
                others.push_back({row["key_name"].asString(), path.asString()});
        }
    }
    return others;
}

/// A dialog's title is read whole: the top of its ribbon's rim (the art leaves 4 of its 200 units clear above it)
/// stays on the screen, whose height in the UI root's units is the same at every shape.
void expectBannerOnScreen(const std::string& key, const Ref<DialogBase>& dialog)
{
    const Ref<SceneObject> ribbon = dialog->sceneObject()->find("Sizer/Banner/Ribbon");
    if (!ribbon)
        return;
    const Ref<Transform> root = ribbon->transform()->root();
    const Ref<UiRoot> ui = root->sceneObject()->component<UiRoot>();
    ASSERT_TRUE(ui) << key;
    const float height = ribbon->transform()->worldScale().y / root->worldScale().y;
    const float rimTop = root->toLocal(ribbon->transform()->position()).y + height * (0.5f - 4.0f / 200.0f);
    EXPECT_LE(rimTop, ui->manualHeight / 2.0f) << "The banner of " << key << " stands off the top of the screen";
}

/// A window narrower than 4:3 still shows a dialog's window whole from side to side: the UI's cameras shrink what
/// they draw until the 2048 units that layouts keep to fit across.
void expectPanelAcrossATallScreen(GameTest& game, const std::string& key, const Ref<DialogBase>& dialog)
{
    const Ref<SceneObject> panel = dialog->sceneObject()->find("Sizer/Panel");
    if (!panel)
        return;
    const PixelSize before = Screen::size();
    const PixelSize tall{900, 1200};
    Screen::setSize(tall);
    game.frames(2);
    const Vec3 centre = panel->transform()->position();
    const Vec3 half = panel->transform()->right() * (panel->transform()->worldScale().x / 2);
    const float left = game.drawnAt(panel, centre - half).x;
    const float right = game.drawnAt(panel, centre + half).x;
    EXPECT_GE(left, -1.0f) << "The window of " << key << " runs off the left of a tall screen";
    EXPECT_LE(right, tall.width + 1.0f) << "The window of " << key << " runs off the right of a tall screen";
    EXPECT_GT(right - left, tall.width / 2.0f) << "The window of " << key << " shrank more than it needs";
    Screen::setSize(before);
    game.frames(2);
}

/// A dialog that shows pictures from the content servers fetches them before it opens, and its sample names them under
/// DOWNLOADED_TEXTURES. They are fetched here as the game does, so that the walk sees the dialog as a player does and a
/// picture that the stand-in lacks fails it, as the game logs one.
DownloadedTextures downloadTextures(GameTest& game, const DataNode& paths)
{
    const auto textures = makeShared<DownloadedTextures>(paths.items().size());
    const auto answered = makeShared<int>(0);
    for (int index = 0; index < std::ssize(paths.items()); ++index) {
        const TextureDelegate keep = [textures, answered, index](Shared<Texture> texture, Shared<Dict>) {
            (*textures)[index] = std::move(texture);
            ++*answered;
        };
        RoutineRunner::instance()->StartCoroutine(DisplayAsset::loadTextureFromBundle(paths[index].asString(), keep));
    }
    game.waitFor("the dialog's pictures", [textures, answered] { return *answered == std::ssize(*textures); });
    for (int index = 0; index < std::ssize(*textures); ++index)
        EXPECT_TRUE((*textures)[index]) << "There is no picture " << paths[index].asString();
    return *textures;
}

/// A warning while a dialog opens and closes is a fault of its content or code, so the walk fails on one.
class DialogWalk : public GameTest {
public:
    /// Through the type's sample. The suffix tells apart the screenshot of a template that the type carries in
    /// place of its own.
    void openAndClose(const std::string& key, const std::string& screenshotSuffix = {});

    /// Through the type's sample, as a player meets it.
    Ref<DialogBase> open(const std::string& key);

    LogRecorder log;
};

class EveryDialogTest : public DialogWalk, public testing::WithParamInterface<std::string> {};

TEST_P(EveryDialogTest, OpensAndCloses)
{
    startToLobby();
    closeDialogs();
    openAndClose(GetParam());
}

Ref<DialogBase> DialogWalk::open(const std::string& key)
{
    if (const DialogSample sampled = dialogSamples().valueOr(key)) {
        sampled(*this);
    } else {
        const DataNode sample = sampleByType().at(key);
        const Shared<Dict> args = Dict::create();
        for (const auto& [name, value] : sample.members()) {
            const D argument = enumFromName<D>(name).value();
            args->set(argument,
                argument == D::DOWNLOADED_TEXTURES ? Value(downloadTextures(*this, value)) : argumentFrom(value));
        }
        // This way in swaps nothing for a login prompt or a refusal.
        ToDoList::addDialogAfterVipCheck(DialogType::find(key), {}, args, true, true);
    }

    waitFor("the dialog to open", [&] { return Dialog::currentTypeKey() == key && !Dialog::isAnimating(); });
    return Dialog::current();
}

void DialogWalk::openAndClose(const std::string& key, const std::string& screenshotSuffix)
{
    const Ref<DialogBase> dialog = open(key);
    seconds(1);
    if (dialog)
        expectBannerOnScreen(key, dialog);
    screenshot("dialog_" + key + screenshotSuffix + ".png");
    if (dialog) {
        log.expectNoWarnings("The dialog " + key + " logged a warning");
        expectPanelAcrossATallScreen(*this, key, dialog);
        // The resizes are told of, and are not warnings.
        std::istringstream told(log.take());
        for (std::string line; std::getline(told, line);)
            EXPECT_TRUE(line.starts_with("Screen resolution changed")) << key << ": " << line;
    }

    if (dialog)
        Dialog::close(dialog);
    waitFor("the dialog to close", [&] { return !dialog; });
    closeDialogs();
    EXPECT_TRUE(WidgetExt::shouldProcessMouse());
    log.expectNoWarnings("The dialog " + key + " logged a warning");
}

INSTANTIATE_TEST_SUITE_P(
    Types, EveryDialogTest, testing::ValuesIn(sampleByType().keys()), [](const auto& info) { return info.param; });

/// Every dialog as it opens over a machine that shows its tournament strip, while the window changes from 16:9 to 4:3
/// under it: once it has closed, what the strip shows stands clear of the reels, and so it does when the window turns
/// back to 16:9.
class EveryDialogOverTheStripTest : public DialogWalk, public testing::WithParamInterface<std::string> {
public:
    /// Its reels leave no room for the opened strip at 4:3.
    static constexpr const char* machineUnder = "orchard01";

    void expectTheStripClearOfTheReels(const std::string& when)
    {
        SCOPED_TRACE(GetParam() + " " + when);
        seconds(2.5);
        screenshot("layout/strip_under_" + GetParam() + "_" + when + ".png");
        // A dialog that takes the player away from the machine leaves no strip to judge.
        if (!SlotBaseGame::instance() || !tournamentStrip())
            return;
        const std::optional<Bounds> reels = reelWindowOnScreen();
        ASSERT_TRUE(reels);
        for (const auto& [part, rect] : tournamentStripOnScreen(tournamentStrip()))
            EXPECT_TRUE(areApart(rect, *reels)) << part << " covers the reels";
    }
};

TEST_P(EveryDialogOverTheStripTest, LeavesTheStripClearOfTheReelsAtEitherShape)
{
    const std::string key = GetParam();
    // A dialog that waits for the lobby never stands over a machine.
    if (key == "vip_new_game")
        GTEST_SKIP() << "It opens in the lobby only.";
    constexpr PixelSize fourToThree{1024, 768};
    constexpr PixelSize sixteenToNine{1280, 720};
    // The live game's levels, which the dialogs of a level up show.
    server.overrideTables(DataNode::parse(tournamentTables(true, "50,30,20", "3000, 2000, 1000, 500, 0, 0, 0", false)));
    Screen::setSize(sixteenToNine);
    startToLobby();
    closeDialogs();
    openMachine(machineUnder);
    // As the lobby's launch of a machine does in the experiment.
    Tournaments::getUpdatedInfo(machineUnder);
    waitFor("the player's place", [] { return tournamentStrip() && tournamentStrip()->didFindUserMember; });
    waitUntilIdle();

    const Ref<DialogBase> dialog = open(key);
    seconds(0.5);
    Screen::setSize(fourToThree);
    frames(2);
    if (dialog)
        Dialog::close(dialog);
    waitFor("the dialog to close", [&] { return !dialog; });
    closeDialogs();
    expectTheStripClearOfTheReels("made_4_3");
    Screen::setSize(sixteenToNine);
    expectTheStripClearOfTheReels("made_16_9");
    log.take();
}

INSTANTIATE_TEST_SUITE_P(Types, EveryDialogOverTheStripTest, testing::ValuesIn(sampleByType().keys()),
    [](const auto& info) { return info.param; });

/// The dialogs whose window stands 1300 high: at either shape its lower edge falls across the spin panel's autospin
/// count, so each lengthens its panel downwards until the count lies wholly under it.
const List<std::string>& tallDialogTypes()
{
    static const List<std::string> types{"race_to_riches_map_vault", "race_to_riches_map_carnival",
        "race_to_riches_game_vault", "race_to_riches_game_carnival", "collect_bonus_default", "collect_bonus_plimsett",
        "ptr_challenge_progress", "ptr_final_wheel"};
    return types;
}

class TallDialogOverAutospinsTest : public DialogWalk, public testing::WithParamInterface<std::string> {};

TEST_P(TallDialogOverAutospinsTest, LeavesTheAutospinCountWholeOrWhollyUnderIt)
{
    const std::string key = GetParam();
    const List<PixelSize> shapes{{1280, 720}, {1024, 768}};
    // Where the count stands on either shape; a dialog's sample may restart the game, so it is taken first.
    Screen::setSize(shapes[0]);
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    waitUntilIdle();
    startTenAutospins();
    seconds(0.5);
    List<Bounds> counts;
    for (const PixelSize size : shapes) {
        Screen::setSize(size);
        frames(2);
        counts.push_back(printedOnScreen(find("Auto/Running/Count")));
    }
    const Ref<DialogBase> dialog = open(key);
    ASSERT_TRUE(dialog);
    const Ref<SceneObject> panel = dialog->sceneObject()->find("Sizer/Panel");
    ASSERT_TRUE(panel);
    for (size_t shape = 0; shape < shapes.size(); ++shape) {
        const PixelSize size = shapes[shape];
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Screen::setSize(size);
        frames(2);
        const Transform& frame = *panel->transform();
        const float edge = drawnAt(panel, frame.position() - frame.up() * (frame.worldScale().y / 2)).y;
        const Bounds& count = counts[shape];
        EXPECT_TRUE(edge <= count.min().y || edge >= count.max().y)
            << "the window's lower edge at " << edge << " cuts the count between " << count.min().y << " and "
            << count.max().y;
        screenshot("tall_dialog_" + key + "_" + std::to_string(size.width) + ".png");
    }
    Dialog::close(dialog);
    log.take();
}

INSTANTIATE_TEST_SUITE_P(Types, TallDialogOverAutospinsTest, testing::ValuesIn(tallDialogTypes()),
    [](const auto& info) { return info.param; });

/// A type that the back key leaves open as it opens, and why. One that opens on a game with no way out offers one at
/// the game's end, where the back key must leave it: the walk plays it there (REGISTER_DIALOG_GAME), unless `endTest`
/// names the test that does, with the fixture that the game needs.
struct KeptOpen {
    std::string reason;
    bool opensOnAGame = false;
    std::string endTest = {};
};

/// Those types that the back key leaves open on purpose.
const OrderedMap<std::string, KeptOpen>& keptOpenByEscape()
{
    // These have no close control: the player leaves them by their answer, which Escape does not give for them.
    static const OrderedMap<std::string, KeptOpen> kept = {
        {"age_gate", {"it has no close control and asks for an age"}},
        {"age_young", {"it has no close control and ends the game for a player too young"}},
        {"big_slice",
            {"its picks and wheel have no way out; Escape waits for its summary, which it leaves as the close does",
                true, "BigSliceDialogTest.EscapeWaitsThroughThePicksAndLeavesTheSummaryOncePayingItsWin"}},
        {"charm_select", {"it has no close control, takes no back key, and waits for a charm to be chosen"}},
        {"charm_won", {"its board has no way out; Escape waits for the won charm, which it keeps as Save does", true}},
        {"collect_bonus_default", {"it has no close control and ends as the bonus is collected"}},
        {"collect_bonus_plimsett", {"it has no close control and ends as the bonus is collected"}},
        {"daily_bonus",
            {"it has no close control, and its back key continues only once its game has been played", true}},
        {"ftue_game_select_dialog", {"it has no close control and waits for a machine to be chosen"}},
        {"super_streak_bonus",
            {"it has no close control, and its back key continues only once its game has been played", true}},
        {"mystery_gift",
            {"its picks have no way out; Escape waits for its summary, which it leaves as the close does", true,
                "MysteryGiftDialogTest.EscapeLeavesEachShapesSummaryOnceAsItsCloseDoes"}},
        {"race_to_riches_game_carnival",
            {"its picks have no way out; Escape waits for its summary's collect", true,
                "RaceToRichesPlayTest.EscapeCollectsThePickGamesSummaryOnceAndTheMapComesBack"}},
        {"race_to_riches_game_vault",
            {"its picks have no way out; Escape waits for its summary's collect", true,
                "RaceToRichesPlayTest.EscapeCollectsThePickGamesSummaryOnceAndTheMapComesBack"}},
        {"reward_charm_dialog", {"it has no close control, takes no back key, and ends as the charm is collected"}},
        {"reward_free_spin_dialog", {"it has no close control and ends as the spins are taken"}},
    };
    return kept;
}

bool isATest(const std::string& name)
{
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
        const testing::TestSuite& each = *tests.GetTestSuite(suite);
        for (int test = 0; test < each.total_test_count(); ++test) {
            if (std::string(each.name()) + "." + each.GetTestInfo(test)->name() == name)
                return true;
        }
    }
    return false;
}

/// Escape is the device's back key: whatever dialog a player meets, it leaves as its close control does, or, for one
/// that opens on a game, as the game's end does.
class EveryDialogEscapeTest : public DialogWalk, public testing::WithParamInterface<std::string> {};

TEST_P(EveryDialogEscapeTest, EscapeClosesIt)
{
    const std::string key = GetParam();
    startToLobby();
    closeDialogs();
    const Ref<DialogBase> dialog = open(key);
    seconds(1);
    pressKey(KeyCode::Escape);
    const bool closed = runUntil([&] { return !dialog; }, 5);
    const KeptOpen* kept = keptOpenByEscape().find(key);
    if (!kept) {
        EXPECT_TRUE(closed) << "Escape leaves the dialog " << key << " open";
        return closeDialogs();
    }
    EXPECT_FALSE(closed) << key << " is kept open by Escape, since " << kept->reason;
    if (kept->opensOnAGame) {
        // A game's end is a way out, which the back key must take, or the player is left at it.
        if (!kept->endTest.empty()) {
            EXPECT_TRUE(isATest(kept->endTest)) << "There is no test " << kept->endTest << " of the end of " << key;
        } else if (const DialogGame play = dialogGames().valueOr(key); !play) {
            ADD_FAILURE() << key << " opens on a game: REGISTER_DIALOG_GAME how to play it to its end";
        } else if (!closed) {
            play(*this);
            pressKey(KeyCode::Escape);
            // It leaves as its own way out does, which may first count up what the game won.
            EXPECT_TRUE(runUntil([&] { return !dialog; }, 30)) << "Escape leaves the end of the game of " << key;
        }
    }
    closeDialogs();
}

INSTANTIATE_TEST_SUITE_P(Types, EveryDialogEscapeTest, testing::ValuesIn(sampleByType().keys()),
    [](const auto& info) { return info.param; });

/// The other edition's dialogs are not met in this game, so they are opened here in place of this edition's, with the
/// same samples, to keep them working.
class EveryOtherEditionDialogTest : public EveryDialogTest {};

TEST_P(EveryOtherEditionDialogTest, OpensAndCloses)
{
    const std::string key = GetParam();
    startToLobby();
    closeDialogs();
    const Shared<DialogType> type = DialogType::find(key);
    type->templatePath = otherEditionByType().at(key);
    openAndClose(key, "_mvl");
}

INSTANTIATE_TEST_SUITE_P(Types, EveryOtherEditionDialogTest, testing::ValuesIn(otherEditionByType().keys()),
    [](const auto& info) { return info.param; });

class EveryOtherTemplateDialogTest : public DialogWalk, public testing::WithParamInterface<OtherTemplate> {};

TEST_P(EveryOtherTemplateDialogTest, OpensAndCloses)
{
    const OtherTemplate& other = GetParam();
    ASSERT_TRUE(Resources::exists(std::string(DialogType::DIALOG_TEMPLATE_ROOT_PATH) + other.templatePath + ".json"))
        << other.templatePath;
    startToLobby();
    closeDialogs();
    DialogType::find(other.key)->templatePath = other.templatePath;
    openAndClose(other.key, screenshotSuffixOf(other.templatePath));
}

INSTANTIATE_TEST_SUITE_P(Types, EveryOtherTemplateDialogTest, testing::ValuesIn(otherTemplates()),
    [](const auto& info) { return info.param.key + screenshotSuffixOf(info.param.templatePath); });

} // namespace

} // namespace casino
