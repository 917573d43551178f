#pragma once

#include "platform/engine/Panel.h"
#include "platform/engine/Scene.h"
#include "tests/support/TestServices.h"

namespace tavik::testing {

// A scene over fake services with one screen: "UI/<screen>", a 1080 × 1920 panel centred on the
// origin. Time moves only through Step.
struct PresentationScene {
    TestServices services;
    Scene scene{services.gameClock};
    Node& ui = scene.Root().AddChild<Node>("UI");
    Panel& screen = ui.AddChild<Panel>("Screen");

    PresentationScene() { screen.SetSize(1080, 1920); }

    // Frames of `frame` seconds until `seconds` have passed.
    void Step(double seconds, double frame = 0.01) {
        const auto count = static_cast<long>(seconds / frame + 0.5);
        for (long i = 0; i < count; ++i) {
            scene.Advance(frame);
        }
    }
    void Frame(double seconds = 0.01) { scene.Advance(seconds); }

    // A tablet: about 10.5 inches of diagonal.
    void MakeTablet() { services.device.dpi = 210; }
};

} // namespace tavik::testing
