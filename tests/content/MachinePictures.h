#pragma once

#include "core/Prelude.h"
#include "platform/base/DataNode.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace platform {
class SceneObject;
}

namespace casino {

class JSON;

/// Whether what is its own may be shared by the two machines of these keys: one machine, or two of one series. The
/// machines of a series, which the lobby opens as one journey, share its own pieces: the Emerald Road's machines its
/// road and curtain, Around the Globe's its globe and jackpots, the comic strips their Sunday Jackpots. A series is the
/// letters that begin its machines' keys.
bool isOneOwner(const std::string& key, const std::string& other);

/// Every text of the game by its key, from the files of `content/text/`.
std::map<std::string, std::string> allTexts();

/// Whether a walk of pictures keeps a picture it meets, by its name.
using PictureFilter = std::function<bool(const std::string& picture)>;

/// Every picture that `accept` keeps of those a copy of the template shows or can switch to: its sprites (inactive
/// ones too, which a pick or a reveal turns on), the pictures of their atlases and its renderers' textures.
void addPictures(const Ref<platform::SceneObject>& original, std::set<std::string>& found, const PictureFilter& accept);

/// The pictures that a sheet of sprites names (`sprites/<sheet>`, a machine's own or a feature's), which code shows by
/// name. A sprite is its picture's name, or an object whose `image` names it.
void addSheetPictures(const std::string& sheet, std::set<std::string>& found, const PictureFilter& accept);

/// What a screen or dialog shows: its template, what its components keep to copy at play and the templates of their
/// own files that it names, such as a list's rows.
std::set<std::string> picturesOfScreen(const std::string& name, const PictureFilter& accept);

/// What a machine's scenes, the pieces they build at play and its sheet of sprites show.
std::set<std::string> picturesOfMachine(const std::string& key, const DataNode& record, const PictureFilter& accept);

/// What one scene of a machine shows as its record builds it (`part` as in its `classes`, such as `challenge`), the
/// pieces that it builds at play and the pictures that its components name for code to show, or its sheet of sprites
/// does.
std::set<std::string> picturesOfPart(
    const std::string& key, const DataNode& record, const std::string& part, const PictureFilter& accept);

/// The names of the pictures on the bonus pages of a machine's data as the server serves it, as the painter of those
/// pictures knows them (`BonusPicture::piecesOf`): the file's name in each page's address, where a page names one.
List<std::string> bonusPagePictures(const JSON& data);

} // namespace casino
