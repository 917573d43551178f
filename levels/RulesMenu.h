#pragma once

#include "levels/RulesVariant.h"
#include "platform/engine/RoutineHandle.h"
#include "shell/Menu.h"

#include <string>

namespace tavik {

class Button;
class Label;
class ParticleEmitter;
class PositionTween;
class Sprite;
class LocalizedLabel;

// The rules screen between the level screen and a round: it fixes the round about to be played
// (its index and pattern), shows its type, its variant in one panel or two, its goal and its
// best reward, and moves on to the round by itself after a while.
class RulesMenu : public Menu {
public:
    static constexpr float TABLET_ARROW_OFFSET = 30;
    static constexpr float ARROW_TRAVEL = 19;

    explicit RulesMenu(std::string name = "RulesMenu");

    LocalizedLabel* Title = nullptr;
    LocalizedLabel* BonusDescription = nullptr;
    LocalizedLabel* RoundDescription = nullptr;
    double timeBeforeNextMenu = 3.5;
    Sprite* BottomBackgroundSprite = nullptr;
    Widget* SingleMode = nullptr;
    Sprite* SingleModeBackgroundSprite = nullptr;
    Label* SingleModeDescriptionVariantLabel = nullptr;
    Widget* SingleModeAnneauManquantObject = nullptr;
    Widget* SingleModeAnneauTropObject = nullptr;
    Widget* SingleModeQuestionChronoObject = nullptr;
    Widget* SingleModeQuestionClassiqueObject = nullptr;
    Widget* DoubleMode = nullptr;
    Sprite* DoubleModeBackgroundSpriteTop = nullptr;
    Sprite* DoubleModeBackgroundSpriteBot = nullptr;
    Label* DoubleModeDescriptionVariantLabelTop = nullptr;
    Label* DoubleModeDescriptionVariantLabelBot = nullptr;
    Widget* DoubleModeQuestionChronoObject = nullptr;
    Widget* DoubleModeAnneauManquantObject = nullptr;
    Widget* DoubleModeAnneauTropObject = nullptr;
    Sprite* TopArrow = nullptr;
    Sprite* BotArrow = nullptr;
    ParticleEmitter* myParticleSystem = nullptr;
    RoutineHandle moveScreenRoutine;
    Button* PlayButton = nullptr;
    Button* BackButton = nullptr;

    void Init(const OptionalParameters& hash) override;
    using Menu::Init;
    void CloseAfterAnimation() override;

    // Moves on to the round; nothing while a screen switch runs.
    void GoToNextMenu();
    // The back control: the level screen, once the tutorial is over.
    void GoBackToLevelList();
    // Shows the layout of that variant (see RulesVariant).
    void DisplayVariant(const RulesVariant& variant);

    // The variant shown last.
    const RulesVariant* ShownVariant() const { return shownVariant; }

private:
    void BuildBackground();
    void BuildHeader();
    void BuildSingleMode();
    void BuildDoubleMode();
    void BuildTexts();
    void BuildArrows();
    void SetArrowAnchors(bool playTween);
    void PlaceParticles();
    void ChooseRoundPattern(const OptionalParameters& hash);
    void SetBonusType();
    Routine MoveAfterDelay();

    const RulesVariant* shownVariant = nullptr;
    std::array<PositionTween*, 2> arrowTweens{};
};

} // namespace tavik
