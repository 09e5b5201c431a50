/*
 * Answers the S3 requests for buckets and objects. answerObject splits the path into bucket and
 * key, hands form uploads to answerUpload, authenticates the rest, and picks the operation from
 * the method and from which half of the path is empty. What it does not recognise ends in
 * RefuseOperation, and refusals leave as CloudError exceptions, not as responses. Work on objects
 * runs under storeMutex_, so nothing called there may lock it again. A listing takes three steps:
 * ListRequestOf reads the query, ReadListPage gathers the keys and ListXml writes the answer.
 */
#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "platform/cloud/cloud_error.h"
#include "platform/crypto/encoding.h"
#include "platform/text/split.h"
#include "server/access_rules.h"
#include "server/authentication.h"
#include "server/cloud_api.h"

namespace velmora {
namespace {

// Counted in bytes, not letters: a UTF-8 key of 600 two-byte letters makes 1,200 and is refused.
constexpr std::size_t kMaxKeyBytes = 1024;
/// The most keys that one page of a listing holds, as the provider has it.
constexpr int kMostKeysListed = 1000;
constexpr const char* kXmlStart = R"(<?xml version="1.0" encoding="UTF-8"?>)";
constexpr const char* kXmlNamespace = "http://s3.amazonaws.com/doc/2006-03-01/";

struct ObjectPath {
    std::string bucket;
    // All that follows the second slash, further slashes included; empty when the path stops at
    // the bucket.
    std::string key;
};

/// "/bucket/key": buckets are addressed by path, never by host name.
ObjectPath ObjectPathOf(std::string_view target) {
    // The query is cut off before unescaping, so an escaped question mark stays in the key.
    // "/b/a%20c?x-id=GetObject" gives the bucket "b" and the key "a c".
    const auto path = UnescapePath(target.substr(0, target.find('?')));
    if (!path || !path->starts_with('/')) throw CloudError("InvalidURI", "Could not parse the specified URI");
    const std::size_t slash = path->find('/', 1);
    // "/" alone gives two empty names, which answerObject takes, on a GET, as a request for the
    // list of buckets.
    if (slash == std::string::npos) return {path->substr(1), {}};
    return {path->substr(1, slash - 1), path->substr(slash + 1)};
}

// A query or a copy source makes it another operation, whose body must not be taken for the object.
bool IsPlainObjectRequest(const HttpRequest& request) {
    const std::size_t query = request.target.find('?');
    // A lone x-id parameter only names the operation, as in "?x-id=PutObject", so it is let
    // through; a second parameter after it is not.
    const bool onlyNamesItself = query == std::string::npos || (request.target.substr(query).starts_with("?x-id=") &&
                                                                request.target.find('&') == std::string::npos);
    return onlyNamesItself && request.form.empty() && !request.headers.contains("x-amz-copy-source");
}

[[noreturn]] void RefuseOperation() {
    throw CloudError("NotImplemented", "This server does not support that operation", CloudError::kNotImplemented);
}

/// The parameters of a request's query by name, unescaped.
HttpFields QueryOf(std::string_view target) {
    HttpFields parameters;
    const std::size_t start = target.find('?');
    if (start == std::string_view::npos) return parameters;
    // Split before unescaping, so that an escaped ampersand stays part of its value. "a=1&b&a=2"
    // gives "2" for a, since the last of a repeated name wins, and an empty value for b.
    for (const std::string_view part : Split(target.substr(start + 1), '&')) {
        const std::size_t equals = part.find('=');
        const auto name = UnescapePath(part.substr(0, equals));
        const auto value = UnescapePath(equals == std::string_view::npos ? "" : part.substr(equals + 1));
        if (!name || !value) throw CloudError("InvalidArgument", "A parameter of the query is malformed");
        if (!name->empty()) parameters[*name] = *value;
    }
    return parameters;
}

// Control characters become numeric references: a carriage return is written as "&#xD;", because
// an XML parser would turn a bare one into a newline and the client would read another key.
std::string XmlText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default:
                // Where char is signed, the bytes of UTF-8 letters are negative and would pass for
                // control characters without the cast.
                if (static_cast<unsigned char>(c) < ' ') {
                    escaped += fmt::format("&#x{:X};", static_cast<unsigned char>(c));
                } else {
                    escaped += c;
                }
        }
    }
    return escaped;
}

std::string XmlTime(std::chrono::sys_seconds time) {
    return FormatUtc(time, "%Y-%m-%dT%H:%M:%S.000Z");
}

