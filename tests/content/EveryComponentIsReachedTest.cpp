#include "core/Prelude.h"
#include "platform/base/Files.h"
#include "platform/storage/Resources.h"
#include "platform/templates/ComponentType.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace casino {
namespace {

// A component that only its own tests create is one that no player meets. Every registered component is reached
// when a content file names it, when a source file other than its own names it, or when it is the base of one that
// is reached; the rest stand in one of the two lists below.

/// Built and tested, but not placed in the game yet: each leaves this list in the change that places it.
const std::set<std::string_view> pending = {};

constexpr std::string_view kitPiece = "a kit piece that templates may use, tested on its own";
constexpr std::string_view artCheckMarker =
    "carries data for an art-checking tool and does nothing while the game runs";
constexpr std::string_view otherEdition = "the other edition's, built and checked by instantiating its template";

/// What cannot be reached in this game, each with its reason.
const std::map<std::string_view, std::string_view> exceptions = {
    {"MOTDDialogMVL", otherEdition},
    {"ArtCheckGUI", artCheckMarker},
    {"HierarchyMemoryUse", artCheckMarker},
    {"IgnoreDuringArtCheck", artCheckMarker},
    {"CheckBox", kitPiece},
    {"AudioLibrary", "a scene's own playlists; every playlist of ours comes from the server's table"},
    {"DestroyNonParentedObjectOnDestroy", kitPiece},
    {"SerializedClassHolder", kitPiece},
    {"EngineThreadDispatcherScript", "the thread dispatcher's tick, which the engine runs without an object"},
    {"JavascriptEvaluatorComponent", "carries a page's script value, and no page hosts this app"},
    {"HyperLinker", kitPiece},
    {"LabelShadow", kitPiece},
    {"SdfTextArc", kitPiece},
    {"SdfTextBoxColliderStretcher", kitPiece},
    {"SdfTextJiggle", kitPiece},
    {"SdfTextMaxSizeStretcher", kitPiece},
    {"SdfTextStyler", kitPiece},
    {"SdfTextThrobWave", kitPiece},
    {"UILabelMaxSizeStretcher", kitPiece},
    {"UIStretchSdfText", kitPiece},
    {"AddTemplateChild", kitPiece},
    {"AnchorToSdfText", kitPiece},
    {"AnimatedButton", kitPiece},
    {"AnimatedGoAlpha", kitPiece},
    {"AwesomeTweenScript", kitPiece},
    {"CapsuleHeightStretcher", kitPiece},
    {"ChildSizeAdjuster", kitPiece},
    {"ClickAndHold", kitPiece},
    {"ColorCycler", kitPiece},
    {"ColorCyclerUnlitGuiTexture", kitPiece},
    {"DisableChildCollision", kitPiece},
    {"EffectModifier", kitPiece},
    {"GoStamper", kitPiece},
    {"IgnoreMagicReelStopTimingModule", kitPiece},
    {"LoopingParticleWithDelay", kitPiece},
    {"ObjectLayerReorganizer", kitPiece},
    {"ObjectTweenOffset", kitPiece},
    {"OscillateText", kitPiece},
    {"ParentCameraFinder", kitPiece},
    {"PerspectiveCameraAspectAdjuster", kitPiece},
    {"PirrowsAnimationManager", kitPiece},
    {"PlayLoopingAnimation", kitPiece},
    {"PlayParticlesFromAnimation", kitPiece},
    {"RenderQueueAdjustment", kitPiece},
    {"ResetBonePose", kitPiece},
    {"RevealExpandedSymbol", kitPiece},
    {"RotateBetween", kitPiece},
    {"RuxoUILineSprite", kitPiece},
    {"ScrollUV", kitPiece},
    {"SmallDeviceAnchorAdjuster", kitPiece},
    {"SmallDeviceAnchorSideChanger", kitPiece},
    {"SmallDeviceBackgroundSizeEnforcer", kitPiece},
    {"SmallDeviceBoxColliderScaler", kitPiece},
    {"SmallDeviceCapsuleColliderScaler", kitPiece},
    {"SmallDeviceFontSwap", kitPiece},
    {"SmallDeviceLocationAdjuster", kitPiece},
    {"SmallDeviceSdfTextAdjuster", kitPiece},
    {"SmallDeviceSpriteAlpher", kitPiece},
    {"SmallDeviceTextureSwap", kitPiece},
    {"StretchBySpriteAndScreen", kitPiece},
    {"ThrobObject", kitPiece},
    {"ThrobSpriteColor", kitPiece},
    {"ToggleColliders", kitPiece},
    {"TransformRounder", kitPiece},
    {"TranslateBetween", kitPiece},
    {"UIButtonLabelColor", kitPiece},
    {"UICenteredGrid", kitPiece},
    {"UIChangeMaterial", kitPiece},
    {"UIPanelModiferTool", kitPiece},
    {"UIRotationGrid", kitPiece},
    {"UISpriteBoxColliderStretcher", kitPiece},
    {"UIStretchAdjuster", kitPiece},
    {"VfxSpawner", kitPiece},
    {"VfxTemplateInstancer", kitPiece},
    {"WidgetMeshObjectAnchor", kitPiece},
};

bool isWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Whether the text names the thing as a whole word, not as a part of a longer name.
bool names(std::string_view text, std::string_view name)
{
    for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        const size_t end = at + name.size();
        if ((at == 0 || !isWordCharacter(text[at - 1])) && (end == text.size() || !isWordCharacter(text[end])))
            return true;
    }
    return false;
}

