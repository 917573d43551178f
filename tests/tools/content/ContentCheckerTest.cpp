/*
 * Checks the content checker by running it on folders of JSON documents written to disk. A table
 * of cases damages a valid fixture, each in its own way, and one parameterised test compares the
 * full list of reports with the expected one, so a surplus report fails as much as a missing one.
 * Further tests cover the valid fixture with its summary, JSON syntax errors, input that can't be
 * read, and the choice of folder. The table relies on the fixture's exact ids, positions and
 * counts, so a change to the fixture can change the expected texts here.
 */
#include "tools/content/ContentChecker.h"

#include "ContentFixture.h"

#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tavik::contenttool {

namespace {

using nlohmann::json;

// One row of the table: breakIt edits a valid fixture, and the checker must then give the expected
// lines and no others. The name ends up in the GoogleTest name, so it must be unique and made of
// letters, digits and underscores.
struct BrokenCase {
    std::string name;
    std::function<void(ContentFixture&)> breakIt;
    std::vector<std::string> expected; // every report, in order
    // Also plays the levels through when true. The same damage then brings extra reports: compare
    // TooFewQuestionsOfADifficulty with SimulationRunsOutOfQuizQuestions, which both erase quiz
    // question 5.
    bool simulate = false;
};

// GoogleTest finds this operator when it prints a parameter, and so shows the case's name; without
// it, it would fall back to dumping the struct's bytes.
std::ostream& operator<<(std::ostream& stream, const BrokenCase& brokenCase) {
    return stream << brokenCase.name;
}

// Turns the problems into text in the order they were reported, so that one comparison covers
// file, record, reason and order, and a failure prints readable lines.
std::vector<std::string> Lines(const CheckReport& report) {
    std::vector<std::string> lines;
    for (const Problem& problem : report.problems) {
        lines.push_back(FormatProblem(problem));
    }
    return lines;
}

// The content goes through real files, so reading and parsing are tested along with the rules. The
// folder object ends with this call; tests work on the returned report alone.
CheckReport CheckFixture(const ContentFixture& fixture, bool simulate) {
    TempFolder folder;
    fixture.Write(folder.Path());
    return CheckContentFolder(folder.Path(), CheckOptions{simulate});
}

// Numbers the rings in the order given: Rings({"PA", "RA", "SOL"}) gives PA displayOrder 0, RA 1
// and SOL 2. A case that needs a wrong displayOrder has to change it afterwards, as
// RepeatedDisplayOrder does.
json Rings(std::initializer_list<const char*> syllables) {
    json rings = json::array();
    int order = 0;
    for (const char* syllab : syllables) {
        rings.push_back({{"displayOrder", order++}, {"syllab", syllab}});
    }
    return rings;
}

// Shortens every per-round array of the level's quiz rounds to the given count.
void KeepQuizRounds(json& level, std::size_t count) {
    // Rounds, points and penalties are parallel arrays with one entry per round. Cutting all three
    // together leaves the round count as the one thing at fault; cutting the rounds alone would
    // also bring reports about unequal lengths.
    for (json* list : {&level["quizzList"], &level["pointsList"]["quizzPoints"],
                       &level["penaltyList"]["penaltiesQuizz"]}) {
        // The count must not be larger than the array's size, because the range to erase would
        // then start past its end.
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(count), list->end());
    }
}

// The start of a report on a level: file, place in the array, and the level's own number. These
// constants fit only while a case leaves numSequence alone, so the cases that change the numbers
// write the prefix out in full.
const std::string LEVEL0 = "sequences.js: sequences[0] (numSequence 0): ";
const std::string LEVEL1 = "sequences.js: sequences[1] (numSequence 1): ";
const std::string TUTORIAL = "ftue.js: sequences[0] (numSequence 0): ";

