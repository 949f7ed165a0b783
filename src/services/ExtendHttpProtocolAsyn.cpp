/*
 * Runs HTTP requests under unique tags and reports each answer to the delegate of its task. The
 * public calls build a task and a request and pass them to start, which lists the task and sends
 * the request; handleAnswer later reports and unlists it. The list holds the lasting ownership of
 * a task, and the pending answer has just a weak pointer, so unlisting a task is all that
 * cancelling takes.
 */
#include "services/ExtendHttpProtocolAsyn.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/io/HttpClient.h"
#include "services/SingletonSlot.h"

namespace pixtarn {
namespace {

constexpr std::chrono::seconds kConnectTimeout{10};
constexpr const char* kContentType = "Content-Type: application/json; charset=utf-8";

std::string percentEncode(std::string_view text, bool (*keeps)(unsigned char)) {
    std::string result;
    for (const unsigned char byte : text) {
        if (keeps(byte)) {
            result += static_cast<char>(byte);
        } else {
            // Two hex digits for each byte, so a character of several bytes in UTF-8 becomes
            // several escapes: é gives %C3%A9.
            result += fmt::format("%{:02X}", byte);
        }
    }
    return result;
}

}  // namespace

ExtendHttpProtocolAsyn* ExtendHttpProtocolAsyn::getInstance() {
    return SingletonSlot<ExtendHttpProtocolAsyn>::get();
}

ExtendHttpProtocolAsyn* ExtendHttpProtocolAsyn::getInstanceNotCreate() {
    return SingletonSlot<ExtendHttpProtocolAsyn>::peek();
}

void ExtendHttpProtocolAsyn::releaseInstance() {
    SingletonSlot<ExtendHttpProtocolAsyn>::release();
}

int ExtendHttpProtocolAsyn::getUniqueNumber() {
    // Kept outside the instance, so releasing the singleton does not restart the count.
    static int next = 1;
    return next++;
}

bool ExtendHttpProtocolAsyn::asynHttpGetTask(const std::string& tag, ExtendHttpProtocolDelegate* delegate,
                                             std::string_view url, Value userData, bool urlIsEscaped) {
    return start({.tag = tag, .delegate = delegate, .userData = std::move(userData)},
                 {.url = urlIsEscaped ? std::string(url) : urlescape(url)});
}

bool ExtendHttpProtocolAsyn::asynHttpPostTask(const std::string& tag, ExtendHttpProtocolDelegate* delegate,
                                              std::string_view url, std::string body, Value userData) {
    return start({.tag = tag, .delegate = delegate, .userData = std::move(userData)},
                 {.method = HttpMethod::Post, .url = urlescape(url), .body = std::move(body)});
}

bool ExtendHttpProtocolAsyn::asynHttpDownloadFileTask(const std::string& tag, std::string_view url,
                                                      std::string filePath) {
    return start({.tag = tag, .kind = HttpTaskKindDownload, .filePath = std::move(filePath)}, {.url = urlescape(url)});
}

void ExtendHttpProtocolAsyn::cancelTask(std::string_view tag) {
    std::erase_if(tasks_, [tag](const auto& task) { return task->tag == tag; });
}

void ExtendHttpProtocolAsyn::callAllTask() {
    tasks_.clear();
}

std::string ExtendHttpProtocolAsyn::urlescape(std::string_view text) {
    // The percent sign is kept, which is why escaping twice does no harm: "a b" becomes "a%20b"
    // and stays so. Characters such as & and ? keep their meaning in the URL.
    return percentEncode(text, [](unsigned char byte) { return byte != ' ' && byte < 0x80; });
}

std::string ExtendHttpProtocolAsyn::urlescape1(std::string_view text) {
    // Here & and % are escaped too, so "a&b" becomes "a%26b" and cannot split a query. Applying it
    // twice would escape the percent signs again.
    return percentEncode(text, [](unsigned char byte) {
        return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
               byte == '-' || byte == '.' || byte == '_' || byte == '~';
    });
}

bool ExtendHttpProtocolAsyn::start(HttpConnectionInfo task, HttpRequest request) {
    const auto hasSameTag = [&task](const auto& listed) { return listed->tag == task.tag; };
    if (task.tag.empty() || std::any_of(tasks_.begin(), tasks_.end(), hasSameTag)) return false;

    request.headers = {kContentType};
    // The tag has to be copied before the next statement moves the task away.
    request.tag = task.tag;
    const std::weak_ptr listed = tasks_.emplace_back(std::make_shared<HttpConnectionInfo>(std::move(task)));

    HttpClient* client = HttpClient::getInstance();
    client->setConnectTimeout(kConnectTimeout);
    client->send(std::move(request), [listed](const HttpResponse& response) { handleAnswer(listed, response); });
    return true;
}

void ExtendHttpProtocolAsyn::handleAnswer(const std::weak_ptr<HttpConnectionInfo>& listedTask,
                                          const HttpResponse& response) {
    // By identity, not by tag: the late answer for a cancelled pack must not pass for that of the next one.
    const auto task = listedTask.lock();
    if (!task) return;

    task->status = response.status;
    // After a failure the data stays empty, but the delegate is still called and gets the status.
    if (response.succeeded) task->data = response.body;
    if (task->kind == HttpTaskKindRequest && task->delegate) {
        // The task is still listed during this call, so the delegate cannot start a new one under
        // the same tag from here unless it cancels this one first.
        task->delegate->didReceiveResponseData(task->tag, task->status, task->data, task->userData);
    }
    // The delegate may have released the singleton, which must not be created anew just for this.
    // If it cancelled the task, there is nothing left to erase.
    if (auto* layer = getInstanceNotCreate()) std::erase(layer->tasks_, task);
}

}  // namespace pixtarn
