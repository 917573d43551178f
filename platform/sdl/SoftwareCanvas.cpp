#include "platform/sdl/SoftwareCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavik {

namespace {

using Pixel = std::uint32_t;

// Factors run 0..256 so that multiplying and shifting by 8 keeps full scale (x·256 >> 8 = x).
std::uint32_t Factor(std::uint32_t byte) {
    return byte + (byte >> 7);
}

std::uint32_t ByteOf(float channel) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

// Every channel of a pixel times f/256, two channels per multiply.
Pixel Scale(Pixel p, std::uint32_t f) {
    const Pixel rb = ((p & 0x00ff00ffu) * f >> 8) & 0x00ff00ffu;
    const Pixel ag = (((p >> 8) & 0x00ff00ffu) * f) & 0xff00ff00u;
    return rb | ag;
}

// Premultiplied source over an opaque destination.
Pixel Over(Pixel dst, Pixel src) {
    const std::uint32_t alpha = src >> 24;
    if (alpha == 255) {
        return src;
    }
    if (alpha == 0) {
        return dst;
    }
    return src + Scale(dst, 256 - Factor(alpha));
}

// A tint as factors applied to a premultiplied pixel: colour channels by colour × alpha, alpha by
// alpha.
struct Tint {
    std::uint32_t a = 256;
    std::uint32_t r = 256;
    std::uint32_t g = 256;
    std::uint32_t b = 256;

    explicit Tint(const Color& color) {
        a = Factor(ByteOf(color.a));
        r = Factor(ByteOf(color.r)) * a >> 8;
        g = Factor(ByteOf(color.g)) * a >> 8;
        b = Factor(ByteOf(color.b)) * a >> 8;
    }
    bool IsNone() const { return a == 256 && r == 256 && g == 256 && b == 256; }
    bool IsOnlyAlpha() const { return r == a && g == a && b == a; }

    Pixel Apply(Pixel p) const {
        return (((p >> 24) * a >> 8) << 24) | ((((p >> 16) & 255u) * r >> 8) << 16) |
               ((((p >> 8) & 255u) * g >> 8) << 8) | ((p & 255u) * b >> 8);
    }
};

Pixel Premultiplied(const Color& color) {
    const std::uint32_t a = ByteOf(color.a);
    const std::uint32_t f = Factor(a);
    return (a << 24) | ((ByteOf(color.r) * f >> 8) << 16) | ((ByteOf(color.g) * f >> 8) << 8) |
           (ByteOf(color.b) * f >> 8);
}

#if defined(__SSE2__)
// Four pixels at a time: each channel widened to 16 bits, multiplied, shifted back; the same
// arithmetic as Scale and Tint::Apply, so both paths give the same picture.
__m128i AlphaFactors(__m128i wide) {
    // Broadcast each pixel's alpha (lane 3 of 4) to its four lanes, then 0..255 -> 0..256.
    __m128i alpha = _mm_shufflelo_epi16(wide, _MM_SHUFFLE(3, 3, 3, 3));
    alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7));
}

__m128i OverHalf(__m128i dst, __m128i src) {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), AlphaFactors(src));
    return _mm_add_epi16(src, _mm_srli_epi16(_mm_mullo_epi16(dst, keep), 8));
}

__m128i Over4(__m128i dst, __m128i src) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = OverHalf(_mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi8(src, zero));
    const __m128i high = OverHalf(_mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi8(src, zero));
    return _mm_packus_epi16(low, high);
}

__m128i Tint4(__m128i src, __m128i factors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(src, zero), factors), 8);
    const __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(src, zero), factors), 8);
    return _mm_packus_epi16(low, high);
}
#endif

// Blends a row of premultiplied pixels over a row of the canvas, tinted unless `plain`.
void BlendRow(Pixel* row, const Pixel* from, int count, const Tint& tint, bool plain) {
    int x = 0;
#if defined(__SSE2__)
    // Memory order of a pixel is blue, green, red, alpha.
    const __m128i factors = _mm_setr_epi16(static_cast<short>(tint.b), static_cast<short>(tint.g),
                                           static_cast<short>(tint.r), static_cast<short>(tint.a),
                                           static_cast<short>(tint.b), static_cast<short>(tint.g),
                                           static_cast<short>(tint.r), static_cast<short>(tint.a));
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; x + 4 <= count; x += 4) {
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        if (!plain) {
            src = Tint4(src, factors);
        }
        // Sprites are mostly clear margins and opaque middles: both skip the arithmetic (a clear
        // premultiplied pixel is all zeros, so the blend would leave the canvas as it is).
        const __m128i alpha = _mm_and_si128(src, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xffff) {
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), src);
            continue;
        }
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), Over4(dst, src));
    }