// The rows run roughly from wrong types and ids through references, round counts, patterns,
// rewards and texts to the simulation and the tutorial. Where one edit breaks several rules, the
// row lists each resulting report, in the checker's order. A new rule in the checker may therefore
// need a line added to rows that are about something else.
std::vector<BrokenCase> BrokenCases() {
    return {
        {"WrongJsonType",
         [](ContentFixture& c) { c.sequences["sequences"][1]["quizzList"][0] = "1"; },
         {LEVEL1 + "quizzList[0] must be an integer, found string"}},
        {"FractionalInteger",
         [](ContentFixture& c) { c.database["quizzQuestions"][0]["difficulty"] = 1.5; },
         {"database.js: quizzQuestions[0] (id 1001): difficulty must be an integer, found 1.5"}},
        {"IntegerBeyond32Bits",
         [](ContentFixture& c) {
             // The largest signed 32-bit integer is 2147483647, so 3000000000 doesn't fit. The
             // JSON library stores 64-bit integers, which lets the value reach the file unchanged.
             c.sequences["sequences"][0]["pointsList"]["secretPoints"] = 3000000000LL;
         },
         {LEVEL0 + "pointsList.secretPoints is 3000000000, outside the 32-bit integer range"}},
        {"UnknownKey",
         [](ContentFixture& c) { c.sequences["quizzCategories"][0]["quizzRingHelps"] = 2; },
         {"sequences.js: quizzCategories[0] (id 1): has an unknown key \"quizzRingHelps\""}},
        {"RecordNotAnObject",
         [](ContentFixture& c) { c.ftue["database"]["secretQuestions"][0] = json::array(); },
         {"ftue.js: database.secretQuestions[0]: must be an object, found array"}},
        {"DuplicatePenaltyId",
         [](ContentFixture& c) {
             // The fixture has one penalty, with id 1, so this copy lands at index 1. The later
             // record is the one reported, with a pointer back to the first user of the id.
             c.sequences["penalties"].push_back({{"id", 1}, {"quizzRingPercent", 20}});
         },
         {"sequences.js: penalties[1] (id 1): duplicate id 1 (first used by penalties[0])"}},
        {"DuplicateQuestionId",
         [](ContentFixture& c) { c.database["clueQuestions"][4]["id"] = 5001; },
         {"database.js: clueQuestions[4] (id 5001): duplicate id 5001 (first used by "
          "clueQuestions[0])"}},
        {"DuplicateBonusName",
         [](ContentFixture& c) {
             // Id 6 is free, so the repeated name is the only fault: names must be unique as well
             // as ids.
             c.sequences["bonuses"].push_back({{"id", 6}, {"name", "BonusRing"}});
         },
         {"sequences.js: bonuses[6] (id 6): duplicate name \"BonusRing\" (first used by "
          "bonuses[0])"}},
        {"UnknownCluePattern",
         [](ContentFixture& c) { c.sequences["sequences"][0]["clueList"][1] = 9; },
         {LEVEL0 + "clueList[1]: no clue pattern has id 9"}},
        {"UnknownPenalty",
         [](ContentFixture& c) {
             // The fixture's only penalty has id 1, so 4 refers to nothing. The report gives the
             // array and the index, here the third clue round.
             c.sequences["sequences"][1]["penaltyList"]["penaltiesClue"][2] = 4;
         },
         {LEVEL1 + "penaltyList.penaltiesClue[2]: no penalty has id 4"}},
        {"UnknownSecretCategory",
         [](ContentFixture& c) { c.sequences["sequences"][1]["secretWordCategory"] = 3; },
         {LEVEL1 + "secretWordCategory: no secret category has id 3"}},
        {"UnknownRewardPattern",
         [](ContentFixture& c) { c.sequences["clueCategories"][0]["rewardId"] = 7; },
         {"sequences.js: clueCategories[0] (id 1): rewardId: no reward pattern has id 7"}},
        {"UnknownBonus",
         [](ContentFixture& c) { c.sequences["quizzCategories"][0]["roundBonusesType"][1] = 8; },
         {"sequences.js: quizzCategories[0] (id 1): roundBonusesType[1]: no bonus type has id 8"}},
        {"ClueOfUnknownSecretWord",
         [](ContentFixture& c) { c.database["clueQuestions"][0]["secretWordId"] = 77; },
         {"database.js: clueQuestions[0] (id 5001): secretWordId: no secret word has id 77",
          "database.js: secretQuestions[0] (secretWordId 1): has 2 clue questions, but "
          "sequences[0] (numSequence 0) has 3 clue rounds"}},
        {"TooFewQuizRounds",
         [](ContentFixture& c) { KeepQuizRounds(c.sequences["sequences"][0], 2); },
         {LEVEL0 + "quizzList has 2 rounds, expected 3 to 10"}},
        {"TooManyClueRounds",
         [](ContentFixture& c) {
             // The level has three clue rounds; eight more make 11, one above the limit of 10.
             // Points and penalties grow in step, which keeps the reports about unequal lengths
             // out. Three more reports still follow from the count: 11 rounds at 10 % each take
             // 110 % off the secret word, and both secret words have three clue questions where 11
             // are needed.
             json& level = c.sequences["sequences"][1];
             for (int i = 0; i < 8; ++i) {
                 level["clueList"].push_back(1);
                 level["pointsList"]["cluePoints"].push_back(160);
                 level["penaltyList"]["penaltiesClue"].push_back(1);
             }
         },
         {LEVEL1 + "clueList has 11 rounds, expected 3 to 10",
          LEVEL1 + "penaltyList.penaltySecret: penalty 1 takes 10 % per clue round won, so with "
                   "11 clue rounds the secret word can score below 0",
          "database.js: secretQuestions[0] (secretWordId 1): has 3 clue questions, but "
          "sequences[1] (numSequence 1) has 11 clue rounds",
          "database.js: secretQuestions[1] (secretWordId 2): has 3 clue questions, but "
          "sequences[1] (numSequence 1) has 11 clue rounds"}},
        {"PointsShorterThanRounds",
         [](ContentFixture& c) {
             // A braced list of numbers becomes a JSON array, here with two entries for three
             // rounds.
             c.sequences["sequences"][0]["pointsList"]["cluePoints"] = {150, 150};
         },
         {LEVEL0 + "pointsList.cluePoints has 2 entries for 3 clue rounds"}},
        {"PenaltiesLongerThanRounds",
         [](ContentFixture& c) {
             // The lengths must be equal, so a surplus entry is reported just as a missing one is:
             // four penalties for three rounds.
             c.sequences["sequences"][1]["penaltyList"]["penaltiesQuizz"].push_back(1);
         },
         {LEVEL1 + "penaltyList.penaltiesQuizz has 4 entries for 3 quiz rounds"}},
        {"EmptyGauge",
         [](ContentFixture& c) { c.sequences["sequences"][0]["pointsList"]["quizzPoints"][1] = 0; },
         {LEVEL0 + "pointsList.quizzPoints[1] is 0: a round's full gauge must be above 0"}},
        {"SecretPenaltyBelowZero",
         [](ContentFixture& c) { c.sequences["penalties"][0]["quizzRingPercent"] = 40; },
         {LEVEL0 + "penaltyList.penaltySecret: penalty 1 takes 40 % per clue round won, so with "
                   "3 clue rounds the secret word can score below 0",
          LEVEL1 + "penaltyList.penaltySecret: penalty 1 takes 40 % per clue round won, so with "
                   "3 clue rounds the secret word can score below 0"}},
        {"PenaltyOutOfRange",
         [](ContentFixture& c) { c.sequences["penalties"][0]["quizzRingPercent"] = -5; },
         {"sequences.js: penalties[0] (id 1): quizzRingPercent -5 is outside 0 to 100"}},
        {"GapInLevelNumbers",
         [](ContentFixture& c) { c.sequences["sequences"][1]["numSequence"] = 3; },
         {"sequences.js: sequences: numSequence 1 to 2 are missing: levels are numbered from 0 "
          "without gaps"}},
        {"LevelsNotFromZero",
         [](ContentFixture& c) {
             // Both levels move up by one, so they stay in order and without a gap between them.
             // What remains to report is the missing level 0.
             c.sequences["sequences"][0]["numSequence"] = 1;
             c.sequences["sequences"][1]["numSequence"] = 2;
         },
         {"sequences.js: sequences: numSequence 0 is missing: levels are numbered from 0 without "
          "gaps"}},
        {"DuplicateLevelNumber",
         [](ContentFixture& c) { c.sequences["sequences"][1]["numSequence"] = 0; },
         {"sequences.js: sequences[1] (numSequence 0): duplicate numSequence 0 (first used by "
          "sequences[0])"}},
        {"LevelsOutOfOrder",
         [](ContentFixture& c) {
             // Swapping the numbers keeps both 0 and 1 present, so neither a gap nor a duplicate
             // is reported, only the order. The report is on the second record, where the number
             // drops from 1 to 0.
             c.sequences["sequences"][0]["numSequence"] = 1;
             c.sequences["sequences"][1]["numSequence"] = 0;
         },
         {"sequences.js: sequences[1] (numSequence 0): comes after numSequence 1: levels are "
          "listed in number order"}},
        {"TimerWithoutTime",
         [](ContentFixture& c) { c.sequences["quizzCategories"][1]["roundTimerMaxValue"] = 0; },
         {"sequences.js: quizzCategories[1] (id 2): roundUseTimer is true but roundTimerMaxValue "
          "is 0: the timer needs a full time above 0"}},
        {"MoreBonusesThanSlots",
         [](ContentFixture& c) {
             // Four entries for three slots. Bonus 2 is listed twice and still counts as two, and
             // the repetition brings no report of its own.
             c.sequences["clueCategories"][0]["roundBonusesType"] = {4, 5, 2, 2};
         },
         {"sequences.js: clueCategories[0] (id 1): roundBonusesType offers 4 bonuses, the bonus "
          "bar has 3 slots"}},
        {"BonusWithoutEffect",
         [](ContentFixture& c) {
             // Whether a bonus does anything depends on the kind of round and on its timer. Bonus
             // 5, BonusSyllab, has no effect in quiz rounds, and bonus 1, BonusTime, has none here
             // because this pattern runs without a timer.
             c.sequences["quizzCategories"][0]["roundBonusesType"] = {5, 1};
             // Bonus 3, BonusLetter, is the reverse of BonusSyllab: it has no effect in a clue
             // round. A single number in braces still becomes an array, so the report can name
             // index 0.
             c.sequences["clueCategories"][1]["roundBonusesType"] = {3};
         },
         {"sequences.js: quizzCategories[0] (id 1): roundBonusesType[0]: \"BonusSyllab\" has no "
          "effect in a quiz round",
          "sequences.js: quizzCategories[0] (id 1): roundBonusesType[1]: \"BonusTime\" has no "
          "effect in a round without timer",
          "sequences.js: clueCategories[1] (id 2): roundBonusesType[0]: \"BonusLetter\" has no "
          "effect in a clue round"}},
        {"UnknownVariant",
         [](ContentFixture& c) { c.sequences["clueCategories"][1]["variationName"] = "MORE_RING"; },
         {"sequences.js: clueCategories[1] (id 2): variationName \"MORE_RING\" is not \"NORMAL\", "
          "\"EMPTY_RINGS\" or \"MORE_RINGS\""}},
        {"VariantWithoutParameter",
         [](ContentFixture& c) { c.sequences["clueCategories"][2].erase("variationParam"); },
         {"sequences.js: clueCategories[2] (id 3): variationParam 0 leaves the \"EMPTY_RINGS\" "
          "variant without effect"}},
        {"VariationParamAboveRings",
         [](ContentFixture& c) { c.sequences["clueCategories"][1]["variationParam"] = 3; },
         {"database.js: clueQuestions[0] (id 5001): roundRings has 2 rings, fewer than "
          "variationParam 3 of clueCategories[1] (id 2) played in sequences[0] (numSequence 0)"}},
        {"EmptyRewardPattern",
         [](ContentFixture& c) { c.sequences["rewards"][0]["rewardStep"] = json::array(); },
         {"sequences.js: rewards[0] (id 1): rewardStep is empty"}},
        {"RoundStepsNotDescending",
         [](ContentFixture& c) { c.sequences["rewards"][0]["rewardStep"][1]["percentStep"] = 80; },
         {"sequences.js: rewards[0] (id 1): rewardStep[1] percentStep 80 is not below "
          "rewardStep[0] percentStep 80: round steps are listed from the highest threshold down"}},
        {"RoundStepAbovePercent",
         [](ContentFixture& c) { c.sequences["rewards"][0]["rewardStep"][0]["percentStep"] = 120; },
         {"sequences.js: rewards[0] (id 1): rewardStep[0] percentStep 120 is outside 0 to 100"}},
        {"SecretStepsNotAscending",
         [](ContentFixture& c) { c.sequences["rewards"][1]["rewardStep"][1]["percentStep"] = 1; },
         {"sequences.js: rewards[1] (id 2): rewardStep[1] percentStep 1 is not above "
          "rewardStep[0] percentStep 2: secret-word steps are listed by words discovered, fewest "
          "first"}},
        {"RewardNameGivingNothing",
         [](ContentFixture& c) { c.sequences["rewards"][0]["rewardStep"][0]["name"] = "2keys"; },
         {"sequences.js: rewards[0] (id 1): rewardStep[0] name \"2keys\" gives nothing (the game "
          "grants \"2key\", \"1key\", \"1life\" and \"bonus\")"}},
        {"UnknownBonusName",
         [](ContentFixture& c) { c.sequences["bonuses"][5]["name"] = "BonusSyllabe"; },
         {"sequences.js: bonuses[5] (id 5): name \"BonusSyllabe\" is not a bonus the game knows",
          "sequences.js: bonuses: no bonus type is named \"BonusSyllab\""}},
        {"EmptyRings",
         [](ContentFixture& c) { c.database["quizzQuestions"][2]["roundRings"] = json::array(); },
         {"database.js: quizzQuestions[2] (id 1003): roundRings is empty"}},
        {"EmptySyllable",
         [](ContentFixture& c) {
             c.database["quizzQuestions"][0]["roundRings"] = Rings({"BA", "", "TEAU"});
         },
         {"database.js: quizzQuestions[0] (id 1001): roundRings[1] has an empty syllab"}},
        {"SyllablesNotJoiningToAnswer",
         [](ContentFixture& c) {
             // PA, RA and SOLS join to PARASOLS, one letter longer than PARASOL. The joined
             // syllables must equal the answer; beginning with it isn't enough.
             c.database["clueQuestions"][1]["roundRings"] = Rings({"PA", "RA", "SOLS"});
         },
         {"database.js: clueQuestions[1] (id 5002): roundRings join to \"PARASOLS\", not to the "
          "answer \"PARASOL\""}},
        {"SyllablesOutOfAnswerOrder",
         [](ContentFixture& c) {
             // The right syllables in the wrong order: Rings numbers them as listed, so they join
             // to RAPASOL. Comparing the letters without their order would miss this.
             c.database["clueQuestions"][1]["roundRings"] = Rings({"RA", "PA", "SOL"});
         },
         {"database.js: clueQuestions[1] (id 5002): roundRings join to \"RAPASOL\", not to the "
          "answer \"PARASOL\""}},
        {"EasyRingsNotJoiningToAnswer",
         [](ContentFixture& c) {
             // The easy rings are a second way to split the same answer and must join to it on
             // their own. The normal rings are untouched, so the report names roundRingEasy alone.
             c.database["clueQuestions"][2]["roundRingEasy"] = Rings({"BAI", "GNADES"});
         },
         {"database.js: clueQuestions[2] (id 5003): roundRingEasy join to \"BAIGNADES\", not to "
          "the answer \"BAIGNADE\""}},
        {"RepeatedDisplayOrder",
         [](ContentFixture& c) {
             // The third ring takes the number of the first. Its syllable and its place in the
             // array don't change, and the row expects no report about the joined answer besides.
             c.database["clueQuestions"][3]["roundRings"][2]["displayOrder"] = 0;
         },
         {"database.js: clueQuestions[3] (id 5004): roundRings[2] repeats displayOrder 0 of "
          "roundRings[0]"}},
        {"AnswerWithoutDecoyLetter",
         [](ContentFixture& c) {
             json& clue = c.database["clueQuestions"][4];
             // All letters but X, 25 in all. The report still says that no decoy is left, so X
             // isn't one of the decoy letters. The length brings no report here, although 19
             // characters are too many for the quiz answer in AnswerLongerThanKeyboard.
             clue["roundAnswer"] = "ABCDEFGHIJKLMNOPQRSTUVWYZ";
             // Replaced along with the answer so that the two still agree: 13 letters and 12
             // letters join to the 25.
             clue["roundRings"] = Rings({"ABCDEFGHIJKLM", "NOPQRSTUVWYZ"});
         },
         {"database.js: clueQuestions[4] (id 5005): roundAnswer holds every decoy letter: a "
          "\"MORE_RINGS\" round finds no letter for its decoy rings"}},
        {"AnswerLongerThanKeyboard",
         [](ContentFixture& c) {
             // 19 characters, 38 bytes: the limit counts characters.
             json& question = c.database["quizzQuestions"][0];
             question["roundAnswer"] = "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ";
             // Rings of 9 and 10 characters join to the 19 of the answer, so the length is the
             // only thing reported.
             question["roundRings"] = Rings({"ÉÉÉÉÉÉÉÉÉ", "ÉÉÉÉÉÉÉÉÉÉ"});
             // 18 characters fit.
             c.database["secretQuestions"][0]["motSecret"] = "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ";
         },
         {"database.js: quizzQuestions[0] (id 1001): roundAnswer has 19 characters, the keyboard "
          "holds at most 18"}},
        {"NoQuestionText",
         [](ContentFixture& c) {
             // A question without a single text and a list with one blank entry are told apart:
             // the first report is on the whole list, the second on the entry's index.
             c.database["quizzQuestions"][3]["roundListIndices"] = json::array();
             c.database["clueQuestions"][0]["roundListIndices"] = {"Indice.", ""};
         },
         {"database.js: quizzQuestions[3] (id 1004): roundListIndices is empty: the round has no "
          "question text",
          "database.js: clueQuestions[0] (id 5001): roundListIndices[1] is empty"}},
        {"EmptySecretWord",
         [](ContentFixture& c) { c.database["secretQuestions"][1]["motSecret"] = ""; },
         {"database.js: secretQuestions[1] (secretWordId 2): motSecret is empty"}},
        {"AnswerNoKeyTypes",
         [](ContentFixture& c) {
             json& question = c.database["quizzQuestions"][1];
             // The hyphen occurs twice in the answer but is reported once. The rings below carry
             // the hyphens too, so they still join to the answer and add no report.
             question["roundAnswer"] = "ARC-EN-CIEL";
             question["roundRings"] = Rings({"ARC-", "EN-", "CIEL"});
             // Secret words are typed on the same keyboard, so a space in one is as impossible as
             // a hyphen in an answer.
             c.database["secretQuestions"][0]["motSecret"] = "SKI NAUTIQUE";
         },
         {"database.js: quizzQuestions[1] (id 1002): roundAnswer holds \"-\", which no key of the "
          "keyboard types",
          "database.js: secretQuestions[0] (secretWordId 1): motSecret holds \" \", which no key "
          "of the keyboard types"}},
        {"RingsShownAtStartSpellTheAnswer",
         [](ContentFixture& c) {
             // Two-ring answers keep a ring hidden however many the pattern shows...
             c.sequences["quizzCategories"][0]["quizzAvailableRingBegin"] = 2;
             // ...but an answer on one ring shows whole.
             c.database["quizzQuestions"][2]["roundRings"] = Rings({"ÉTÉ"});
         },
         {"database.js: quizzQuestions[2] (id 1003): quiz pattern 1 shows rings that spell the "
          "whole answer \"ÉTÉ\" from the round's start"}},
        {"TipPronounAgainstTheAnswersGender",
         [](ContentFixture& c) {
             json& questions = c.database["quizzQuestions"];
             // An impersonal "il" says nothing of the answer: the pronoun is the "il" that serves.
             questions[0]["answerGender"] = "m";
             questions[0]["roundTips"] =
                 "Il y a 8 000 ans, il en existait déjà ; il servait à pêcher.";
             questions[1]["answerGender"] = "f";
             // In French "Il faut" is impersonal, while "il est dur" speaks of the answer and so
             // disagrees with the gender "f".
             questions[1]["roundTips"] = "Il faut la cuire longtemps, car il est dur.";
             questions[3]["answerGender"] = "m";
             // A tip without a pronoun gives nothing to compare with the gender, so this question
             // adds no report.
             questions[3]["roundTips"] = "Aucun pronom ici.";
             // Only "m" and "f" are accepted. The whole word is reported as a bad value instead of
             // being read as "m".
             c.database["clueQuestions"][1]["answerGender"] = "masculin";
         },
         {"database.js: quizzQuestions[1] (id 1002): roundTips speaks of the answer as \"il\", "
          "but answerGender is \"f\"",
          "database.js: clueQuestions[1] (id 5002): answerGender is \"masculin\", neither \"m\" "
          "nor \"f\""}},
        {"HintGivesTheAnswersRootAway",
         [](ContentFixture& c) {
             // Hints are compared without regard to case or accents, which is why the reports show
             // VOLCANOLOGUES and RECRE for "volcanologues" and "récré". The first hint of each
             // pair passes, so the reports name index 1.
             c.database["quizzQuestions"][3]["roundListIndices"] = {
                 "Montagne qui crache du feu.", "Les volcanologues l'étudient de près."};
             // RÉCRÉATION's root is its first half, RECRE: "récitation" shares only REC.
             c.database["clueQuestions"][5]["roundListIndices"] = {
                 "Pause dans la cour, après la récitation.", "On l'appelle aussi la récré."};
         },
         {"database.js: quizzQuestions[3] (id 1004): roundListIndices[1] holds \"VOLCANOLOGUES\", "
          "which gives away the root \"VOLCAN\" of the answer",
          "database.js: clueQuestions[5] (id 5006): roundListIndices[1] holds \"RECRE\", which "
          "gives away the root \"RECRE\" of the answer"}},
        {"ClueHintGivesTheSecretWordsRootAway",
         [](ContentFixture& c) {
             json& clues = c.database["clueQuestions"];
             // PLAGISTE begins with the same four letters, PLAG, as the secret word that this clue
             // leads to. A clue's hints are therefore held against the secret word as well as
             // against the clue's own answer.
             clues[1]["roundListIndices"] = {"Le plagiste le loue à la journée."};
             // ÉCOLE is too short for half a root: four letters, ECOL, are its root.
             clues[4]["roundListIndices"] = {"Les écoliers y écrivent.", "On l'ouvre à l'école."};
             // Three letters are no family: "écoute" passes.
             clues[5]["roundListIndices"] = {"On y court, on y écoute les oiseaux."};
             // A quiz question leads to no secret word.
             c.database["quizzQuestions"][0]["roundListIndices"] = {"Il mène à la plage."};
         },
         {"database.js: clueQuestions[1] (id 5002): roundListIndices[0] holds \"PLAGISTE\", which "
          "gives away the root \"PLAG\" of the secret word",
          "database.js: clueQuestions[4] (id 5005): roundListIndices[0] holds \"ECOLIERS\", which "
          "gives away the root \"ECOL\" of the secret word",
          "database.js: clueQuestions[4] (id 5005): roundListIndices[1] holds \"ECOLE\", which "
          "gives away the root \"ECOLE\" of the secret word"}},
        {"FactToldWordForWordInBothBanks",
         [](ContentFixture& c) {
             // This tip and the next open with the same words in a different order, and from "est"
             // on they run alike for eight words. The report quotes just that common run, in
             // capitals and without accents or punctuation.
             c.database["quizzQuestions"][4]["roundTips"] =
                 "Olympus Mons, sur Mars, est le plus haut volcan du système solaire.";
             c.database["clueQuestions"][1]["roundTips"] =
                 "Sur Mars, Olympus Mons est le plus haut volcan du système solaire.";
             // "Olympus Mons, sur Mars, est" is also in the quiz tip, five words in a row, yet the
             // row expects no report for it.
             c.database["clueQuestions"][2]["roundListIndices"] = {
                 "On y va en maillot.", "Olympus Mons, sur Mars, est un volcan."};
         },
         {"database.js: clueQuestions[1] (id 5002): tells word for word a fact of "
          "quizzQuestions[4] (id 1005) (\"EST LE PLUS HAUT VOLCAN DU SYSTEME SOLAIRE\"): one bank "
          "should tell another"}},
        {"TooFewCluesForSecretWord",
         [](ContentFixture& c) { c.database["clueQuestions"].erase(3); },
         {"database.js: secretQuestions[1] (secretWordId 2): has 2 clue questions, but "
          "sequences[0] (numSequence 0) has 3 clue rounds"}},
        {"TooFewQuestionsOfADifficulty",
         [](ContentFixture& c) { c.database["quizzQuestions"].erase(5); },
         {"database.js: quizzQuestions: holds 2 questions of difficulty 2 for 3 quiz rounds of "
          "that difficulty"}},
        {"TooFewSecretWordsOfADifficulty",
         [](ContentFixture& c) { c.database["secretQuestions"][1]["difficulty"] = 2; },
         {"database.js: secretQuestions: holds 1 secret word of difficulty 1 for 2 levels drawing "
          "that difficulty"}},
        {"SimulationRunsOutOfQuizQuestions",
         [](ContentFixture& c) { c.database["quizzQuestions"].erase(5); },
         {"database.js: quizzQuestions: holds 2 questions of difficulty 2 for 3 quiz rounds of "
          "that difficulty",
          LEVEL1 + "simulation: quizzList[2] (quiz pattern 2) draws nothing: every quiz question "
                   "of difficulty 2 is done"},
         true},
        {"SimulationMayDrawAShortSecretWord",
         [](ContentFixture& c) { c.database["clueQuestions"].erase(5); },
         {"database.js: secretQuestions[1] (secretWordId 2): has 2 clue questions, but "
          "sequences[0] (numSequence 0) has 3 clue rounds",
          LEVEL0 + "simulation: the secret-word draw may pick secretQuestions[1] (secretWordId "
                   "2), which has 2 clue questions for 3 clue rounds"},
         true},
        {"SimulationKeepsTheWeakWordForLater",
         [](ContentFixture& c) {
             // The first level may spend the four-clue word, leaving the three-clue word to the
             // second level and its four clue rounds.
             json& level = c.sequences["sequences"][1];
             // Takes the level from three clue rounds to four. Points and penalties get an entry
             // each so that the lengths still match.
             level["clueList"].push_back(1);
             level["pointsList"]["cluePoints"].push_back(160);
             level["penaltyList"]["penaltiesClue"].push_back(1);
             // The copy keeps its secret word, number 2, which then has four clue questions while
             // word 1 stays at three. Copying the text as well brings no report.
             json clue = c.database["clueQuestions"][5];
             // A new id, since the copied 5006 would be reported as a duplicate.
             clue["id"] = 5007;
             c.database["clueQuestions"].push_back(clue);
         },
         {"database.js: secretQuestions[0] (secretWordId 1): has 3 clue questions, but "
          "sequences[1] (numSequence 1) has 4 clue rounds",
          LEVEL1 + "simulation: the secret-word draw may pick secretQuestions[0] (secretWordId "
                   "1), which has 3 clue questions for 4 clue rounds"},
         true},
        {"SimulationRunsOutOfSecretWords",
         [](ContentFixture& c) { c.database["secretQuestions"][1]["difficulty"] = 2; },
         {"database.js: secretQuestions: holds 1 secret word of difficulty 1 for 2 levels drawing "
          "that difficulty",
          LEVEL1 + "simulation: the secret-word draw finds nothing: every secret word of "
                   "difficulty 1 is done"},
         true},
        {"TutorialWithTwoLevels",
         [](ContentFixture& c) {
             // The copy gets number 1, which follows 0 without a gap, so the numbering rules stay
             // quiet and the number of levels is what the last report is about. The copy also
             // doubles the demand on the banks: two levels now draw from a single secret word.
             json second = c.ftue["sequences"][0];
             second["numSequence"] = 1;
             c.ftue["sequences"].push_back(second);
             // The tutorial plays one quiz round of each difficulty from 1 to 6, so two levels ask
             // for two questions of each and find none. That makes six reports, one per
             // difficulty. The reports on what a scripted round lacks, seen in the rows below,
             // aren't expected here.
             c.ftue["database"]["quizzQuestions"] = json::array();
         },
         {"ftue.js: database.quizzQuestions: holds 0 questions of difficulty 1 for 2 quiz rounds "
          "of that difficulty",
          "ftue.js: database.quizzQuestions: holds 0 questions of difficulty 2 for 2 quiz rounds "
          "of that difficulty",
          "ftue.js: database.quizzQuestions: holds 0 questions of difficulty 3 for 2 quiz rounds "
          "of that difficulty",
          "ftue.js: database.quizzQuestions: holds 0 questions of difficulty 4 for 2 quiz rounds "
          "of that difficulty",
          "ftue.js: database.quizzQuestions: holds 0 questions of difficulty 5 for 2 quiz rounds "
          "of that difficulty",
          "ftue.js: database.quizzQuestions: holds 0 questions of difficulty 6 for 2 quiz rounds "
          "of that difficulty",
          "ftue.js: database.secretQuestions: holds 1 secret word of difficulty 1 for 2 levels "
          "drawing that difficulty",
          "ftue.js: sequences: holds 2 levels, the tutorial plays exactly one"}},
        {"TutorialWithFiveQuizRounds",
         [](ContentFixture& c) { KeepQuizRounds(c.ftue["sequences"][0], 5); },
         {TUTORIAL + "quizzList has 5 rounds, the tutorial's scripts are written for 6"}},
        {"TutorialFirstQuizWithoutHiddenRing",
         [](ContentFixture& c) {
             // With a single ring, and a pattern that shows one ring at the start, nothing is left
             // to hide. Two rules catch this: the general one on showing the whole answer, and the
             // tutorial's own on its first round.
             c.ftue["database"]["quizzQuestions"][0]["roundRings"] = Rings({"LAPIN"});
         },
         {"ftue.js: database.quizzQuestions[0] (id 9001): quiz pattern 1 shows rings that spell "
          "the whole answer \"LAPIN\" from the round's start",
          TUTORIAL + "quizzList[0]: the first quiz round asks for hidden rings, but "
                     "database.quizzQuestions[0] (id 9001) has 1 rings and "
                     "quizzAvailableRingBegin is 1"}},
        {"TutorialFirstQuizWithoutRingHelp",
         [](ContentFixture& c) { c.ftue["quizzCategories"][0].erase("quizzRingHelp"); },
         {TUTORIAL + "quizzList[0]: the first quiz round asks for a ring, but quizzRingHelp is 0"}},
        {"TutorialThirdQuizWithoutClueBonus",
         [](ContentFixture& c) { c.ftue["quizzCategories"][2]["roundBonusesType"] = {0}; },
         {TUTORIAL + "quizzList[2]: the third quiz round teaches \"BonusClue\", which its pattern "
                     "does not offer"}},
        {"TutorialThirdQuizWithoutExtraHint",
         [](ContentFixture& c) {
             // One text is enough for a question in general, so no general rule reports it. The
             // tutorial's third round needs a second one as its extra hint.
             c.ftue["database"]["quizzQuestions"][2]["roundListIndices"] = {"Il galope."};
         },
         {TUTORIAL + "quizzList[2]: the third quiz round shows an extra hint, which "
                     "database.quizzQuestions[2] (id 9003) does not have"}},
        {"TutorialDrawPicksSmallestId",
         [](ContentFixture& c) {
             // A second question of the third round's difficulty, listed last but with the smallest
             // id: the tutorial draws it, and it has no extra hint.
             json question = c.ftue["database"]["quizzQuestions"][2];
             // 8999 is below 9003, the id of the question it was copied from. The expected report
             // names index 6 and not index 2, which proves that the choice goes by id and not by
             // place in the list.
             question["id"] = 8999;
             question["roundListIndices"] = {"Il hennit."};
             c.ftue["database"]["quizzQuestions"].push_back(question);
         },
         {TUTORIAL + "quizzList[2]: the third quiz round shows an extra hint, which "
                     "database.quizzQuestions[6] (id 8999) does not have"}},
        {"TutorialFifthQuizWithoutLetterBonus",
         [](ContentFixture& c) { c.ftue["quizzCategories"][4].erase("roundBonusesType"); },
         {TUTORIAL + "quizzList[4]: the fifth quiz round teaches \"BonusLetter\", which its "
                     "pattern does not offer"}},
        {"TutorialFourthClueWithoutTimer",
         [](ContentFixture& c) { c.ftue["clueCategories"][3]["roundUseTimer"] = false; },
         {TUTORIAL + "clueList[3]: the fourth clue round explains the timer, which its pattern "
                     "does not use"}},
        {"TutorialGuidedClueRepeatingASyllable",
         [](ContentFixture& c) {
             // Answer and rings change together and still agree, PA and PA joining to PAPA. The
             // fault is that two rings carry the same syllable, so a syllable no longer tells
             // which ring is meant.
             json& clue = c.ftue["database"]["clueQuestions"][1];
             clue["roundAnswer"] = "PAPA";
             clue["roundRings"] = Rings({"PA", "PA"});
         },
         {"ftue.js: database.clueQuestions[1] (id 9502): repeats the syllable \"PA\": the "
          "tutorial's hand leads through the rings by syllable"}},
    };
}

