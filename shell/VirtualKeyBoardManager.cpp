/*
 * Brings taps and physical typing together in one handler. A typed character or key is matched to
 * an on-screen key, whose callback raises the same static event as a tap. The handler that Init
 * subscribes to that event then edits the text or raises the submit event. Disable must undo the
 * subscriptions before the manager goes away, which the destructor sees to.
 */
#include "shell/VirtualKeyBoardManager.h"

#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "shell/VirtualKeyboardKey.h"

#include <functional>

namespace tavik {

namespace {

// Depth first: a child is tested before its own descendants, and the first match in child order
// wins. The starting node itself is not tested.
VirtualKeyboardKey* FindKeyBelow(const Node& node, const std::string& keyValue) {
    for (Node* child : node.Children()) {
        if (auto* key = dynamic_cast<VirtualKeyboardKey*>(child);
            key != nullptr && key->KeyValue == keyValue) {
            return key;
        }
        if (VirtualKeyboardKey* found = FindKeyBelow(*child, keyValue)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

VirtualKeyBoardManager::~VirtualKeyBoardManager() {
    // The key event is static and outlives the manager, so a handler left in it would call through
    // a dangling pointer.
    Disable();
    // Another manager may have been initialised since; its registration must stay.
    if (instance == this) {
        instance = nullptr;
    }
}

std::string VirtualKeyBoardManager::currentPlayerAnswer() const {
    return typed;
}

void VirtualKeyBoardManager::currentPlayerAnswer(const std::string& value) {
    typed = text::ToUpper(value);
    // Without a label the text is still kept in `typed`.
    if (LabelToSubmit != nullptr) {
        LabelToSubmit->SetText(typed);
    }
}

void VirtualKeyBoardManager::VirtualKeyPressed(const std::string& keyValue) {
    if (OnVirtualKeyPressed.HasHandlers()) {
        OnVirtualKeyPressed.Invoke(keyValue);
    }
}

void VirtualKeyBoardManager::SubmitKeyboardValue(const std::string& valueSubmitted) {
    if (OnSubmitKeyboardValue.HasHandlers()) {
        OnSubmitKeyboardValue.Invoke(valueSubmitted);
    }
}

void VirtualKeyBoardManager::Init() {
    Log::Warning("Init keyboard");
    OnVirtualKeyPressed.Add(this, [this](const std::string& keyValue) {
        VirtualKeyBoardHandler_OnVirtualKeyPressed(keyValue);
    });
    // `listenedScene` guards the scene's two events against a second subscription; the key event
    // above has no such guard.
    if (Scene* scene = Owner().GetScene(); scene != nullptr && listenedScene == nullptr) {
        listenedScene = scene;
        scene->OnTextInput().Add(this, [this](const std::string& utf8) { OnPhysicalText(utf8); });
        scene->OnKeyDown().Add(this, [this](Key key) { OnPhysicalKey(key); });
    }
    instance = this;
}

void VirtualKeyBoardManager::Disable() {
    Log::Warning("Disable keyboard");
    OnVirtualKeyPressed.Remove(this);
    // Uses the scene remembered by Init, not the owner's current one, so the handlers are removed
    // from where they were added.
    if (listenedScene != nullptr) {
        listenedScene->OnTextInput().Remove(this);
        listenedScene->OnKeyDown().Remove(this);
        listenedScene = nullptr;
    }
}

void VirtualKeyBoardManager::CleanKeyboard() {
    currentPlayerAnswer("");
}

bool VirtualKeyBoardManager::IsListening() const {
    return listenedScene != nullptr && Owner().ActiveInHierarchy();
}

VirtualKeyboardKey* VirtualKeyBoardManager::FindKey(const std::string& keyValue) const {
    return FindKeyBelow(Owner(), keyValue);
}

void VirtualKeyBoardManager::VirtualKeyBoardHandler_OnVirtualKeyPressed(
    const std::string& keyValue) {
    if (keyValue == REMOVE) {
        if (!typed.empty()) {
            currentPlayerAnswer(text::DropLast(typed));
        }
        return;
    }
    if (keyValue == SUBMIT) {
        SubmitKeyboardValue(text::ToUpper(typed));
        return;
    }
    // The length is tested before the key's value is added: at 17 characters one more goes in, at
    // 18 the key is ignored.
    if (text::Length(typed) < MAX_CHARACTERS) {
        currentPlayerAnswer(typed + keyValue);
    }
}

void VirtualKeyBoardManager::OnPhysicalText(const std::string& utf8) {
    // Text input already went through the system's layout and dead keys: "ê" arrives as one
    // character, which is then the key that carries its upper-case form.
    for (const std::string& character : text::Characters(utf8)) {
        PressKey(text::ToUpper(character));
    }
}

void VirtualKeyBoardManager::OnPhysicalKey(Key key) {
    if (key == Key::Backspace) {
        PressKey(REMOVE);
    } else if (key == Key::Enter) {
        PressKey(SUBMIT);
    }
}

void VirtualKeyBoardManager::PressKey(const std::string& keyValue) {
    // A character without a key, or whose key does not take taps, is dropped, so physical typing
    // follows the same limits as tapping.
    if (VirtualKeyboardKey* key = FindKey(keyValue); key != nullptr && key->TakesTaps()) {
        key->HandleCallback();
    }
}

} // namespace tavik