#endif
    for (; x < count; ++x) {
        row[x] = Over(row[x], plain ? from[x] : tint.Apply(from[x]));
    }
}

// Pixel-aligned edges: rounding edges rather than sizes keeps touching pieces touching.
SDL_Rect Aligned(const SDL_FRect& area) {
    const int x0 = static_cast<int>(std::lround(area.x));
    const int y0 = static_cast<int>(std::lround(area.y));
    const int x1 = static_cast<int>(std::lround(area.x + area.w));
    const int y1 = static_cast<int>(std::lround(area.y + area.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Maps a screen pixel's centre back into a turned rectangle: (u, v) from its top-left corner,
// in pixels, or false when outside. The rectangle turns around its centre, or around a pivot
// given relative to its top-left corner.
struct Turn {
    float cx, cy, cosA, sinA;
    // Where the pivot lies in the rectangle, and the rectangle's size.
    float pivotU, pivotV, width, height;

    Turn(const SDL_FRect& area, float degrees) : Turn(area, {area.w / 2, area.h / 2}, degrees) {}

    Turn(const SDL_FRect& area, SDL_FPoint pivot, float degrees)
        : cx(area.x + pivot.x), cy(area.y + pivot.y), pivotU(pivot.x), pivotV(pivot.y),
          width(area.w), height(area.h) {
        const double radians = degrees * M_PI / 180;
        cosA = static_cast<float>(std::cos(radians));
        sinA = static_cast<float>(std::sin(radians));
    }

    SDL_Rect Bounds() const {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const float u : {-pivotU, width - pivotU}) {
            for (const float v : {-pivotV, height - pivotV}) {
                // A clockwise turn on screen (y down).
                const float x = cx + u * cosA - v * sinA;
                const float y = cy + u * sinA + v * cosA;
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        const int left = static_cast<int>(std::floor(x0));
        const int top = static_cast<int>(std::floor(y0));
        return {left, top, static_cast<int>(std::ceil(x1)) - left,
                static_cast<int>(std::ceil(y1)) - top};
    }

    // The columns of row y that can lie inside, within [x0, x1), a pixel wider on each side than
    // the exact edges so that Local still decides every pixel.
    void Span(int y, int x0, int x1, int& from, int& to) const {
        const float dy = y + 0.5f - cy;
        // 0 <= u < width and 0 <= v < height, each linear in dx = x + 0.5 - cx.
        float low = -1e30f, high = 1e30f;
        const auto bound = [&](float slope, float offset, float limit) {
            // 0 <= slope * dx + offset < limit
            if (std::abs(slope) < 1e-6f) {
                if (offset < 0 || offset >= limit) {
                    low = 1, high = 0;
                }
                return;
            }
            float a = -offset / slope, b = (limit - offset) / slope;
            if (a > b) {
                std::swap(a, b);
            }
            low = std::max(low, a);
            high = std::min(high, b);
        };
        bound(cosA, dy * sinA + pivotU, width);
        bound(-sinA, dy * cosA + pivotV, height);
        if (low > high) {
            from = to = x0;
            return;
        }
        from = std::max(x0, static_cast<int>(std::floor(cx + low - 0.5f)) - 1);
        to = std::min(x1, static_cast<int>(std::ceil(cx + high - 0.5f)) + 2);
        to = std::max(to, from);
    }

    bool Local(int x, int y, float& u, float& v) const {
        const float dx = x + 0.5f - cx;
        const float dy = y + 0.5f - cy;
        // The inverse of a clockwise turn on screen.
        u = dx * cosA + dy * sinA + pivotU;
        v = -dx * sinA + dy * cosA + pivotV;
        return u >= 0 && v >= 0 && u < width && v < height;
    }
};

} // namespace

bool SoftwareCanvas::Supports(const SDL_Surface* surface) {
    return surface != nullptr && surface->format->BytesPerPixel == 4 &&
           surface->format->Rmask == 0x00ff0000u && surface->format->Gmask == 0x0000ff00u &&
           surface->format->Bmask == 0x000000ffu;
}

SoftwareCanvas::SoftwareCanvas(SDL_Surface* surface)
    : pixels(static_cast<std::uint8_t*>(surface->pixels)), pitch(surface->pitch), width(surface->w),
      height(surface->h), clip{0, 0, surface->w, surface->h} {}

std::uint32_t* SoftwareCanvas::Row(int y) const {
    return reinterpret_cast<Pixel*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
}

void SoftwareCanvas::SetClip(const SDL_Rect* rect) {
    const SDL_Rect whole{0, 0, width, height};
    if (rect == nullptr) {
        clip = whole;
    } else if (!SDL_IntersectRect(rect, &whole, &clip)) {
        clip = {0, 0, 0, 0};
    }
}

bool SoftwareCanvas::Clipped(const SDL_FRect& area, SDL_Rect& out) const {
    const SDL_Rect aligned = Aligned(area);
    return SDL_IntersectRect(&aligned, &clip, &out) == SDL_TRUE;
}

void SoftwareCanvas::Clear(Color color) {
    const Pixel pixel = Premultiplied(color.WithAlpha(1));
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
        std::fill_n(Row(y) + clip.x, clip.w, pixel);
    }
}

void SoftwareCanvas::Fill(const SDL_FRect& area, Color color, float rotation) {
    const Pixel source = Premultiplied(color);
    if ((source >> 24) == 0) {
        return;
    }
    if (rotation != 0) {
        const Turn turn(area, rotation);
        const SDL_Rect bounds = turn.Bounds();
        SDL_Rect box;
        if (!SDL_IntersectRect(&bounds, &clip, &box)) {
            return;
        }
        for (int y = box.y; y < box.y + box.h; ++y) {
            Pixel* row = Row(y);
            int from = 0, to = 0;
            turn.Span(y, box.x, box.x + box.w, from, to);
            for (int x = from; x < to; ++x) {
                float u = 0, v = 0;
                if (turn.Local(x, y, u, v)) {
                    row[x] = Over(row[x], source);
                }
            }
        }
        return;
    }
    SDL_Rect box;
    if (!Clipped(area, box)) {
        return;
    }
    for (int y = box.y; y < box.y + box.h; ++y) {
        Pixel* row = Row(y) + box.x;
        if ((source >> 24) == 255) {
            std::fill_n(row, box.w, source);
        } else {
            thread_local std::vector<Pixel> solid;
            if (solid.size() < static_cast<std::size_t>(box.w) || solid[0] != source) {
                solid.assign(std::max<std::size_t>(solid.size(), box.w), source);
            }
            BlendRow(row, solid.data(), box.w, Tint(Color::White()), true);
        }
    }
}

void SoftwareCanvas::Draw(const PixelImage& image, const SDL_Rect& source, const SDL_FRect& area,
                          Color color, float rotation) {
    if (image.Empty() || source.w <= 0 || source.h <= 0 || area.w <= 0 || area.h <= 0) {
        return;
    }
    const Tint tint(color);
    if (tint.a == 0) {
        return;
    }
    const auto sample = [&](Pixel p) { return tint.IsNone() ? p : tint.Apply(p); };
    if (rotation != 0) {
        const Turn turn(area, rotation);
        const SDL_Rect bounds = turn.Bounds();
        SDL_Rect box;
        if (!SDL_IntersectRect(&bounds, &clip, &box)) {
            return;
        }
        const float toSourceX = source.w / area.w;
        const float toSourceY = source.h / area.h;
        for (int y = box.y; y < box.y + box.h; ++y) {
            Pixel* row = Row(y);
            int from = 0, to = 0;
            turn.Span(y, box.x, box.x + box.w, from, to);
            for (int x = from; x < to; ++x) {
                float u = 0, v = 0;
                if (turn.Local(x, y, u, v)) {
                    const int sx = std::min(source.x + static_cast<int>(u * toSourceX),
                                            source.x + source.w - 1);
                    const int sy = std::min(source.y + static_cast<int>(v * toSourceY),
                                            source.y + source.h - 1);
                    row[x] = Over(row[x], sample(image.At(sx, sy)));
                }
            }
        }
        return;
    }

    const SDL_Rect aligned = Aligned(area);
    SDL_Rect box;
    if (aligned.w <= 0 || aligned.h <= 0 || !SDL_IntersectRect(&aligned, &clip, &box)) {
        return;
    }
    const bool plain = tint.IsNone();
    if (aligned.w == source.w && aligned.h == source.h) {
        // One picture pixel a screen pixel: no sampling.
        for (int y = box.y; y < box.y + box.h; ++y) {
            const Pixel* from = image.pixels.data() +
                                static_cast<std::size_t>(source.y + y - aligned.y) * image.width +
                                source.x + (box.x - aligned.x);
            BlendRow(Row(y) + box.x, from, box.w, tint, plain);
        }
        return;
    }
    // Source column of each destination column, fixed once per draw.
    thread_local std::vector<int> columns;
    thread_local std::vector<Pixel> gathered;
    columns.resize(static_cast<std::size_t>(box.w));
    gathered.resize(static_cast<std::size_t>(box.w));
    const double stepX = static_cast<double>(source.w) / aligned.w;
    for (int i = 0; i < box.w; ++i) {
        const int local = static_cast<int>((box.x - aligned.x + i + 0.5) * stepX);
        columns[static_cast<std::size_t>(i)] = source.x + std::min(local, source.w - 1);
    }
    const double stepY = static_cast<double>(source.h) / aligned.h;
    for (int y = box.y; y < box.y + box.h; ++y) {
        const int local = static_cast<int>((y - aligned.y + 0.5) * stepY);
        const Pixel* from =
            image.pixels.data() +
            static_cast<std::size_t>(source.y + std::min(local, source.h - 1)) * image.width;
        if (aligned.w == source.w) {
            // Stretched up and down only (the sides of sliced sprites): rows are read as they are.
            BlendRow(Row(y) + box.x, from + source.x + (box.x - aligned.x), box.w, tint, plain);
            continue;
        }
        for (int x = 0; x < box.w; ++x) {
            gathered[static_cast<std::size_t>(x)] = from[columns[static_cast<std::size_t>(x)]];
        }
        BlendRow(Row(y) + box.x, gathered.data(), box.w, tint, plain);
    }
}

void SoftwareCanvas::DrawMask(const MaskImage& mask, float x, float y, Color color, float rotation,
                              SDL_FPoint centre) {
    if (mask.Empty()) {
        return;
    }
    const std::uint32_t alpha = Factor(ByteOf(color.a));
    if (alpha == 0) {
        return;
    }
    const Pixel solid = Premultiplied(color.WithAlpha(1));
    const auto blend = [&](Pixel dst, std::uint8_t coverage) {
        if (coverage == 0) {
            return dst;
        }
        const std::uint32_t f = Factor(coverage) * alpha >> 8;
        return Scale(solid, f) + Scale(dst, 256 - f);
    };
    const SDL_FRect area{x, y, static_cast<float>(mask.width), static_cast<float>(mask.height)};
    if (rotation != 0) {
        // Turned around `centre` (relative to the top-left corner), which may lie outside the
        // mask when the text's box is wider than its run.
        const Turn turn(area, centre, rotation);
        const SDL_Rect bounds = turn.Bounds();
        SDL_Rect box;
        if (!SDL_IntersectRect(&bounds, &clip, &box)) {
            return;
        }
        for (int py = box.y; py < box.y + box.h; ++py) {
            Pixel* row = Row(py);
            int from = 0, to = 0;
            turn.Span(py, box.x, box.x + box.w, from, to);
            for (int px = from; px < to; ++px) {
                float u = 0, v = 0;
                if (turn.Local(px, py, u, v)) {
                    const int mx = static_cast<int>(u);
                    const int my = static_cast<int>(v);
                    if (mx >= 0 && my >= 0 && mx < mask.width && my < mask.height) {
                        row[px] = blend(
                            row[px], mask.coverage[static_cast<std::size_t>(my) * mask.width + mx]);
                    }
                }
            }
        }
        return;
    }
    // The box comes from the rounded corner and the mask's own size: rounding x + width in
    // floats can give one column more than the mask has.
    const int left = static_cast<int>(std::lround(x));
    const int top = static_cast<int>(std::lround(y));
    const SDL_Rect placed{left, top, mask.width, mask.height};
    SDL_Rect box;
    if (SDL_IntersectRect(&placed, &clip, &box) != SDL_TRUE) {
        return;
    }
    for (int py = box.y; py < box.y + box.h; ++py) {
        const std::uint8_t* from =
            mask.coverage.data() + static_cast<std::size_t>(py - top) * mask.width + (box.x - left);
        Pixel* row = Row(py) + box.x;
        for (int px = 0; px < box.w; ++px) {
            row[px] = blend(row[px], from[px]);
        }
    }
}

} // namespace tavik