// Empty on purpose: it only gives the test below access to its BrokenCase through GetParam.
class BrokenContentTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContentTest, ReportsTheFaultWithFileRecordAndReason) {
    // Built anew for each case, because breakIt changes the fixture in place and one case's damage
    // must not reach the next.
    ContentFixture fixture = ContentFixture::Valid();
    GetParam().breakIt(fixture);
    // The parameter decides on the simulation, so a row with simulate left at false expects no
    // simulation reports.
    const CheckReport report = CheckFixture(fixture, GetParam().simulate);
    EXPECT_EQ(report.status, CheckStatus::Problems);
    // Vectors are equal only if their length, order and texts all agree, so this line also catches
    // reports that nobody expected.
    EXPECT_EQ(Lines(report), GetParam().expected);
}

// The last argument names each instance after its case, so a single one can be run with a filter
// such as *UnknownPenalty instead of by its index in the table.
INSTANTIATE_TEST_SUITE_P(ContentChecker, BrokenContentTest, testing::ValuesIn(BrokenCases()),
                         [](const auto& info) { return info.param.name; });

// The ground the table stands on: its cases start from this fixture, so a fault in it would add
// reports to them as well. If this test fails together with many cases, look here first.
TEST(ContentChecker, ValidFixtureHasNoProblemAndPlaysThrough) {
    const CheckReport report = CheckFixture(ContentFixture::Valid(), true);
    EXPECT_EQ(report.status, CheckStatus::Clean);
    EXPECT_EQ(Lines(report), std::vector<std::string>{});
    // "Times over" is the number of records divided by the number of draws: 3 questions for 3
    // draws give 1.00. The fixture holds no spare quiz question or secret word, and that is why
    // erasing one question, or moving one secret word to another difficulty, is enough to make a
    // draw fall short in the cases above.
    EXPECT_EQ(report.summary,
              (std::vector<std::string>{
                  "standard content: 2 levels, 6 quiz rounds, 6 clue rounds; 6 quiz questions, 6 "
                  "clue questions, 2 secret words",
                  "simulation of the standard content: 2 levels played, 6 quiz draws, 2 secret "
                  "words, 6 clue rounds, every draw found a question",
                  "quiz questions of the standard content per difficulty: difficulty 1: 3 for 3 "
                  "draws (1.00 times over); difficulty 2: 3 for 3 draws (1.00 times over)",
                  "secret words of the standard content per difficulty: difficulty 1: 2 for 2 "
                  "draws (1.00 times over)",
                  "tutorial content: 1 level, 6 quiz rounds, 5 clue rounds; 6 quiz questions, 5 "
                  "clue questions, 1 secret word",
                  "simulation of the tutorial content: 1 level played, 6 quiz draws, 1 secret "
                  "word, 5 clue rounds, every draw found a question",
                  "quiz questions of the tutorial content per difficulty: difficulty 1: 1 for 1 "
                  "draw (1.00 times over); difficulty 2: 1 for 1 draw (1.00 times over); "
                  "difficulty 3: 1 for 1 draw (1.00 times over); difficulty 4: 1 for 1 draw (1.00 "
                  "times over); difficulty 5: 1 for 1 draw (1.00 times over); difficulty 6: 1 for "
                  "1 draw (1.00 times over)",
                  "secret words of the tutorial content per difficulty: difficulty 1: 1 for 1 "
                  "draw (1.00 times over)"}));
}

