/*
 * Splits a script line into words once, in the constructor, and then hands them out in order. The
 * typed readers all go through word(), which moves next_ on, so a word is used up even if its
 * reader then refuses it. Bad input leaves as a SyntaxError.
 */
#include "playtest/script_line.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace qv::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Takes a quoted word off the front of `text`.
std::string takeQuoted(std::string_view& text) {
    std::string word;
    for (size_t i = 1; i < text.size(); ++i) {
        char character = text[i];
        if (character == '"') {
            text.remove_prefix(i + 1);
            return word;
        }
        if (character == '\\' && ++i < text.size()) {
            character = text[i] == 'n' ? '\n' : text[i];
            if (text[i] != 'n' && text[i] != '"' && text[i] != '\\')
                throw SyntaxError(fmt::format("unknown escape \\{}", text[i]));
        }
        word += character;
    }
    throw SyntaxError("a quote is not closed");
}

}  // namespace

Mismatch::Mismatch(std::string_view expected, std::string_view got)
    : std::runtime_error(fmt::format("expected {}, got {}", expected, got)) {}

std::optional<double> parseNumber(std::string_view text) {
    // from_chars does not accept a leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "5x", and isfinite refuses "inf" and "nan", which from_chars would
    // take.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

ScriptLine::ScriptLine(std::string_view text) {
    // A # starts a comment even inside a bare word: wait 5#note gives "wait" and "5". Within
    // quotes it is an ordinary character. A blank line gives no words.
    for (size_t start; (start = text.find_first_not_of(kBlanks)) != std::string_view::npos && text[start] != '#';) {
        text.remove_prefix(start);
        if (text.starts_with('"')) {
            words_.push_back(takeQuoted(text));
        } else {
            words_.emplace_back(text.substr(0, text.find_first_of(" \t\r#")));
            text.remove_prefix(words_.back().size());
        }
    }
}

std::string ScriptLine::word() {
    if (atEnd()) throw SyntaxError("an argument is missing");
    return words_[next_++];
}

double ScriptLine::number() {
    const std::string text = word();
    if (const std::optional<double> value = parseNumber(text)) return *value;
    throw SyntaxError(fmt::format("\"{}\" is not a number", text));
}

double ScriptLine::seconds() {
    const double value = number();
    if (value < 0 || value > 1e7) throw SyntaxError(fmt::format("{} is not a time", value));
    return value;
}

int ScriptLine::integer() {
    const double value = number();
    // The range is checked before the cast, which is undefined for a double that does not fit an
    // int. 1e3 passes as 1000; 2.5 does not.
    if (value != std::floor(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        throw SyntaxError(fmt::format("{} is not a whole number", value));
    return static_cast<int>(value);
}

bool ScriptLine::boolean() {
    const std::string text = word();
    if (text != "true" && text != "false") throw SyntaxError(fmt::format("\"{}\" is neither true nor false", text));
    return text == "true";
}

void ScriptLine::end() const {
    if (!atEnd()) throw SyntaxError(fmt::format("\"{}\" is one argument too many", words_[next_]));
}

std::string ScriptLine::lastWord() {
    std::string last = word();
    end();
    return last;
}

}  // namespace qv::playtest
