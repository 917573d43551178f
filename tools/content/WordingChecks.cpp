#include "tools/content/ContentChecks.h"
#include "tools/content/FrenchWords.h"
#include "tools/content/RecordNames.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace tavik::contenttool {

namespace {

// A tip speaks of its answer with the first "il" or "elle" it holds, unless that "il" is the
// impersonal one ("il y a", "il faut").
constexpr std::array<std::string_view, 12> IMPERSONAL_FOLLOWERS = {
    "Y",      "FAUT",   "FALLAIT",  "FALLUT", "FAUDRA", "FAUDRAIT",
    "SUFFIT", "EXISTE", "EXISTAIT", "PLEUT",  "NEIGE",  "S"};

// Words shorter than this never count as sharing the answer's root.
constexpr std::size_t ROOT_MIN_LETTERS = 4;
// A fact told in this many words in a row in both banks is the same fact told twice.
constexpr std::size_t REPEATED_RUN_WORDS = 8;

struct Pronoun {
    std::string word; // "il", "elles"
    std::string gender;
};

std::optional<Pronoun> FirstPronoun(const std::string& text) {
    const std::vector<std::string> words = FoldedWords(text);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "ELLE" || word == "ELLES") {
            return Pronoun{word == "ELLE" ? "elle" : "elles", "f"};
        }
        if (word == "IL" || word == "ILS") {
            // "il en existe" is as impersonal as "il existe".
            std::size_t next = i + 1;
            if (next < words.size() && words[next] == "EN") {
                ++next;
            }
            const bool impersonal =
                word == "IL" && next < words.size() &&
                std::find(IMPERSONAL_FOLLOWERS.begin(), IMPERSONAL_FOLLOWERS.end(), words[next]) !=
                    IMPERSONAL_FOLLOWERS.end();
            if (!impersonal) {
                return Pronoun{word == "IL" ? "il" : "ils", "m"};
            }
        }
    }
    return std::nullopt;
}

void CheckGender(const CheckContext& context, const std::string& record, const Question& question) {
    if (question.answerGender.empty()) {
        return;
    }
    if (question.answerGender != "m" && question.answerGender != "f") {
        context.DatabaseProblem(record, "answerGender is \"" + question.answerGender +
                                            "\", neither \"m\" nor \"f\"");
        return;
    }
    const std::optional<Pronoun> pronoun = FirstPronoun(question.roundTips);
    if (pronoun && pronoun->gender != question.answerGender) {
        context.DatabaseProblem(record, "roundTips speaks of the answer as \"" + pronoun->word +
                                            "\", but answerGender is \"" + question.answerGender +
                                            "\"");
    }
}

// A word's root: its first half, and never fewer than four letters.
std::size_t RootLength(const std::string& word) {
    return std::max(ROOT_MIN_LETTERS, (word.size() + 1) / 2);
}

// Reports each hint holding a word that begins with the root of `word`; `whose` tells the report
// whose root it is.
void CheckHintRoots(const CheckContext& context, const std::string& record,
                    const Question& question, const std::string& word, const char* whose) {
    const std::string folded = FoldedLetters(word);
    const std::size_t root = RootLength(folded);
    if (folded.size() < root) {
        return;
    }
    for (std::size_t i = 0; i < question.roundListIndices.size(); ++i) {
        for (const std::string& hinted : FoldedWords(question.roundListIndices[i])) {
            const auto [ends, rest] =
                std::mismatch(hinted.begin(), hinted.end(), folded.begin(), folded.end());
            const std::size_t shared = static_cast<std::size_t>(ends - hinted.begin());
            if (shared >= root) {
                context.DatabaseProblem(record, Indexed("roundListIndices", i) + " holds \"" +
                                                    hinted + "\", which gives away the root \"" +
                                                    folded.substr(0, shared) + "\" of " + whose);
                break;
            }
        }
    }
}

// Every run of REPEATED_RUN_WORDS words of a text, joined by spaces.
std::vector<std::string> WordRuns(const std::string& text) {
    const std::vector<std::string> words = FoldedWords(text);
    std::vector<std::string> runs;
    for (std::size_t start = 0; start + REPEATED_RUN_WORDS <= words.size(); ++start) {
        std::string run;
        for (std::size_t k = start; k < start + REPEATED_RUN_WORDS; ++k) {
            run += (k == start ? "" : " ") + words[k];
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

std::vector<std::string> Texts(const Question& question) {
    std::vector<std::string> texts = question.roundListIndices;
    texts.push_back(question.roundTips);
    return texts;
}

void CheckRepeatedFacts(const CheckContext& context) {
    const Database& database = context.set.design.database;
    std::map<std::string, std::size_t> quizzRuns; // run -> position in quizzQuestions
    for (std::size_t i = 0; i < database.quizzQuestions.size(); ++i) {
        for (const std::string& text : Texts(database.quizzQuestions[i])) {
            for (std::string& run : WordRuns(text)) {
                quizzRuns.try_emplace(std::move(run), i);
            }
        }
    }
    for (std::size_t i = 0; i < database.clueQuestions.size(); ++i) {
        const ClueQuestion& clue = database.clueQuestions[i];
        bool reported = false;
        for (const std::string& text : Texts(clue)) {
            for (const std::string& run : WordRuns(text)) {
                const auto found = quizzRuns.find(run);
                if (found == quizzRuns.end()) {
                    continue;
                }
                const QuizzQuestion& quizz = database.quizzQuestions[found->second];
                context.DatabaseProblem(ClueQuestionName(context.set, i, clue),
                                        "tells word for word a fact of " +
                                            QuizzQuestionName(context.set, found->second, quizz) +
                                            " (\"" + run + "\"): one bank should tell another");
                reported = true;
                break;
            }
            if (reported) {
                break;
            }
        }
    }
}

} // namespace

void CheckWording(const CheckContext& context) {
    const Database& database = context.set.design.database;
    for (std::size_t i = 0; i < database.quizzQuestions.size(); ++i) {
        const QuizzQuestion& question = database.quizzQuestions[i];
        const std::string record = QuizzQuestionName(context.set, i, question);
        CheckGender(context, record, question);
        CheckHintRoots(context, record, question, question.roundAnswer, "the answer");
    }
    for (std::size_t i = 0; i < database.clueQuestions.size(); ++i) {
        const ClueQuestion& question = database.clueQuestions[i];
        const std::string record = ClueQuestionName(context.set, i, question);
        CheckGender(context, record, question);
        CheckHintRoots(context, record, question, question.roundAnswer, "the answer");
        // The secret word is what the clues lead to: a hint of its family tells it outright.
        if (const SecretQuestion* secret = context.index.SecretWord(question.secretWordId)) {
            CheckHintRoots(context, record, question, secret->motSecret, "the secret word");
        }
    }
    CheckRepeatedFacts(context);
}

} // namespace tavik::contenttool
