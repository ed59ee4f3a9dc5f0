#pragma once
// Script text to lines of words. One command a line; words split on blanks; a word
// that starts with '#' outside quotes starts a comment to the end of the line;
// "double quotes" make one word of text with blanks (quotes may sit inside a word:
// a"b c" is the word `ab c`). Inside quotes \" is a quote, \\ a backslash, \n a line
// break and \t a tab; any other backslash stays as written.
#include <string>
#include <string_view>
#include <vector>

namespace engine::script {

struct ScriptLine {
    int number = 0;                  // 1-based line number in the file
    std::string text;                // the line as written, trimmed
    std::vector<std::string> words;  // empty for blank and comment lines
    std::string error;               // set when the line cannot be split (unclosed quote)
};

// Splits one line; false with the reason in `error` when a quote is left open.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error);

// Every line of the text, blank and comment lines included (with no words).
std::vector<ScriptLine> ParseScript(std::string_view text);

}  // namespace engine::script
