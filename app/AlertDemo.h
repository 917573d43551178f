#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/Widget.h"

#include <functional>
#include <string>

namespace tavik {

// A strip of small buttons along the bottom of the screen that open each alert form with the
// texts and buttons the game gives them, so the popups can be looked at and played with before
// the screens that raise them exist. Shown only when the game is started with --alert-demo.
class AlertDemo : public Widget {
public:
    static constexpr double NO_BUTTON_SECONDS = 2;

    explicit AlertDemo(std::string name = "AlertDemo");

private:
    void AddDemo(const std::string& name, const std::string& label, float x,
                 std::function<void()> open);
    Routine CloseLater();
};

} // namespace tavik
