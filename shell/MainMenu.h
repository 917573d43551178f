#pragma once

#include "shell/Menu.h"

#include <string>

namespace tavik {

class Button;
class Label;

// The home screen: the game's title, the player's lives, keys and bonuses, and the way to the
// information screen.
class MainMenu : public Menu {
public:
    explicit MainMenu(std::string name = "MainMenu");
    ~MainMenu() override;

    // A spin of the wheel is running: the main menu does not leave meanwhile.
    bool roueChancePlaying = false;

    Label* LifeValue = nullptr;
    Label* KeyValue = nullptr;
    Label* BonusValue = nullptr;
    // The time until the next life, empty when lives are full.
    Label* LifeTimer = nullptr;
    Button* InfoButton = nullptr;

    void Init(const OptionalParameters& hash) override;
    using Menu::Init;

    // The information button.
    void GoToInfoMenu();
    // Reads the counters again from the player's resources.
    void RefreshCounters();

    // "+1 dans 23:59" style countdown text.
    static std::string LifeTimerText(long long secondsLeft);

protected:
    void Start() override;

private:
    void BuildBackground();
    void BuildResourceBar();
    void BuildTitle();
    void BuildMapCard();
};

} // namespace tavik
