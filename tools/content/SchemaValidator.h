#pragma once

#include "tools/content/Problem.h"
#include "tools/content/RecordSchema.h"

#include <nlohmann/json.hpp>
#include <string>

namespace tavik::contenttool {

// Walks a parsed document against a record schema and reports every member the game's reader would
// misread or silently drop: a wrong JSON type, an integer outside 32 bits, a key no record has.
class SchemaValidator {
public:
    SchemaValidator(std::string file, ProblemLog& log);

    // True when the value can be read as the record without loss.
    bool Validate(const nlohmann::json& value, const RecordSchema& schema);

private:
    void CheckRecord(const nlohmann::json& value, const RecordSchema& schema,
                     const std::string& record, const std::string& path);
    void CheckField(const nlohmann::json& value, const FieldSchema& field,
                    const std::string& record, const std::string& path);
    void CheckRecordList(const nlohmann::json& value, const FieldSchema& field,
                         const std::string& record, const std::string& path);
    void CheckInteger(const nlohmann::json& value, const std::string& record,
                      const std::string& path);
    void Report(const std::string& record, const std::string& path, const std::string& reason);

    std::string file;
    ProblemLog& log;
    bool valid = true;
};

} // namespace tavik::contenttool
