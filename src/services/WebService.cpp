#include "services/WebService.h"

#include <fmt/core.h>

#include "services/ExtendHttpProtocolAsyn.h"

namespace pixtarn::endpoint {
namespace {

std::string escaped(std::string_view value) {
    return ExtendHttpProtocolAsyn::urlescape1(value);
}

std::string marker() {
    return "t=" + escaped(build::kRequestMarker);
}

std::string pageQuery(int page, std::string_view token) {
    return fmt::format("&p={}&n={}", page, kRankingPageSize) + (token.empty() ? "" : "&token=" + escaped(token));
}

std::string dailyRankingPage(std::string_view action, int page, std::string_view token) {
    return fmt::format("{}{}?prefix={}{}", WebServiceBaseUrl, action, kServiceGameName, pageQuery(page, token));
}

}  // namespace

std::string moreAppParameters() {
    return WebServiceBaseUrl + "upload/get.action?name=config/pixtarn/android/moreapp.dat";
}

std::string userNameCheck(std::string_view base64Name) {
    return WebServiceBaseUrl + "fcexist.action?username=" + escaped(base64Name) + "&" + marker();
}

std::string login() {
    return WebServiceBaseUrl + "fclogin.action?" + marker();
}

std::string registration() {
    return WebServiceBaseUrl + "fcregister.action?" + marker();
}

std::string updateHead(int head, std::string_view token) {
    return fmt::format("{}fcupdatehead.action?head={}&token={}&{}", WebServiceBaseUrl, head, escaped(token), marker());
}

std::string deleteAccount() {
    return WebServiceBaseUrl + "deleteaccount.action?" + marker();
}

std::string uploadStatus() {
    return WebServiceBaseUrl + "fcuploadstatus.action?" + marker();
}

std::string uploadDaily() {
    return WebServiceBaseUrl + "fcuploaddaily.action";
}

std::string ranking(int type, int page, std::string_view token) {
    return fmt::format("{}fcgetstatus.action?{}&type={}{}", WebServiceBaseUrl, marker(), type, pageQuery(page, token));
}

std::string dailyRanking(int page, std::string_view token) {
    return dailyRankingPage("fcgetdailyranking.action", page, token);
}

std::string dailyRanking(int page, std::string_view token, std::string_view date, std::string_view seconds) {
    return dailyRanking(page, token) + "&dailydate=" + escaped(date) + "&dailytime=" + escaped(seconds);
}

std::string oldDailyRanking(int page, std::string_view token, std::string_view date) {
    return dailyRankingPage("fcgetolddailyranking.action", page, token) + "&dailydate=" + escaped(date);
}

std::string clock() {
    return WebServiceBaseUrl + "clock.action";
}

std::string dailyPuzzle(std::string_view date) {
    return fmt::format("{}upload/get.action?name=raverirevuredaz/{}/{}.txt", WebServiceBaseUrl,
                       escaped(date.substr(0, 4)), escaped(date));
}

std::string packList(bool color) {
    return pack(color, color ? "colorpuzzle.txt" : "blackpuzzle.txt");
}

std::string pack(bool color, std::string_view downloadName) {
    return fmt::format("http://{}/myweb/upload/get.action?name=zazavezidov/{}/{}", build::kServiceHost,
                       color ? "color" : "black", escaped(downloadName));
}

std::string testScore(int count) {
    return WebServiceBaseUrl + "fctestscore.action?t=pixtarnuser&num=" + std::to_string(count);
}

std::string testGuanka(int count) {
    return WebServiceBaseUrl + "fctestguanka.action?t=pixtarnuser&num=" + std::to_string(count);
}

std::string testDaily(int count) {
    return WebServiceBaseUrl + "fcuploadtest.action?prefix=pixtarn&n=" + std::to_string(count);
}

}  // namespace pixtarn::endpoint
