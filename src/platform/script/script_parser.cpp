/*
 * Cuts script text at line breaks and splits each line into words. ParseScript hands every raw
 * line to SplitWords and keeps a failure in that line's own error, so one bad line does not stop
 * the rest from being parsed. No state passes between lines, so a quote cannot run over a line
 * break.
 */
#include "platform/script/script_parser.h"

namespace engine::script {
namespace {
// '\r' counts as blank, so a file with CRLF line ends leaves no stray character on the last word.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        while (i < n && IsBlank(line[i])) ++i;
        // '#' is tested only where a word starts, so names such as OBJECT/#2 keep theirs.
        if (i >= n || line[i] == '#') break;
        std::string word;
        // Quoted and bare parts add to the same word until a blank outside quotes; "" alone gives
        // an empty word.
        while (i < n && !IsBlank(line[i])) {
            char c = line[i];
            if (c != '"') {
                word += c;
                ++i;
                continue;
            }
            std::size_t open = i++;
            bool closed = false;
            while (i < n) {
                char q = line[i];
                if (q == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                // A backslash that ends the line has nothing to escape and is kept as text; the
                // quote then counts as unclosed.
                if (q == '\\' && i + 1 < n) {
                    char e = line[i + 1];
                    if (e == '"' || e == '\\')
                        word += e;
                    else if (e == 'n')
                        word += '\n';
                    else if (e == 't')
                        word += '\t';
                    else {
                        word += q;
                        word += e;
                    }
                    i += 2;
                    continue;
                }
                word += q;
                ++i;
            }
            if (!closed) {
                error = "the quote at column " + std::to_string(open + 1) + " is not closed";
                words.clear();
                return false;
            }
        }
        words.push_back(std::move(word));
    }
    return true;
}

std::vector<ScriptLine> ParseScript(std::string_view text) {
    std::vector<ScriptLine> lines;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark from an editor
    int number = 0;
    // The number test gives empty text one blank line; "a\n" still gives one line, not two.
    while (!text.empty() || number == 0) {
        auto nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ScriptLine line;
        line.number = ++number;
        line.text = std::string(Trim(raw));
        SplitWords(raw, line.words, line.error);
        lines.push_back(std::move(line));
        if (nl == std::string_view::npos) break;
    }
    return lines;
}

}  // namespace engine::script
