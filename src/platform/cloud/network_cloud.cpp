/*
 * Carries cloud requests over HTTP and repeats one once if its authorization was stale. A request
 * becomes a shared Call that passes from authorize, which waits for credentials, to transmit,
 * which signs and sends it, to receive, which answers the caller or goes back to authorize. The
 * steps are joined by callbacks, and poll hands control to the HTTP client.
 */
#include "platform/cloud/network_cloud.h"

#include <algorithm>
#include <array>

#include "platform/cloud/room_pass.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr auto kTimeToFinish = 1500ms;

/// Refusals of the credentials or of the signature's date: the request was not run, and fresh ones may mend it.
bool IsStaleAuthorization(const HttpResponse& response) {
    constexpr std::array<std::string_view, 8> kCodes = {
        "ExpiredToken",         "ExpiredTokenException", "InvalidSignatureException",   "InvalidToken",
        "RequestTimeTooSkewed", "InvalidAccessKeyId",    "UnrecognizedClientException", "RequestExpired"};
    return std::ranges::find(kCodes, ErrorCodeOf(response)) != kCodes.end();
}

}  // namespace

// Held by shared_ptr in the callbacks, so it lives until the last of them is gone. The deadline is
// set once in send and covers the repeat too.
struct NetworkCloud::Call {
    CloudRequest request;
    CloudCallback done;
    HttpClient::Deadline deadline;
    bool repeated = false;
};

// identity_ keeps the address of link_ and reads settings_, so both must be declared before it;
// the settings parameter has already been moved from by then.
NetworkCloud::NetworkCloud(ProviderSettings settings, const std::filesystem::path& dataFolder,
                           std::chrono::milliseconds timeLimit)
    : settings_(std::move(settings)), timeLimit_(timeLimit), identity_(link_, settings_, dataFolder) {}

NetworkCloud::~NetworkCloud() {
    const auto deadline = std::chrono::steady_clock::now() + kTimeToFinish;
    while (!link_.http().idle() && std::chrono::steady_clock::now() < deadline) link_.http().poll(20ms);
}

void NetworkCloud::send(CloudRequest request, CloudCallback done) {
    const auto deadline = std::chrono::steady_clock::now() + timeLimit_;
    authorize(std::make_shared<Call>(Call{std::move(request), std::move(done), deadline}));
}

void NetworkCloud::poll() {
    link_.http().poll();
}

void NetworkCloud::nameUser(const std::string& userId) {
    identity_.nameUser(userId);
    // A failure is met again, and reported, by the next request.
    identity_.refresh(std::chrono::steady_clock::now() + timeLimit_, [](const std::string& /*error*/) {});
}

void NetworkCloud::roomPass(std::function<void(std::string pass)> done) {
    identity_.refresh(std::chrono::steady_clock::now() + timeLimit_, [this, done](const std::string& error) {
        // An empty pass means that there are no credentials or that they were issued without a
        // user id.
        if (!error.empty() || identity_.namedUserId().empty()) return done({});
        done(RoomPass::make(identity_.credentials(), identity_.namedUserId(), link_.now()).text());
    });
}

void NetworkCloud::authorize(const std::shared_ptr<Call>& call) {
    identity_.refresh(call->deadline, [this, call](const std::string& error) {
        if (error.empty()) {
            transmit(call);
        } else {
            call->done(CloudReply::failure("No credentials: " + error));
        }
    });
}

void NetworkCloud::transmit(const std::shared_ptr<Call>& call) {
    const Endpoint& endpoint = EndpointFor(call->request, settings_);
    link_.send(endpoint, EncodeRequest(call->request, endpoint, identity_.credentials(), link_.now()), call->deadline,
               [this, call](HttpResponse response) { receive(call, std::move(response)); });
}

void NetworkCloud::receive(const std::shared_ptr<Call>& call, HttpResponse response) {
    if (call->repeated || !IsStaleAuthorization(response)) {
        call->done(DecodeReply(call->request, std::move(response)));
        return;
    }
    // ProviderLink sets its clock from the reply's date before this runs, so after
    // RequestTimeTooSkewed the repeat can be signed with the corrected time. Without expire(),
    // refresh would hand back the same refused credentials while they still look fresh.
    call->repeated = true;
    identity_.expire();
    authorize(call);
}

}  // namespace velmora
