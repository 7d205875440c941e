#include "script/online/FormPost.h"

#include "engine/CommonText.h"
#include "platform/services/HttpClient.h"

void FormPost::send(const std::string& url, const nlohmann::json& request, Callback callback,
                    std::size_t maxAnswerBytes) {
    platform::HttpRequest post;
    post.method = platform::HttpRequest::Method::Post;
    post.url = url;
    post.formFields = {{"request", Common::dumpTable(request)}};
    post.maxResponseBytes = maxAnswerBytes;
    post.onComplete = [callback = std::move(callback)](const platform::HttpResponse& response) {
        if (!callback) return;
        FormPostAnswer answer;
        if (response.status > 0 && response.error.empty()) {
            answer.event = FormPostAnswer::COMPLETED;
            answer.status = response.status;
            answer.body = response.body;
        } else {
            answer.event = "failed";
        }
        callback(answer);
    };
    platform::HttpClient::instance().send(std::move(post));
}
