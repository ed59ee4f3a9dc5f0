/*
 * Turns a pugixml tree into record text and record text back into a tree. Writing starts with
 * NewDocument, which hands out the root that values are appended to, and ends with ToText. Reading
 * goes through ParseDocument, which LoadFile calls once it has the bytes of a file; a null node
 * means that the record could not be had. Returned nodes point into the caller's document, so that
 * document must outlive them.
 */
#include "platform/save/xml_record.h"

#include <charconv>
#include <system_error>

namespace engine::xml::detail {
namespace {

namespace fs = std::filesystem;

// Whitespace is kept inside text (a string of spaces reads back as spaces) and line
// ends are not rewritten, so every string reads back as written. parse_doctype only
// puts a DOCTYPE into the tree so it can be refused; pugixml expands no entities but
// the five predefined ones and character references.
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_doctype) & ~pugi::parse_eol;

class StringWriter : public pugi::xml_writer {
public:
    void write(const void* data, std::size_t size) override {
        out.append(static_cast<const char*>(data), size);
    }
    std::string out;
};

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n";
    std::size_t b = s.find_first_not_of(kSpace);
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(kSpace);
    return s.substr(b, e - b + 1);
}

// from_chars skips no whitespace and stops at the first character it cannot use, hence the trim
// and the check of ptr: " 12 " gives 12, while "12a" is refused. out changes only on success,
// which is how a field with bad text keeps its default.
template <class N>
bool ParseNumber(std::string_view text, N& out) {
    std::string_view t = Trim(text);
    if (t.empty()) return false;
    N v{};
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || ptr != t.data() + t.size()) return false;
    out = v;
    return true;
}

}  // namespace

void AppendText(pugi::xml_node parent, const char* name, std::string_view text) {
    pugi::xml_node element = parent.append_child(name);
    element.append_child(pugi::node_pcdata).set_value(text.data(), text.size());
}

std::string ElementText(pugi::xml_node element) {
    std::string text;
    // Text can come in several children, as when a CDATA section follows plain text, so the pieces
    // are joined; nested elements add nothing.
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

std::string FormatInt(int v) {
    char buf[16];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ptr);
}

std::string FormatFloat(float v) {
    // Even a long float such as -1.17549435e-38 takes 15 characters, so the buffer cannot run out
    // and ec needs no check.
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ptr);
}

bool ParseInt(std::string_view text, int& out) {
    return ParseNumber(text, out);
}
bool ParseFloat(std::string_view text, float& out) {
    return ParseNumber(text, out);
}

bool ParseBool(std::string_view text, bool& out) {
    std::string_view t = Trim(text);
    if (t == "true" || t == "1") {
        out = true;
    } else if (t == "false" || t == "0") {
        out = false;
    } else {
        return false;
    }
    return true;
}

void LogBadValue(std::string_view source, const char* field, std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    Log::Error(std::string(source) + ": <" + field + "> holds \"" + shown +
               "\", which is not a valid value; it keeps its default");
}

std::string ToText(const pugi::xml_document& doc) {
    StringWriter writer;
    doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    // A member of a local is not moved implicitly; without std::move the whole text would be
    // copied.
    return std::move(writer.out);
}

pugi::xml_node NewDocument(pugi::xml_document& doc, const char* root) {
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    return doc.append_child(root);
}

pugi::xml_node ParseDocument(pugi::xml_document& doc, std::string_view text, const char* root,
                             std::string& why) {
    if (text.empty()) {
        why = "it is empty";
        return {};
    }
    pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_auto);
    if (!result) {
        why = std::string(result.description()) + " at byte " + std::to_string(result.offset);
        return {};
    }
    // pugixml accepts several top-level elements and document_element gives the first, so without
    // the count a text with a second root would pass as a record.
    int elements = 0;
    for (pugi::xml_node node : doc.children()) {
        if (node.type() == pugi::node_doctype) {
            why = "it has a document type declaration";
            return {};
        }
        if (node.type() == pugi::node_element) ++elements;
    }
    pugi::xml_node element = doc.document_element();
    if (elements != 1 || std::string_view(element.name()) != root) {
        why = "its root element is not <" + std::string(root) + ">";
        return {};
    }
    return element;
}

pugi::xml_node LoadFile(pugi::xml_document& doc, const fs::path& file, const char* root, bool& missing) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to nowhere counts as present and ends as
    // damaged, not as missing.
    missing = !fs::exists(fs::symlink_status(file, ec));
    if (missing) return {};

    std::string why;
    pugi::xml_node element;
    if (auto text = ReadFile(file)) {
        element = ParseDocument(doc, *text, root, why);
    } else {
        why = "it cannot be read";
    }
    if (element) return element;

    // Moving the file out of the way keeps its contents from being overwritten when the caller
    // writes a new one under the same name.
    auto aside = MoveAside(file, "damaged");
    Log::Error(
        "Save file " + file.string() + " is damaged (" + why + "); " +
        (aside ? "kept as " + aside->filename().string() : std::string("it could not be moved aside")) +
        ", reading it as missing");
    return {};
}

}  // namespace engine::xml::detail
