#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavik::contenttool {

// What a JSON member must hold for the game's reader to take it as written.
enum class FieldKind { Integer, Boolean, String, IntegerList, StringList, Record, RecordList };

struct RecordSchema;

struct FieldSchema {
    std::string name;
    FieldKind kind = FieldKind::Integer;
    const RecordSchema* record = nullptr; // the element type of Record and RecordList fields
};

// The members of one content record under their JSON keys. A record type with an identity key
// names its list elements in reports ("sequences[3] (numSequence 3)").
struct RecordSchema {
    std::string typeName;
    std::string identityKey;
    std::vector<FieldSchema> fields;

    const FieldSchema* Find(std::string_view name) const;
};

// The schemas of the content records, one per record type of content/*.h.
struct ContentSchemas {
    RecordSchema ring;
    RecordSchema reward;
    RecordSchema rewardPattern;
    RecordSchema bonus;
    RecordSchema penalty;
    RecordSchema points;
    RecordSchema penaltyList;
    RecordSchema sequence;
    RecordSchema quizzCategory;
    RecordSchema clueCategory;
    RecordSchema secretCategory;
    RecordSchema quizzQuestion;
    RecordSchema clueQuestion;
    RecordSchema secretQuestion;
    RecordSchema database;
    RecordSchema levelDesign;

    static const ContentSchemas& Get();
    ContentSchemas(const ContentSchemas&) = delete;
    ContentSchemas& operator=(const ContentSchemas&) = delete;

private:
    ContentSchemas();
};

} // namespace tavik::contenttool
