// The readers of data files and text markup: data trees, templates and rich text.
#include "platform/base/DataNode.h"
#include "platform/base/Fault.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "platform/text/StyledText.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace casino::fuzz {

using namespace platform;

FUZZ_TARGET(data_tree)
{
    DataNode node;
    try {
        node = DataNode::parse(bytes);
    } catch (const Fault&) {
        return;
    }
    const std::string text = node.toText();
    // The first output is compared with the second, not with the input, which may spell the same
    // tree differently. A Fault from this second parse is not caught, so it counts as a failure.
    require(DataNode::parse(text).toText() == text, "a data tree reads back what it writes");
}

FUZZ_TARGET(template_file)
{
    prepareEngine();
    DataNode description;
    try {
        description = DataNode::parse(bytes);
    } catch (const Fault&) {
        return;
    }
    if (const Ref<SceneObject> original = Templates::build("fuzz/template", description)) {
        const Ref<SceneObject> copy = instantiate(original);
        // One frame runs while the original and its copy both exist; the frame at the end runs
        // after both are destroyed, so work put off until a frame falls within this input.
        Engine::current().frame();
        destroy(copy);
        destroy(original);
    }
    Engine::current().frame();
}

FUZZ_TARGET(rich_text)
{
    const StyledText tagged = StyledText::fromTags(bytes);
    std::string characters;
    for (const StyledCharacter& character : tagged.characters)
        characters += character.text;
    // Both sides count bytes, so text without markup may come out exactly as long as it went in.
    require(characters.size() <= bytes.size(), "markup only ever takes characters away");
    StyledText::fromColorCodes(bytes);
    StyledText::plain(bytes);
}

} // namespace casino::fuzz
