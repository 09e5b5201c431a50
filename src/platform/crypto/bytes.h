#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Bytes travel in strings; OpenSSL wants them unsigned. Private to this folder.

inline const unsigned char* UnsignedBytes(std::string_view bytes) {
    return static_cast<const unsigned char*>(static_cast<const void*>(bytes.data()));
}

inline unsigned char* WritableBytes(std::string& bytes) {
    return static_cast<unsigned char*>(static_cast<void*>(bytes.data()));
}

inline int ByteCount(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

}  // namespace velmora
