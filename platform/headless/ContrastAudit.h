#pragma once

#include "platform/engine/DrawCommand.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavik {

// An opaque picture, one 0xRRGGBB value a pixel, rows top to bottom.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The contrast of two 0xRRGGBB pixels as WCAG 2.1 defines it (see ColorContrast.h).
double PixelContrast(std::uint32_t a, std::uint32_t b);

// How one label of a screenshot reads against what lies behind it.
struct LabelContrast {
    std::string path; // the label's node path
    std::string text; // its lines, joined by '\n'
    float fontSize = 0;
    // The ratio that 95 % of its fully covered pixels reach, so that a few pixels of a soft
    // shadow or a passing particle do not decide alone.
    double ratio = 0;
    double required = 0;
    std::size_t pixels = 0;

    bool Passes() const { return ratio >= required; }
};

// Measures every label a screenshot shows against its own background. Three pictures of the same
// draw list are compared: the screenshot, the list with the labels taken away (the background of
// each label, texts beneath it included, so that a shadow copy counts) and the list with each
// label drawn opaque in a colour of its own (which pixels are the label's, fully covered and not
// hidden by what is drawn over it). A label under a dimming layer or behind a popup has no pixel
// of its own colour left and is not measured: the player is not asked to read it there; nor is
// what shows itself unavailable (a disabled button's label, text at half strength), nor a label
// caught half-way through a fade.
//
//   ContrastAudit audit(list);
//   render audit.ProbeList() and each audit.BareList(pass) for pass < audit.BarePasses()
//   auto labels = audit.Measure(shot, bares, probe);
class ContrastAudit {
public:
    // Text from this size up (UI units of a 1080-wide screen, about 18 points on a phone) is
    // large: 3:1 is enough for it, 4.5:1 for the rest.
    static constexpr float LARGE_TEXT_SIZE = 60;
    static constexpr double NORMAL_RATIO = 4.5;
    static constexpr double LARGE_RATIO = 3.0;
    // A label with fewer visible pixels than this is too little seen to judge.
    static constexpr std::size_t MIN_PIXELS = 12;
    // Text drawn at this opacity or less shows something not available, as a disabled button's.
    static constexpr float INACTIVE_ALPHA = 0.5f;

    explicit ContrastAudit(const DrawList& list);

    // How many background pictures Measure needs: one, plus one per level of text drawn over
    // other text.
    int BarePasses() const { return passes; }
    // The list with the labels measured against the background of that pass taken away.
    DrawList BareList(int pass) const;
    // The list with every label's text opaque in its probe colour.
    DrawList ProbeList() const;

    // Every label with enough visible pixels, lowest ratio first. `bares` holds one picture per
    // pass; all pictures have the same size.
    std::vector<LabelContrast> Measure(const RgbPicture& shot, const std::vector<RgbPicture>& bares,
                                       const RgbPicture& probe) const;

private:
    struct Group {
        const Node* node = nullptr;
        std::vector<std::size_t> commands;
        std::uint32_t probe = 0;
        // 0 when no later text overlaps it, else one more than the highest layer over it: the
        // background of layer k is the list without the labels of layers 0 to k.
        int layer = 0;
        // A copy of the text of a label drawn over it (a shadow or an outline): part of that
        // label's background, not measured on its own.
        bool shadow = false;
        // Not measured: on a disabled button (a control that cannot be used has no contrast to
        // keep), at half strength, or in the middle of a fade.
        bool inactive = false;
    };

    DrawList list;
    std::vector<Group> groups;
    std::vector<int> groupOfCommand; // -1 for what is not text
    int passes = 1;
};

} // namespace tavik
