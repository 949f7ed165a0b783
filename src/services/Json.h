#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pixtarn {

/// A parsed JSON value. Every question can be put to every value: a member that is missing, or that of something other
/// than an object, is simply not present, so `answer["ranking"]["name"].string()` needs no checks on the way.
class Json {
public:
    /// Not present when the text is not JSON or is nested absurdly deep.
    [[nodiscard]] static Json parse(std::string_view text);
    /// The body of an HTTP answer; not present unless its status is 200.
    [[nodiscard]] static Json ofAnswer(int status, std::string_view data);

    /// The text as it has to stand between the quotes of a JSON string.
    [[nodiscard]] static std::string escape(std::string_view text);

    /// True for any parsed value, null included.
    [[nodiscard]] bool isPresent() const { return kind_ != Kind::Missing; }
    [[nodiscard]] bool isObject() const { return kind_ == Kind::Object; }
    [[nodiscard]] bool isArray() const { return kind_ == Kind::Array; }

    /// Each gives nothing for a value of another type.
    [[nodiscard]] std::optional<std::string> string() const;
    /// A whole number that fits an int.
    [[nodiscard]] std::optional<int> integer() const;
    /// A string read with leadingInt(), which is how the web service sends "status" and most other numbers.
    [[nodiscard]] std::optional<int> integerInString() const;
    /// A string that is exactly a decimal number, such as "0" or "-1", with nothing around it.
    [[nodiscard]] std::optional<int> decimalInString() const;

    /// The first member of that name.
    [[nodiscard]] const Json& operator[](std::string_view name) const;
    /// Empty unless this is an array.
    [[nodiscard]] const std::vector<Json>& elements() const;

private:
    class Builder;
    enum class Kind { Missing, Literal, Number, String, Array, Object };

    Kind kind_ = Kind::Missing;
    /// Under which the enclosing object holds this.
    std::string name_;
    /// Of a string or a number.
    std::string text_;
    std::vector<Json> children_;
};

}  // namespace pixtarn
