/*
 * Keeps the row of syllable boxes. Init empties the row, CreateSyllabBoxes adds one inactive box
 * per ring, and UpdateBoxesPositions closes the row up around its centre once some boxes have been
 * made active. Both placements go through RowX.
 */
#include "round/SyllabBoxesManager.h"

#include "platform/engine/Label.h"
#include "shell/AnswerBox.h"

namespace tavik {

SyllabBoxesManager::SyllabBoxesManager(std::string name) : Widget(std::move(name)) {
    // Syllables run to six letters: wider boxes than the letter row's.
    boxTemplate.sprite = "syllab_box";
    boxTemplate.sliced = true;
    boxTemplate.width = 190;
    boxTemplate.height = 104;
    boxTemplate.fontSize = 58;
}

SyllabBoxesManager::~SyllabBoxesManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

void SyllabBoxesManager::OnEnable() {
    instance = this;
}

// Centres the row on 0. With width 190 and offset 10 the pitch is 200, so three boxes stand at
// -200, 0 and 200, and a single one at 0.
float SyllabBoxesManager::RowX(int index, int count) const {
    const float pitch = boxTemplate.width + offsetBetweenCases;
    return pitch / 2 - static_cast<float>(count) * pitch / 2 + static_cast<float>(index) * pitch;
}

void SyllabBoxesManager::Init() {
    boxes.clear();
    for (Node* child : answerLettersContainer->Children()) {
        child->Destroy();
    }
}

void SyllabBoxesManager::CreateSyllabBoxes(const std::vector<Ring>& rings) {
    const int n = static_cast<int>(rings.size());
    for (int i = 0; i < n; ++i) {
        const Ring& ring = rings[static_cast<std::size_t>(i)];
        AnswerBox& box = boxTemplate.Instantiate(*answerLettersContainer, std::to_string(i));
        box.SetLocalPosition({RowX(i, n), 0});
        box.TextLabel()->SetText(ring.syllab);
        box.Child(0)->SetActive(false);
        box.SetActive(false);
        boxes.emplace_back(box, ring.syllab, i);
    }
}

void SyllabBoxesManager::UpdateBoxesPositions() {
    std::vector<AnswerBox*> shown;
    for (const SyllabBox& entry : boxes) {
        // Boxes that are gone or inactive take no slot, so the shown ones sit side by side in the
        // order of the list.
        if (AnswerBox* box = entry.BoxObject.Get(); box != nullptr && box->ActiveSelf()) {
            shown.push_back(box);
        }
    }
    const int count = static_cast<int>(shown.size());
    for (int i = 0; i < count; ++i) {
        shown[static_cast<std::size_t>(i)]->SetLocalPosition({RowX(i, count), 0});
    }
}

} // namespace tavik
