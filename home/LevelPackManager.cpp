/*
 * Builds one pack of the level map in code: the dots of the path first, then the entries, placed
 * by EntryPosition along a sine-shaped path. MakeFromTemplate drives this through BuildTrail and
 * BuildEntry, which hang their sprites on the tree with AddPart. The pack's vectors hold bare
 * pointers to children that belong to the node tree. levels[k] and trails[k] go together, and
 * LevelsManager relies on that when it cuts surplus entries off.
 */
#include "home/LevelPackManager.h"

#include "home/LevelManager.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"

#include <cmath>
#include <numbers>

namespace tavik {

namespace {

constexpr Color NIGHT = Color::FromBytes(12, 30, 46);
constexpr int TRAIL_DOTS = 2;
constexpr float PULSE_SECONDS = 0.9f;

Sprite& AddPart(Node& parent, const std::string& name, const std::string& sprite, Vec2 size,
                Vec2 position = {}) {
    auto& part = parent.AddChild<Sprite>(name);
    part.SetSpriteName(sprite);
    part.SetSize(size.x, size.y);
    part.SetLocalPosition(position);
    return part;
}

// Sets the entry's part pointers, except LevelSprite, and leaves it as it looks before a level is
// shown: light empty, marks and lock hidden.
void BuildEntry(LevelManager& entry) {
    const float size = LevelPackManager::ENTRY_SIZE;
    entry.SetSpriteName(entry.NormalStateRingSprite);
    entry.SetSize(size, size);
    entry.SetNormalColor(Color::White());
    entry.SetHoverColor(Color::White());
    entry.SetPressedColor(Color{0.86f, 0.9f, 0.95f, 1});
    entry.SetDisabledColor(Color::White());
    entry.SetTransitionDuration(0.05);

    auto& light = AddPart(entry, "Light", "map_level_light", {size * 0.72f, size * 0.72f});
    light.SetType(SpriteType::Filled);
    light.SetFillDirection(FillDirection::Vertical);
    light.SetFillAmount(0);
    entry.LightedSprite = &light;

    auto& label = entry.AddChild<Label>("Label");
    label.SetSize(size * 0.7f, size * 0.5f);
    label.SetFontSize(80);
    label.SetMinFontSize(30);
    // Dark enough to read at half strength on a locked level.
    label.SetColor(NIGHT);
    entry.NumLevelLabel = &label;

    entry.SmileSprite = &AddPart(entry, "smile", "map_smile", {size * 0.62f, size * 0.62f});
    entry.SmileSprite->SetActive(false);
    entry.FullSmileSprite =
        &AddPart(entry, "fullSmile", "map_full_smile", {size * 0.86f, size * 0.86f}, {0, 4});
    entry.FullSmileSprite->SetActive(false);
    // Centred 61.9 units to the right and 70 wide, the lock reaches 96.9, past the ring's own edge
    // at 86.
    entry.LockSprite = &AddPart(entry, "Lock", "lock", {70, 70}, {size * 0.36f, -size * 0.34f});
    entry.LockSprite->SetActive(false);

    auto& pulse = entry.AddComponent<ScaleTween>(Vec2{1, 1}, Vec2{0.92f, 0.92f}, PULSE_SECONDS);
    pulse.SetStyle(TweenStyle::PingPong);
    pulse.SetCurve(AnimationCurve::EaseInOut());
    entry.tweenScale = &pulse;
    entry.saveScale = entry.LocalScale();
}

// The dots sit at k - 0.6 and k - 0.4 on the path: for entry 5 at 4.4 and 4.6, between entries 4
// and 5. For k = 0 they fall just below and just above the pack's bottom edge, leading up from the
// pack underneath.
Widget& BuildTrail(LevelPackManager& pack, int k) {
    auto& trail = pack.AddChild<Widget>("Trail" + std::to_string(k));
    for (int dot = 0; dot < TRAIL_DOTS; ++dot) {
        // Clear of both rings, closer together than to either.
        const float along = static_cast<float>(k) - 0.6f + 0.2f * static_cast<float>(dot);
        auto& part = AddPart(trail, "Dot" + std::to_string(dot + 1), "map_path_dot", {28, 28},
                             LevelPackManager::EntryPosition(along));
        part.SetColor(Color::White().WithAlpha(0.75f));
    }
    return trail;
}

} // namespace

LevelPackManager::LevelPackManager(std::string name) : Widget(std::move(name)) {
    SetSize(1080, HEIGHT);
    SetPivot({0.5f, 0});
}

Vec2 LevelPackManager::EntryPosition(float k) {
    // A step is 7566 / 27, about 280.2, and the added half step keeps the end entries off the
    // pack's edges: entry 0 sits at (0, 140.1). The 27 entries make three full periods of 9, so
    // the swing joins up where packs are stacked.
    const float step = HEIGHT / ENTRIES;
    return {PATH_SWING * std::sin(k * std::numbers::pi_v<float> * 2 / PATH_PERIOD),
            (k + 0.5f) * step};
}

std::unique_ptr<LevelPackManager> LevelPackManager::MakeFromTemplate(std::string name) {
    auto pack = std::make_unique<LevelPackManager>(std::move(name));
    for (int k = 0; k < ENTRIES; ++k) {
        pack->trails.push_back(&BuildTrail(*pack, k));
    }
    for (int k = 0; k < ENTRIES; ++k) {
        auto& entry = pack->AddChild<LevelManager>("Level" + std::to_string(k));
        entry.SetLocalPosition(EntryPosition(static_cast<float>(k)));
        BuildEntry(entry);
        pack->levels.push_back(&entry);
    }
    return pack;
}

} // namespace tavik
