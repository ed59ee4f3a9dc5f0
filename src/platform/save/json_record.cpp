/*
 * Turns records into JSON text and checks JSON values on their way back into record members.
 * Writer appends straight to one string, and its stack of counts, one per open object or array,
 * decides where commas and line breaks go. In the other direction ParseItems finds the array, the
 * ReadValue overloads convert single members, and Problems collects the mismatches until Flush
 * logs them together.
 */
#include "platform/save/json_record.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/log.h"

namespace engine::json::detail {

void Writer::NewLine() {
    out_ += '\n';
    out_.append(counts_.size() * 4, ' ');
}

// Places a comma and, pretty printed, a line break before an array element; a member
// value follows its key directly.
void Writer::BeforeValue() {
    // Key has already counted this member and placed its comma and line break, so the value only
    // clears the flag.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (counts_.empty()) return;
    // The count is tested before it grows: the first element sees 0 and gets no comma, the second
    // sees 1 and gets one.
    if (counts_.back()++ > 0) out_ += ',';
    if (pretty_) NewLine();
}

void Writer::BeginObject() {
    BeforeValue();
    out_ += '{';
    counts_.push_back(0);
}

void Writer::EndObject() {
    bool empty = counts_.back() == 0;
    // Popped before NewLine, so the bracket is indented one level less than the members; an empty
    // object stays "{}" on one line. Each End call needs its matching Begin, since back() on an
    // empty stack is undefined.
    counts_.pop_back();
    if (pretty_ && !empty) NewLine();
    out_ += '}';
}

void Writer::BeginArray() {
    BeforeValue();
    out_ += '[';
    counts_.push_back(0);
}

void Writer::EndArray() {
    bool empty = counts_.back() == 0;
    counts_.pop_back();
    if (pretty_ && !empty) NewLine();
    out_ += ']';
}

// Exactly one value must follow, because the flag set here makes the next BeforeValue skip its
// separator.
void Writer::Key(std::string_view name) {
    BeforeValue();
    AppendQuoted(name);
    out_ += pretty_ ? ": " : ":";
    afterKey_ = true;
}

void Writer::Int(int v) {
    BeforeValue();
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room
    // and ec needs no check.
    char buf[16];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, ptr);
}

void Writer::Float(float v) {
    BeforeValue();
    if (!std::isfinite(v)) {
        out_ += "null";  // JSON has no NaN or infinity
        return;
    }
    if (v == 0.0f && std::signbit(v)) {
        out_ += "-0.0";  // "-0" would read back as the integer 0
        return;
    }
    // The shortest form of a float is well below this size: -1.1754944e-38 takes 14 characters.
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, ptr);
}

void Writer::Bool(bool v) {
    BeforeValue();
    out_ += v ? "true" : "false";
}

void Writer::String(std::string_view v) {
    BeforeValue();
    AppendQuoted(v);
}

// nlohmann escapes quotes and control characters; bytes that are not UTF-8 become
// U+FFFD, so the text always parses back.
void Writer::AppendQuoted(std::string_view v) {
    // The -1 keeps the output on one line and the false leaves valid non-ASCII text as UTF-8; with
    // the default error handler, dump would throw on invalid bytes.
    out_ += nlohmann::json(std::string(v)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The result points into doc, so doc must outlive it and stay unchanged while it is used.
const Doc* ParseItems(std::string_view text, std::string_view source, Doc& doc) {
    const char* why = nullptr;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        why = "the text is empty";
    } else {
        // The last argument turns exceptions off, so a syntax error comes back as a discarded
        // value.
        doc = Doc::parse(text.begin(), text.end(), nullptr, false);
        if (doc.is_discarded()) {
            why = "the text is not valid JSON";
        } else if (!doc.is_object()) {
            why = "the text is not a JSON object";
        } else {
            auto it = doc.find("Items");
            if (it == doc.end()) {
                why = "it has no \"Items\" member";
            } else if (!it->is_array()) {
                why = "its \"Items\" member is not an array";
            } else {
                return &*it;
            }
        }
    }
    Log::Error(std::string(source) + " cannot be read as a list of records: " + why);
    return nullptr;
}

bool ReadValue(const Doc& v, int& out) {
    // This is true for unsigned values as well, hence the separate test inside:
    // 18446744073709551615 converted to int64 would become -1 and pass the range check.
    if (v.is_number_integer()) {
        // Unsigned and signed both fit in int64 here; larger ones are not ints.
        if (v.is_number_unsigned() &&
            v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())) {
            return false;
        }
        std::int64_t n = v.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_number_float()) {
        // A whole number written with a fraction (3.0) is still that int.
        float f = v.get<float>();
        // The upper bound is exclusive because the largest int has no exact float and would round
        // up to 2147483648. The range is tested before the cast, which is undefined outside it;
        // 3.5 is refused because trunc gives 3.
        if (!(f >= -2147483648.0f && f < 2147483648.0f) || std::trunc(f) != f) return false;
        out = static_cast<int>(f);
        return true;
    }
    return false;
}

bool ReadValue(const Doc& v, float& out) {
    if (v.is_number_float()) {
        out = v.get<float>();
    } else if (v.is_number_unsigned()) {
        out = static_cast<float>(v.get<std::uint64_t>());
    } else if (v.is_number_integer()) {
        out = static_cast<float>(v.get<std::int64_t>());
    } else {
        return false;
    }
    return true;
}

bool ReadValue(const Doc& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool ReadValue(const Doc& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get_ref<const std::string&>();
    return true;
}

bool ReadValue(const Doc& v, std::optional<std::string>& out) {
    // Here null is a successful read that clears the member, so a default value set by the
    // constructor does not survive it.
    if (v.is_null()) {
        out.reset();
        return true;
    }
    if (!v.is_string()) return false;
    out = v.get_ref<const std::string&>();
    return true;
}

bool ReadValue(const Doc& v, std::vector<std::string>& out) {
    if (!v.is_array()) return false;
    // Filled separately so that a bad element halfway, as in ["a", 1], leaves out as it was.
    std::vector<std::string> list;
    list.reserve(v.size());
    for (const Doc& e : v) {
        if (!e.is_string()) return false;
        list.push_back(e.get_ref<const std::string&>());
    }
    out = std::move(list);
    return true;
}

// Only the first mismatch keeps its name, later ones just raise the count; items are numbered from
// 0.
void Problems::Note(std::size_t item, const char* member) {
    if (count_++ == 0) first_ = "\"" + std::string(member) + "\" of item " + std::to_string(item);
}

void Problems::Flush(std::string_view source) const {
    if (count_ == 0) return;
    // With three mismatches noted, the line names the first and adds "and 2 more member(s)".
    std::string more = count_ > 1 ? " and " + std::to_string(count_ - 1) + " more member(s)" : "";
    Log::Error(std::string(source) + ": member " + first_ + more +
               " had the wrong type; kept the default value");
}

void LogNotObject(std::string_view source, std::size_t item) {
    Log::Error(std::string(source) + " cannot be read as a list of records: item " + std::to_string(item) +
               " is not an object");
}

}  // namespace engine::json::detail
