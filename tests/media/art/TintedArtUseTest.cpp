#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/storage/Resources.h"
#include "tests/support/SceneTest.h"

#include <functional>

namespace casino {
namespace {

using TintedArtUseTest = SceneTest;

/// Whether the art file is painted in the colours its name gives: such a file, named without one, draws a flat grey.
bool isPaintedByName(const std::string& art)
{
    const std::optional<std::string> svg = Resources::read(art + ".svg");
    return svg && svg->find("{1") != std::string::npos;
}

// A card, a disc or a ribbon that a machine tints through its sprite's colour must also name that colour in its art,
// or it shows grey whatever the tint: the picked card of a pick looked as greyed as the cards that were not won.
TEST_F(TintedArtUseTest, EveryMachineNamesTheColourOfTheArtThatIsPaintedByName)
{
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const std::function<void(const DataNode&)> visit = [&](const DataNode& node) {
            if (node.isString() && node.asString().starts_with("art/")
                && node.asString().find('#') == std::string::npos)
                EXPECT_FALSE(isPaintedByName(node.asString()))
                    << key << " names " << node.asString() << " without a colour";
            for (const DataNode& item : node.items())
                visit(item);
            for (const auto& [member, value] : node.members())
                visit(value);
        };
        visit(*Resources::data("machines/" + key + "/machine"));
    }
}

} // namespace
} // namespace casino
