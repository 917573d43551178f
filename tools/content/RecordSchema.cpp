/*
 * Describes the JSON layout of the content as data that a validator can walk. The small helpers
 * build one field each, and the ContentSchemas constructor assembles them into record schemas,
 * from the innermost records up to levelDesign, the root. Nested records are linked by pointers to
 * sibling members of the same object, so the whole set forms one tree that is reached through Get.
 */
#include "tools/content/RecordSchema.h"

namespace tavik::contenttool {

namespace {

FieldSchema Int(std::string name) {
    return {std::move(name), FieldKind::Integer, nullptr};
}
FieldSchema Bool(std::string name) {
    return {std::move(name), FieldKind::Boolean, nullptr};
}
FieldSchema Text(std::string name) {
    return {std::move(name), FieldKind::String, nullptr};
}
FieldSchema Ints(std::string name) {
    return {std::move(name), FieldKind::IntegerList, nullptr};
}
FieldSchema Texts(std::string name) {
    return {std::move(name), FieldKind::StringList, nullptr};
}
// Keeps the address of the record schema, not a copy, so the argument must outlive the field; the
// constructor below passes members of the single ContentSchemas object.
FieldSchema Of(std::string name, const RecordSchema& record) {
    return {std::move(name), FieldKind::Record, &record};
}
FieldSchema ListOf(std::string name, const RecordSchema& record) {
    return {std::move(name), FieldKind::RecordList, &record};
}

} // namespace

// Compares names exactly and returns null for an unknown key. The pointer leads into the fields
// vector, so it holds only while that vector is left unchanged.
const FieldSchema* RecordSchema::Find(std::string_view name) const {
    for (const FieldSchema& field : fields) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

const ContentSchemas& ContentSchemas::Get() {
    // Built on the first call and kept until the program ends, so references to it and the
    // pointers inside it stay valid.
    static const ContentSchemas schemas;
    return schemas;
}

ContentSchemas::ContentSchemas() {
    // The empty second entry means no identity key: a ring is reported by its path inside the
    // enclosing record, not under a name of its own.
    ring = {"Ring", "", {Int("displayOrder"), Text("syllab")}};
    // Has an id field but no identity key, so a fault in a step is placed under its reward
    // pattern, as in "rewards[2] (id 5): rewardStep[0].timerStep must be an integer, found
    // string".
    reward = {"Reward",
              "",
              {Int("id"), Text("name"), Int("timerStep"), Int("pointStep"), Int("percentStep"),
               Int("secretWordStep")}};
    rewardPattern = {"RewardPattern", "id", {Int("id"), ListOf("rewardStep", reward)}};
    bonus = {"Bonus", "id", {Int("id"), Text("name")}};
    penalty = {"Penalty",
               "id",
               {Int("id"), Int("quizzRingPoints"), Int("quizzRingTimer"), Int("quizzRingPercent")}};
    points = {"Points", "", {Ints("quizzPoints"), Ints("cluePoints"), Int("secretPoints")}};
    penaltyList = {
        "PenaltyList", "", {Ints("penaltiesQuizz"), Ints("penaltiesClue"), Int("penaltySecret")}};
    sequence = {"Sequence",
                "numSequence",
                {Int("numSequence"), Ints("quizzList"), Ints("clueList"), Int("secretWordCategory"),
                 Of("pointsList", points), Of("penaltyList", penaltyList),
                 Int("nbSequenceRewards")}};

    // Copied into both the quiz and the clue category, so a field added here is accepted in both.
    // The secret category lists its own fields and does not follow such a change.
    const std::vector<FieldSchema> roundCategory = {Int("id"),
                                                    Bool("roundUseTimer"),
                                                    Int("roundTimerMaxValue"),
                                                    Int("roundDifficulty"),
                                                    Ints("roundBonusesType"),
                                                    Int("rewardId")};
    quizzCategory = {"QuizzCategory", "id", roundCategory};
    for (const char* name : {"quizzAvailableRingBegin", "quizzRingHelp", "quizzBonusRingAddNumber",
                             "quizzBonusTimerAddNumber"}) {
        quizzCategory.fields.push_back(Int(name));
    }
    quizzCategory.fields.push_back(Bool("quizzLetterNumber"));
    clueCategory = {"ClueCategory", "id", roundCategory};
    clueCategory.fields.push_back(Int("clueHelpRewardId"));
    clueCategory.fields.push_back(Text("variationName"));
    clueCategory.fields.push_back(Int("variationParam"));
    secretCategory = {"SecretCategory",
                      "id",
                      {Int("id"), Bool("secretLetterNumber"), Int("secretBonusLetterNumber"),
                       Int("roundDifficulty"), Int("rewardId")}};

    // Copied into both question types. The copies of roundRings still point to the one ring
    // schema, which roundRingEasy uses as well.
    const std::vector<FieldSchema> question = {
        Int("id"),         Text("roundAnswer"),       ListOf("roundRings", ring),
        Text("roundTips"), Texts("roundListIndices"), Text("answerGender")};
    quizzQuestion = {"QuizzQuestion", "id", question};
    quizzQuestion.fields.push_back(Int("difficulty"));
    clueQuestion = {"ClueQuestion", "id", question};
    clueQuestion.fields.push_back(Int("clueQuestionNumber"));
    clueQuestion.fields.push_back(Int("secretWordId"));
    clueQuestion.fields.push_back(ListOf("roundRingEasy", ring));
    secretQuestion = {"SecretQuestion",
                      "secretWordId",
                      {Text("motSecret"), Int("secretWordId"), Int("difficulty")}};

    // Without an identity key, the bank only adds "database." to the path, and its elements get
    // names such as "database.clueQuestions[0] (id 9501)".
    database = {"Database",
                "",
                {ListOf("quizzQuestions", quizzQuestion), ListOf("clueQuestions", clueQuestion),
                 ListOf("secretQuestions", secretQuestion)}};
    levelDesign = {"LevelDesign",
                   "",
                   {ListOf("sequences", sequence), ListOf("quizzCategories", quizzCategory),
                    ListOf("clueCategories", clueCategory),
                    ListOf("secretCategories", secretCategory), ListOf("penalties", penalty),
                    ListOf("rewards", rewardPattern), ListOf("bonuses", bonus),
                    Of("database", database)}};
}

} // namespace tavik::contenttool
