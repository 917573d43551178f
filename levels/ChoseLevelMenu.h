#pragma once

#include "shell/Menu.h"

#include <functional>
#include <string>

namespace tavik {

class GradientBackground;
class Label;
class LevelRoundsManager;
class ParticleEmitter;

// The level screen: the level's quiz entries above, its clue entries below, and the button that
// proposes the secret word. Opened from the map with a rebuild of its entries; coming back from
// a round keeps them.
class ChoseLevelMenu : public Menu {
public:
    // Set each time the screen is opened from the map.
    static inline ChoseLevelMenu* instance = nullptr;

    explicit ChoseLevelMenu(std::string name = "ChoseLevelMenu");
    ~ChoseLevelMenu() override;

    LevelRoundsManager* createLevelAnimation = nullptr;
    // Shows a spent or won resource: its name and amount. The reward feedback of the game's
    // outcomes sets it; nothing is shown until then.
    std::function<void(const std::string& name, int amount)> ConsumeFeedback;
    Label* NumLevelLabel = nullptr;
    bool CanLaunchOtherLevel = true;

    void Init(const OptionalParameters& hash) override;
    using Menu::Init;
    void CloseAfterAnimation() override;

    // Refreshes the entries and the secret-word button after a round's result.
    void UpdateRounds();
    // The back button: the map, once the opening has played.
    void GoBackToMap();
    void AlertPlayerWithKeyFeedback();

    // Lives and keys of the player, shown by the header.
    Label* LifeValue = nullptr;
    Label* KeyValue = nullptr;

private:
    void BuildBackground();
    void BuildHeader();
    void BuildStrips();
    void BuildSecretButton();
    void BuildOpening();
    void ColourFromMap();

    GradientBackground* background = nullptr;
    ParticleEmitter* particles = nullptr;
};

} // namespace tavik
