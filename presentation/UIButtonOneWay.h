#pragma once

#include "platform/engine/Button.h"

namespace tavik {

// A button that never goes back to its normal look by itself: once pressed or disabled it stays
// so; requests for the normal state are ignored.
class UIButtonOneWay : public Button {
public:
    explicit UIButtonOneWay(std::string name = {}) : Button(std::move(name)) {}

    void SetState(ButtonState newState, bool immediate) override {
        if (newState != ButtonState::Normal) {
            Button::SetState(newState, immediate);
        }
    }
};

} // namespace tavik
