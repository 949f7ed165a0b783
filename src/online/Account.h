#pragma once

#include <string>
#include <string_view>

namespace pixtarn {

inline constexpr int kHeadCount = 12;
inline constexpr int kNoHead = -1;

/// Who is logged in, as the settings hold it. Nobody is while the token is empty.
struct Login {
    [[nodiscard]] static Login load();
    void save() const;

    std::string token;
    std::string base64Name;
};

/// What the web service knows of a player.
struct Account {
    /// Makes this the device's account. Its score and stage replace the local ones.
    void save() const;

    Login login;
    std::string head;  ///< The head index as decimal text.
    int score = 0;
    int guanka = 0;
};

[[nodiscard]] bool isLoggedIn();
/// Score, stage and head stay.
void logOut();

[[nodiscard]] int storedHeadIndex();
/// The file name of a head's picture; that of the default head for an index that names none.
[[nodiscard]] std::string headImage(int index);

/// A name as the service and the settings hold it, made fit to show on one line: each line break or separator in it
/// becomes a blank. One that is not Base64 is taken as it is.
[[nodiscard]] std::string decodeUserName(std::string_view base64Name);
[[nodiscard]] std::string withoutLineBreaks(std::string text);

}  // namespace pixtarn