TEST(ContentChecker, SyntaxErrorIsReportedWithLineAndCharacterColumn) {
    ContentFixture fixture = ContentFixture::Valid();
    // The parser stops on the closing quote of the unexpected "id", the 28th character of the third
    // line (its 29th byte: "é" takes two).
    fixture.databaseText = "{\n  \"quizzQuestions\": [\n    {\"roundAnswer\": \"é\" \"id\": 1}\n";
    const CheckReport report = CheckFixture(fixture, false);
    // ASSERT and not EXPECT: the lines below read problems[0], which doesn't exist if the list is
    // empty, so the test has to stop here.
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.status, CheckStatus::Problems);
    const Problem& problem = report.problems[0];
    EXPECT_EQ(problem.file, "database.js");
    // For a syntax error the record field holds a position, since there is no parsed record to
    // name. On the third line the brace is character 5, the key runs from 6 to 18, the colon is
    // 19, "é" with its quotes 21 to 23, and "id" with its quotes 25 to 28. Counted in bytes the
    // result would be 29.
    EXPECT_EQ(problem.record, "line 3, column 28");
    // Only the beginning is compared; what follows is detail in the JSON library's own wording.
    EXPECT_TRUE(problem.reason.starts_with("JSON syntax error: syntax error while parsing object"))
        << problem.reason;
    // The levels and tutorial documents are still checked.
    EXPECT_EQ(report.summary.size(), 1u);
}

