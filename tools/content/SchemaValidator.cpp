/*
 * Walks a JSON value alongside a record schema and logs each mismatch. CheckRecord hands each
 * known member to CheckField, which descends again for records and lists. Two strings travel down:
 * the name of the nearest identified record and the path from there to the value, which Report
 * joins into a log entry. The walk goes on after a fault, so one call to Validate can log many.
 * Keys in the schema but absent from the JSON are not reported.
 */
#include "tools/content/SchemaValidator.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace tavik::contenttool {

namespace {

std::string Join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
}

// A float is shown by value, as in "found 2.5", because its type name would be just "number" and
// would not explain why an integer field refused it.
std::string Found(const nlohmann::json& value) {
    if (value.is_number_float()) {
        return value.dump();
    }
    return value.type_name();
}

bool IsInt32(const nlohmann::json& value) {
    // Unsigned values must be tested first, since is_number_integer also accepts them. Read as a
    // signed 64-bit number, 18446744073709551615 would become -1 and pass the range test.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<std::int32_t>::min() &&
               number <= std::numeric_limits<std::int32_t>::max();
    }
    return false;
}

} // namespace

SchemaValidator::SchemaValidator(std::string file, ProblemLog& log)
    : file(std::move(file)), log(log) {}

bool SchemaValidator::Validate(const nlohmann::json& value, const RecordSchema& schema) {
    // Reset on each call, so the result covers this value alone, although the log keeps the faults
    // of earlier calls.
    valid = true;
    CheckRecord(value, schema, "", "");
    return valid;
}

void SchemaValidator::Report(const std::string& record, const std::string& path,
                             const std::string& reason) {
    valid = false;
    log.Add(file, record, path.empty() ? reason : path + " " + reason);
}

void SchemaValidator::CheckRecord(const nlohmann::json& value, const RecordSchema& schema,
                                  const std::string& record, const std::string& path) {
    if (!value.is_object()) {
        Report(record, path, "must be an object, found " + Found(value));
        return;
    }
    for (const auto& [key, member] : value.items()) {
        const FieldSchema* field = schema.Find(key);
        if (field == nullptr) {
            Report(record, path, "has an unknown key \"" + key + "\"");
            // An unknown key has no schema to compare its value with, so nothing below it is
            // examined.
            continue;
        }
        CheckField(member, *field, record, Join(path, key));
    }
}

void SchemaValidator::CheckField(const nlohmann::json& value, const FieldSchema& field,
                                 const std::string& record, const std::string& path) {
    switch (field.kind) {
    case FieldKind::Integer:
        CheckInteger(value, record, path);
        break;
    case FieldKind::Boolean:
        if (!value.is_boolean()) {
            Report(record, path, "must be true or false, found " + Found(value));
        }
        break;
    case FieldKind::String:
        if (!value.is_string()) {
            Report(record, path, "must be a string, found " + Found(value));
        }
        break;
    case FieldKind::IntegerList:
    case FieldKind::StringList:
        if (!value.is_array()) {
            Report(record, path, "must be an array, found " + Found(value));
            // Leaves the switch, so a value that is not an array is not searched for elements.
            break;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string element = path + "[" + std::to_string(i) + "]";
            if (field.kind == FieldKind::IntegerList) {
                CheckInteger(value[i], record, element);
            } else if (!value[i].is_string()) {
                Report(record, element, "must be a string, found " + Found(value[i]));
            }
        }
        break;
    case FieldKind::Record:
        // field.record is set for the two record kinds only, by Of and ListOf in the schema; it is
        // null for the others.
        CheckRecord(value, *field.record, record, path);
        break;
    case FieldKind::RecordList:
        CheckRecordList(value, field, record, path);
        break;
    }
}

void SchemaValidator::CheckRecordList(const nlohmann::json& value, const FieldSchema& field,
                                      const std::string& record, const std::string& path) {
    if (!value.is_array()) {
        Report(record, path, "must be an array, found " + Found(value));
        return;
    }
    const RecordSchema& schema = *field.record;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string element = path + "[" + std::to_string(i) + "]";
        if (schema.identityKey.empty()) {
            CheckRecord(value[i], schema, record, element);
            continue;
        }
        // Elements of the top-level lists are records of their own: later reports name them.
        std::string name = record.empty() ? element : record + "." + element;
        const nlohmann::json& item = value[i];
        // The object test comes first because the key can only be looked up in an object. If the
        // key is missing or no 32-bit integer, the element is named by position alone, and a
        // wrongly typed key is then reported by CheckRecord.
        if (item.is_object() && item.contains(schema.identityKey) &&
            IsInt32(item.at(schema.identityKey))) {
            name += " (" + schema.identityKey + " " +
                    std::to_string(item.at(schema.identityKey).get<int>()) + ")";
        }
        // The path starts afresh, since the new name already holds the way here: a bad quizzList
        // entry reads "sequences[3] (numSequence 3): quizzList[0] ...".
        CheckRecord(item, schema, name, "");
    }
}

void SchemaValidator::CheckInteger(const nlohmann::json& value, const std::string& record,
                                   const std::string& path) {
    // Separates whole numbers that are too large or too small, such as 2147483648, from values of
    // another type. 2.0 is stored as a float and so counts as another type.
    if (value.is_number_integer() || value.is_number_unsigned()) {
        if (!IsInt32(value)) {
            Report(record, path, "is " + value.dump() + ", outside the 32-bit integer range");
        }
        return;
    }
    Report(record, path, "must be an integer, found " + Found(value));
}

} // namespace tavik::contenttool
