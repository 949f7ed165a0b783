#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pixtarn {

/// The newest solved daily challenge, kept in the settings as "date:seconds:uploaded".
struct DailyResultText {
    /// Nothing unless the text has exactly three parts.
    [[nodiscard]] static std::optional<DailyResultText> parse(std::string_view text);
    [[nodiscard]] std::string toString() const;

    /// From and to setting::kNewestDailyFightResult.
    [[nodiscard]] static std::optional<DailyResultText> load();
    void save() const;

    /// Notes that the web service has this result, unless another one has taken its place in the settings since.
    void markUploaded() const;

    /// Eight digits.
    std::string date;
    /// The solve time, as decimal text.
    std::string seconds;
    bool uploaded = false;
};

}  // namespace pixtarn
