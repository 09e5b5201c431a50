/*
 * Runs HTTP requests side by side on one libcurl multi handle, which moves only while `poll` is
 * called. `send` wraps a request in a Transfer, which owns the easy handle and the memory libcurl
 * points into, and files it under that handle. `poll` lets libcurl work, then ends what completed
 * and after that what is overdue. Both go through `finish`, which takes the Transfer out of the
 * map and runs its callback.
 */
#include "platform/http/http_client.h"

#include <stdexcept>
#include <vector>

#include <curl/curl.h>

#include "platform/text/split.h"

namespace velmora {
namespace {

constexpr std::size_t kMaxResponseBytes = 8UL * 1024 * 1024;
constexpr long kMaxConnectionsPerHost = 6;

CURLM* CreateMulti() {
    CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (multi == nullptr) throw std::runtime_error("cannot start the HTTP client");
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
    return multi;
}

// Returning fewer bytes than came makes libcurl fail the transfer: with 8388600 bytes held, 8 more
// just fit, while 10 more end the request with status 0.
std::size_t AppendBody(char* data, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxResponseBytes) return 0;
    body.append(data, count);
    return count;
}

}  // namespace

/// One request with everything that libcurl reads and writes while it is under way.
class HttpClient::Transfer {
public:
    Transfer(const std::string& url, HttpRequest request, Deadline deadline, Callback done)
        : request_(std::move(request)), deadline_(deadline), done_(std::move(done)) {
        if (!easy_) throw std::runtime_error("cannot start an HTTP request");
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name lookup that hangs.
        set(CURLOPT_WRITEFUNCTION, &AppendBody);
        set(CURLOPT_WRITEDATA, &body_);
        setHeaders();
        setBody();
        set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }

    CURL* handle() const { return easy_.get(); }
    Deadline deadline() const { return deadline_; }

    void finish(std::string error) { done_(error.empty() ? response() : HttpResponse{0, {}, std::move(error)}); }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    void setHeaders() {
        // A header without a value keeps libcurl from adding its own Expect, which would hold a
        // larger body back for a 100 Continue.
        curl_slist* list = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : request_.headers) {
            list = curl_slist_append(list, std::string(name).append(": ").append(value).c_str());
        }
        headers_.reset(list);
        set(CURLOPT_HTTPHEADER, list);
    }

    // A form wins over `body`. libcurl does not copy the POST bytes but reads `request_.body` in
    // place, so it must stay unchanged until the transfer ends.
    void setBody() {
        if (!request_.form.empty()) {
            setForm();
        } else if (request_.method == "POST" || request_.method == "PUT") {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
    }

    void setForm() {
        form_.reset(curl_mime_init(handle()));
        for (const auto& [name, value] : request_.form) {
            if (name != "file") addPart(name, value);
        }
        if (request_.form.contains("file")) curl_mime_filename(addPart("file", request_.form.at("file")), "file");
        set(CURLOPT_MIMEPOST, form_.get());
    }

    curl_mimepart* addPart(const std::string& name, const std::string& value) {
        curl_mimepart* part = curl_mime_addpart(form_.get());
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, value.data(), value.size());
        return part;
    }

    // Moves the body out, so it works only once. Of a header that comes twice, the last value
    // stays.
    HttpResponse response() {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{static_cast<int>(status), {}, std::move(body_)};
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(handle(), CURLH_HEADER, -1, header)) != nullptr) {
            response.headers[LowerCase(header->name)] = header->value;
        }
        return response;
    }

    HttpRequest request_;
    Deadline deadline_;
    Callback done_;
    std::string body_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form_{nullptr, curl_mime_free};
    // Declared last so that it is destroyed first, while the headers and the form it refers to
    // still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

HttpClient::HttpClient() : multi_(CreateMulti()) {}

HttpClient::~HttpClient() {
    // Each easy handle must leave the multi handle before its Transfer cleans it up. No callback
    // runs here.
    for (const auto& [handle, transfer] : transfers_) curl_multi_remove_handle(multi_, handle);
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

void HttpClient::send(const std::string& url, HttpRequest request, Deadline deadline, Callback done) {
    auto transfer = std::make_unique<Transfer>(url, std::move(request), deadline, std::move(done));
    CURL* handle = transfer->handle();
    transfers_.emplace(handle, std::move(transfer));
    curl_multi_add_handle(multi_, handle);
}

// The wait ignores deadlines: with a patience of 100 ms, a request due in 20 ms may be ended about
// 80 ms late.
void HttpClient::poll(std::chrono::milliseconds patience) {
    if (idle()) return;
    if (patience.count() > 0) curl_multi_poll(multi_, nullptr, 0, static_cast<int>(patience.count()), nullptr);
    int running = 0;
    curl_multi_perform(multi_, &running);
    // Comes before the overdue check, so an answer that is already complete counts even if its
    // deadline has just passed.
    finishCompleted();
    finishOverdue();
}

void HttpClient::finishCompleted() {
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &waiting)) {
        // Copied first, since removing the handle in `finish` invalidates the message.
        const CURLcode result = message->data.result;
        finish(message->easy_handle, result == CURLE_OK ? "" : curl_easy_strerror(result));
    }
}

// libcurl's own time limit does not cover a request that is still waiting for a free connection.
void HttpClient::finishOverdue() {
    const auto now = std::chrono::steady_clock::now();
    // Gathered first, because `finish` erases from the map that this loop walks.
    std::vector<void*> overdue;
    for (const auto& [handle, transfer] : transfers_) {
        if (transfer->deadline() <= now) overdue.push_back(handle);
    }
    for (void* handle : overdue) finish(handle, "No answer in time");
}

void HttpClient::finish(void* handle, std::string error) {
    curl_multi_remove_handle(multi_, handle);
    // The extracted node keeps the Transfer alive until its callback returns. It has left the map
    // by then, so the callback may call `send`.
    transfers_.extract(handle).mapped()->finish(std::move(error));
}

}  // namespace velmora
