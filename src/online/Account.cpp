/*
 * Keeps the logged-in player in the settings and prepares stored names and head indices for
 * display. Login::load and Login::save move the token and the Base64 name together, and isLoggedIn
 * looks at the token alone. Account::save writes the login, the head and the encrypted progress,
 * then has ScoreUtility update its data last, once every setting is written.
 */
#include "online/Account.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/io/Base64.h"
#include "platform/render/Text.h"
#include "services/KbUserDefault.h"
#include "services/ScoreUtility.h"

namespace pixtarn {

Login Login::load() {
    return {KbUserDefault::readString(setting::kUserToken), KbUserDefault::readString(setting::kUserName)};
}

void Login::save() const {
    KbUserDefault::saveString(token, setting::kUserToken);
    KbUserDefault::saveString(base64Name, setting::kUserName);
}

void Account::save() const {
    login.save();
    KbUserDefault::saveString(head, setting::kHeadIndex);
    KbUserDefault::saveString(ScoreUtility::encryptBase64Str(std::to_string(score)), setting::kUserScore);
    KbUserDefault::saveString(ScoreUtility::encryptBase64Str(std::to_string(guanka)), setting::kGuankaIndex);
    ScoreUtility::getInstance()->updateAllData();
}

bool isLoggedIn() {
    return !Login::load().token.empty();
}

void logOut() {
    // Stores an empty token and name over the old ones, which is what isLoggedIn tests for.
    Login{}.save();
}

int storedHeadIndex() {
    const std::string stored = KbUserDefault::readString(setting::kHeadIndex);
    return stored.empty() ? kNoHead : leadingInt(stored);
}

std::string headImage(int index) {
    // 0 gives p0.png and 11 gives p11.png; 12 and kNoHead both give the default picture.
    return index >= 0 && index < kHeadCount ? fmt::format("p{}.png", index) : "default-head.png";
}

std::string decodeUserName(std::string_view base64Name) {
    // Every way of ending a line, so that no name can spread over several; CR LF counts as one.
    constexpr std::string_view kLineBreaks[] = {"\r\n", "\n", "\r", "\v", "\f", "\u0085", "\u2028", "\u2029"};
    const std::string name = makeValidUtf8(base64Decode(base64Name).value_or(std::string(base64Name)));
    std::string line;
    for (std::string_view rest = name; !rest.empty();) {
        const auto found =
            std::ranges::find_if(kLineBreaks, [rest](std::string_view end) { return rest.starts_with(end); });
        // Other text is copied byte by byte. "\r\n" has to stand before "\r" in the list, or
        // "a\r\nb" would get two blanks instead of one.
        line += found == std::end(kLineBreaks) ? rest.front() : ' ';
        rest.remove_prefix(found == std::end(kLineBreaks) ? 1 : found->size());
    }
    return line;
}

std::string withoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

}  // namespace pixtarn
