#pragma once

#include <string>
#include <vector>

namespace tavik {

class Button;
class Widget;

// The round screen as the tutorial leads it: the buttons it holds back and points at, the rings
// on screen with their syllables, the word reset and the round's timer. The round screen
// implements it; the scene's assembly hands it to the tutorial.
class TutorialRound {
public:
    struct RingSpot {
        Widget* ring = nullptr;
        std::string syllab;
    };

    virtual ~TutorialRound() = default;

    virtual Button* MoreRingsButton() = 0;
    // "J'AI LA SOLUTION" of a quiz round.
    virtual Button* QuizzAnswerButton() = 0;
    // "VALIDER" and the word reset of a clue round.
    virtual Button* ClueAnswerButton() = 0;
    virtual Button* WordResetButton() = 0;
    // The first button of the bonus bar: the one bonus a tutorial round offers.
    virtual Button* FirstBonusButton() = 0;
    // Every ring of the round in creation order, decoys included; empty before they are laid.
    virtual std::vector<RingSpot> RingsOnScreen() const = 0;
    // Empties the syllable boxes; forced, without penalty and without telling the tutorial.
    virtual void AskForAReset(bool force) = 0;
    // Holds the round's countdown (or lets it run again).
    virtual void HoldTimer(bool held) = 0;
};

} // namespace tavik
