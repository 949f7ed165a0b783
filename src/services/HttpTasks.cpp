/*
 * Starts HTTP tasks for one page, remembers their tags, and stands as the delegate between the
 * task layer and the page. A tag stays in the list from a successful start until its answer comes
 * or it is cancelled, so the list shows what is running and what is left to cancel.
 */
#include "services/HttpTasks.h"

#include <algorithm>

#include "services/ExtendHttpProtocolAsyn.h"

namespace pixtarn {
namespace {

std::string numberedTag(std::string_view prefix) {
    return std::string(prefix) + std::to_string(ExtendHttpProtocolAsyn::getUniqueNumber());
}

}  // namespace

void HttpTasks::get(std::string_view prefix, std::string_view url, Value userData) {
    getWithFixedTag(numberedTag(prefix), url, std::move(userData));
}

void HttpTasks::post(std::string_view prefix, std::string_view url, std::string body, Value userData) {
    const std::string tag = numberedTag(prefix);
    if (ExtendHttpProtocolAsyn::getInstance()->asynHttpPostTask(tag, this, url, std::move(body), std::move(userData))) {
        // Recorded only after a successful start, or isRunning() would report a task that does not
        // exist.
        tags_.push_back(tag);
    }
}

bool HttpTasks::getWithFixedTag(std::string_view tag, std::string_view url, Value userData) {
    const bool started =
        ExtendHttpProtocolAsyn::getInstance()->asynHttpGetTask(std::string(tag), this, url, std::move(userData));
    if (started) tags_.emplace_back(tag);
    return started;
}

// A prefix also matches longer names: "Get" finds the tag "GetClock7".
bool HttpTasks::isRunning(std::string_view prefix) const {
    return std::any_of(tags_.begin(), tags_.end(), [prefix](const auto& tag) { return tag.starts_with(prefix); });
}

void HttpTasks::cancel(std::string_view prefix) {
    // At exit a page may outlive the task layer, and must not bring it back.
    ExtendHttpProtocolAsyn* layer = ExtendHttpProtocolAsyn::getInstanceNotCreate();
    // The empty prefix that cancelAll() passes matches every tag.
    std::erase_if(tags_, [&](const std::string& tag) {
        if (!tag.starts_with(prefix)) return false;
        if (layer) layer->cancelTask(tag);
        return true;
    });
}

void HttpTasks::didReceiveResponseData(const std::string& tag, int status, const std::string& data,
                                       const Value& userData) {
    // The tag goes first because the owner may destroy itself, and this object with it, during the
    // call below. No member may be touched after that call.
    std::erase(tags_, tag);
    owner_.didReceiveResponseData(tag, status, data, userData);
}

}  // namespace pixtarn
