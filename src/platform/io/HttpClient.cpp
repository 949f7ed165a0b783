/*
 * Sends HTTP requests on a worker thread and runs their callbacks on the main thread. send() files
 * the callback under a new id and queues the transfer; the worker drives all transfers through one
 * curl multi handle and posts each response back with its id. Only the queue of waiting jobs is
 * shared under a lock. The callbacks never go to the worker, which holds just a weak pointer to
 * them, so a response that arrives after the client is gone is dropped.
 */
#include "platform/io/HttpClient.h"

#include <algorithm>
#include <csignal>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

#include "platform/io/HttpTransfer.h"
#include "platform/io/Immortal.h"
#include "platform/io/MainThread.h"

namespace pixtarn {
namespace {

struct Shared {
    std::unique_ptr<HttpClient> client;
    std::string originOverride;
};

std::string withOrigin(const std::string& url, const std::string& origin) {
    constexpr std::string_view kSchemeEnd = "://";
    const size_t schemeEnd = url.find(kSchemeEnd);
    if (origin.empty() || schemeEnd == std::string::npos) return url;
    // Finds where the host ends. When nothing follows it, the search gives npos, the minimum makes
    // that the length, and the result is the origin alone.
    const size_t pathStart = url.find_first_of("/?#", schemeEnd + kSchemeEnd.size());
    return origin + url.substr(std::min(pathStart, url.size()));
}

/// A peer that hangs up in the middle of a TLS write must not end the process.
void blockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    // The mask belongs to the calling thread, so the worker has to call this itself and other
    // threads keep theirs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

/// The callbacks stay on the main thread, so that whatever they hold is also destroyed there.
struct HttpClient::Callbacks {
    std::map<int, Callback> byId;
    int nextId = 0;

    void run(int id, const HttpResponse& response) {
        // Taken out before it is called, so that it runs once at most, no longer counts as
        // pending, and may itself send a new request.
        const auto entry = byId.extract(id);
        if (entry && entry.mapped()) entry.mapped()(response);
    }
};

/// The thread that performs the transfers.
class HttpClient::Worker {
public:
    struct Job {
        int id = 0;
        std::unique_ptr<HttpTransfer> transfer;
    };

    explicit Worker(std::weak_ptr<Callbacks> callbacks) : callbacks_(std::move(callbacks)) {}

    ~Worker() {
        thread_.request_stop();
        // Without this the thread could stay in its endless poll and the join would wait for it.
        // Requests still under way are given up.
        curl_multi_wakeup(multi_.get());
    }

    void add(Job job) {
        {
            std::lock_guard lock(mutex_);
            waiting_.push_back(std::move(job));
        }
        // curl remembers a wake-up that comes while nobody polls and lets the next poll return at
        // once, so a job added just before the poll is not overlooked.
        curl_multi_wakeup(multi_.get());
    }

private:
    void run(const std::stop_token& stop) {
        blockBrokenPipeSignal();
        while (!stop.stop_requested()) {
            startWaitingJobs();
            int active = 0;
            curl_multi_perform(multi_.get(), &active);
            // Has to come before the poll: a transfer that has just finished may cause no further
            // socket activity to wake the thread.
            collectFinishedJobs();
            // Returns early for socket activity, for a transfer's own time-outs and for curl_multi_wakeup().
            curl_multi_poll(multi_.get(), nullptr, 0, std::numeric_limits<int>::max(), nullptr);
        }
        // libcurl wants the easy handles out of the multi handle before either is cleaned up. The
        // jobs in running_ are destroyed later, with the members.
        for (const auto& [handle, job] : running_) curl_multi_remove_handle(multi_.get(), handle);
    }

    void startWaitingJobs() {
        std::vector<Job> jobs;
        {
            std::lock_guard lock(mutex_);
            // The swap keeps the lock short, so that add() on the main thread does not wait while
            // curl takes the handles.
            jobs.swap(waiting_);
        }
        for (Job& job : jobs) {
            CURL* handle = job.transfer->handle();
            if (curl_multi_add_handle(multi_.get(), handle) == CURLM_OK) {
                running_.emplace(handle, std::move(job));
            } else {
                // A transfer that cannot start is answered like one that failed, so its callback
                // still runs and does not stay pending.
                deliver(job, CURLE_FAILED_INIT);
            }
        }
    }

    void collectFinishedJobs() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Copied now, because removing the handle makes the message invalid.
            const CURLcode result = message->data.result;
            const auto entry = running_.extract(message->easy_handle);
            curl_multi_remove_handle(multi_.get(), entry.key());
            deliver(entry.mapped(), result);
        }
    }

    // The response is taken on the worker thread and travels by value. Locking the weak pointer
    // also keeps the callbacks alive during the call, so a callback may release the client.
    void deliver(const Job& job, CURLcode result) {
        MainThread::post([callbacks = callbacks_, id = job.id, response = job.transfer->takeResponse(result)] {
            if (const auto living = callbacks.lock()) living->run(id, response);
        });
    }

    const std::weak_ptr<Callbacks> callbacks_;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    // Touched by the worker thread alone while it runs, and so not guarded; the mutex is for
    // waiting_.
    std::map<CURL*, Job> running_;
    std::mutex mutex_;
    std::vector<Job> waiting_;
    // Last, so that it starts after the other members and is joined before them.
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

HttpClient* HttpClient::getInstance() {
    auto& client = immortal<Shared>().client;
    if (!client) client = std::make_unique<HttpClient>();
    return client.get();
}

void HttpClient::releaseInstance() {
    immortal<Shared>().client.reset();
}

bool HttpClient::setServiceOverride(std::string_view url) {
    // An empty URL gives an empty origin, which takes the override away. A URL without a usable
    // origin changes nothing and returns false.
    const auto origin = url.empty() ? std::string() : httpOrigin(std::string(url));
    if (origin) immortal<Shared>().originOverride = *origin;
    return origin.has_value();
}

HttpClient::HttpClient() : callbacks_(std::make_shared<Callbacks>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
    // Being static, it runs once, and it stands before the worker is made because that creates the
    // first curl handle.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!worker_) worker_ = std::make_unique<Worker>(callbacks_);

    // Applied as the request is sent, so a later change of the override leaves requests under way
    // alone.
    request.url = withOrigin(request.url, immortal<Shared>().originOverride);
    const int id = callbacks_->nextId++;
    callbacks_->byId.emplace(id, std::move(callback));
    worker_->add({id, std::make_unique<HttpTransfer>(std::move(request), connectTimeout_, stallTimeout_)});
}

size_t HttpClient::pendingCount() const {
    return callbacks_->byId.size();
}

}  // namespace pixtarn
