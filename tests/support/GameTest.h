#pragma once

#include "platform/math/Bounds.h"
#include "tests/support/SessionTest.h"

#include <random>

namespace casino {

class LobbyOptionButton;

/// The whole game, from its first scene on, played against the stand-in `server` over HTTP.
///
/// Nothing runs until launch() or startToLobby(), so a test can first change the server's tables or the device.
/// A step that does not get where it is going fails the test and throws, which ends it.
class GameTest : public SessionTest {
public:
    using SessionTest::SessionTest;

    /// Loads the first scene, as the program does.
    void launch();
    /// Launches, and goes on as reachLobby().
    void startToLobby();
    /// Plays as a guest if the game asks, and waits until the lobby shows and the loading screen has gone.
    void reachLobby();
    /// Quits, and starts to the lobby again on the same device.
    void restart();

    /// Goes into a machine, locked or not, and waits until it can be played.
    void openMachine(const std::string& key);
    void returnToLobby();
    /// Closes the open dialogs and those that are queued behind them.
    void closeDialogs();
    /// Closes the dialog on top as the back key does, or by force where it does not heed the key.
    void closeTopDialog();
    /// Plays each dialog as it comes to stand on top, with `play` or else as the back key closes it, until none has
    /// shown for `quietSeconds`, and names them in the order they came.
    List<std::string> playDialogsUntilQuiet(
        double quietSeconds, const Delegate<void(const std::string&)>& play = nullptr, double stepSeconds = 0.5);
    /// Waits until the dialog of this type is the one on top and has finished sliding in.
    void waitForDialog(const std::string& key, double timeLimit = 60);
    /// Waits until the server has answered every action sent, and a second more for what the answers start.
    void settle();
    /// Buys the economy library's first pack of coins, confirming it, and waits until the purchase has ended; the
    /// dialogs open before it are left as they are.
    void buyCoinsThroughEconomy();

    /// Whether the machine would take a spin now.
    static bool isMachineIdle();
    /// Taps the spin button, and waits as waitUntilIdle().
    void spin();
    /// Waits until the machine takes a spin, and spins one that the server makes a loss, which brings no bonus.
    void spinALoss(const std::string& machine);
    /// Plays and collects bonuses, and closes dialogs, until the machine takes a spin again. Fails the test if it
    /// does not within the time.
    void waitUntilIdle(double timeLimit = 600);
    /// Something that a portal, a banner or a bonus screen offers to be tapped, if there is one. Where there are
    /// several, a seeded draw picks one, so that every choice is taken in time.
    Ref<SceneObject> bonusButton();

    /// Runs frames until the condition holds. `what` says in the failure what did not happen.
    void waitFor(const std::string& what, const Delegate<bool()>& condition, double timeLimit = 60);

    // A path is names joined by "/", each at any depth below the one before: "Login Panel/Guest". A copy's
    // "(Clone)" may be left out. Only active objects count.

    /// Empty when there is none.
    static Ref<SceneObject> find(const std::string& path);
    static bool isShown(const std::string& path) { return static_cast<bool>(find(path)); }
    /// Where the object shows on the screen, through the first camera by depth that draws it; a failure if none does.
    static Vec3 drawnAt(const Ref<SceneObject>& object);
    /// Where a world point of the object shows, through the same camera.
    static Vec3 drawnAt(const Ref<SceneObject>& object, Vec3 worldPoint);
    /// Whether two boxes on the screen lie clear of each other across or up; boxes that only touch at an edge do.
    static bool areApart(const Bounds& a, const Bounds& b)
    {
        return a.max().y <= b.min().y || a.min().y >= b.max().y || a.max().x <= b.min().x || a.min().x >= b.max().x;
    }
    /// A lobby tile's button that opens its machine, where it shows within the window.
    struct ShownPlayButton {
        Ref<LobbyOptionButton> tile;
        /// The tile's PLAY, or the plate of a locked tile or of one with a notice, which stand in its place.
        Ref<SceneObject> button;
        Bounds area;
    };
    /// Those of the lobby's tiles that show, at least in part, within the window.
    static List<ShownPlayButton> shownPlayButtons();
    using SessionTest::tap;
    /// Waits until the object can be tapped, and taps it.
    void tap(const std::string& path);
    /// Opens the spin panel's autospin picker and starts ten autospins, as a player does.
    void startTenAutospins();
    /// The texts of the labels on and below the object, one to a line.
    static std::string textOf(const std::string& path);
    /// Whether any active label contains the text.
    static bool showsText(const std::string& text);
    void waitForText(const std::string& text, double timeLimit = 60);
    /// Puts the MVL edition's overlay, with its spin panel, in the place of this edition's, from the lobby.
    void useMVLOverlay();
    /// The actions of this type that the server has received, oldest first.
    List<DataNode> actionsOfType(const std::string& type) const;

protected:
    /// A bonus that the test plays in its own way while waitUntilIdle() waits: whether one is shown now, and one
    /// round of playing it. Without them the bonus is played by tapping bonusButton().
    virtual bool showsOwnBonus() { return false; }
    virtual void playOwnBonus() {}
    /// A dialog that stands while waitUntilIdle() waits: played by its dialog player, or else closed with those
    /// queued behind it. A test that looks at each dialog in turn takes the one on top itself.
    virtual void playDialog();

    /// Draws among the buttons that a bonus offers; a test that replays a run seeds it again.
    std::mt19937 buttonDice{7};
};

} // namespace casino
