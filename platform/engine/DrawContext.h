#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/DrawCommand.h"
#include "platform/engine/Rect.h"

#include <string_view>

namespace tavik {

class Scene;
class Widget;
struct DrawRecord;

// What a widget's Draw writes into: it turns rectangles of the widget's own space into screen
// commands with the widget's transform, final alpha and clipping.
class DrawContext {
public:
    DrawContext(const Scene& scene, const Widget& widget, const DrawRecord& record, DrawList& out)
        : scene(scene), widget(widget), record(record), out(out) {}

    const Scene& GetScene() const { return scene; }
    // The widget's colour with its final alpha: the usual tint of what it draws.
    Color Tint() const;
    // Scale from the widget's space to the screen.
    Vec2 Scale() const;

    void AddRect(const Rect& local, Color color);
    // `source` is the region of the sprite drawn, in its natural units, origin top-left.
    void AddSprite(std::string_view sprite, const Rect& local, const Rect& source, Color color);
    // One line of text of one style whose box is `local`; fontSize in the widget's units.
    void AddText(std::string_view text, const Rect& local, float fontSize, Color color,
                 FontFace face = {});

private:
    DrawCommand* Add(DrawCommand::Kind kind, const Rect& local, Color color);

    const Scene& scene;
    const Widget& widget;
    const DrawRecord& record;
    DrawList& out;
};

} // namespace tavik
