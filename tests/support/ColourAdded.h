#pragma once

#include "core/Prelude.h"

namespace casino {

/// How much colour these objects add to the screen, found by painting it with them and without: the most that a
/// pixel's colour stands from a grey blended over what lies under it, in levels of its channels. Grey parts add
/// none, whatever lies under them, so anything above a few levels is colour of their own that shows.
int colourAddedBy(const List<Ref<SceneObject>>& parts);

/// What shows on the tile of a button of the kit's pick board now, apart from its cover, glow and text: the face of
/// what it holds.
List<Ref<SceneObject>> pickFacesShown(const Ref<SceneObject>& button);

} // namespace casino