TEST(ContentChecker, EmptyDocumentIsASyntaxErrorAtItsStart) {
    ContentFixture fixture = ContentFixture::Valid();
    // The document holds one space, at column 1. The parser meets the end of the input right
    // behind it, hence the expected column 2.
    fixture.ftueText = " ";
    const CheckReport report = CheckFixture(fixture, false);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].file, "ftue.js");
    EXPECT_EQ(report.problems[0].record, "line 1, column 2");
}

// prepare brings the folder into the wanted state and returns the path to check, which need not be
// the folder it was given. errorEnd is held against the end of the message only, because the part
// before it can contain the temporary folder's path.
struct UnreadableCase {
    std::string name;
    std::function<std::filesystem::path(const std::filesystem::path&)> prepare;
    std::string errorEnd;
};

// Input that can't be read has a status of its own, with the reason in readError and no problems
// listed. A caller can thus tell a wrong path or a missing file from content that was read and
// found faulty.
TEST(ContentChecker, UnreadableInputIsNotAContentProblem) {
    const std::vector<UnreadableCase> cases = {
        {"missing folder", [](const auto& dir) { return dir / "nowhere"; }, ": no such folder"},
        {"folder without documents",
         [](const auto& dir) {
             // The Tavik folder exists but is empty, so the levels document is found neither
             // inside it nor directly in the given folder; the message names both places.
             std::filesystem::create_directories(dir / "Tavik");
             return dir;
         },
         ": holds neither Tavik/sequences.js nor sequences.js"},
        {"missing bank",
         [](const auto& dir) {
             // Starts from a complete folder, so the removed bank is the only possible reason for
             // the error.
             ContentFixture::Valid().Write(dir);
             std::filesystem::remove(dir / "Tavik" / "database.js");
             return dir;
         },
         "database.js: no such file"},
        {"bank that is a FIFO",
         [](const auto& dir) {
             ContentFixture::Valid().Write(dir);
             const auto bank = dir / "Tavik" / "database.js";
             std::filesystem::remove(bank);
             // Opening a FIFO for reading normally waits until something opens it for writing,
             // which never happens here. The type must therefore be looked at before the file is
             // opened, or the test would hang instead of failing.
             mkfifo(bank.c_str(), 0600);
             return dir;
         },
         "database.js: is a FIFO (named pipe), not a regular file"},
        {"levels that are a folder",
         [](const auto& dir) {
             ContentFixture::Valid().Write(dir);
             const auto levels = dir / "Tavik" / "sequences.js";
             // The file has to go first, as create_directory doesn't replace a regular file with a
             // folder of the same name.
             std::filesystem::remove(levels);
             std::filesystem::create_directory(levels);
             return dir;
         },
         "sequences.js: is a directory, not a regular file"},
    };
    for (const UnreadableCase& unreadable : cases) {
        // A new folder for each case, since the preparations leave different files behind.
        TempFolder folder;
        const CheckReport report =
            CheckContentFolder(unreadable.prepare(folder.Path()), CheckOptions{});
        // The cases share one test, so the name is added to each check to show which of them
        // failed.
        EXPECT_EQ(report.status, CheckStatus::Unreadable) << unreadable.name;
        EXPECT_TRUE(report.readError.ends_with(unreadable.errorEnd))
            << unreadable.name << ": " << report.readError;
        // A failed read must not also be listed as a content problem.
        EXPECT_TRUE(report.problems.empty()) << unreadable.name;
    }
}

// The path may be the folder that holds Tavik, as in the other tests, or Tavik itself with the
// documents directly inside.
TEST(ContentChecker, AcceptsTheTavikFolderItself) {
    TempFolder folder;
    ContentFixture::Valid().Write(folder.Path());
    const CheckReport report = CheckContentFolder(folder.Path() / "Tavik", CheckOptions{});
    EXPECT_EQ(report.status, CheckStatus::Clean);
    // Two lines, against eight in ValidFixtureHasNoProblemAndPlaysThrough, where the simulation is
    // switched on and adds its results and the counts per difficulty.
    EXPECT_EQ(report.summary.size(), 2u);
}

} // namespace

} // namespace tavik::contenttool
