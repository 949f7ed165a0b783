#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pixtarn::server {

/// Both ends belong to it.
struct Range {
    int least;
    int most;
};

/// Nothing unless the whole text is a decimal integer within the range.
[[nodiscard]] std::optional<int> parseInteger(std::string_view text, Range range);

[[nodiscard]] std::string encodeBase64(std::string_view bytes);
[[nodiscard]] std::optional<std::string> decodeBase64(std::string_view text);

/// The named values of a query or of a JSON body. A value that is missing, of another type or out of range reads as
/// nothing.
class Fields {
public:
    using Values = std::map<std::string, std::string>;

    explicit Fields(Values texts = {}, Values numbers = {});

    /// Has no values at all unless the body is one JSON object of texts and numbers.
    [[nodiscard]] static Fields fromJson(std::string_view body);

    [[nodiscard]] std::optional<std::string> text(const std::string& name) const;
    /// The bytes that a text holds in Base64.
    [[nodiscard]] std::optional<std::string> decoded(const std::string& name) const;
    /// The integer that a text holds.
    [[nodiscard]] std::optional<int> decimal(const std::string& name, Range range) const;
    /// An integer that was sent as a JSON number.
    [[nodiscard]] std::optional<int> number(const std::string& name, Range range) const;

private:
    Values texts_;
    Values numbers_;
};

}  // namespace pixtarn::server
