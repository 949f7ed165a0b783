// Sends arbitrary requests to the web service's operations, without sockets.
//
// An input is a byte that picks the operation, then the JSON body of a POST, or the lines of a query: values in the
// order in which `kOperations` names them. "$" stands for a valid token, which no fuzzer could guess.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "server/Service.h"

namespace {

namespace fs = std::filesystem;
using namespace pixtarn::server;

constexpr const char* kSecret = "not for players";

struct Operation {
    const char* path;
    /// None for a POST.
    std::vector<const char*> parameters;
};

const Operation kOperations[] = {
    {"fcregister.action"},
    {"fclogin.action"},
    {"fcuploadstatus.action"},
    {"fcuploaddaily.action"},
    {"deleteaccount.action"},
    {"fcexist.action", {"username"}},
    {"fcupdatehead.action", {"head", "token"}},
    {"fcgetstatus.action", {"type", "p", "n", "token"}},
    {"fcgetdailyranking.action", {"p", "n", "token", "dailydate", "dailytime"}},
    {"fcgetolddailyranking.action", {"p", "n", "token", "dailydate"}},
    {"clock.action", {"t"}},
    {"upload/get.action", {"name"}},
    {"fctestscore.action", {"num"}},
    {"fctestguanka.action", {"num"}},
    {"fcuploadtest.action", {"n"}},
};

/// Room for the database, and a files folder with a secret beside it.
struct Folders {
    Folders() {
        fs::create_directories(root / "files/packs");
        std::ofstream(root / "files/packs/a") << "pack";
        std::ofstream(root / "files/dailies.txt") << "puzzle\n";
        std::ofstream(root / "secret") << kSecret;
    }
    ~Folders() { fs::remove_all(root); }

    fs::path root = fs::temp_directory_path() / ("pixtarn-server-fuzz-" + std::to_string(getpid()));
};

/// Registers the fuzzer's player, if an input has deleted it or it never was, and returns its token.
std::string playersToken(Service& service) {
    static std::string token;
    if (service.handle({"GET", "/myweb/fcupdatehead.action", {{"head", "1"}, {"token", token}}}).body ==
        answers::status(answers::Status::Ok).body) {
        return token;
    }
    const std::string name = encodeBase64(makeToken().substr(0, 20));
    const std::string body = R"({"name":")" + name + R"(","pwd":"eA==","head":"1","guanka":0,"score":0})";
    token = Fields::fromJson(service.handle({"POST", "/myweb/fcregister.action", {}, body}).body).text("token").value();
    return token;
}

Request makeRequest(const Operation& operation, const std::string& text) {
    const std::string path = std::string("/myweb/") + operation.path;
    if (operation.parameters.empty()) return {"POST", path, {}, text};
    Request request{"GET", path};
    std::istringstream lines(text);
    for (const char* name : operation.parameters) {
        if (std::string value; std::getline(lines, value)) request.query[name] = value;
    }
    return request;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folders folders;
    static Service service({.dataFolder = folders.root / "data",
                            .filesFolder = folders.root / "files",
                            .clock = [] { return 1'709'294'400; },
                            .cheapPasswordHashes = true});
    if (size == 0) return 0;

    std::string text(data + 1, data + size);
    if (const auto at = text.find('$'); at != std::string::npos) text.replace(at, 1, playersToken(service));
    const Response response = service.handle(makeRequest(kOperations[data[0] % std::size(kOperations)], text));

    // The pool as a whole differs from its one puzzle by the line end.
    const bool leaked = response.body == kSecret || response.body == "puzzle\n";
    if (leaked || response.status == 500 || response.body.empty()) std::abort();
    return 0;
}
