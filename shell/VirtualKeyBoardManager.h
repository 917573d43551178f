#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Key.h"

#include <string>

namespace tavik {

class Label;
class Scene;
class VirtualKeyboardKey;

// The on-screen keyboard of one panel: keeps the typed text (upper case, at most 18 characters)
// in its label, drops the last character on "REMOVE" and sends the text on "SUBMIT". Keys reach
// it through the static key event; the screen that owns the keyboard listens to the submit event.
// While it is initialised, a physical keyboard types into it too: typed characters press the key
// that carries them, Backspace presses "REMOVE" and Enter presses "SUBMIT".
class VirtualKeyBoardManager : public Component {
public:
    static constexpr const char* REMOVE = "REMOVE";
    static constexpr const char* SUBMIT = "SUBMIT";
    static constexpr std::size_t MAX_CHARACTERS = 18;

    explicit VirtualKeyBoardManager(Node& owner) : Component(owner) {}
    ~VirtualKeyBoardManager() override;

    // Shows the typed text; it is where the text is kept.
    Label* LabelToSubmit = nullptr;

    // The manager last initialised.
    static inline VirtualKeyBoardManager* instance = nullptr;
    static inline Event<const std::string&> OnVirtualKeyPressed;
    static inline Event<const std::string&> OnSubmitKeyboardValue;

    // The typed text; setting it stores the upper-case form.
    std::string currentPlayerAnswer() const;
    void currentPlayerAnswer(const std::string& value);

    static void VirtualKeyPressed(const std::string& keyValue);
    static void SubmitKeyboardValue(const std::string& valueSubmitted);

    // Starts listening to the keys (and the physical keyboard). Balanced by Disable: two Init in
    // a row listen twice.
    void Init();
    void Disable();
    void CleanKeyboard();
    // Initialised and not disabled since, with its panel shown: keys reach it.
    bool IsListening() const;

    // The key of this keyboard that sends that value, or nullptr.
    VirtualKeyboardKey* FindKey(const std::string& keyValue) const;

private:
    void VirtualKeyBoardHandler_OnVirtualKeyPressed(const std::string& keyValue);
    void OnPhysicalText(const std::string& utf8);
    void OnPhysicalKey(Key key);
    // Presses the on-screen key of that value as a tap would, if the keyboard has one.
    void PressKey(const std::string& keyValue);

    std::string typed;
    Scene* listenedScene = nullptr;
};

} // namespace tavik
