/*
 * Splits a form body into fields keyed by lower-case name. The content type supplies the boundary,
 * the boundary makes the delimiter that the body is searched for, and each part's headers give the
 * name under which its bytes are stored. The position only moves forward, and the first thing out
 * of place gives up the whole form instead of returning the fields read so far.
 */
#include "platform/http/multipart.h"

#include "platform/text/split.h"

namespace velmora {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kEndOfHeaders = "\r\n\r\n";
constexpr std::size_t kMaxBoundaryBytes = 70;

/// A parameter of a header such as `form-data; name="key"`, without its quotes; empty when it is not there.
std::optional<std::string> ParameterOf(std::string_view header, std::string_view wanted) {
    for (const std::string_view parameter : Split(header, ';')) {
        const std::size_t equals = parameter.find('=');
        // Only the parameter's own name is lowered, so `wanted` has to be passed in lower case.
        if (equals == std::string_view::npos || LowerCase(Trim(parameter.substr(0, equals))) != wanted) continue;
        std::string_view value = Trim(parameter.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return std::string(value);
    }
    return std::nullopt;
}

/// The name of the field that a part's headers give.
std::optional<std::string> FieldNameOf(std::string_view headers) {
    // The slice starts with the CRLF that ended the delimiter line, so its first line holds no
    // colon and is passed over.
    for (const std::string_view line : Split(headers, '\n')) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || LowerCase(Trim(line.substr(0, colon))) != "content-disposition")
            continue;
        return ParameterOf(line.substr(colon + 1), "name");
    }
    return std::nullopt;
}

}  // namespace

bool IsMultipartForm(const HttpFields& headers) {
    return LowerCase(FieldOf(headers, "content-type")).starts_with("multipart/form-data");
}

std::optional<HttpFields> ParseMultipartForm(const HttpFields& headers, std::string_view body) {
    const auto boundary = ParameterOf(FieldOf(headers, "content-type"), "boundary");
    if (!boundary || boundary->empty() || boundary->size() > kMaxBoundaryBytes) return std::nullopt;
    const std::string delimiter = "--" + *boundary;
    // The line break before a delimiter belongs to the separator, which keeps it out of the part's
    // content: a boundary of `ab` ends a part at `\r\n--ab`.
    const std::string separator = std::string(kCrLf) + delimiter;

    // Whatever comes before the first delimiter is a preamble, to be ignored.
    std::size_t at = body.starts_with(delimiter) ? 0 : body.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    at += body.starts_with(delimiter) ? delimiter.size() : separator.size();
    HttpFields form;
    // Here `at` stands just past a delimiter. Two dashes mark the closing one, and a CRLF opens
    // another part.
    while (!body.substr(at).starts_with("--")) {
        if (!body.substr(at).starts_with(kCrLf)) return std::nullopt;
        const std::size_t headersEnd = body.find(kEndOfHeaders, at);
        if (headersEnd == std::string_view::npos) return std::nullopt;
        const auto name = FieldNameOf(body.substr(at, headersEnd - at));
        const std::size_t contentStart = headersEnd + kEndOfHeaders.size();
        const std::size_t contentEnd = body.find(separator, contentStart);
        if (!name || contentEnd == std::string_view::npos) return std::nullopt;
        if (!form.emplace(LowerCase(*name), body.substr(contentStart, contentEnd - contentStart)).second) {
            return std::nullopt;
        }
        at = contentEnd + separator.size();
    }
    return form;
}

}  // namespace velmora
