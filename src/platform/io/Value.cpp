/*
 * Implements a tagged union whose readers accept any held kind: each `as...` function checks the
 * alternative in `data_` before reading it, then converts or falls back. The container readers and
 * `valueForKey` return references, to static empty objects when nothing fits, so lookups chain
 * through nested dictionaries without a test at each step. `asInt` leaves texts to `leadingInt`.
 */
#include "platform/io/Value.h"

#include <charconv>

namespace pixtarn {

Value::Value() = default;
Value::Value(int number) : data_(number) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(ValueArray array) : data_(std::move(array)) {}
Value::Value(ValueMap map) : data_(std::move(map)) {}

Value::Value(const Value& other) = default;
// A moved-from value keeps its kind: a text still answers true to `isString`.
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

bool Value::isNone() const {
    return std::holds_alternative<std::monostate>(data_);
}

bool Value::isInt() const {
    return std::holds_alternative<int>(data_);
}

bool Value::isString() const {
    return std::holds_alternative<std::string>(data_);
}

bool Value::isArray() const {
    return std::holds_alternative<ValueArray>(data_);
}

bool Value::isMap() const {
    return std::holds_alternative<ValueMap>(data_);
}

int Value::asInt() const {
    if (isInt()) return std::get<int>(data_);
    return isString() ? leadingInt(std::get<std::string>(data_)) : 0;
}

std::string Value::asString() const {
    if (isString()) return std::get<std::string>(data_);
    return isInt() ? std::to_string(std::get<int>(data_)) : std::string();
}

const ValueArray& Value::asArray() const {
    static const ValueArray kEmpty;
    return isArray() ? std::get<ValueArray>(data_) : kEmpty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap kEmpty;
    return isMap() ? std::get<ValueMap>(data_) : kEmpty;
}

bool Value::operator==(const Value& other) const {
    // The kinds must match too: the integer 5 and the text "5" differ, although `asInt` gives 5
    // for both.
    return data_ == other.data_;
}

const Value& valueForKey(const ValueMap& map, std::string_view key) {
    static const Value kNone;
    // `ValueMap` orders by `std::less<>`, so the view is compared directly, without building a
    // string.
    const auto entry = map.find(key);
    return entry == map.end() ? kNone : entry->second;
}

int leadingInt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r'))) {
        text.remove_prefix(1);
    }
    // from_chars accepts a minus but no plus. "+12px" becomes "12px" and gives 12; "+-5" keeps its
    // plus, fails and gives 0.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;  // from_chars leaves it alone when it fails.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace pixtarn
