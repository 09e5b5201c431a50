/*
 * Reads and writes PNG and JPEG through SDL_image. Decoding first finds the size in the file's own
 * header and turns oversized pictures away before a decoder allocates their pixels; what passes is
 * converted to the byte order of Pixel. Encoding lends the pixels to an SDL surface and collects
 * the output in a string.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/image.h"

namespace velmora {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The length is given because the text contains zeros, which would otherwise end it. Width and
// height follow directly after these 16 bytes.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr int kPixelBytes = sizeof(Pixel);

/// The big-endian number at `offset`; bytes past the end count as zero.
std::size_t NumberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    // Bytes 1 and 2 give 258.
    std::size_t number = 0;
    for (std::size_t i = offset; i < offset + length; ++i) {
        number = (number << 8U) | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0U);
    }
    return number;
}

bool IsJpegFrameHeader(std::size_t marker) {
    // The three left out lie in the same range but hold tables or are reserved, not a picture's
    // size.
    return marker >= 0xffc0 && marker <= 0xffcf && marker != 0xffc4 && marker != 0xffc8 && marker != 0xffcc;
}

/// Markers without a length have no place before the frame header, and would make us skip what a decoder reads.
bool HasJpegLength(std::size_t marker) {
    return marker >= 0xffc0 && marker <= 0xfffe && (marker < 0xffd0 || marker > 0xffd9);
}

/// The longer side that the file's header announces; 0 when there is none to be found.
std::size_t AnnouncedSide(std::string_view bytes) {
    if (bytes.starts_with(kPngStart)) {
        return std::max(NumberAt(bytes, kPngStart.size(), 4), NumberAt(bytes, kPngStart.size() + 4, 4));
    }
    if (!bytes.starts_with(kJpegStart)) return 0;
    // A segment's length counts its own two bytes but not the marker: at 2, a length of 16 leads
    // to 20. Past the end NumberAt gives 0, which is no marker, so a truncated file ends the loop.
    for (std::size_t at = kJpegStart.size(); HasJpegLength(NumberAt(bytes, at, 2));
         at += 2 + NumberAt(bytes, at + 2, 2)) {
        if (IsJpegFrameHeader(NumberAt(bytes, at, 2))) {
            // The marker, the length and one byte of precision come before the height and the
            // width.
            return std::max(NumberAt(bytes, at + 5, 2), NumberAt(bytes, at + 7, 2));
        }
    }
    return 0;
}

Surface Load(std::string_view bytes) {
    // The stream reads `bytes` in place, so they must outlive the decoding.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) return {nullptr, SDL_FreeSurface};
    Surface surface(bytes.starts_with(kPngStart) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    return surface;
}

/// A stream that can only be written, onto the end of `bytes`.
SDL_RWops AppendingTo(std::string& bytes) {
    // Only `write` is set. The encoders must therefore be told not to close the stream, which is
    // the 0 they are passed.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    return stream;
}

template <typename Save>
std::string Encode(Image image, Save save) {
    // The surface borrows the pixels, which is why `image` is a copy of its own that can be
    // written to and outlives it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels().data(), image.width(), image.height(), 32,
                                                             image.width() * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream = AppendingTo(bytes);
    // The order matters: `save` runs only once there is a surface to read.
    if (image.empty() || !surface || save(surface.get(), &stream) != 0) {
        throw std::runtime_error("cannot encode the picture");
    }
    return bytes;
}

}  // namespace

std::optional<Image> DecodeImage(std::string_view bytes, std::size_t maxSide) {
    const std::size_t side = AnnouncedSide(bytes);
    if (side == 0 || side > maxSide) return std::nullopt;
    const Surface loaded = Load(bytes);
    if (!loaded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Image image(rgba->w, rgba->h);
    // SDL may pad the surface's rows, while an Image's rows lie end to end; the two pitches
    // account for that.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      image.pixels().data(), rgba->w * kPixelBytes);
    return image;
}

std::string EncodeJpeg(const Image& image, int quality) {
    return Encode(image,
                  [&](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

std::string EncodePng(const Image& image) {
    return Encode(image, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

}  // namespace velmora
