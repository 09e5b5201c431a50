// The input reads like an HTTP request: "SERVICE METHOD TARGET", lines of "header:value" or "+formField:value", an
// empty line, the body. A player signs it for that service, unless the service is "-", so that it gets past the door.

#include <memory>

#include "fuzz/targets.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/cloud_settings.h"
#include "platform/crypto/encoding.h"
#include "platform/storage/data_files.h"
#include "platform/text/split.h"
#include "playtest/temp_dir.h"
#include "server/cloud_api.h"
#include "server/operator_credentials.h"
#include "server/upload_policy.h"

namespace velmora::fuzz {
namespace {

using namespace std::chrono_literals;

constexpr const char* kBucket = "velmora-park-layouts";

HttpRequest ReadRequest(std::string_view text) {
    HttpRequest request{.headers = {{"host", "server"}}};
    request.method = TakeUntil(' ', text);
    request.target = TakeUntil('\n', text);
    for (auto line = TakeUntil('\n', text); !line.empty(); line = TakeUntil('\n', text)) {
        const std::string name = LowerCase(TakeUntil(':', line));
        (name.starts_with('+') ? request.form[name.substr(1)] : request.headers[name]) = line;
    }
    request.body = text;
    return request;
}

/// A player can sign any policy, not only the one that the game writes.
void TryBodyAsUploadPolicy(HttpRequest request) {
    request.form["policy"] = EncodeBase64(request.body);
    try {
        CheckUploadPolicy(request.form, kBucket, WallClock());
    } catch (const CloudError&) {
        // A refusal is as good an answer as any.
    }
}

class Server {
public:
    void take(std::string_view input) {
        const std::string service(TakeUntil(' ', input));
        HttpRequest request = ReadRequest(input);
        if (!request.form.empty()) TryBodyAsUploadPolicy(request);
        if (service != "-") sign(request, service);
        Require(api_.answer(request).status != CloudError::kInternal, "no request makes the server fail");
    }

private:
    void sign(HttpRequest& request, const std::string& service) const {
        const auto expiry = WallClock() + 1h;
        const Credentials player = keyring_.issue({"player", "fuzzplayer0000000000000000000001"}, expiry);
        const SigningScope scope{FormatUtc(WallClock(), kSignatureTime), "us-east-2", service};
        request.form.empty() ? SignRequest(request, player, scope)
                             : SignUploadForm(request.form, kBucket, expiry, player, scope);
    }

    TempDir folder_;
    CloudApi api_{folder_.path(), DataPath("provision"), ReadBucketNames(Settings::shipped())};
    Keyring keyring_{LoadOperatorCredentials(folder_.path())};
};

}  // namespace

Feed ServerRequestTarget() {
    return [server = std::make_shared<Server>()](std::string_view input) { server->take(input); };
}

}  // namespace velmora::fuzz
