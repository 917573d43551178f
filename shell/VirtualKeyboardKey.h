#pragma once

#include "platform/engine/Button.h"

#include <string>

namespace tavik {

class Label;

// One key of the on-screen keyboard: a button that sends its value (a letter, "REMOVE" or
// "SUBMIT") through the keyboard's key event. Its object is named after its value, and its first
// text label shows the value.
class VirtualKeyboardKey : public Button {
public:
    explicit VirtualKeyboardKey(std::string name = {}, std::string keyValue = {})
        : Button(std::move(name)), KeyValue(std::move(keyValue)) {}

    std::string KeyValue;
    Label* valueLabel = nullptr;
    // Cleared when the key is edited in the scene tools; not used in play.
    bool update = false;
    // The caption still has to be refreshed.
    bool runUpdate = true;

    // The key's tap: the tap sound, then the key's value to the keyboard.
    void HandleCallback();

protected:
    void Start() override;
    void Update(const FrameTime& time) override;

private:
    void RefreshCaption();
};

} // namespace tavik
