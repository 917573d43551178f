#pragma once

#include "platform/engine/NodeRef.h"

#include <string>

namespace tavik {

class AnswerBox;

// One box of a clue round's answer row, filled with the syllable of a tapped ring.
struct SyllabBox {
    bool Enabled = false;
    NodeRef<AnswerBox> BoxObject;
    int Index = 0;
    // The ring's syllable as stored in the content.
    std::string Syllab;

    SyllabBox(AnswerBox& object, std::string syllab, int index)
        : BoxObject(object), Index(index), Syllab(std::move(syllab)) {}
};

} // namespace tavik
