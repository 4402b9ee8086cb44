#pragma once

#include "platform/base/Event.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {

/// Shows or hides a check mark with each click on its object.
class CheckBox : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<CheckBox>& type);

    bool isChecked() const { return m_isChecked; }
    void setChecked(bool checked);

    Ref<SceneObject> checkMark;

    /// The method gets the new state. Without a receiver it is looked for from the box's object upwards.
    Ref<SceneObject> eventReceiver;
    std::string functionName;
    Event<bool> onStateChange;

protected:
    void onCreate() override { showState(); }

private:
    void OnClick();
    void showState();

    bool m_isChecked = false;
};

} // namespace platform
