#include "platform/io/HttpTransfer.h"

#include "platform/io/Log.h"

namespace pixtarn {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
/// Far above any real answer; it keeps an endless one from using up the memory.
constexpr size_t kMaxBodySize = size_t{64} << 20;

/// Empty when the URL is malformed or lacks the part.
std::string urlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
        return {};
    }
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text;
}

bool isLoopback(const std::string& host) {
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

}  // namespace

std::optional<std::string> httpOrigin(const std::string& url) {
    const std::string scheme = urlPart(url, CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    const std::string port = urlPart(url, CURLUPART_PORT);
    return scheme + "://" + urlPart(url, CURLUPART_HOST) + (port.empty() ? "" : ":" + port);
}

HttpTransfer::HttpTransfer(HttpRequest request, std::chrono::milliseconds connectTimeout,
                           std::chrono::seconds stallTimeout)
    : request_(std::move(request)) {
    CURL* curl = handle();
    curl_easy_setopt(curl, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    if (isLoopback(urlPart(request_.url, CURLUPART_HOST))) curl_easy_setopt(curl, CURLOPT_PROXY, "");

    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stallTimeout.count()));
    // Requests are rare. A kept connection would only tie up the server, or be found dead and the request sent twice.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);

    for (const std::string& header : request_.headers) addHeader(header);
    if (request_.method == HttpMethod::Post) {
        addHeader("Expect:");  // Send the body without asking first.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request_.body.data());
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers_.get());

    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
}

HttpResponse HttpTransfer::takeResponse(CURLcode result) {
    HttpResponse response{.tag = request_.tag};
    if (result != CURLE_OK) {
        logDebug("http", curl_easy_strerror(result));
        return response;
    }
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.succeeded = status >= 200 && status < 300;
    response.body = std::move(received_);
    return response;
}

size_t HttpTransfer::receive(char* data, size_t size, size_t count, void* transfer) {
    std::string& received = static_cast<HttpTransfer*>(transfer)->received_;
    const size_t length = size * count;
    if (received.size() + length > kMaxBodySize) return 0;
    received.append(data, length);
    return length;
}

void HttpTransfer::addHeader(const std::string& header) {
    curl_slist* list = curl_slist_append(headers_.get(), header.c_str());
    if (!headers_) headers_.reset(list);
}

}  // namespace pixtarn