/// What a listing asks for, read from its query.
struct ListRequest {
    std::string prefix;
    std::string delimiter;
    /// The first key that the page may hold.
    std::string from;
    std::string continuation;
    std::string startAfter;
    int most = kMostKeysListed;
    bool asUrls = false;
    bool withOwners = false;
};

// A GET of a bucket without list-type=2 ends as not implemented, whatever else its query asks for.
ListRequest ListRequestOf(const HttpFields& query) {
    if (FieldOf(query, "list-type") != "2") RefuseOperation();
    ListRequest request{.prefix = std::string(FieldOf(query, "prefix")),
                        .delimiter = std::string(FieldOf(query, "delimiter")),
                        .continuation = std::string(FieldOf(query, "continuation-token")),
                        .startAfter = std::string(FieldOf(query, "start-after")),
                        .asUrls = FieldOf(query, "encoding-type") == "url",
                        .withOwners = FieldOf(query, "fetch-owner") == "true"};
    if (query.contains("max-keys")) {
        const std::string_view most = FieldOf(query, "max-keys");
        const auto read = std::from_chars(most.data(), most.data() + most.size(), request.most);
        // The whole text must be a number: an empty value, "10x", "-1" and a number too large for
        // an int are refused, while "5000" is lowered to 1,000 below.
        if (read.ec != std::errc() || read.ptr != most.data() + most.size() || request.most < 0) {
            throw CloudError("InvalidArgument", "max-keys must be a whole number of at least 0");
        }
        request.most = std::min(request.most, kMostKeysListed);
    }
    // A token wins over start-after, since it marks how far the earlier pages came. It is the
    // Base64 of the first key that the last page had no room for.
    if (!request.continuation.empty()) {
        const auto key = DecodeBase64(request.continuation);
        if (!key) throw CloudError("InvalidArgument", "The continuation token provided is incorrect");
        request.from = *key;
    } else if (!request.startAfter.empty()) {
        request.from = request.startAfter + '\0';  // The first key after it.
    }
    return request;
}

/// The first key after every key that begins with `prefix`; empty when there is none.
std::string KeyAfterAllBeginningWith(std::string prefix) {
    while (!prefix.empty() && static_cast<unsigned char>(prefix.back()) == 0xFF) prefix.pop_back();
    // "parks/" becomes "parks0", as '0' is the byte after '/'. A trailing 0xFF cannot be raised,
    // so the loop above dropped it and the byte before it is raised instead.
    if (!prefix.empty()) prefix.back() = static_cast<char>(static_cast<unsigned char>(prefix.back()) + 1);
    return prefix;
}

/// One page of a listing: the objects, and the common beginnings of the keys that go on past the delimiter.
struct ListPage {
    std::vector<ListedObject> objects;
    // Each counts as one entry towards the page's limit, however many keys it stands for.
    std::vector<std::string> prefixes;
    /// Where the next page begins; empty on the last one.
    std::optional<std::string> next;
};

// Walks the keys upwards, keeping those with no delimiter after the prefix and folding the others
// into their common beginning. It relies on the store to give keys in byte order, since `from`
// only ever moves forward.
ListPage ReadListPage(CloudStore& store, const std::string& role, const ListRequest& request) {
    constexpr int kBatch = kMostKeysListed;
    ListPage page;
    std::string from = request.from;
    for (;;) {
        const std::vector<ListedObject> batch = store.listObjects(role, request.prefix, from, kBatch);
        bool skipped = false;
        for (const ListedObject& object : batch) {
            // Tested when one more key turns up, not when the page fills, so a listing that ends
            // exactly at the limit is not marked as truncated. With max-keys at 0, the first key
            // found becomes `next`.
            if (std::ssize(page.objects) + std::ssize(page.prefixes) == request.most) {
                page.next = object.key;
                return page;
            }
            // The search starts behind the prefix, so that delimiters within it do not count: with
            // the prefix "a/" and the delimiter "/", "a/b/c" folds into "a/b/".
            const std::size_t cut = request.delimiter.empty()
                                        ? std::string::npos
                                        : object.key.find(request.delimiter, request.prefix.size());
            if (cut == std::string::npos) {
                page.objects.push_back(object);
                from = object.key + '\0';
                continue;
            }
            page.prefixes.push_back(object.key.substr(0, cut + request.delimiter.size()));
            // Jumps over the whole group instead of reading it: after "a/" the next read starts at
            // "a0". The rest of this batch is dropped, as it may hold more of the same group.
            from = KeyAfterAllBeginningWith(page.prefixes.back());
            // No key can follow this group, and an empty `from` would start the listing over.
            if (from.empty()) return page;
            skipped = true;
            break;
        }
        // A short batch means that no keys are left, but only if it was walked to its end; after a
        // jump the store must be asked again.
        if (!skipped && std::ssize(batch) < kBatch) return page;
    }
}

