#pragma once

#include "shell/Menu.h"

#include <string>

namespace tavik {

class ConsumeFeedback;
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
    // Shows the key spent on opening a clue round.
    tavik::ConsumeFeedback* ConsumeFeedback = nullptr;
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
