#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Vec2.h"
#include "presentation/VideoClipHandler.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavik {

class AlphaTween;
class Button;
class GaugeXPManager;
class Localization;
class Menu;
class Node;
class ProgressBar;
class Sprite;
class LocalizedLabel;
class Widget;

// The pieces every end screen is built from: the sky, the player's counters with the back
// control, the reward gauge's card, and the small helpers their panels share.
namespace endscreen {

inline constexpr Color GOLD = Color::FromBytes(245, 183, 49);
// Gold for figures on the sky, light enough to read there.
inline constexpr Color GOLD_ON_SKY = Color::FromBytes(255, 214, 102);
inline constexpr double BUTTON_FADE_SECONDS = 0.35;
inline constexpr double SCREEN_FADE_SECONDS = 0.5;

// Labels showing the player's state, with the term each shows again at every visit (the values
// exist once the game has started).
using StateLabels = std::vector<std::pair<LocalizedLabel*, std::string_view>>;

struct GaugeCard {
    GaugeXPManager* driver = nullptr;
    ProgressBar* bar = nullptr;
    // The gift beside the bar, where the level-crossing flash shows without a gift screen.
    Sprite* gift = nullptr;
};

// A label of the French texts showing `term` (none: set later).
LocalizedLabel& AddTranslated(Node& parent, const std::string& name, const Localization& kit,
                              std::string_view term, float fontSize, Color color, Vec2 size,
                              Vec2 position, int depth);
// A white rounded card.
Sprite& AddCard(Node& parent, const std::string& name, Vec2 size, Vec2 position, int depth);
// A fade from hidden to shown, the widget left hidden.
AlphaTween& AddFade(Widget& widget, double duration, double delay = 0);

// The sky with its soft glows, behind everything.
void BuildBackground(Menu& screen);
// Lives, keys and bonuses along the top, and the round back button at the top left (returned;
// the screen binds it).
Button& BuildResourceBar(Menu& screen, const Localization& kit, StateLabels& labels);
// The reward gauge's card centred at height y, with its driver.
GaugeCard BuildGauge(Menu& screen, const Localization& kit, StateLabels& labels, float y);

// Keeps the label's text as it stands, its term no longer followed.
void Freeze(LocalizedLabel& label);
// Shows the counters' values again.
void RefreshResources();
// What a watched video gave, told in the shiny alert: `won` is "vie", "clé" or empty.
std::string VideoRewardText(const std::string& won);
// The shiny alert with one button that closes it.
void ShinyAlert(const std::string& text, VideoClipHandler::Theme theme, const std::string& button);
void CloseShiny();
// The tutorial is being played again after it once ended.
bool TutorialReplayed();

} // namespace endscreen

} // namespace tavik
