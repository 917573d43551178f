#pragma once

#include <functional>
#include <string>
#include <utility>

namespace tavik {

// One answer button's content: what a press does and the text the button shows.
struct ButtonAction {
    ButtonAction(std::function<void()> callback, std::string label)
        : Callback(std::move(callback)), Label(std::move(label)) {}

    std::function<void()> Callback;
    std::string Label;
};

} // namespace tavik
