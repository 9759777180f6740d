// One line of a .play script, read word by word, and the two ways in which a line can go wrong.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv::playtest {

// The line cannot be parsed.
struct SyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The line did not hold.
struct Mismatch : std::runtime_error {
    Mismatch(std::string_view expected, std::string_view got);
};

// Nothing unless the whole text is a finite number.
std::optional<double> parseNumber(std::string_view text);

// Each reader takes the next word, and throws a SyntaxError if there is none or it is not of that kind.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool atEnd() const { return next_ == words_.size(); }
    std::string word();
    double number();
    double seconds();
    int integer();
    bool boolean();
    // Throws if words are left. A command calls it before it does anything.
    void end() const;
    std::string lastWord();

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

}  // namespace qv::playtest
