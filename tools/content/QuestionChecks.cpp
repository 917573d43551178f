/*
 * Checks each question and secret word of the bank by itself, without regard to the levels that
 * use it. CheckQuestions walks the three lists and builds a Where for each record, which carries
 * the record's name so that the helpers only have to state a reason. Quiz and clue questions share
 * CheckQuestion; the keyboard limits are applied to quiz answers and secret words, the decoy
 * letters to clue answers. A fault does not end the walk, so one record can yield several reports.
 */
#include "platform/Text.h"
#include "tools/content/ContentChecks.h"
#include "tools/content/ContentLimits.h"
#include "tools/content/RecordNames.h"

#include <algorithm>
#include <unordered_map>

namespace tavik::contenttool {

namespace {

// Refers to the context without owning it, so it must not outlive the context it was built from.
struct Where {
    const CheckContext& context;
    std::string record;

    void Problem(const std::string& reason) const { context.DatabaseProblem(record, reason); }
};

// A round is answered by the rings' syllables in list order, and two rings with one displayOrder
// count as one ring: the list must spell the answer with distinct orders.
void CheckRings(const Where& where, const char* field, const std::vector<Ring>& rings,
                const std::string& answer) {
    if (rings.empty()) {
        where.Problem(std::string(field) + " is empty");
        // Going on would report the same empty list a second time, as joining to "".
        return;
    }
    std::unordered_map<int, std::size_t> orders;
    std::string joined;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        if (rings[i].syllab.empty()) {
            where.Problem(Indexed(field, i) + " has an empty syllab");
        }
        // try_emplace leaves the first holder in place: with orders 1, 2, 1 the ring at index 2 is
        // reported as repeating the one at index 0.
        const auto [found, inserted] = orders.try_emplace(rings[i].displayOrder, i);
        if (!inserted) {
            where.Problem(Indexed(field, i) + " repeats displayOrder " +
                          std::to_string(rings[i].displayOrder) + " of " +
                          Indexed(field, found->second));
        }
        joined += rings[i].syllab;
    }
    // "CHO", "CO", "LAT" spell "CHOCOLAT". The same rings listed in another order fail, whatever
    // their displayOrder values are, because only the list order is joined.
    if (joined != answer) {
        where.Problem(std::string(field) + " join to \"" + joined + "\", not to the answer \"" +
                      answer + "\"");
    }
}

// firstText only words the report about an empty roundListIndices, since a quiz question and a
// clue call its first entry by different names.
void CheckQuestion(const Where& where, const Question& question, const char* firstText) {
    if (question.roundAnswer.empty()) {
        where.Problem("roundAnswer is empty");
    }
    CheckRings(where, "roundRings", question.roundRings, question.roundAnswer);
    if (question.roundListIndices.empty()) {
        where.Problem(std::string("roundListIndices is empty: the round has no ") + firstText);
    }
    for (std::size_t i = 0; i < question.roundListIndices.size(); ++i) {
        if (question.roundListIndices[i].empty()) {
            where.Problem(Indexed("roundListIndices", i) + " is empty");
        }
    }
}

void CheckTyped(const Where& where, const char* field, const std::string& answer) {
    for (const std::string& character : text::Characters(answer)) {
        if (std::find(KEYBOARD_KEYS.begin(), KEYBOARD_KEYS.end(), character) ==
            KEYBOARD_KEYS.end()) {
            where.Problem(std::string(field) + " holds \"" + character +
                          "\", which no key of the keyboard types");
            // One untypable character is reported per answer; the length check below still runs.
            break;
        }
    }
    const std::size_t characters = text::Length(answer);
    if (characters > KEYBOARD_MAX_CHARACTERS) {
        where.Problem(std::string(field) + " has " + std::to_string(characters) +
                      " characters, the keyboard holds at most " +
                      std::to_string(KEYBOARD_MAX_CHARACTERS));
    }
}

// A single absent letter is enough, so the result is false only when the answer contains all of
// them. The search is exact: a letter in the other case counts as absent.
bool LeavesDecoyLetter(const std::string& answer) {
    for (char letter : DECOY_LETTERS) {
        if (answer.find(letter) == std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

void CheckQuestions(const CheckContext& context) {
    const Database& database = context.set.design.database;
    for (std::size_t i = 0; i < database.quizzQuestions.size(); ++i) {
        const QuizzQuestion& question = database.quizzQuestions[i];
        const Where where{context, QuizzQuestionName(context.set, i, question)};
        CheckQuestion(where, question, "question text");
        CheckTyped(where, "roundAnswer", question.roundAnswer);
    }
    for (std::size_t i = 0; i < database.clueQuestions.size(); ++i) {
        const ClueQuestion& question = database.clueQuestions[i];
        const Where where{context, ClueQuestionName(context.set, i, question)};
        CheckQuestion(where, question, "first hint");
        // The easy list is optional, so an empty one is no fault here; one that is present must
        // spell the same answer as roundRings.
        if (!question.roundRingEasy.empty()) {
            CheckRings(where, "roundRingEasy", question.roundRingEasy, question.roundAnswer);
        }
        if (!LeavesDecoyLetter(question.roundAnswer)) {
            where.Problem("roundAnswer holds every decoy letter: a \"MORE_RINGS\" round finds no "
                          "letter for its decoy rings");
        }
    }
    for (std::size_t i = 0; i < database.secretQuestions.size(); ++i) {
        const SecretQuestion& secret = database.secretQuestions[i];
        const Where where{context, SecretWordName(context.set, i, secret)};
        if (secret.motSecret.empty()) {
            where.Problem("motSecret is empty");
        }
        CheckTyped(where, "motSecret", secret.motSecret);
    }
}

} // namespace tavik::contenttool
