/*
 * Holds an upload form to the policy that it carries. The policy is decoded and its expiry
 * checked, then each condition is tested against the form and adds the field it speaks of to a
 * set; any form field outside that set is refused at the end. The signature itself is not verified
 * here.
 */
#include "server/upload_policy.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/cloud/cloud_error.h"
#include "platform/cloud/wire.h"
#include "platform/crypto/encoding.h"
#include "platform/text/split.h"

namespace velmora {
namespace {

using nlohmann::json;

[[noreturn]] void Deny(const std::string& reason) {
    throw CloudError("AccessDenied", "Invalid according to Policy: " + reason, CloudError::kForbidden);
}

/// Brings {"key": "a"} into the general form ["eq", "$key", "a"].
json AsList(const json& condition) {
    if (!condition.is_object() || condition.size() != 1) return condition;
    return json::array({"eq", "$" + condition.begin().key(), condition.front()});
}

/// Returns the field that the condition speaks of.
std::string CheckCondition(const json& condition, const HttpFields& form, const std::string& bucket) {
    const std::string test = LowerCase(condition.at(0).get<std::string>());
    // Handled before the general form, since its second element is a number and not a field name.
    // Both bounds are inclusive: with 1 and 10, a file of 10 bytes passes.
    if (test == "content-length-range") {
        const json size = FieldOf(form, "file").size();
        if (size < condition.at(1) || size > condition.at(2)) Deny("The file's size is out of range");
        return "file";
    }
    std::string field = LowerCase(condition.at(1).get<std::string>());
    // Drops the "$", so "$Key" has become "key". The bucket is compared with the caller's
    // argument, not with a form field.
    field.erase(0, 1);
    const std::string_view actual = field == "bucket" ? bucket : FieldOf(form, field);
    const auto wanted = condition.at(2).get<std::string>();
    // A test of any other kind leaves this false and so denies the upload.
    const bool holds = (test == "eq" && actual == wanted) || (test == "starts-with" && actual.starts_with(wanted));
    if (!holds) Deny("Policy Condition failed");
    return field;
}

void CheckPolicy(const json& policy, const HttpFields& form, const std::string& bucket, std::chrono::sys_seconds now) {
    const auto expiry = ParseUtc(policy.at("expiration").get<std::string>(), "%Y-%m-%dT%H:%M:%S");
    if (!expiry || *expiry < now) Deny("Policy expired.");

    // These need no condition: the signature is made from the policy, so the policy cannot state
    // either of them.
    std::set<std::string> covered = {"file", "policy", "x-amz-signature"};
    for (const json& condition : policy.at("conditions"))
        covered.insert(CheckCondition(AsList(condition), form, bucket));
    // The loop over the form cannot notice this omission, because the form need not have a bucket
    // field.
    if (!covered.contains("bucket")) Deny("No condition names the bucket");
    for (const auto& [name, value] : form) {
        if (!covered.contains(name)) Deny("Extra input fields");
    }
}

}  // namespace

void CheckUploadPolicy(const HttpFields& form, const std::string& bucket, std::chrono::sys_seconds now) {
    try {
        CheckPolicy(ParseWireObject(DecodeBase64(FieldOf(form, "policy")).value_or("")), form, bucket, now);
    } catch (const json::exception&) {
        throw CloudError("InvalidPolicyDocument", "The policy is malformed");
    }
}

}  // namespace velmora
