#pragma once

#include "content/RoueDataLevels.h"
#include "content/Sequence.h"
#include "shell/Menu.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavik {

class Button;
class Label;
class AlphaTween;
class LevelGradientAnimationHandler;
class RoueAnimationHandler;
class Sequencer;
class LevelsManager;
class ProgressBar;
class Sprite;
class LocalizedLabel;

// The home screen: the map of levels over a background that changes colour as the map scrolls,
// the scroll bar of the map, the player's lives, keys and bonuses, the daily wheel's button and
// the way to the information screen.
class MainMenu : public Menu {
public:
    // Reference screen height for scaling the wheel panel.
    static constexpr int heightRef = 1728;

    static inline MainMenu* instance = nullptr;

    explicit MainMenu(std::string name = "MainMenu");
    ~MainMenu() override;

    static constexpr const char* ROUE_TITLE = "Roue de la chance";

    // The wheel panel, its fade, and its opening and closing (on the wheel button's object).
    Widget* roueChance = nullptr;
    AlphaTween* roueChanceFade = nullptr;
    Sequencer* sequenceRoueChance = nullptr;
    // The odds tables of the wheel, by range of the highest unlocked level.
    std::vector<RoueDataLevels> roueDatas;
    RoueAnimationHandler* roueAnimationHandler = nullptr;
    // The wheel's button: its touch zone, its look and its label.
    Button* roueChanceButton = nullptr;
    Label* roueChanceLabel = nullptr;
    bool roueChanceOpen = false;
    // A spin of the wheel is running: the main menu does not leave meanwhile.
    bool roueChancePlaying = false;
    // The map's scroll position: 1 shows the bottom of the map (its first levels), 0 its top.
    tavik::ProgressBar* LevelsProgressBar = nullptr;

    LevelsManager* levelsManager = nullptr;
    LevelGradientAnimationHandler* gradient = nullptr;

    Label* LifeValue = nullptr;
    Label* KeyValue = nullptr;
    Label* BonusValue = nullptr;
    // The time until the next life, empty when lives are full.
    Label* LifeTimer = nullptr;
    Button* InfoButton = nullptr;

    void Init(const OptionalParameters& hash) override;
    using Menu::Init;
    void Close() override;

    // The wheel's button: opens the wheel, which spins at once, or closes it.
    void ChangeRoueChanceState();
    void OpenRoueChance();
    void CloseRoueChance();
    // The table of odds for the player's highest unlocked level, or none.
    const RoueDataLevels* CurrentRoueTable() const;
    // The information button.
    void GoToInfoMenu();
    // Called by a level of the map: makes it the current level and opens the level screen.
    void GoToChoseLevelMenu(const Sequence& sequence);
    // Scrolls the map to the player's progress: 1 − the share of unlocked levels.
    void SetProgressBar();
    // Reads the counters again from the player's resources.
    void RefreshCounters();

    // "+1 dans 23:59" style countdown text.
    static std::string LifeTimerText(long long secondsLeft);

protected:
    void Start() override;
    void Update(const FrameTime& time) override;

private:
    void BuildBackground();
    void BuildResourceBar();
    void BuildMap();
    void BuildScrollBar();
    void BuildBottomBar();
    void BuildRoueChance();
    // Spends the day's spin and draws its gain and segment; none without a table to draw from.
    std::optional<std::pair<RoueData, int>> DrawRoue();
    Routine LaunchRoue();
    Routine WaitBeforeReset();
    void StartSocialKit();
    // The bar and the map follow each other.
    void OnBarChanged(float value);
    void OnMapScrolled(float position);
    // Nudges the map so that no entry is cut by the counters, the bottom buttons or the view's
    // edges; the bar keeps the share it shows.
    void KeepEdgeEntriesWhole();
    // Switched off until the next UTC day.
    void DisableRoueChanceButton();
    void LogProgression() const;

    Sprite* scrollThumb = nullptr;
    bool syncing = false;
};

} // namespace tavik