/// The code without its comments, so that a class mentioned in a comment is not taken for one that is used.
std::string withoutComments(std::string_view code)
{
    std::string kept;
    kept.reserve(code.size());
    for (size_t i = 0; i < code.size(); ++i) {
        if (code.substr(i, 2) == "//") {
            i = code.find('\n', i);
            if (i == std::string_view::npos)
                break;
        } else if (code.substr(i, 2) == "/*") {
            i = code.find("*/", i + 2);
            if (i == std::string_view::npos)
                break;
            ++i;
            continue;
        } else if (code[i] == '"' || code[i] == '\'') {
            const char quote = code[i];
            const size_t start = i;
            for (++i; i < code.size() && code[i] != quote; ++i) {
                if (code[i] == '\\')
                    ++i;
            }
            kept.append(code.substr(start, i - start + 1));
            continue;
        }
        if (i < code.size())
            kept += code[i];
    }
    return kept;
}

struct SourceFile {
    std::string path; // below src/
    std::string folder; // the path's folder
    std::string stem; // the file's name without its ending
    std::string code; // without comments
};

/// The checkout's root: the content folder beside the program is a link into it.
std::string checkoutRoot()
{
    return std::filesystem::canonical(Resources::folder()).parent_path().string();
}

List<SourceFile> sources(const std::string& folder)
{
    const std::string src = checkoutRoot() + "/" + folder;
    List<SourceFile> files;
    for (const std::string& path : Files::filesBelow(src)) {
        if (!path.ends_with(".h") && !path.ends_with(".cpp"))
            continue;
        const size_t slash = path.rfind('/');
        const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
        files.push_back({path, slash == std::string::npos ? "" : path.substr(0, slash), name.substr(0, name.rfind('.')),
            withoutComments(Files::read(src + "/" + path).value())});
    }
    return files;
}

/// The names that a file registers components under, as they are written in its registrations.
List<std::string> registeredNames(std::string_view code)
{
    List<std::string> found;
    const auto trimmed = [](std::string_view text) {
        std::string kept;
        for (char c : text)
            if (!std::isspace(static_cast<unsigned char>(c)))
                kept += c;
        return kept;
    };
    constexpr std::string_view macro = "REGISTER_COMPONENT(";
    for (size_t at = code.find(macro); at != std::string_view::npos; at = code.find(macro, at + 1)) {
        // The class ends at the first comma outside its template arguments.
        int depth = 0;
        size_t end = at + macro.size();
        for (; end < code.size() && !(depth == 0 && code[end] == ','); ++end)
            depth += code[end] == '<' ? 1 : code[end] == '>' ? -1 : 0;
        found.push_back(trimmed(code.substr(at + macro.size(), end - at - macro.size())));
    }
    // Classes whose template arguments hold a comma are registered by the function, with their name spelled out.
    constexpr std::string_view function = "registerComponent<";
    for (size_t at = code.find(function); at != std::string_view::npos; at = code.find(function, at + 1)) {
        const size_t open = code.find_first_not_of(" \n", code.find('(', at) + 1);
        const size_t close = open == std::string_view::npos ? open : code.find('"', open + 1);
        if (close != std::string_view::npos && code[open] == '"')
            found.push_back(std::string(code.substr(open + 1, close - open - 1)));
    }
    return found;
}

std::string contentText()
{
    std::string all;
    for (const std::string& path : Files::filesBelow(Resources::folder())) {
        if (path.ends_with(".json") || path.ends_with(".txt"))
            all += Files::read(Resources::folder() + "/" + path).value_or("") + "\n";
    }
    return all;
}

struct Walk {
    std::map<std::string, std::string> fileOf; // registered name to the path below src/ that registers it
    std::set<std::string> ofTests; // the components that tests register for themselves
    std::set<std::string> reached;
};