std::string ListXml(const std::string& bucket, const ListRequest& request, const ListPage& page,
                    std::chrono::sys_seconds now) {
    // For keys, prefixes and the delimiter, which a client may ask to have URL-encoded; the
    // bucket, the token and the owners are escaped for XML only.
    const auto text = [&](std::string_view value) { return XmlText(request.asUrls ? EscapePath(value) : value); };
    std::string xml = fmt::format("{}<ListBucketResult xmlns=\"{}\"><Name>{}</Name><Prefix>{}</Prefix>", kXmlStart,
                                  kXmlNamespace, XmlText(bucket), text(request.prefix));
    if (!request.delimiter.empty()) xml += "<Delimiter>" + text(request.delimiter) + "</Delimiter>";
    if (request.asUrls) xml += "<EncodingType>url</EncodingType>";
    if (!request.startAfter.empty()) xml += "<StartAfter>" + text(request.startAfter) + "</StartAfter>";
    if (!request.continuation.empty()) {
        xml += "<ContinuationToken>" + XmlText(request.continuation) + "</ContinuationToken>";
    }
    xml += fmt::format("<MaxKeys>{}</MaxKeys><KeyCount>{}</KeyCount><IsTruncated>{}</IsTruncated>", request.most,
                       page.objects.size() + page.prefixes.size(), page.next ? "true" : "false");
    // Base64 has no characters that XML needs escaped, and it carries whatever bytes the key
    // holds.
    if (page.next) xml += "<NextContinuationToken>" + EncodeBase64(*page.next) + "</NextContinuationToken>";
    // The store keeps no times: an object reads as modified now, as its own answer says.
    for (const ListedObject& object : page.objects) {
        xml += fmt::format("<Contents><Key>{}</Key><LastModified>{}</LastModified><Size>{}</Size>", text(object.key),
                           XmlTime(now), object.size);
        if (request.withOwners) xml += "<Owner><ID>" + XmlText(object.owner) + "</ID></Owner>";
        xml += "<StorageClass>STANDARD</StorageClass></Contents>";
    }
    for (const std::string& prefix : page.prefixes) {
        xml += "<CommonPrefixes><Prefix>" + text(prefix) + "</Prefix></CommonPrefixes>";
    }
    return xml + "</ListBucketResult>";
}

HttpResponse XmlResponse(std::string xml) {
    return {HttpResponse::kOk, {{"content-type", "application/xml"}}, std::move(xml)};
}

}  // namespace

HttpResponse CloudApi::answerObject(const HttpRequest& request) {
    const auto [bucket, key] = ObjectPathOf(request.target);
    // Goes ahead of AuthenticateRequest because an upload proves its sender by the fields of its
    // form.
    if (request.method == "POST" && key.empty()) return answerUpload(bucket, request);

    const Caller caller = AuthenticateRequest(request, "s3", keyring_, clock_.seconds());
    if (request.method == "GET" && bucket.empty()) return listBuckets(caller);
    // Listings carry a query that IsPlainObjectRequest would reject, so they are picked out before
    // it is asked.
    if (request.method == "GET" && key.empty()) return listObjects(caller, bucket, QueryOf(request.target));
    if (key.empty() || !IsPlainObjectRequest(request)) RefuseOperation();
    if (request.method == "GET" || request.method == "HEAD") return getObject(caller, bucket, key);
    if (request.method == "PUT") return putObject(caller, bucket, key, request.body);
    if (request.method == "DELETE") return deleteObject(caller, bucket, key);
    RefuseOperation();
}

HttpResponse CloudApi::answerUpload(const std::string& bucket, const HttpRequest& request) {
    const HttpFields& form = request.form;
    Caller caller = AuthenticateUpload(form, bucket, keyring_, clock_.seconds());
    // AuthenticateUpload sees only the form, and the daily allowance goes by the client's address.
    caller.address = request.clientAddress;
    if (FieldOf(form, "key").empty() || !form.contains("file")) {
        throw CloudError("InvalidArgument", "An upload needs the fields key and file");
    }
    putObject(caller, bucket, form.at("key"), form.at("file"));
    return {HttpResponse::kNoContent, {}, {}};
}

