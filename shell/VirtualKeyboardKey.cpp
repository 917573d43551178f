/*
 * Keeps a key's label and object name equal to its value, and passes presses on to the keyboard
 * through the static key event.
 */
#include "shell/VirtualKeyboardKey.h"

#include "platform/engine/Label.h"
#include "presentation/AudioManager.h"
#include "shell/VirtualKeyBoardManager.h"

namespace tavik {

void VirtualKeyboardKey::Start() {
    valueLabel = FindChildOfType<Label>();
    OnPress().Add(this, [this] { HandleCallback(); });
    RefreshCaption();
}

void VirtualKeyboardKey::Update(const FrameTime& /*time*/) {
    // A value changed after Start shows up once `runUpdate` is set again, because RefreshCaption
    // clears it.
    if (runUpdate) {
        RefreshCaption();
    }
}

void VirtualKeyboardKey::RefreshCaption() {
    if (valueLabel != nullptr && valueLabel->Text() != KeyValue) {
        valueLabel->SetText(KeyValue);
    }
    if (Name() != KeyValue) {
        SetName(KeyValue);
    }
    runUpdate = false;
}

void VirtualKeyboardKey::HandleCallback() {
    AudioManager::PlaySound(SoundID::OS_07_KEYBOARD_TAP);
    VirtualKeyBoardManager::VirtualKeyPressed(KeyValue);
}

} // namespace tavik
