/*
 * Compares the checker's schemas with the JSON that default-constructed game records serialize to.
 * For each pair, the keys must be the same in both directions and each value must have the JSON
 * type that its schema field declares. A record type is covered only if it is listed in the table
 * of the test.
 */
#include "tools/content/RecordSchema.h"

#include "content/LevelDesign.h"

#include <set>

#include <gtest/gtest.h>

namespace tavik::contenttool {

namespace {

// Compares only the outer JSON type. Default records may hold empty lists, so the element type of
// a list cannot be told from the value.
bool KindMatches(FieldKind kind, const nlohmann::json& value) {
    switch (kind) {
    case FieldKind::Integer:
        return value.is_number_integer();
    case FieldKind::Boolean:
        return value.is_boolean();
    case FieldKind::String:
        return value.is_string();
    case FieldKind::IntegerList:
    case FieldKind::StringList:
    case FieldKind::RecordList:
        return value.is_array();
    case FieldKind::Record:
        return value.is_object();
    }
    // Reached only if kind holds a value outside the cases above, which then counts as a mismatch.
    return false;
}

// The checker's schemas must follow the records the game reads: a member added to a record and
// forgotten here would be reported as an unknown key in valid content.
TEST(RecordSchema, FollowsTheContentRecords) {
    const ContentSchemas& schemas = ContentSchemas::Get();
    // Each record converts to JSON as the pair is built, so only members that its serialization
    // writes can be compared.
    const std::vector<std::pair<const RecordSchema*, nlohmann::json>> records = {
        {&schemas.ring, Ring{}},
        {&schemas.reward, Reward{}},
        {&schemas.rewardPattern, RewardPattern{}},
        {&schemas.bonus, Bonus{}},
        {&schemas.penalty, Penalty{}},
        {&schemas.points, Points{}},
        {&schemas.penaltyList, PenaltyList{}},
        {&schemas.sequence, Sequence{}},
        {&schemas.quizzCategory, QuizzCategory{}},
        {&schemas.clueCategory, ClueCategory{}},
        {&schemas.secretCategory, SecretCategory{}},
        {&schemas.quizzQuestion, QuizzQuestion{}},
        {&schemas.clueQuestion, ClueQuestion{}},
        {&schemas.secretQuestion, SecretQuestion{}},
        {&schemas.database, Database{}},
        {&schemas.levelDesign, LevelDesign{}},
    };
    for (const auto& [schema, json] : records) {
        std::set<std::string> recordKeys;
        for (const auto& [key, value] : json.items()) {
            recordKeys.insert(key);
            const FieldSchema* field = schema->Find(key);
            // Fatal, because the next line dereferences field. It catches a record key that the
            // schema lacks.
            ASSERT_NE(field, nullptr) << schema->typeName << "." << key;
            EXPECT_TRUE(KindMatches(field->kind, value)) << schema->typeName << "." << key;
        }
        std::set<std::string> schemaKeys;
        for (const FieldSchema& field : schema->fields) {
            schemaKeys.insert(field.name);
        }
        // Catches the opposite case, a schema field that the record no longer has, which the
        // lookups above cannot notice.
        EXPECT_EQ(schemaKeys, recordKeys) << schema->typeName;
    }
}

} // namespace

} // namespace tavik::contenttool
