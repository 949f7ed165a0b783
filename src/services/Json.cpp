/*
 * Parses JSON text into a tree of values and reads typed answers out of it. The RapidJSON reader
 * sends its events to Builder, which hangs each value into the innermost open container, and
 * parse() then moves the finished root out. Numbers are kept as text and converted when someone
 * asks for them. A failed parse gives the same "not present" value as a missing member.
 */
#include "services/Json.h"

#include <charconv>
#include <utility>

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/io/Value.h"
#include "services/ExtendHttpProtocolDelegate.h"

namespace pixtarn {
namespace {

// 32 containers may be open at once; opening the 33rd makes open() return false, which ends the
// parse with an error.
constexpr size_t kMaxDepth = 32;

}  // namespace

/// Builds the tree from the reader's events, and stops the reader before its recursion can overflow the stack.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    using Length = rapidjson::SizeType;

    /// true, false and null.
    bool Default() { return add(Kind::Literal); }
    bool RawNumber(const char* text, Length length, bool /*copy*/) { return add(Kind::Number, {text, length}); }
    bool String(const char* text, Length length, bool /*copy*/) { return add(Kind::String, {text, length}); }

    // The reader reports a member's name before its value, so the name waits in name_ until add()
    // takes it.
    bool Key(const char* text, Length length, bool /*copy*/) {
        name_.assign(text, length);
        return true;
    }

    bool StartObject() { return open(Kind::Object); }
    bool EndObject(Length /*count*/) { return close(); }
    bool StartArray() { return open(Kind::Array); }
    bool EndArray(Length /*count*/) { return close(); }

    Json takeRoot() { return std::move(root_); }

private:
    // The reference holds only until the same container grows again, so add() fills the value in
    // at once.
    Json& next() { return open_.empty() ? root_ : open_.back()->children_.emplace_back(); }

    bool add(Kind kind, std::string_view text = {}) {
        Json& value = next();
        value.kind_ = kind;
        // Taking the name also clears it, so array elements get none: in {"a":[1]} the array is
        // named "a" and the 1 has an empty name.
        value.name_ = std::exchange(name_, {});
        value.text_ = text;
        return true;
    }

    bool open(Kind kind) {
        add(kind);
        // add() has just put the container in its place: at the root when nothing is open,
        // otherwise as the last child of the innermost one.
        open_.push_back(open_.empty() ? &root_ : &open_.back()->children_.back());
        return open_.size() <= kMaxDepth;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    /// The unfinished containers, outermost first. Only the innermost grows, so the pointers stay good.
    std::vector<Json*> open_;
    std::string name_;
};

Json Json::parse(std::string_view text) {
    // An empty view may have a null data pointer, which must not reach the stream.
    if (text.empty()) return {};
    rapidjson::MemoryStream stream(text.data(), text.size());
    Builder builder;
    // Numbers stay texts: the reader's own conversion overflows on extreme exponents.
    if (rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder).IsError()) return {};
    // Reached only after a complete parse, so a half-built tree is not handed out.
    return builder.takeRoot();
}

Json Json::ofAnswer(int status, std::string_view data) {
    return status == kHttpOk ? parse(data) : Json();
}

std::string Json::escape(std::string_view text) {
    if (text.empty()) return {};
    rapidjson::StringBuffer quoted;
    rapidjson::Writer<rapidjson::StringBuffer>(quoted).String(text.data(), static_cast<Builder::Length>(text.size()));
    // The writer puts quotes around the text, and both are cut off here: a"b is written as "a\"b"
    // with 6 characters, of which the middle 4 are returned.
    return {quoted.GetString() + 1, quoted.GetSize() - 2};
}

std::optional<std::string> Json::string() const {
    return kind_ == Kind::String ? std::optional(text_) : std::nullopt;
}

std::optional<int> Json::integer() const {
    if (kind_ != Kind::Number) return std::nullopt;
    int number = 0;
    const char* end = text_.data() + text_.size();
    const auto [stop, error] = std::from_chars(text_.data(), end, number);
    // The whole text must be used up: "1.5" stops at the point and "1e3" at the e, so neither
    // counts. 2147483648 fails with a range error where int has 32 bits.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::optional<int> Json::integerInString() const {
    return kind_ == Kind::String ? std::optional(leadingInt(text_)) : std::nullopt;
}

std::optional<int> Json::decimalInString() const {
    if (kind_ != Kind::String) return std::nullopt;
    int number = 0;
    // from_chars skips no spaces and takes no plus sign, so " 1" and "+1" give nothing, and
    // neither do "1x" and an empty string.
    const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), number);
    if (error != std::errc{} || end != text_.data() + text_.size()) return std::nullopt;
    return number;
}

const Json& Json::operator[](std::string_view name) const {
    // Static, so the returned reference outlives the call and a chain of lookups can go on from
    // it. A reference to a real member lasts only as long as the tree that holds it.
    static const Json kMissing;
    if (!isObject()) return kMissing;
    for (const Json& member : children_) {
        if (member.name_ == name) return member;
    }
    return kMissing;
}

const std::vector<Json>& Json::elements() const {
    static const std::vector<Json> kNone;
    return isArray() ? children_ : kNone;
}

}  // namespace pixtarn
