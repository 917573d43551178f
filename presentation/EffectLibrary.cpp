/*
 * Builds the table of particle effects that the manager looks up by name. EffectLibrary::All calls
 * one builder for each entry and pairs its result with the name. The builders share no changing
 * state: each returns a fresh template, and variants are made by copying a description and
 * changing a few fields. Small helpers give the common fades and size curves. A one-shot effect is
 * removed on a timer taken from its main system alone, so the systems under it have to finish no
 * later than the main one.
 */
#include "presentation/EffectLibrary.h"

namespace tavik {

namespace {

constexpr Color ACCENT = Color::FromBytes(60, 136, 189);
constexpr Color SKY = Color::FromBytes(140, 195, 232);
constexpr Color GOLD = Color::FromBytes(255, 204, 77);
constexpr Color AMBER = Color::FromBytes(255, 160, 40);
constexpr Color EMBER = Color::FromBytes(240, 80, 30);
constexpr Color PINK = Color::FromBytes(255, 110, 160);
constexpr Color MINT = Color::FromBytes(100, 220, 180);
constexpr Color LILAC = Color::FromBytes(170, 130, 240);
constexpr Color STORM = Color::FromBytes(120, 140, 170);
constexpr Color FIREFLY = Color::FromBytes(230, 255, 150);
constexpr Color WHITE = Color::White();

// Full colour until late in the life, then gone.
std::vector<ColorStop> FadeOut(float from = 0.7f) {
    // The stops run in time order, so `from` has to stay between 0 and 1. With 0.7, a particle
    // living 2 s starts to fade at 1.4 s.
    return {{0, WHITE}, {from, WHITE}, {1, WHITE.WithAlpha(0)}};
}
// Comes in, stays, goes.
std::vector<ColorStop> FadeInOut() {
    // The fade in takes the first fifth of the life and the fade out the last three tenths: for a
    // life of 1 s, 0.2 s and 0.3 s.
    return {{0, WHITE.WithAlpha(0)}, {0.2f, WHITE}, {0.7f, WHITE}, {1, WHITE.WithAlpha(0)}};
}
// Grows from nothing to `peak` at `at` of the life, then to `end`.
AnimationCurve Swell(float at, float peak, float end) {
    // `at` has to lie between 0 and 1 to keep the three keys in time order.
    return AnimationCurve({{0, 0, 0, 0}, {at, peak, 0, 0}, {1, end, 0, 0}});
}
AnimationCurve Shrink() {
    // Ends at a fifth of the start size rather than at zero: a star born at 50 ends at 10.
    return AnimationCurve({{0, 1, 0, 0}, {1, 0.2f, 0, 0}});
}
AnimationCurve Expand(float to) {
    // Starts at a fifth of the start size, so a particle is already visible when it is born. A
    // size of 360 with `to` at 2.2 goes from 72 to 792.
    return AnimationCurve({{0, 0.2f, 0, 0}, {1, to, 0, 0}});
}

// Festive paper thrown up from the top of the win panel, falling back under gravity.
EmitterDesc Confetti(std::string sprite, Color first, Color second, int count, std::uint64_t seed) {
    // The rate is zero, so all the paper comes from the single burst at time 0. A piece thrown
    // straight up at 950 against a gravity of 1300 rises about 347 units (950² / 2600) and turns
    // after 0.73 s, well before the shortest life of 1.8 s ends. The whole play takes 0.2 + 2.6 =
    // 2.8 s.
    return {.duration = 0.2,
            .looping = false,
            .lifetime = FloatRange::Between(1.8f, 2.6f),
            .rate = 0,
            .bursts = {{0, count}},
            .emissionBox = {520, 20},
            .startSize = FloatRange::Between(18, 32),
            .startColor = {first, second},
            .startSpeed = FloatRange::Between(500, 950),
            .direction = 90,
            .spread = 110,
            .gravity = {0, -1300},
            .colorOverLife = FadeOut(0.75f),
            .sprite = std::move(sprite),
            .seed = seed};
}

FXTemplate Ronds() {
    // A system takes one pair of start colours, so a wider palette needs several systems: 40 + 35
    // + 25 = 100 discs, each layer with its own seed.
    FXTemplate look{Confetti("fx_disc", ACCENT, SKY, 40, 11)};
    look.children = {{"Warm", {}, Confetti("fx_disc", PINK, GOLD, 35, 12)},
                     {"Fresh", {}, Confetti("fx_disc", MINT, LILAC, 25, 13)}};
    return look;
}

// The pieces hang longer than the discs: with gravity at 900, one thrown straight up at 950 rises
// about 501 units instead of 347.
FXTemplate Squares() {
    EmitterDesc main = Confetti("fx_square", GOLD, AMBER, 35, 21);
    main.spread = 140;
    main.gravity = {0, -900};
    main.lifetime = FloatRange::Between(2.2f, 3.0f);
    // Copied after the changes to `main`, so both copies take over its spread, gravity and
    // lifetime. A change made to `main` below this line would not reach them.
    EmitterDesc second = main;
    second.startColor = {LILAC, PINK};
    second.seed = 22;
    EmitterDesc third = main;
    third.startColor = {SKY, MINT};
    third.seed = 23;
    return {main, 0, {{"Lilac", {}, second}, {"Sea", {}, third}}};
}

FXTemplate TavikLetters() {
    FXTemplate look;
    // The T is the main system and the base for the other letters. Six pieces for each of the five
    // letters give 30 in all.
    look.system = Confetti("fx_letter_T", GOLD, WHITE, 6, 31);
    look.system.startSize = FloatRange::Between(44, 60);
    const std::pair<const char*, Color> letters[] = {
        {"fx_letter_A", PINK}, {"fx_letter_V", SKY}, {"fx_letter_I", MINT}, {"fx_letter_K", LILAC}};
    // The children take seeds 32 to 35, following the 31 of the T.
    std::uint64_t seed = 32;
    for (const auto& [sprite, colour] : letters) {
        // Starts from the T's description, so the larger letter size set above carries over. The
        // sprite name also serves as the child's name.
        EmitterDesc system = look.system;
        system.sprite = sprite;
        system.startColor = {colour, WHITE};
        system.seed = seed++;
        look.children.push_back({sprite, {}, system});
    }
    return look;
}

FXTemplate StarShower() {
    // Direction 270 points down, so the stars start out falling and gravity speeds them up. The
    // burst gives 12 and the rate about 36 more (30 × 1.2 s), roughly 48 in all.
    return {{.duration = 1.2,
             .looping = false,
             .lifetime = FloatRange::Between(1.4f, 2.0f),
             .rate = 30,
             .bursts = {{0, 12}},
             .emissionBox = {700, 10},
             .startSize = FloatRange::Between(30, 56),
             .startColor = {GOLD, WHITE},
             .startSpeed = FloatRange::Between(150, 380),
             .direction = 270,
             .spread = 70,
             .gravity = {0, -250},
             .colorOverLife = FadeOut(0.6f),
             .sizeOverLife = Shrink(),
             .sprite = "star",
             .seed = 41}};
}

FXTemplate KeyShower() {
    // The keys are thrown upwards, by at most about 192 units (650² / 2200), then drop. The
    // fastest is back at its starting height after about 1.18 s, while the earliest fade begins at
    // 1.28 s (0.8 × 1.6), so keys fade on the way down, below where they started.
    return {{.duration = 0.6,
             .looping = false,
             .lifetime = FloatRange::Between(1.6f, 2.2f),
             .rate = 12,
             .bursts = {{0, 6}},
             .emissionBox = {500, 10},
             .startSize = FloatRange::Between(60, 84),
             .startColor = {WHITE, GOLD},
             .startSpeed = FloatRange::Between(350, 650),
             .direction = 90,
             .spread = 80,
             .gravity = {0, -1100},
             .colorOverLife = FadeOut(0.8f),
             .sprite = "key",
             .seed = 51}};
}

FXTemplate SadFaces() {
    // The deepest fall is 110 × 1.5 + 60 × 1.5² / 2, about 232 units. Speed, gravity and lifetime
    // set this together, so raising one means lowering another to stay within the band.
    return {{.duration = 0.8,
             .looping = false,
             // They fall about 230 units at most: they stay in the band of the mascot, off the
             // card and its title below.
             .lifetime = FloatRange::Between(1.2f, 1.5f),
             .rate = 6,
             .bursts = {{0, 3}},
             .emissionBox = {600, 10},
             .startSize = FloatRange::Between(60, 90),
             .startColor = {WHITE, SKY},
             .startSpeed = FloatRange::Between(60, 110),
             .direction = 270,
             .spread = 40,
             .gravity = {0, -60},
             .colorOverLife = FadeInOut(),
             .sprite = "mascot_triste",
             .seed = 61}};
}

FXTemplate Rain() {
    // The deepest drop falls 650 × 0.4 + 600 × 0.4² / 2 = 308 units. Direction 265 leans the rain
    // 5 degrees off straight down. The play ends at 1.6 + 0.4 = 2.0 s, and the haze below at 1.2 +
    // 0.75 = 1.95 s, so the timer of the main system covers both.
    FXTemplate look{{.duration = 1.6,
                     .looping = false,
                     // A short shower, about 300 units deep, above the card.
                     .lifetime = FloatRange::Between(0.3f, 0.4f),
                     .rate = 55,
                     .bursts = {},
                     .emissionBox = {800, 10},
                     .startSize = FloatRange::Between(24, 36),
                     .startColor = {SKY, STORM},
                     .startSpeed = FloatRange::Between(500, 650),
                     .direction = 265,
                     .spread = 6,
                     .gravity = {0, -600},
                     .colorOverLife = FadeOut(0.8f),
                     .sprite = "fx_drop",
                     .seed = 71}};
    // A low grey haze the drops fall out of.
    look.children = {{"Cloud",
                      {0, 20},
                      // Gone with the last drops.
                      {.duration = 1.2,
                       .looping = false,
                       .lifetime = FloatRange::Between(0.6f, 0.75f),
                       .rate = 13,
                       .bursts = {},
                       .emissionBox = {760, 30},
                       .startSize = FloatRange::Between(140, 220),
                       .startColor = {STORM.WithAlpha(0.35f), WHITE.WithAlpha(0.25f)},
                       .startSpeed = FloatRange::Between(5, 20),
                       .direction = 0,
                       .spread = 360,
                       .colorOverLife = FadeInOut(),
                       .sprite = "fx_dot",
                       .seed = 72}}};
    return look;
}

FXTemplate Twinkles(Vec2 area, Color first, Color second, int count, std::uint64_t seed) {
    // The rate spreads `count` over the 1.5 s cycle, and the burst adds a third more so that the
    // area is not empty at the start. A count of 36 gives 24 per second plus 12 at once, 48 in
    // all. The division for the burst drops the remainder: 40 gives 13.
    return {{.duration = 1.5,
             .looping = false,
             .lifetime = FloatRange::Between(0.8f, 1.6f),
             .rate = static_cast<float>(count) / 1.5f,
             .bursts = {{0, count / 3}},
             .emissionBox = area,
             .startSize = FloatRange::Between(24, 60),
             .startColor = {first, second},
             .startSpeed = FloatRange::Between(0, 25),
             .direction = 90,
             .spread = 360,
             .colorOverLife = FadeInOut(),
             .sizeOverLife = Swell(0.4f, 1, 0.3f),
             .sprite = "fx_spark",
             .seed = seed}};
}

FXTemplate GiftStars() {
    FXTemplate look = Twinkles({1000, 1400}, WHITE, PINK, 60, 82);
    // Only the cycle gets longer; the rate stays the one worked out for 1.5 s. A count of 60
    // therefore gives 40 × 2 + 20 = 100 stars, not 80.
    look.system.duration = 2.0;
    look.children = {{"Blue", {}, Twinkles({1000, 1400}, SKY, WHITE, 40, 83).system}};
    // Kept equal to the main system's cycle, so both layers end together and the blue one is not
    // cut short.
    look.children.front().system.duration = 2.0;
    return look;
}

// One soft flash that swells and fades, with sparks thrown outwards.
FXTemplate Flash(float size, float growth, Color tint, int sparks, float sparkSpeed,
                 std::uint64_t seed) {
    // The flash is one particle that does not move; the size curve does all the work. Its play
    // lasts 0.1 + 0.5 = 0.6 s, the same as the longest spark below.
    FXTemplate look{{.duration = 0.1,
                     .looping = false,
                     .lifetime = FloatRange::Constant(0.5f),
                     .rate = 0,
                     .bursts = {{0, 1}},
                     .startSize = FloatRange::Constant(size),
                     .startColor = {tint, tint},
                     .startSpeed = FloatRange::Constant(0),
                     .colorOverLife = FadeOut(0.3f),
                     .sizeOverLife = Expand(growth),
                     .sprite = "fx_flare",
                     .seed = seed}};
    // With no sparks there is no child at all, so a caller that reads children.front() has to pass
    // a positive count. Spark size follows the flash: 360 gives about 29 to 58. The child uses
    // `seed` + 1, so callers leave that number free.
    if (sparks > 0) {
        look.children = {{"Sparks",
                          {},
                          {.duration = 0.1,
                           .looping = false,
                           .lifetime = FloatRange::Between(0.35f, 0.5f),
                           .rate = 0,
                           .bursts = {{0, sparks}},
                           .startSize = FloatRange::Between(size * 0.08f, size * 0.16f),
                           .startColor = {WHITE, tint},
                           .startSpeed = FloatRange::Between(sparkSpeed * 0.5f, sparkSpeed),
                           .direction = 90,
                           .spread = 360,
                           .colorOverLife = FadeOut(0.5f),
                           .sizeOverLife = Shrink(),
                           .sprite = "fx_spark",
                           .seed = seed + 1}}};
    }
    return look;
}

// The gift box lights up: a glow that gathers and brightens, then bursts.
FXTemplate FlashIn() {
    FXTemplate look = Flash(420, 0.25f, GOLD, 0, 0, 91);
    // Lives through the burst, so the effect is not removed before its sparks are out.
    look.system.lifetime = FloatRange::Constant(1.0f);
    // The life is exactly 1 s, so the key times can be read as seconds. From a start size of 420
    // the glow shrinks from 672 to 210 at 0.45 s, jumps back to 420 at 0.55 s, then settles at
    // 252.
    look.system.sizeOverLife =
        AnimationCurve({{0, 1.6f, 0, 0}, {0.45f, 0.5f, 0, 0}, {0.55f, 1, 0, 0}, {1, 0.6f, 0, 0}});
    look.system.colorOverLife = {
        {0, WHITE.WithAlpha(0)}, {0.4f, WHITE}, {0.55f, WHITE}, {1, WHITE.WithAlpha(0)}};
    FXTemplate burst = Flash(300, 1.8f, WHITE, 24, 700, 93);
    // The delay matches the moment when the glow is smallest. Flash and sparks are separate
    // systems, so each needs its own delay. They end at 0.45 + 0.1 + 0.5 = 1.05 s, just inside the
    // 1.1 s of the main system; a longer delay also needs a longer glow.
    burst.system.startDelay = FloatRange::Constant(0.45f);
    burst.children.front().system.startDelay = FloatRange::Constant(0.45f);
    // A child holds a plain system and no children of its own, so the burst's sparks are placed
    // beside it rather than under it.
    look.children = {{"Burst", {}, burst.system}, burst.children.front()};
    return look;
}

FXTemplate Embers(Vec2 area, float rate, float size, float speed, bool loop, std::uint64_t seed) {
    // The positive gravity pulls upwards, so embers speed up as they rise. `size` and `speed` are
    // upper limits: 30 and 160 give sizes of 18 to 30 and speeds of 80 to 160.
    return {{.duration = 1.0,
             .looping = loop,
             .lifetime = FloatRange::Between(0.5f, 0.9f),
             .rate = rate,
             .bursts = {},
             .emissionBox = area,
             .startSize = FloatRange::Between(size * 0.6f, size),
             .startColor = {GOLD, EMBER},
             .startSpeed = FloatRange::Between(speed * 0.5f, speed),
             .direction = 90,
             .spread = 50,
             .gravity = {0, 90},
             .colorOverLife = {{0, WHITE}, {0.5f, AMBER}, {1, EMBER.WithAlpha(0)}},
             .sizeOverLife = Shrink(),
             .sprite = "fx_dot",
             .seed = seed}};
}

FXTemplate TimerBurn() {
    FXTemplate look = Embers({30, 12}, 28, 26, 140, true, 111);
    // The copy keeps the emission box, the lifetime and the looping flag. Both systems therefore
    // loop, and stopping the effect has to reach the child as well.
    EmitterDesc sparks = look.system;
    sparks.rate = 10;
    sparks.sprite = "fx_spark";
    sparks.startColor = {WHITE, GOLD};
    sparks.startSpeed = FloatRange::Between(120, 260);
    sparks.spread = 90;
    sparks.seed = 112;
    look.children = {{"Sparks", {}, sparks}};
    return look;
}

FXTemplate GiftBurn() {
    FXTemplate look = Embers({40, 40}, 0, 34, 420, false, 121);
    // Turns the steady flame into a single explosion: the rate passed above is 0, so the 45 embers
    // of the burst are all there are, and without gravity they fly out evenly on all sides.
    look.system.duration = 0.2;
    look.system.bursts = {{0, 45}};
    look.system.spread = 360;
    look.system.gravity = {0, 0};
    return look;
}

FXTemplate ChronoEnd() {
    FXTemplate look{{.duration = 0.2,
                     .looping = false,
                     .lifetime = FloatRange::Between(0.7f, 1.1f),
                     .rate = 0,
                     .bursts = {{0, 14}},
                     .emissionBox = {40, 40},
                     .startSize = FloatRange::Between(60, 110),
                     .startColor = {WHITE.WithAlpha(0.8f), STORM.WithAlpha(0.6f)},
                     .startSpeed = FloatRange::Between(60, 160),
                     .direction = 90,
                     .spread = 360,
                     .colorOverLife = FadeOut(0.4f),
                     .sizeOverLife = Expand(1.6f),
                     .sprite = "fx_dot",
                     .seed = 131}};
    // Takes a flash apart into its two systems, since children cannot be nested. Both calls need
    // the same arguments to give matching parts, with seeds 132 and 133. They last 0.6 s, well
    // within the 1.3 s of the smoke.
    look.children = {{"Red", {}, Flash(180, 1.4f, EMBER, 16, 520, 132).system},
                     {"Sparks", {}, Flash(180, 1.4f, EMBER, 16, 520, 132).children.front().system}};
    return look;
}

// A ring that spreads and fades, with a ring of dots.
FXTemplate RingWave(float size, Color tint, int dots, std::uint64_t seed) {
    // The ring and its dots are tuned to spread together. With a size of 160 the ring grows to
    // 384, so its edge ends 192 from the centre, and the fastest dot covers 320 × 0.6 = 192. The
    // dot speeds are multiples of `size`, so the match holds at other sizes.
    FXTemplate look{{.duration = 0.1,
                     .looping = false,
                     .lifetime = FloatRange::Constant(0.6f),
                     .rate = 0,
                     .bursts = {{0, 1}},
                     .startSize = FloatRange::Constant(size),
                     .startColor = {tint, WHITE},
                     .startSpeed = FloatRange::Constant(0),
                     .colorOverLife = FadeOut(0.2f),
                     .sizeOverLife = Expand(2.4f),
                     .sprite = "fx_ring",
                     .seed = seed}};
    look.children = {{"Dots",
                      {},
                      {.duration = 0.1,
                       .looping = false,
                       .lifetime = FloatRange::Between(0.4f, 0.6f),
                       .rate = 0,
                       .bursts = {{0, dots}},
                       .startSize = FloatRange::Between(10, 18),
                       .startColor = {WHITE, tint},
                       .startSpeed = FloatRange::Between(size * 1.4f, size * 2.0f),
                       .direction = 90,
                       .spread = 360,
                       .colorOverLife = FadeOut(0.4f),
                       .sizeOverLife = Shrink(),
                       .sprite = "fx_dot",
                       .seed = seed + 1}}};
    return look;
}

FXTemplate Fireflies(Vec2 area, Color first, Color second, double duration, bool loop, float rate,
                     std::uint64_t seed) {
    // The burst puts a third of a second's worth of lights on screen at once, rounded down: a rate
    // of 20 gives 6. A slight upward gravity makes them float.
    return {{.duration = duration,
             .looping = loop,
             .lifetime = FloatRange::Between(1.0f, 1.8f),
             .rate = rate,
             .bursts = {{0, static_cast<int>(rate / 3)}},
             .emissionBox = area,
             .startSize = FloatRange::Between(24, 44),
             .startColor = {first, second},
             .startSpeed = FloatRange::Between(10, 45),
             .direction = 90,
             .spread = 360,
             .gravity = {0, 12},
             .colorOverLife = FadeInOut(),
             .sizeOverLife = Swell(0.3f, 1, 0.5f),
             .sprite = "fx_dot",
             .seed = seed}};
}

FXTemplate GatheringFireflies() {
    FXTemplate look = Fireflies({180, 180}, GOLD, WHITE, 0.8, false, 30, 161);
    // Born wide and drifting in: a halo that closes on the entry.
    look.system.startSpeed = FloatRange::Between(-60, -20);
    // Replaces the swell, so each light is largest at birth and ends at a fifth; the fade in still
    // brings it up from transparent.
    look.system.sizeOverLife = Shrink();
    return look;
}

FXTemplate Unlock() {
    FXTemplate look = RingWave(120, GOLD, 20, 171);
    // Built once and taken apart, so that the flash and its sparks join the ring's dots as direct
    // children. Its 0.6 s fits inside the ring's 0.7 s, and seeds 173 and 174 follow the ring's
    // 171 and 172.
    const FXTemplate flash = Flash(220, 1.6f, GOLD, 18, 480, 173);
    look.children.push_back({"Flash", {}, flash.system});
    look.children.push_back(flash.children.front());
    return look;
}

} // namespace

// Builds the whole table anew on each call, so a caller owns its copy and can change it freely.
std::vector<FXData> EffectLibrary::All() {
    using namespace EffectName;
    std::vector<FXData> all;
    const auto add = [&all](std::string_view name, FXTemplate look) {
        all.emplace_back(std::string(name), std::move(look));
    };
    // Names have to be unique, because the lookup takes the first match. A new constant in
    // EffectName can be launched only once it also has a line here.
    add(COTILLON_TOP_RONDS, Ronds());
    add(COTILLON_TOP_SQUARE, Squares());
    add(COTILLON_TOP_TAVIK, TavikLetters());
    add(COTILLON_BOTTOM_STARS, StarShower());
    add(COTILLON_BOTTOM_KEYS, KeyShower());
    add(COTILLON_FAIL_TAVIK, SadFaces());
    add(COTILLON_FAIL_RAIN, Rain());
    add(BACKGROUND_STAR_SECRET, Twinkles({900, 500}, GOLD, WHITE, 36, 81));
    add(BACKGROUND_STAR_GIFT, GiftStars());
    add(FLASH_IN, FlashIn());
    add(CHRONO_BURN_GAUGE_LOOP, Embers({420, 14}, 45, 30, 160, true, 101));
    add(CHRONO_BURN_TIMER_LOOP, TimerBurn());
    add(CHRONO_BURN_SHOT, GiftBurn());
    add(CHRONO_END, ChronoEnd());
    add(CIRCLE_BIG_SHOT, RingWave(160, SKY, 16, 141));
    add(FLASH_OUT_BIG, Flash(360, 2.2f, SKY, 28, 900, 151));
    add(FLASH_OUT, Flash(160, 1.8f, WHITE, 10, 380, 153));
    add(LUCIOLES_RECTANGLE, Fireflies({820, 130}, FIREFLY, GOLD, 1.2, false, 36, 163));
    add(LUCIOLES_CIRCLE, Fireflies({150, 150}, SKY, WHITE, 1.0, false, 20, 165));
    add(LUCIOLES_CIRCLE_IN, GatheringFireflies());
    add(LEVEL_UNLOCK, Unlock());
    // Passes true to loop, so it has to be stopped by the caller. At 14 lights a second living 1.4
    // s on average, about 20 are alive at a time.
    add(LUCIOLES_WALL, Fireflies({900, 320}, FIREFLY, MINT, 2.0, true, 14, 167));
    return all;
}

} // namespace tavik
