#pragma once

#include <string>
#include <vector>

namespace pixtarn {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    std::string body;
    std::string tag;
};

struct HttpResponse {
    std::string tag;
    /// The HTTP status code; 0 when no complete answer arrived.
    int status = 0;
    /// A complete answer with a 2xx status.
    bool succeeded = false;
    std::string body;
};

}  // namespace pixtarn
