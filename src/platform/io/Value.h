#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pixtarn {

class Value;
using ValueArray = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// Nothing, an integer, a text, an array or a dictionary: the content of property lists, the context of a dialog,
/// the object of a notification. Asking for the wrong kind is harmless and gives 0 or an empty one.
class Value {
public:
    Value();
    Value(int number);
    Value(std::string text);
    Value(const char* text);
    Value(ValueArray array);
    Value(ValueMap map);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    [[nodiscard]] bool isNone() const;
    [[nodiscard]] bool isInt() const;
    [[nodiscard]] bool isString() const;
    [[nodiscard]] bool isArray() const;
    [[nodiscard]] bool isMap() const;

    /// The integer; of a text, what leadingInt() reads.
    [[nodiscard]] int asInt() const;
    /// The text; of an integer, its decimal digits.
    [[nodiscard]] std::string asString() const;
    [[nodiscard]] const ValueArray& asArray() const;
    [[nodiscard]] const ValueMap& asMap() const;

    [[nodiscard]] bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, int, std::string, ValueArray, ValueMap> data_;
};

/// The entry of a dictionary, or the none value when there is no such key.
[[nodiscard]] const Value& valueForKey(const ValueMap& map, std::string_view key);

/// The optionally signed decimal number at the start of a text, behind any white space.
/// 0 when there are no digits or they overflow an int.
[[nodiscard]] int leadingInt(std::string_view text);

}  // namespace pixtarn
