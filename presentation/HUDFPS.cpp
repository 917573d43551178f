/*
 * Averages the frame rate over short periods and shows it in a draggable window. Update adds up
 * the rate of each frame and refreshes the label, while the endless Measure routine wakes every
 * `frequency` seconds, turns the sum into text and colour, and clears it. The two share accum and
 * frames, so a new reading shows from the next Update after it is made.
 */
#include "presentation/HUDFPS.h"

#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <cstdio>

namespace tavik {

namespace {

constexpr double GOOD_FPS = 30;
constexpr double BAD_FPS = 10;
constexpr int MAX_DECIMALS = 10;

} // namespace

HUDFPS::HUDFPS(std::string name) : Sprite(std::move(name)) {
    SetColor(Color{0, 0, 0, 0.55f});
    SetDepth(1000);
    text = &AddChild<Label>("Text");
    text->SetFontSize(20);
    text->SetDepth(1001);
}

void HUDFPS::Place() {
    Scene* scene = GetScene();
    if (scene == nullptr) {
        return;
    }
    SetSize(startRect.width, startRect.height);
    text->SetSize(startRect.width, startRect.height);
    // The position is the window's centre, not its corner: the default 10, 10, 75, 50 rectangle
    // gives the screen point (47.5, 35), which is then converted to world coordinates.
    const Vec2 centre = scene->ScreenToWorld(startRect.Center());
    SetWorldPosition(centre);
}

void HUDFPS::Start() {
    Place();
    StartRoutine(Measure());
}

void HUDFPS::DragBy(Vec2 screenDelta) {
    if (!allowDrag) {
        return;
    }
    startRect.x += screenDelta.x;
    startRect.y += screenDelta.y;
    Place();
}

void HUDFPS::Update(const FrameTime& time) {
    // The time scale over the frame's duration is one over its real duration; a frame that took
    // no time (or a stopped clock) says nothing about the rate.
    if (time.realDeltaTime > 0 && time.deltaTime > 0) {
        accum += 1.0 / time.realDeltaTime;
        ++frames;
    }
    text->SetText(Text());
    text->SetColor(updateColor ? color : Color::White());
}

Routine HUDFPS::Measure() {
    while (true) {
        co_await wait(frequency);
        // A period without a counted frame would divide by zero; it keeps the previous text and
        // colour.
        if (frames > 0) {
            const double fps = accum / frames;
            char buffer[64];
            // A negative precision would make printf fall back to six decimals, hence the clamp;
            // one decimal turns 59.94 into "59.9".
            std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(nbDecimal, 0, MAX_DECIMALS),
                          fps);
            sFPS = buffer;
            if (fps >= GOOD_FPS) {
                color = Color{0, 1, 0, 1};
            } else if (fps <= BAD_FPS) {
                color = Color{1, 0.92f, 0.016f, 1};
            } else {
                color = Color{1, 0, 0, 1};
            }
        }
        accum = 0;
        frames = 0;
    }
}

} // namespace tavik
