/*
 * Three press handlers each pick a sequence and a pattern from the loaded content, write them with
 * a round index into LevelsLoader's static fields, then ask NavigationManager for the gameplay
 * menu. The fields are filled before that call, so the choice is already in place when the menu
 * change starts. When the content is absent or nothing in it fits, the handlers leave both the
 * fields and the menu alone.
 */
#include "app/RoundDemo.h"

#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/engine/Button.h"
#include "round/RoundHooks.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/ShellWidgets.h"

namespace tavik {

using namespace shellstyle;

RoundDemo::RoundDemo(std::string name) : Widget(std::move(name)) {
    SetSize(1080, 110);
    for (const auto& [buttonName, label, x, timed] :
         {std::tuple{"PointsRound", "QUIZ", -340.0f, false},
          std::tuple{"TimedRound", "QUIZ CHRONO", 0.0f, true}}) {
        Button& button =
            AddRoundedButton(*this, buttonName, label, ACCENT_DARK, {300, 100}, {x, 0}, 20);
        // A plain local copy, because a structured binding cannot be captured before C++20. The
        // lambda holds it by value since the list's tuples are gone by the time a button is
        // pressed.
        const bool withTimer = timed;
        button.OnPress().Add(this, [withTimer] { OpenQuizzRound(withTimer); });
    }
    Button& clue =
        AddRoundedButton(*this, "ClueRound", "INDICE", ACCENT_DARK, {300, 100}, {340, 0}, 20);
    clue.OnPress().Add(this, [] { OpenClueRound(); });
}

void RoundDemo::OpenClueRound() {
    const LevelDesign* content = LevelsLoader::LD;
    // Tested left to right, so each front() is reached only on a non-empty list.
    if (content == nullptr || content->sequences.empty() ||
        content->sequences.front().clueList.empty()) {
        return;
    }
    const Sequence& level = content->sequences.front();
    const ClueCategory* pattern = content->FindCluePattern(level.clueList.front());
    if (pattern == nullptr) {
        return;
    }
    LevelsLoader::CurrentSequence = level;
    LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(*pattern);
    LevelsLoader::CurrentRoundIndex = 0;
    NavigationManager::GoToNextMenuStatic(menus::GAMEPLAY_MENU, Side::TOP, std::nullopt, {});
}

void RoundDemo::OpenQuizzRound(bool timed) {
    const LevelDesign* content = LevelsLoader::LD;
    if (content == nullptr) {
        return;
    }
    for (const Sequence& level : content->sequences) {
        for (std::size_t index = 0; index < level.quizzList.size(); ++index) {
            const QuizzCategory* pattern = content->FindQuizzPattern(level.quizzList[index]);
            if (pattern == nullptr || pattern->roundUseTimer != timed) {
                continue;
            }
            LevelsLoader::CurrentSequence = level;
            LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(*pattern);
            // Counts within this sequence's own list: the third quiz of the second sequence gives
            // 2.
            LevelsLoader::CurrentRoundIndex = static_cast<int>(index);
            // As outside the tutorial: none of the round screen's overlays.
            NavigationManager::GoToNextMenuStatic(menus::GAMEPLAY_MENU, Side::TOP, std::nullopt,
                                                  {});
            return;
        }
    }
    Log::Warning("No quiz round of that kind in the content");
}

} // namespace tavik