/// Finds every registered component's file, and which of them content or other code reaches.
Walk walk()
{
    const List<SourceFile> files = sources("src");
    const std::string content = contentText();
    Walk result;
    for (const SourceFile& file : sources("tests")) {
        for (const std::string& name : registeredNames(file.code))
            result.ofTests.insert(name);
    }
    std::map<std::string, const SourceFile*> registering;
    for (const SourceFile& file : files) {
        for (const std::string& name : registeredNames(file.code)) {
            result.fileOf[name] = file.path;
            registering[name] = &file;
        }
    }
    // A source file without a header of its own holds part of the class of the header whose name begins its own.
    std::set<std::string> headers;
    for (const SourceFile& file : files) {
        if (file.path.ends_with(".h"))
            headers.insert(file.folder + "/" + file.stem);
    }
    const auto isOwnFile = [&](const SourceFile& file, const SourceFile& owner, std::string_view name) {
        if (file.stem == name || (file.folder == owner.folder && file.stem == owner.stem))
            return true;
        return file.folder == owner.folder && file.stem.starts_with(owner.stem) && file.path.ends_with(".cpp")
            && !headers.contains(file.folder + "/" + file.stem);
    };
    for (const ComponentType* type : ComponentType::all()) {
        const std::string name = type->name();
        const auto owner = registering.find(name);
        if (owner == registering.end())
            continue;
        bool isReached = names(content, name);
        for (int i = 0; !isReached && i < files.count(); ++i)
            isReached = !isOwnFile(files[i], *owner->second, name) && names(files[i].code, name);
        if (isReached)
            result.reached.insert(name);
    }
    // A base is reached through whatever derives from it.
    for (const ComponentType* type : ComponentType::all()) {
        if (!result.reached.contains(type->name()))
            continue;
        for (const ComponentType* base = type->base(); base; base = base->base())
            result.reached.insert(base->name());
    }
    return result;
}

const Walk& theWalk()
{
    static const Walk found = walk();
    return found;
}

TEST(EveryComponentIsReachedTest, EveryComponentIsReachedOrListed)
{
    const Walk& found = theWalk();
    int unreached = 0;
    for (const ComponentType* type : ComponentType::all()) {
        const std::string name = type->name();
        if (found.ofTests.contains(name) && !found.fileOf.contains(name))
            continue;
        ASSERT_TRUE(found.fileOf.contains(name)) << name << " is registered by no file the walk read";
        if (found.reached.contains(name))
            continue;
        ++unreached;
        EXPECT_TRUE(pending.contains(name) || exceptions.contains(name))
            << name << " (src/" << found.fileOf.at(name) << ") is named by no content and used by no other source";
    }
    EXPECT_GT(found.reached.size(), 1000u);
    std::cout << unreached << " of " << ComponentType::all().count() << " components are reached only by tests\n";
}

TEST(EveryComponentIsReachedTest, TheListsHoldOnlyWhatIsStillUnreached)
{
    const Walk& found = theWalk();
    const auto check = [&](std::string_view name) {
        const std::string key(name);
        EXPECT_TRUE(found.fileOf.contains(key)) << name << " is listed but no longer registered";
        EXPECT_FALSE(found.reached.contains(key)) << name << " is reached now: take it off the list";
    };
    for (std::string_view name : pending) {
        check(name);
        EXPECT_FALSE(exceptions.contains(name)) << name << " is both pending and an exception";
    }
    for (const auto& [name, reason] : exceptions) {
        check(name);
        EXPECT_FALSE(reason.empty()) << name;
    }
}

// What the walk counts as a use, on small cases.
TEST(EveryComponentIsReachedTest, ANameCountsOnlyAsAWholeWordOutsideComments)
{
    EXPECT_TRUE(names("{\"type\": \"VIPSelectButton\"}", "VIPSelectButton"));
    EXPECT_FALSE(names("VIPSelectButtonGroup", "VIPSelectButton"));
    EXPECT_FALSE(names("MyVIPSelectButton", "VIPSelectButton"));
    EXPECT_TRUE(names("Ref<PickingGame<WheelOutcome>> game;", "PickingGame<WheelOutcome>"));
    EXPECT_FALSE(names(
        withoutComments("int a; // uses VIPSelectButton\n/* and Ted01BigWinEffect */ int b;"), "VIPSelectButton"));
    EXPECT_TRUE(names(withoutComments("auto url = \"http://x\"; Ref<VIPSelectButton> b;"), "VIPSelectButton"));
    EXPECT_EQ(registeredNames("REGISTER_COMPONENT(PickingGame<WheelOutcome>, PickingGameBase);\n"
                              "platform::registerComponent<A<B, C>, D>(\n    \"A<B, C>\");"),
        (List<std::string>{"PickingGame<WheelOutcome>", "A<B, C>"}));
}

} // namespace
} // namespace casino
