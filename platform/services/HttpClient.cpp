/*
 * Drives many HTTP transfers from one thread and hands their results to callbacks. A sent request
 * waits in transfers_, or in refused_ if it could not start; pump() lets curl work, reports
 * progress, gathers what is finished into ready_ and completes it from there. Callbacks run
 * outside curl's own step, so they may call send() and cancel(), and the loops here are written to
 * survive the lists changing under them. The blocking path uses a handle of its own and touches
 * none of the lists.
 */
#include "platform/services/HttpClient.h"

#include "platform/core/CallbackGuard.h"
#include "platform/core/Director.h"
#include "platform/services/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <vector>

namespace platform {

class HttpClient::Impl {
public:
    Impl()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    ~Impl()
    {
        // An easy handle must leave the multi handle before it is cleaned up, which the transfer's
        // destructor does. Requests still pending are dropped without a completion callback.
        for (auto& [id, transfer] : transfers_) {
            curl_multi_remove_handle(multi_, transfer->easy());
        }
        transfers_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    HttpRequestId send(HttpRequest request)
    {
        const HttpRequestId id = nextId_++;
        auto transfer = std::make_unique<HttpTransfer>(id, std::move(request));
        if (!transfer->prepare()) {
            // Parked rather than completed at once, so onComplete does not run before the caller
            // has received the id.
            refused_.push_back(std::move(transfer));
        } else if (curl_multi_add_handle(multi_, transfer->easy()) != CURLM_OK) {
            transfer->setResult(CURLE_FAILED_INIT);
            refused_.push_back(std::move(transfer));
        } else {
            transfers_.emplace(id, std::move(transfer));
        }
        return id;
    }

    bool cancel(HttpRequestId id)
    {
        // A transfer whose completion is being delivered has already left ready_, so cancelling it
        // from its own callback returns false.
        if (auto it = transfers_.find(id); it != transfers_.end()) {
            curl_multi_remove_handle(multi_, it->second->easy());
            transfers_.erase(it);
            return true;
        }
        const auto matches = [id](const auto& t) { return t->id() == id; };
        return std::erase_if(refused_, matches) + std::erase_if(ready_, matches) > 0;
    }

    void pump()
    {
        int running = 0;
        curl_multi_perform(multi_, &running);
        // Progress goes out before finished transfers are collected, so a request's last progress
        // call precedes its completion.
        deliverProgress();
        collectFinished();
        // One at a time from the front, so a callback that cancels a later one is obeyed.
        while (!ready_.empty()) {
            // Taken out of the list before the callback runs: the callback may change ready_, and
            // the transfer must stay alive until it returns.
            std::unique_ptr<HttpTransfer> transfer = std::move(ready_.front());
            ready_.erase(ready_.begin());
            deliverCompletion(*transfer);
        }
    }

    bool hasPending() const { return !transfers_.empty() || !refused_.empty() || !ready_.empty(); }

    HttpResponse performBlocking(const HttpRequest& request)
    {
        HttpTransfer transfer(0, request);
        // The code given for a refused request does not matter, because finish() looks at the
        // refusal first.
        const CURLcode code = transfer.prepare() ? curl_easy_perform(transfer.easy()) : CURLE_OK;
        return transfer.finish(code, [this] { return networkConnected(); });
    }

    std::function<bool()> probe;

private:
    bool networkConnected()
    {
        bool connected = true;
        if (probe) {
            runGuarded([&] { connected = probe(); });
        }
        return connected;
    }

    // Progress seen during the transfer step, handed out now that no transfer is mid-step.
    void deliverProgress()
    {
        // The ids are copied because a callback may add or cancel requests and so change the map.
        // Each is looked up again, and one cancelled meanwhile is skipped.
        std::vector<HttpRequestId> ids;
        for (const auto& [id, transfer] : transfers_) {
            ids.push_back(id);
        }
        for (HttpRequestId id : ids) {
            auto it = transfers_.find(id);
            if (it == transfers_.end()) {
                continue;
            }
            if (auto progress = it->second->takeProgress(); progress && it->second->request().onProgress) {
                // A copy, since the callback may cancel its own request, which destroys the
                // transfer and the function stored in it.
                auto callback = it->second->request().onProgress;
                runGuarded([&] { callback(progress->first, progress->second); });
            }
        }
    }

    // Refused requests of earlier calls, then the transfers curl reports done.
    void collectFinished()
    {
        // Relies on ready_ being empty, as the loop in pump() leaves it. A request refused during
        // this pump's callbacks goes to refused_ and waits for the next one.
        ready_.swap(refused_);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                   [&](const auto& entry) { return entry.second->easy() == message->easy_handle; });
            if (it == transfers_.end()) {
                continue;
            }
            curl_multi_remove_handle(multi_, message->easy_handle);
            it->second->setResult(message->data.result);
            ready_.push_back(std::move(it->second));
            transfers_.erase(it);
        }
    }

    void deliverCompletion(HttpTransfer& transfer)
    {
        // Called even when there is no onComplete, because finish() is also what moves a
        // downloaded file into place.
        const HttpResponse response = transfer.finish(transfer.result(), [this] { return networkConnected(); });
        if (auto callback = transfer.request().onComplete) {
            runGuarded([&] { callback(response); });
        }
    }

    CURLM* multi_ = nullptr;
    HttpRequestId nextId_ = 1;
    // Held by pointer so that a transfer keeps its address: curl was given that address for its
    // callbacks.
    std::map<HttpRequestId, std::unique_ptr<HttpTransfer>> transfers_;
    std::vector<std::unique_ptr<HttpTransfer>> refused_; // delivered at the next pump
    std::vector<std::unique_ptr<HttpTransfer>> ready_;   // being delivered by this pump
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::instance()
{
    static HttpClient client;
    return client;
}

HttpRequestId HttpClient::send(HttpRequest request)
{
    return impl_->send(std::move(request));
}

bool HttpClient::cancel(HttpRequestId id)
{
    return impl_->cancel(id);
}

void HttpClient::pump()
{
    impl_->pump();
}

bool HttpClient::hasPending() const
{
    return impl_->hasPending();
}

void HttpClient::attachToDirector()
{
    // The hook keeps a bare pointer to this client, so the client must outlive the hook.
    Director::instance().setPhaseHook(FramePhase::Network, [this] { pump(); });
}

void HttpClient::setNetworkConnectedProbe(std::function<bool()> probe)
{
    impl_->probe = std::move(probe);
}

HttpResponse HttpClient::performBlocking(const HttpRequest& request)
{
    return impl_->performBlocking(request);
}

} // namespace platform
