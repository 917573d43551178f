/*
 * Builds a throwaway content tree on disk that lives as long as one object. The constructor makes
 * a unique temporary folder, copies the documents into its Tavik subfolder and writes a
 * regenerated sequences.js beside them; the destructor deletes the whole tree. Folder() gives the
 * parent of Tavik, so the object must outlive whatever still reads from that path.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace tavik::bench {

// A content folder for benchmarks: the shipped documents with the level list cut or grown to a
// given number of levels (later levels repeat the shipped ones in turn, renumbered).
class GeneratedContent {
public:
    GeneratedContent(const std::filesystem::path& shipped, int levels)
        : folder(MakeTemporaryFolder()) {
        const std::filesystem::path from = shipped / "Tavik";
        const std::filesystem::path to = folder / "Tavik";
        std::filesystem::create_directories(to);
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            if (entry.path().filename() != "sequences.js") {
                std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        std::ifstream in(from / "sequences.js");
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(in);
        const nlohmann::ordered_json shippedLevels = document["sequences"];
        nlohmann::ordered_json grown = nlohmann::ordered_json::array();
        for (int i = 0; i < levels; ++i) {
            // A copy, so renumbering leaves the shipped entry intact for its next turn: with 10
            // shipped levels, i = 23 copies entry 3 and numbers it 23.
            nlohmann::ordered_json level =
                shippedLevels[static_cast<std::size_t>(i) % shippedLevels.size()];
            level["numSequence"] = i;
            grown.push_back(std::move(level));
        }
        document["sequences"] = std::move(grown);
        // The temporary stream closes at the end of this statement, so the file is flushed before
        // the constructor returns.
        std::ofstream(to / "sequences.js") << document.dump(2);
    }
    ~GeneratedContent() {
        // The error_code overload reports a failed removal here instead of throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Two copies would share one folder, and the first destroyed would delete it under the other.
    GeneratedContent(const GeneratedContent&) = delete;
    GeneratedContent& operator=(const GeneratedContent&) = delete;

    const std::filesystem::path& Folder() const { return folder; }

    // A new empty folder under the system's temporary one.
    static std::filesystem::path MakeTemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tavik-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        return pattern;
    }

private:
    std::filesystem::path folder;
};

} // namespace tavik::bench
