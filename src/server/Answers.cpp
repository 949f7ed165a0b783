/*
 * Builds the JSON bodies of the answers. Most functions hand a lambda to `object`, which opens one
 * JSON object, lets the lambda write the members and returns the finished text in a response. Both
 * rankings go through `putPage` and differ in the row writer they give it. Names travel in Base64,
 * and numbers either as decimal text or as JSON numbers, so changing a helper changes what the
 * game has to parse.
 */
#include "server/Answers.h"

#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "server/Wire.h"

namespace pixtarn::server::answers {
namespace {

using Json = rapidjson::Writer<rapidjson::StringBuffer>;

void putText(Json& json, const char* key, const std::string& text) {
    json.Key(key);
    json.String(text.c_str());
}

/// Most numbers, codes and flags travel as decimal text.
template <typename Number>
void putDecimal(Json& json, const char* key, Number number) {
    // The cast admits enums and flags as well: `Status::Refused` goes out as "3" and true as "1".
    putText(json, key, std::to_string(static_cast<int>(number)));
}

void putNumber(Json& json, const char* key, int number) {
    json.Key(key);
    json.Int(number);
}

template <typename PutMembers>
Response object(PutMembers putMembers) {
    rapidjson::StringBuffer buffer;
    Json json(buffer);
    json.StartObject();
    putMembers(json);
    json.EndObject();
    return {.body = buffer.GetString()};
}

void writeProgressRow(Json& json, const RankingRow& row) {
    json.StartObject();
    putText(json, "name", encodeBase64(row.name));
    // Position 0 is sent as rank "1".
    putDecimal(json, "rank", row.position + 1);
    putNumber(json, "head", row.head);
    putDecimal(json, "level", row.value);
    json.EndObject();
}

void writeDailyRow(Json& json, const RankingRow& row) {
    // Unlike a progress row this is a single string, and the position goes out without adding 1:
    // position 0 with value 95 gives "0:", the encoded name, then ":95". Base64 has no colon, so
    // the fields stay separable.
    json.String(fmt::format("{}:{}:{}", row.position, encodeBase64(row.name), row.value).c_str());
}

void putPage(Json& json, const RankingPage& page, void (*writeRow)(Json&, const RankingRow&)) {
    putDecimal(json, "hasmore", page.hasMore);
    // A page without an own row gets no "ranking" member at all, rather than a null.
    if (page.own) {
        json.Key("ranking");
        writeRow(json, *page.own);
    }
    json.Key("data");
    json.StartArray();
    for (const RankingRow& row : page.rows) writeRow(json, row);
    json.EndArray();
}

}  // namespace

Response status(Status value) {
    return object([&](Json& json) { putDecimal(json, "status", value); });
}

Response status(NameStatus value) {
    return object([&](Json& json) { putDecimal(json, "status", value); });
}

Response code(Status value) {
    return object([&](Json& json) { putDecimal(json, "code", value); });
}

Response httpError(int httpStatus) {
    // The body is the same for every HTTP status: its "status" is "3".
    Response response = status(Status::Refused);
    response.status = httpStatus;
    return response;
}

Response account(const Player& player, const std::string& token) {
    return object([&](Json& json) {
        putDecimal(json, "status", Status::Ok);
        putText(json, "token", token);
        putText(json, "name", encodeBase64(player.name));
        // Text here, but a JSON number in a progress row.
        putDecimal(json, "head", player.head);
        putNumber(json, "score", player.score);
        putNumber(json, "guanka", player.stage);
    });
}

Response date(const std::string& digits) {
    return object([&](Json& json) {
        putDecimal(json, "status", Status::Ok);
        putText(json, "data", digits);
    });
}

Response progressRanking(const RankingPage& page) {
    return object([&](Json& json) {
        putDecimal(json, "status", Status::Ok);
        putPage(json, page, writeProgressRow);
    });
}

Response dailyRanking(const RankingPage& page, Status upload) {
    return object([&](Json& json) {
        if (upload != Status::Ok) putDecimal(json, "status", upload);
        putPage(json, page, writeDailyRow);
    });
}

}  // namespace pixtarn::server::answers
