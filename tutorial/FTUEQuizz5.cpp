/*
 * Ties the shared bonus step to the LETTER_BONUS panel and the hand passed in.
 */
#include "tutorial/FTUEQuizz5.h"

#include "tutorial/FTUEOverlayMenu.h"

namespace tavik {

FTUEQuizz5::FTUEQuizz5(std::string name, FTUEStepContext& context, FTUEHand& bonusHand)
    : FTUEBonusStep(std::move(name), context, FTUEOverlayMenu::LETTER_BONUS, bonusHand) {}

} // namespace tavik
