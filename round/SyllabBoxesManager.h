#pragma once

#include "content/Ring.h"
#include "platform/engine/Widget.h"
#include "round/SyllabBox.h"
#include "shell/AnswerBoxTemplate.h"

#include <vector>

namespace tavik {

// The row of syllable boxes of a clue round, one per ring of the question; the round controller
// fills them in tap order and re-centres the shown ones after each tap. The manager is the row's
// container.
class SyllabBoxesManager : public Widget {
public:
    static inline SyllabBoxesManager* instance = nullptr;

    explicit SyllabBoxesManager(std::string name = {});
    ~SyllabBoxesManager() override;

    Widget* answerLettersContainer = this;
    AnswerBoxTemplate boxTemplate;
    std::vector<SyllabBox> boxes;
    float offsetBetweenCases = 10;

    void Init();
    void CreateSyllabBoxes(const std::vector<Ring>& rings);
    void UpdateBoxesPositions();

    float RowX(int index, int count) const;

protected:
    void OnEnable() override;
};

} // namespace tavik
