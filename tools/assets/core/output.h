// The folder that the assets are written to. Safe to use from several threads.
#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "core/canvas.h"

namespace qv::art {

// Indexed keeps only the 256 colours that matter most.
enum class Colors { Full, Indexed };

// Names include their extension and may include a folder. Writing one name twice is an error.
class Output {
public:
    explicit Output(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void write(const std::string& name, std::string_view bytes);
    void writePng(const std::string& name, const Canvas& picture, Colors colors = Colors::Full);
    // Copies every file of `source` but its README.md over what was generated.
    void replaceFrom(const std::filesystem::path& source);

private:
    std::filesystem::path folder_;
    std::mutex mutex_;
    std::set<std::string> written_;
};

}  // namespace qv::art
