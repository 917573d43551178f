/*
 * Ties the shared bonus step to the CLUE_BONUS panel and the hand passed in.
 */
#include "tutorial/FTUEQuizz3.h"

#include "tutorial/FTUEOverlayMenu.h"

namespace tavik {

FTUEQuizz3::FTUEQuizz3(std::string name, FTUEStepContext& context, FTUEHand& bonusHand)
    : FTUEBonusStep(std::move(name), context, FTUEOverlayMenu::CLUE_BONUS, bonusHand) {}

} // namespace tavik
