/*
 * Stores texts, numbers and vectors in the preferences, plain or encrypted. Writes of either kind
 * end in the text version of `Write`, which saves and flushes, or removes the key when the text is
 * empty. Encrypted values pass through `StringToBytes`, the cipher and Base64 on the way in, and
 * back in reverse order on the way out.
 */
#include "state/store/z_database.h"

#include <fmt/format.h>

#include "platform/crypto/encoding.h"
#include "platform/storage/preferences.h"
#include "state/store/z_conversion_extensions.h"
#include "state/store/z_crypto_extensions.h"

namespace velmora {
namespace {

using Convert = ZConversionExtensions;
using Crypto = ZCryptoExtensions;

std::string DerivedKey(std::string_view prefix, std::string_view key) {
    return std::string(prefix).append(key);
}

ZDatabase::Fields FieldsOf(std::string_view key, Vec3 vector) {
    return {{DerivedKey("V1_", key), fmt::to_string(vector.x)},
            {DerivedKey("V2_", key), fmt::to_string(vector.y)},
            {DerivedKey("V3_", key), fmt::to_string(vector.z)}};
}

// `read` is either the plain or the encrypted reader, so both share one set of key names, which
// must match those in `FieldsOf`.
Vec3 ReadVector(std::string_view key, std::string (*read)(std::string_view)) {
    const std::string x = read(DerivedKey("V1_", key));
    const std::string y = read(DerivedKey("V2_", key));
    const std::string z = read(DerivedKey("V3_", key));
    // One absent component makes the whole vector zero, while one that is present but no number
    // only becomes 0 itself: "1", "abc", "3" gives 1, 0, 3.
    if (x.empty() || y.empty() || z.empty()) return {};
    return {Convert::ToFloat(x, 0), Convert::ToFloat(y, 0), Convert::ToFloat(z, 0)};
}

}  // namespace

void ZDatabase::Write(std::string_view key, std::string_view text) {
    if (text.empty()) {
        RemoveField(key);
        return;
    }
    prefs().setString(key, std::string(text));
    prefs().flush();
}

void ZDatabase::Write(std::string_view key, int number) {
    Write(key, fmt::to_string(number));
}

void ZDatabase::Write(std::string_view key, float number) {
    Write(key, fmt::to_string(number));
}

void ZDatabase::Write(std::string_view key, Vec3 vector) {
    Write(FieldsOf(key, vector));
}

void ZDatabase::Write(const Fields& fields) {
    // Fields are written and flushed one by one, so a vector takes three flushes.
    for (const auto& [key, text] : fields) Write(key, text);
}

std::string ZDatabase::ReadString(std::string_view key) {
    return prefs().getString(key);
}

int ZDatabase::ReadInt(std::string_view key, int fallback) {
    return Convert::ToInt(ReadString(key), fallback);
}

float ZDatabase::ReadFloat(std::string_view key, float fallback) {
    return Convert::ToFloat(ReadString(key), fallback);
}

Vec3 ZDatabase::ReadVector3(std::string_view key) {
    return ReadVector(key, ReadString);
}

void ZDatabase::WriteEnc(std::string_view key, std::string_view text) {
    // The explicit `Bytes` selects the overload that adds no further mark.
    WriteEnc(key, Bytes{Crypto::StringToBytes(text)});
}

void ZDatabase::WriteEnc(std::string_view key, const Bytes& bytes) {
    Write(key, EncodeBase64(Crypto::EncryptWithAES(bytes.content)));
}

void ZDatabase::WriteEnc(std::string_view key, int number) {
    WriteEnc(key, fmt::to_string(number));
}

void ZDatabase::WriteEnc(std::string_view key, float number) {
    WriteEnc(key, fmt::to_string(number));
}

void ZDatabase::WriteEnc(std::string_view key, Vec3 vector) {
    WriteEnc(FieldsOf(key, vector));
}

void ZDatabase::WriteEnc(const Fields& fields) {
    for (const auto& [key, text] : fields) WriteEnc(key, text);
}

std::optional<std::string> ZDatabase::ReadEncBytes(std::string_view key) {
    // An absent key is normal and returns early; without this check it could be logged and handled
    // as damage.
    if (!prefs().has(key)) return std::nullopt;
    // Text that is not Base64 is passed on as empty input, leaving the cipher to decide whether
    // the value is usable.
    auto bytes = Crypto::DecryptWithAES(DecodeBase64(ReadString(key)).value_or(""));
    if (!bytes) DiscardDamaged(key);
    return bytes;
}

std::string ZDatabase::ReadEncString(std::string_view key) {
    return Crypto::BytesToString(ReadEncBytes(key).value_or(""));
}

int ZDatabase::ReadEncInt(std::string_view key, int fallback) {
    // A value that decrypts but is no integer gives the fallback and stays in the store.
    return Convert::ToInt(ReadEncString(key), fallback);
}

float ZDatabase::ReadEncFloat(std::string_view key, float fallback) {
    return Convert::ToFloat(ReadEncString(key), fallback);
}

Vec3 ZDatabase::ReadEncVector3(std::string_view key) {
    return ReadVector(key, ReadEncString);
}

void ZDatabase::RemoveField(std::string_view key) {
    // When the key itself exists, its derived keys are left alone. Since an empty write ends here
    // too, writing "" to an absent key clears a vector stored under that name.
    if (prefs().has(key)) {
        prefs().remove(key);
        return;
    }
    for (const char* prefix : {"V1_", "V2_", "V3_", "V4_", "T2DW_", "T2DH_"}) prefs().remove(DerivedKey(prefix, key));
}

void ZDatabase::RemoveComboField(std::string_view key) {
    prefs().remove(key);
}

void ZDatabase::RemoveAllFields() {
    prefs().removeAll();
}

void ZDatabase::DiscardDamaged(std::string_view key) {
    LogWarning(fmt::format("The saved value \"{}\" is missing or damaged; it takes its default", key));
    // Must come before the removal, so that the copy still contains the damaged value.
    prefs().keepFileAside();
    prefs().remove(key);
}

}  // namespace velmora
