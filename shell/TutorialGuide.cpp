/*
 * Keeps one shared, non-owning guide pointer and falls back to a static do-nothing guide when it
 * is null.
 */
#include "shell/TutorialGuide.h"

namespace tavik {
namespace {

TutorialGuide* installed = nullptr;

} // namespace

TutorialGuide& TutorialGuide::Current() {
    static TutorialGuide noTutorial;
    return installed != nullptr ? *installed : noTutorial;
}

void TutorialGuide::Install(TutorialGuide* guide) {
    installed = guide;
}

} // namespace tavik
