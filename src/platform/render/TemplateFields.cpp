// How the things that are drawn with are written in templates.

#include "platform/render/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/templates/Blueprint.h"
#include "platform/templates/Description.h"

namespace platform {

namespace {

// Gathers a material's fields before any Material exists, because the shader has to be known when
// the Material is constructed. Members start with the values set here, and reading then fills them
// in place.
struct MaterialRecipe {
    static void describe(Description<MaterialRecipe>& type)
    {
        type.field("name", &MaterialRecipe::name)
            .field("shader", &MaterialRecipe::shader)
            .field("texture", &MaterialRecipe::texture)
            .field("color", &MaterialRecipe::color)
            .field("renderQueue", &MaterialRecipe::renderQueue)
            .field("offset", &MaterialRecipe::offset)
            .field("scale", &MaterialRecipe::scale)
            .field("floats", &MaterialRecipe::floats)
            .field("colors", &MaterialRecipe::colors)
            .field("textures", &MaterialRecipe::textures);
    }

    std::string name;
    const Shader* shader = nullptr;
    Shared<Texture> texture;
    Color color;
    int renderQueue = -1;
    Vec2 offset;
    Vec2 scale = Vec2::one();
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, Shared<Texture>> textures;
};

// Offers three ways to give a shape. Mesh::fromData takes the drum first, then the vertices, then
// the rectangle, so uvs and triangles count only when vertices are used, and uvArea only with the
// rectangle.
struct MeshRecipe {
    static void describe(Description<MeshRecipe>& type)
    {
        type.field("rectangle", &MeshRecipe::rectangle)
            .field("uvArea", &MeshRecipe::uvArea)
            .field("drum", &MeshRecipe::drum)
            .field("vertices", &MeshRecipe::vertices)
            .field("uvs", &MeshRecipe::uvs)
            .field("colors", &MeshRecipe::colors)
            .field("triangles", &MeshRecipe::triangles);
    }

    Rect rectangle{-0.5f, -0.5f, 1, 1};
    Rect uvArea{0, 0, 1, 1};
    // Optional, so that a drum that was not given can be told from one with zeros. Its x and y
    // become the two arguments of drum().
    std::optional<Vec2> drum;
    List<Vec3> vertices;
    List<Vec2> uvs;
    List<Color> colors;
    List<int> triangles;
};

template <typename Recipe>
Recipe readRecipe(const FieldSource& source)
{
    Recipe recipe;
    FieldType<Recipe>::read(recipe, source);
    return recipe;
}

// Checks every triangle index against the vertices before the mesh is made: with 4 vertices, 0 to
// 3 pass and 4 is reported through the source.
Shared<Mesh> meshOfPoints(const MeshRecipe& recipe, const FieldSource& source)
{
    for (const int index : recipe.triangles) {
        if (!recipe.vertices.hasIndex(index))
            source.fail("a triangle names a vertex that is not there");
    }
    auto mesh = makeShared<Mesh>();
    mesh->vertices = recipe.vertices;
    mesh->uvs = recipe.uvs;
    mesh->setTriangles(recipe.triangles);
    return mesh;
}

} // namespace

// Overload for shader fields such as MaterialRecipe::shader: the template holds a name, and the
// pointer is whatever Shader::find gives for it.
void readField(const Shader*& shader, const FieldSource& source)
{
    shader = Shader::find(source.asString());
    if (!shader)
        source.fail("unknown shader \"" + source.asString() + "\"");
}

// Takes either a number, used as the finished bits, or a list of layers.
LayerMask LayerMask::fromData(const FieldSource& source)
{
    if (source.isNumber())
        return static_cast<int>(source.asInteger());

    // Each layer sets one bit: 0 and 3 give 1 | 8 = 9. A repeated layer changes nothing, and an
    // empty list gives 0. The bits are unsigned so that shifting into bit 31 is well defined.
    unsigned bits = 0;
    for (const FieldSource& item : source.items()) {
        bits |= 1u << readLayer(item);
    }
    return static_cast<int>(bits);
}

// Goes through find(), so an unknown name gives the placeholder and a logged error rather than an
// empty handle.
Shared<Texture> Texture::fromData(const FieldSource& source)
{
    return find(source.asString());
}

Shared<Material> Material::fromData(const FieldSource& source)
{
    // A bare string is short for a material made with "alpha" and the texture of that name.
    if (source.isString())
        return create("alpha", Texture::fromData(source));

    const auto recipe = readRecipe<MaterialRecipe>(source);
    auto material = makeShared<Material>(recipe.shader);
    material->name = recipe.name;
    material->setMainTexture(recipe.texture);
    material->setColor(recipe.color);
    material->setRenderQueue(recipe.renderQueue);
    material->mainTextureOffset = recipe.offset;
    material->mainTextureScale = recipe.scale;
    // The named properties are set after the main texture and colour, so where both reach the same
    // property, the named value is written last.
    for (const auto& [property, value] : recipe.floats)
        material->setFloat(property, value);
    for (const auto& [property, value] : recipe.colors)
        material->setColor(property, value);
    for (const auto& [property, value] : recipe.textures)
        material->setTexture(property, value);
    return material;
}

Shared<Mesh> Mesh::fromData(const FieldSource& source)
{
    const auto recipe = readRecipe<MeshRecipe>(source);
    Shared<Mesh> mesh;
    if (recipe.drum)
        mesh = drum(recipe.drum->x, recipe.drum->y);
    else if (!recipe.vertices.empty())
        mesh = meshOfPoints(recipe, source);
    else
        mesh = quad(recipe.rectangle, recipe.uvArea);
    // Applies to all three shapes and replaces any colours the mesh already had, even when the
    // recipe's list is empty.
    mesh->colors = recipe.colors;
    return mesh;
}

} // namespace platform