HttpResponse CloudApi::getObject(const Caller& caller, const std::string& bucket, const std::string& key) {
    // The provider's command line insists on a modification time, which the store does not keep.
    const auto now = clock_.seconds();
    const HttpFields headers = {{"content-type", "application/octet-stream"}, {"last-modified", FormatHttpDate(now)}};
    const std::scoped_lock lock(storeMutex_);
    const std::string& role = store_->roleOf(bucket);
    // Read as the client takes it, so that those who never read their answers hold a piece each, not the object.
    HttpResponse response{HttpResponse::kOk, headers, {}};
    const std::shared_ptr<StoredObject> object = store_->findObject(role, key);
    // Must run after this method has returned: it locks storeMutex_ itself, and would deadlock
    // under the lock held here. The captured pointer keeps the object alive until the last piece
    // is read.
    response.pieces = {object->size(), [this, object](std::size_t offset, std::size_t most) {
                           const std::scoped_lock reading(storeMutex_);
                           return store_->readObject(*object, offset, most);
                       }};
    // Fetching a park's layout is how a visit to it begins.
    const std::string_view parkOwner = LayoutOwnerOf(role, key);
    if (!caller.userId.empty() && !parkOwner.empty()) {
        limits_.noteArrival(caller.owner, std::string(parkOwner), now.time_since_epoch().count());
    }
    return response;
}

HttpResponse CloudApi::putObject(const Caller& caller, const std::string& bucket, const std::string& key,
                                 std::string_view bytes) {
    if (key.size() > kMaxKeyBytes) throw CloudError("KeyTooLongError", "Your key is too long");
    // Read once, so that the check and the count fall on the same UTC day even around midnight.
    const std::int64_t now = clock_.seconds().time_since_epoch().count();
    // The key counts too: 24 bytes of key and 1,000 of content make 1,024.
    const std::size_t written = key.size() + bytes.size();
    // Held until the write is counted, so that two uploads from one address cannot both spend the
    // same remainder.
    const std::scoped_lock lock(storeMutex_);
    const std::string& role = store_->roleOf(bucket);
    CheckMayUpload(caller, role, key, *store_);
    if (!mayWriteToday(caller, written, now)) {
        throw CloudError("SlowDown", "Players from this address have written all that they may today",
                         CloudError::kBusy);
    }
    store_->putObject(role, key, bytes, caller.owner);
    // Counted after the store has taken it, so a write that throws uses up none of the allowance.
    noteWritten(caller, written, now);
    return {};
}

HttpResponse CloudApi::listBuckets(const Caller& caller) {
    CheckMayListObjects(caller);
    std::string xml = fmt::format("{}<ListAllMyBucketsResult xmlns=\"{}\"><Owner><ID>{}</ID></Owner><Buckets>",
                                  kXmlStart, kXmlNamespace, CloudStore::kOperator);
    // The store keeps no times: each bucket reads as made now.
    const std::string now = XmlTime(clock_.seconds());
    for (const auto& [role, bucket] : store_->buckets()) {
        xml += fmt::format("<Bucket><Name>{}</Name><CreationDate>{}</CreationDate></Bucket>", XmlText(bucket), now);
    }
    return XmlResponse(xml + "</Buckets></ListAllMyBucketsResult>");
}

HttpResponse CloudApi::listObjects(const Caller& caller, const std::string& bucket, const HttpFields& query) {
    CheckMayListObjects(caller);
    const ListRequest request = ListRequestOf(query);
    const std::scoped_lock lock(storeMutex_);
    // One lock spans all the batches, so a page shows the store at a single moment; between pages
    // it may change.
    const ListPage page = ReadListPage(*store_, store_->roleOf(bucket), request);
    return XmlResponse(ListXml(bucket, request, page, clock_.seconds()));
}

HttpResponse CloudApi::deleteObject(const Caller& caller, const std::string& bucket, const std::string& key) {
    CheckMayDeleteObject(caller);
    const std::scoped_lock lock(storeMutex_);
    store_->deleteObject(store_->roleOf(bucket), key);
    return {HttpResponse::kNoContent, {}, {}};
}

}  // namespace velmora
