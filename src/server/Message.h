#pragma once

#include <map>
#include <string>

namespace pixtarn::server {

/// An HTTP request, as far as the operations care: the path and the query are already unescaped.
struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::string body;
    /// Who sent it, as an IP address: the peer's, or the one that a trusted proxy names.
    std::string client;
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
};

}  // namespace pixtarn::server
