/*
 * Samples a colour from separate red, green and blue curves, builds such curves from a list of
 * colours and draws a preview of the band. Evaluate returns an opaque colour; the alpha curve is
 * read only by PreviewPixels, which shows transparency as a checkerboard behind the colour.
 */
#include "presentation/ColorBand.h"

namespace tavik {

namespace {

constexpr float OPAQUE_ENOUGH = 0.99f;
constexpr int CHECKER_CELL = 8;
constexpr Color CHECKER_GREY{0.5f, 0.5f, 0.5f, 1};

} // namespace

Color ColorBand::Evaluate(float time01) const {
    return {RCurve.Evaluate(time01), GCurve.Evaluate(time01), BCurve.Evaluate(time01), 1};
}

ColorBand ColorBand::FromColors(const std::vector<Color>& colors) {
    ColorBand band;
    std::vector<Keyframe> r;
    std::vector<Keyframe> g;
    std::vector<Keyframe> b;
    const auto count = static_cast<float>(colors.size());
    // Four colours get the times 0, 0.25, 0.5 and 0.75, so the last key lies before 1. An empty
    // list never reaches the division and gives curves without keys.
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const float time = static_cast<float>(i) / count;
        r.push_back({time, colors[i].r, 0, 0});
        g.push_back({time, colors[i].g, 0, 0});
        b.push_back({time, colors[i].b, 0, 0});
    }
    band.RCurve = AnimationCurve(std::move(r));
    band.GCurve = AnimationCurve(std::move(g));
    band.BCurve = AnimationCurve(std::move(b));
    return band;
}

const std::array<Color, ColorBand::LEVEL_MAP_STOPS>& ColorBand::LevelMapColors() {
    // Each listed stop has one channel at 102 and one at 204, so only the hue changes, from blue
    // over purple, red, yellow and green back to blue.
    static constexpr std::array<Color, LEVEL_MAP_STOPS> STOPS = {
        Color::FromBytes(102, 162, 204), Color::FromBytes(102, 136, 204),
        Color::FromBytes(102, 110, 204), Color::FromBytes(119, 102, 204),
        Color::FromBytes(145, 102, 204), Color::FromBytes(170, 102, 204),
        Color::FromBytes(195, 102, 204), Color::FromBytes(204, 102, 187),
        Color::FromBytes(204, 102, 162), Color::FromBytes(204, 102, 136),
        Color::FromBytes(204, 102, 110), Color::FromBytes(204, 119, 102),
        Color::FromBytes(204, 145, 102), Color::FromBytes(204, 170, 102),
        Color::FromBytes(204, 196, 102), Color::FromBytes(187, 204, 102),
        Color::FromBytes(162, 204, 102), Color::FromBytes(136, 204, 102),
        Color::FromBytes(111, 204, 102), Color::FromBytes(102, 204, 119),
        Color::FromBytes(102, 204, 145), Color::FromBytes(102, 204, 170),
        Color::FromBytes(102, 204, 195), Color::FromBytes(102, 187, 204),
    };
    return STOPS;
}

std::vector<Color> ColorBand::PreviewPixels() const {
    const int width = PreviewWidth();
    const int height = PreviewHeight();
    std::vector<Color> pixels(static_cast<std::size_t>(width) * height);
    for (int x = 0; x < width; ++x) {
        // Without the cast this would be an integer division, giving 0 for every column. The value
        // stays below 1: with a width of 100 the last column samples 0.99.
        const float t = static_cast<float>(x) / width;
        const Color colour = Evaluate(t);
        const float alpha = ACurve.Evaluate(t);
        for (int y = 0; y < height; ++y) {
            Color shown = colour;
            if (alpha < OPAQUE_ENOUGH) {
                // Pixel (0, 0) is grey, (8, 0) black and (8, 8) grey again. At alpha 0.25 a colour
                // channel of 1 becomes 0.625 over grey and 0.25 over black.
                const bool grey = ((x / CHECKER_CELL) + (y / CHECKER_CELL)) % 2 == 0;
                shown = Color::Lerp(grey ? CHECKER_GREY : Color::Black(), colour, alpha);
                shown.a = 1;
            }
            pixels[static_cast<std::size_t>(y) * width + x] = shown;
        }
    }
    return pixels;
}

} // namespace tavik
