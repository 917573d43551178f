#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/Widget.h"
#include "progression/Box.h"
#include "shell/AnswerBoxTemplate.h"
#include "shell/BoxType.h"

#include <functional>
#include <string>
#include <vector>

namespace tavik {

class AnswerBox;

// The row of letter boxes of an answer, one box per character (UTF-8 aware): the quiz answer on
// the round screen, the secret word on the clue end screen. The manager is the row's container;
// boxes are centred on it.
class LetterBoxesManager : public Widget {
public:
    static constexpr const char* FRAMES_EFFECT = "PFX_Lucioles_rectangle_SHOT03";
    static constexpr const char* REVEAL_EFFECT = "PFX_FlashOut_SHOT00";
    static constexpr const char* LETTER_BONUS = "BonusLetter";

    // The manager enabled last (the one of the screen shown).
    static inline LetterBoxesManager* instance = nullptr;
    // Switches a bonus off by name (the bonus bar sets it while it exists).
    static inline Event<const std::string&> OnDisableBonus;

    explicit LetterBoxesManager(std::string name = {});
    ~LetterBoxesManager() override;

    BoxType type = BoxType::GamePlay;
    // Where the boxes go; the manager itself unless set otherwise.
    Widget* answerLettersContainer = this;
    AnswerBoxTemplate boxTemplate;
    float offsetBetweenCases = 8;
    // The smallest scale the row takes when the keyboard opens.
    float minimumCasePercent = 0.6f;
    // The boxes in character order, with their objects in the same order.
    std::vector<Box> boxes;
    std::vector<NodeRef<AnswerBox>> boxObjects;
    bool Revealed = false;
    std::string currentAnswer;

    void Init();
    void CreateLettersCases(const std::string& answer);
    void DisplayNbCases();
    // Reveals one hidden letter (the letter bonus); false when every letter is already shown.
    bool Reveal();
    void ShrinkBoxes(float percent);
    void UnShrinkBoxes();
    void RestoreSecretBoxHelp();
    void UpdateBoxesPositions();
    void ResetBoxes();

    // Local x of box `index` in a row of `count` boxes of this manager's pitch.
    float RowX(int index, int count) const;

protected:
    void OnEnable() override;
};

} // namespace tavik
