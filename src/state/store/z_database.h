#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/vector.h"

namespace velmora {

/// The local store: plain and encrypted values on top of the preferences, numbers as their decimal text.
///
/// Every write flushes. Writing an empty text removes the key instead, and removals do not flush.
class ZDatabase {
public:
    using Fields = std::map<std::string, std::string>;
    /// A value that is encrypted as it stands; a text gets a byte-order mark first.
    struct Bytes {
        std::string content;
    };

    static void Write(std::string_view key, std::string_view text);
    static void Write(std::string_view key, int number);
    static void Write(std::string_view key, float number);
    /// Under the keys "V1_" + key, "V2_" + key and "V3_" + key.
    static void Write(std::string_view key, Vec3 vector);
    static void Write(const Fields& fields);

    /// Empty when the key is absent.
    static std::string ReadString(std::string_view key);
    static int ReadInt(std::string_view key, int fallback);
    static float ReadFloat(std::string_view key, float fallback);
    /// Zero when a component is missing.
    static Vec3 ReadVector3(std::string_view key);

    static void WriteEnc(std::string_view key, std::string_view text);
    static void WriteEnc(std::string_view key, const Bytes& bytes);
    static void WriteEnc(std::string_view key, int number);
    static void WriteEnc(std::string_view key, float number);
    static void WriteEnc(std::string_view key, Vec3 vector);
    static void WriteEnc(const Fields& fields);

    /// A value that does not decrypt is discarded as damaged, and reads as absent.
    static std::optional<std::string> ReadEncBytes(std::string_view key);
    static std::string ReadEncString(std::string_view key);
    static int ReadEncInt(std::string_view key, int fallback);
    static float ReadEncFloat(std::string_view key, float fallback);
    static Vec3 ReadEncVector3(std::string_view key);

    /// Removes the key or, when it is absent, the keys derived from it.
    static void RemoveField(std::string_view key);
    static void RemoveComboField(std::string_view key);
    /// Removes every preference, the settings too.
    static void RemoveAllFields();

    /// Logs that a value is unusable and removes it; the file as it was is kept aside.
    static void DiscardDamaged(std::string_view key);
};

}  // namespace velmora
