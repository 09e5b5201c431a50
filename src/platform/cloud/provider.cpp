/*
 * Translates between cloud requests and the HTTP forms of the AWS services. EncodeRequest visits
 * the request with an Encoder, whose overloads build the path, headers and body and sign them;
 * EndpointFor picks the service to send it to. DecodeReply first asks IsAcknowledgement whether
 * the response fits the kind of request, and only then reads rows or bytes from it. Failures are
 * named by ErrorCodeOf, which looks in a header, XML or JSON, and worded by DescribeFailure.
 */
#include "platform/cloud/provider.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/cloud/cloud_error.h"
#include "platform/cloud/wire.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr std::chrono::minutes kUploadValidity{15};
constexpr std::size_t kMaxErrorCodeLength = 64;

/// Turns each kind of request into HTTP.
class Encoder {
public:
    // Keeps pointers to the endpoint and credentials, so it must not outlive them; EncodeRequest
    // uses it as a temporary within one visit.
    Encoder(const Endpoint& endpoint, const Credentials& credentials, std::chrono::sys_seconds now)
        : endpoint_(&endpoint), credentials_(&credentials), now_(now) {}

    HttpRequest operator()(const SaveRow& save) const {
        return tableRequest("PutItem", {{"TableName", save.table}, {"Item", ToWire(save.row)}});
    }

    HttpRequest operator()(const QueryRows& query) const {
        json body = {{"TableName", query.table}, {"ScanIndexForward", !query.descending}};
        // json::array keeps the single value a list, where plain braces around one element could
        // be taken as a copy of it.
        body["KeyConditions"][query.hashKey] = {{"ComparisonOperator", "EQ"},
                                                {"AttributeValueList", json::array({ToWire(query.hashValue)})}};
        if (query.limit > 0) body["Limit"] = query.limit;
        return tableRequest("Query", body);
    }

    HttpRequest operator()(const ScanRows& scan) const { return tableRequest("Scan", {{"TableName", scan.table}}); }

    HttpRequest operator()(const GetObject& get) const {
        return signedFor("s3", plain("GET", fmt::format("/{}/{}", get.bucket, get.key)));
    }

    // The signature travels in the form's own fields, so this request does not pass through
    // signedFor.
    HttpRequest operator()(const PostObject& post) const {
        HttpRequest request = plain("POST", "/" + post.bucket);
        request.form = {{"key", post.key}, {"acl", "private"}, {"file", post.bytes}};
        SignUploadForm(request.form, post.bucket, now_ + kUploadValidity, *credentials_, scopeOf("s3"));
        return request;
    }

    HttpRequest operator()(const InvokeFunction& call) const {
        HttpRequest request = plain("POST", fmt::format("/2015-03-31/functions/{}/invocations", call.name));
        request.headers["content-type"] = "application/json";
        return signedFor("lambda", std::move(request));
    }

private:
    HttpRequest plain(std::string method, std::string_view path) const {
        // The host is set here because an AWS signature covers it, and the path is already escaped
        // when the request is signed.
        return {std::move(method), EscapePath(path), {{"host", HostOf(endpoint_->url).value_or("")}}, {}, {}};
    }

    HttpRequest tableRequest(std::string_view operation, const json& body) const {
        HttpRequest request = plain("POST", "/");
        request.headers["content-type"] = "application/x-amz-json-1.0";
        request.headers["x-amz-target"] = fmt::format("DynamoDB_20120810.{}", operation);
        request.body = DumpWire(body);
        return signedFor("dynamodb", std::move(request));
    }

    // Has to come last: a body or signed header changed afterwards would no longer match the
    // signature.
    HttpRequest signedFor(std::string service, HttpRequest request) const {
        SignRequest(request, *credentials_, scopeOf(std::move(service)));
        return request;
    }

    SigningScope scopeOf(std::string service) const {
        return {FormatUtc(now_, kSignatureTime), endpoint_->region, std::move(service)};
    }

    const Endpoint* endpoint_;
    const Credentials* credentials_;
    std::chrono::sys_seconds now_;
};

template <class... Kinds>
bool IsOneOf(const CloudRequest& request) {
    return (std::holds_alternative<Kinds>(request) || ...);
}

bool IsAcknowledgement(const CloudRequest& request, const HttpResponse& response) {
    if (IsOneOf<PostObject>(request)) return response.status == HttpResponse::kNoContent;
    // A function that failed can still answer 200 and is told apart by this header.
    if (response.status != HttpResponse::kOk || response.headers.contains("x-amz-function-error")) return false;
    // A saved row is acknowledged with an empty object; a reply with any members counts as a
    // failure even under status 200.
    return !IsOneOf<SaveRow>(request) || ParseWireObject(response.body).empty();
}

/// The letters that follow a marker in the text.
std::string WordAfter(std::string_view text, std::string_view marker) {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // An empty marker is found at 0, so the word is read from the start. In "x#NoSuchKey:1" the
    // marker "#" gives "NoSuchKey", as the colon is no letter.
    const std::size_t start = text.find(marker);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = text.substr(start + marker.size(), kMaxErrorCodeLength);
    return std::string(rest.substr(0, rest.find_first_not_of(kLetters)));
}

std::string JsonErrorCode(std::string_view body) {
    // Text that is not JSON parses to a discarded value, on which contains is false, as it is for
    // arrays and numbers; such bodies give an empty code instead of throwing.
    const json error = json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!error.contains("__type") || !error["__type"].is_string()) return {};
    const auto& type = error["__type"].get_ref<const std::string&>();
    return WordAfter(type, type.find('#') == std::string::npos ? "" : "#");
}

}  // namespace

// The result refers into settings, which must outlive its use.
const Endpoint& EndpointFor(const CloudRequest& request, const ProviderSettings& settings) {
    if (IsOneOf<GetObject, PostObject>(request)) return settings.objects;
    return IsOneOf<InvokeFunction>(request) ? settings.functions : settings.tables;
}

HttpRequest EncodeRequest(const CloudRequest& request, const Endpoint& endpoint, const Credentials& credentials,
                          std::chrono::sys_seconds now) {
    return std::visit(Encoder(endpoint, credentials, now), request);
}

CloudReply DecodeReply(const CloudRequest& request, HttpResponse response) {
    try {
        if (!IsAcknowledgement(request, response)) {
            return CloudReply::failure(DescribeFailure(response), response.status);
        }
        if (IsOneOf<QueryRows, ScanRows>(request)) return CloudReply::ofRows(RowsOfPage(response.body));
        return CloudReply::ofBytes(std::move(response.body));
    } catch (const CloudError& error) {
        return CloudReply::failure(fmt::format("Unreadable reply: {}", error.what()));
    }
}

std::string ErrorCodeOf(const HttpResponse& response) {
    // Status 0 carries no provider code; DescribeFailure returns the body as the message in that
    // case.
    if (response.status == 0 || response.succeeded()) return {};
    const std::string_view header = FieldOf(response.headers, "x-amzn-errortype");
    if (!header.empty()) return WordAfter(header, "");
    return response.body.starts_with('<') ? WordAfter(response.body, "<Code>") : JsonErrorCode(response.body);
}

std::string DescribeFailure(const HttpResponse& response) {
    if (response.status == 0) return response.body;
    const std::string code = ErrorCodeOf(response);
    return fmt::format("{} (HTTP {})", code.empty() ? "Unexpected reply" : code, response.status);
}

}  // namespace velmora
