#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/ExtendHttpProtocolDelegate.h"

namespace pixtarn {

struct HttpRequest;
struct HttpResponse;

enum HttpTaskKind : int { HttpTaskKindRequest = 0, HttpTaskKindDownload = 1 };

/// One listed task.
struct HttpConnectionInfo {
    std::string tag;
    HttpTaskKind kind = HttpTaskKindRequest;
    /// Not kept alive: its owner cancels the task before it goes.
    ExtendHttpProtocolDelegate* delegate = nullptr;
    Value userData;
    int status = kHttpOk;
    std::string data;
    /// Of a download.
    std::string filePath;
};

/// Named HTTP tasks against the web service. A task is listed from its start until its answer has been handled or it
/// is cancelled. Main thread only. Pages do not call this directly; they own an HttpTasks.
class ExtendHttpProtocolAsyn {
public:
    static ExtendHttpProtocolAsyn* getInstance();
    static ExtendHttpProtocolAsyn* getInstanceNotCreate();
    /// The answers of the tasks that are still listed are dropped.
    static void releaseInstance();

    /// 1, 2, 3 and so on over the life of the process.
    [[nodiscard]] static int getUniqueNumber();

    /// These return false, and send nothing, when the tag is empty or listed already.
    bool asynHttpGetTask(const std::string& tag, ExtendHttpProtocolDelegate* delegate, std::string_view url,
                         Value userData = {}, bool urlIsEscaped = false);
    bool asynHttpPostTask(const std::string& tag, ExtendHttpProtocolDelegate* delegate, std::string_view url,
                          std::string body, Value userData = {});
    /// Sends a GET and drops its answer.
    bool asynHttpDownloadFileTask(const std::string& tag, std::string_view url, std::string filePath);
    /// There are no synchronous requests: this does nothing and returns the empty text.
    static std::string startSyncHttpGetTaskWithUrl(std::string_view /*url*/, int& /*status*/) { return {}; }

    /// The request goes on, but its answer is dropped, even if a new task has taken the tag by then.
    void cancelTask(std::string_view tag);
    /// Cancels every task.
    void callAllTask();

    /// For a whole URL: escapes only spaces and bytes above 127, so it leaves an escaped URL as it is.
    [[nodiscard]] static std::string urlescape(std::string_view text);
    /// For one value in a query: escapes everything but the unreserved characters of RFC 3986.
    [[nodiscard]] static std::string urlescape1(std::string_view text);

private:
    bool start(HttpConnectionInfo task, HttpRequest request);
    static void handleAnswer(const std::weak_ptr<HttpConnectionInfo>& listedTask, const HttpResponse& response);

    std::vector<std::shared_ptr<HttpConnectionInfo>> tasks_;
};

}  // namespace pixtarn
