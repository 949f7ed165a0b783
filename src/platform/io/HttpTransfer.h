#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "platform/io/HttpMessages.h"

/// The libcurl side of HttpClient, which alone includes this.
namespace pixtarn {

/// "scheme://host[:port]" of an http or https URL; nothing for any other text.
[[nodiscard]] std::optional<std::string> httpOrigin(const std::string& url);

/// One request as a libcurl handle, and the answer as it comes in.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, std::chrono::milliseconds connectTimeout, std::chrono::seconds stallTimeout);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    [[nodiscard]] CURL* handle() const { return handle_.get(); }
    [[nodiscard]] HttpResponse takeResponse(CURLcode result);

private:
    static size_t receive(char* data, size_t size, size_t count, void* transfer);
    void addHeader(const std::string& header);

    HttpRequest request_;
    std::string received_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace pixtarn
