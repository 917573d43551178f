#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"

#include <string>

namespace tavik {

class Label;

// An on-screen frame-rate counter for testing: a small window showing the frames per second
// averaged over `frequency` seconds, green from 30, yellow at 10 and below, red between.
class HUDFPS : public Sprite {
public:
    // The window, in screen units from the top-left corner.
    Rect startRect{10, 10, 75, 50};
    bool updateColor = true;
    bool allowDrag = true;
    double frequency = 0.5;
    int nbDecimal = 1;
    double accum = 0;
    int frames = 0;
    Color color = Color::White();
    std::string sFPS;

    explicit HUDFPS(std::string name = "HUDFPS");

    // The text shown.
    std::string Text() const { return sFPS + " FPS"; }
    // Moves the window by a drag of the pointer (screen units); nothing unless allowDrag.
    void DragBy(Vec2 screenDelta);

protected:
    void Start() override;
    void Update(const FrameTime& time) override;

private:
    Routine Measure();
    void Place();

    Label* text = nullptr;
};

} // namespace tavik
