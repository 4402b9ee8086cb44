#pragma once

#include "core/waits/CoroutineRepeater.h"
#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/scene/SceneObject.h"

#include <optional>

namespace platform {
class Sprite;
class TextureWidget;
} // namespace platform

namespace casino {

class BonusPoolItem;

/// The pick of a bonus pool over the base game: the player picks one of three objects, which reveals the item that
/// the server gave, and then the two others reveal the rest, greyed. The reel game's bonus-pools module applies the
/// result; this only presents it and says which object was picked. Each machine's component supplies its objects,
/// animations and sounds.
class BaseBonusPoolsComponent : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BaseBonusPoolsComponent>& type);

    static constexpr const char* MULTIPLIER_SPRITE_FORMAT = "{0}x_m";

    Routine playBonus(
        Shared<BonusPoolItem> pickData, List<Shared<BonusPoolItem>> revealsData, std::string fromSymbolData);
    void init(Shared<BonusPoolItem> pickData, List<Shared<BonusPoolItem>> revealsData, std::string fromSymbolData);
    void buttonClicked(Ref<SceneObject> clicked);

    bool didChoose() const { return _didChoose; }
    int userChoice = -1;
    List<Ref<SceneObject>> buttonObjects;

protected:
    /// What an object shows of the item that it reveals.
    enum class Content { Wild, Multiplier, Nothing };

    virtual void derivedInit() {}
    virtual void resetBonusButtonElements() {}
    virtual void doBeforeBonusIsOver() {}
    virtual void playBonusStartSounds() {}
    virtual Routine revealButtonObject(int index, Shared<BonusPoolItem> poolItem, bool selected);
    virtual void showMultiplier(int index, std::string spriteFormat, bool selected, int multiplier) {}

    /// The first step of every reveal: false when the object has been revealed already; otherwise it and its item
    /// are no longer waiting to be revealed.
    bool takeObject(int index, const Shared<BonusPoolItem>& poolItem);
    /// Logs what an item without anything to show lacks.
    Content contentOf(const Shared<BonusPoolItem>& poolItem) const;
    static void setShown(const Ref<SceneObject>& object, bool isShown)
    {
        if (object)
            object->setActive(isShown);
    }
    template <typename T>
    static void setShown(const Ref<T>& part, bool isShown)
    {
        if (part)
            part->sceneObject()->setActive(isShown);
    }
    /// The figure that carries a multiplier, and its badge drawn for that multiplier.
    static void showMultiplierBadge(
        const Ref<SceneObject>& figure, const Ref<Sprite>& badge, const std::string& spriteFormat, int multiplier);
    /// Tints everything below the object, widgets and renderers alike.
    static void tint(const Ref<SceneObject>& object, Color color);

    /// Puts the picture of the wild's source symbol on the widget, as the base game draws it.
    void showSourcePicture(const Ref<TextureWidget>& symbol, const std::string& missingError) const;
    /// The picked object's fanfare, and after a while the voice that names what it holds.
    static void playPickedSounds(const std::string& revealSound, Content content, const std::string& wildVoice,
        const std::string& multiplierVoice);

    std::string REVEAL_BUTTON_SOUND;
    std::string REVEAL_LEFTOVER_BUTTON_SOUND;
    float PICK_POST_WAIT = 0;

    Shared<BonusPoolItem> pick;
    List<int> indicesRemaining = {0, 1, 2};
    List<Shared<BonusPoolItem>> reveals;
    std::string fromSymbol;
    bool _didChoose = false;
    bool isBonusFinished = false;

    /// For a component whose objects beg to be picked: runs `pickMeRun` now and then until the pick.
    void startPickMe(float minTime, float maxTime);
    virtual Routine pickMeRun() { return {}; }
    void update() override;

private:
    Routine revealAll();

    std::optional<CoroutineRepeater> pickMeController;
};

} // namespace casino
