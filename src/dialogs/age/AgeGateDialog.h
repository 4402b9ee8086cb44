#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Button;
class Grid;
class ScrollDragArea;
class ScrollView;
} // namespace platform

namespace casino {

class AgeBox;
class Dict;

/// Has a new player pick their age from a list. Those who confirm that they are too young cannot play.
class AgeGateDialog : public DialogBase {
public:
    static void describe(Description<AgeGateDialog>& type);

    static constexpr int MIN_AGE = 13;
    static constexpr int MAX_AGE = 80;

    /// The open gate, if any.
    static Ref<AgeGateDialog> instance();
    static void showDialog();
    void init() override;
    void onFadeInComplete() override;
    void close() override;
    void clickAge(Ref<SceneObject> ageObject);
    void clickOk();
    static void unselectAge();

    Ref<AgeBox> ageSelection;

protected:
    void onCreate() override;

private:
    Ref<AgeBox> addBox(int age);
    void onDrag(Ref<SceneObject> go, Vec2 delta);

    /// Selects the age that has come to rest nearest to the selection line.
    void OnScrollingFinished();
    static void sorryCallback(Shared<Dict> answerArgs);
    static void failCallback(Shared<Dict> answerArgs);

    /// Its height on the screen is the selection line.
    Ref<ScrollDragArea> ageWindowFrame;
    Ref<ScrollView> ageWindowPane;
    Ref<Grid> ageGrid;
    Ref<SceneObject> ageTemplate;
    Ref<Button> okButton;
    Ref<AgeBox> ageBox18;
};

} // namespace casino
