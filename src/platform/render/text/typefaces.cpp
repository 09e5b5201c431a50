/*
 * Opens four font faces through SDL_ttf and answers, for a character and a weight, how far it
 * moves the pen and what its ink looks like. Both answers go through choose, which settles the
 * face and the character that is really drawn, so that widths and pictures agree. Advances are
 * cached for each weight, while bitmaps are made afresh at each call. One mutex guards the opening
 * and closing of faces for the whole process; it does not guard the cache, so an object must not
 * be shared between threads without a lock.
 */
#include "platform/render/text/typefaces.h"

#include <mutex>
#include <stdexcept>
#include <string>

#include <SDL_ttf.h>

namespace velmora {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf";
constexpr const char* kBoldFile = "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf";
constexpr const char* kSymbolFile = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";
constexpr const char* kIconFile = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// How far the middle of a line lies above the baseline, in sizes.
constexpr float kLetterMiddle = 0.37f;
constexpr float kIconMiddle = 0.5f;
constexpr char32_t kReplacementMark = U'□';

// The font library is one for the process, and opening or closing a face changes it: textures that letter themselves
// are painted side by side, each with faces of its own.
std::mutex& LibraryMutex() {
    static std::mutex mutex;
    return mutex;
}

bool IsIcon(char32_t character) {
    // This is Unicode's private use area in the basic plane, where icon fonts keep their glyphs.
    return character >= 0xe000 && character <= 0xf8ff;
}

}  // namespace

struct Typefaces::Face {
    Face(const char* file, float middleHeight) : middle(middleHeight) {
        const std::scoped_lock lock(LibraryMutex());
        // SDL_ttf counts its TTF_Init calls, so each face holds one count and the library closes
        // with the last face.
        if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot read fonts: ") + TTF_GetError());
        font = TTF_OpenFont(file, kRasterSize);
        if (font == nullptr) {
            // A constructor that throws runs no destructor, so the count is given back here.
            TTF_Quit();
            throw std::runtime_error(std::string("cannot read the font ") + file);
        }
        // Hinting would bend the outlines to the pixel grid of this one size, but glyphs and
        // advances are scaled to others.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    ~Face() {
        const std::scoped_lock lock(LibraryMutex());
        TTF_CloseFont(font);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool has(char32_t character) const { return TTF_GlyphIsProvided32(font, character) != 0; }

    TTF_Font* font = nullptr;
    float middle;
};

// All four files must open: if one fails, the faces opened before it are closed again and the
// exception goes on to the caller.
Typefaces::Typefaces()
    : regular_(std::make_unique<Face>(kRegularFile, kLetterMiddle)),
      bold_(std::make_unique<Face>(kBoldFile, kLetterMiddle)),
      symbols_(std::make_unique<Face>(kSymbolFile, kLetterMiddle)),
      icons_(std::make_unique<Face>(kIconFile, kIconMiddle)) {}

// Defined here because unique_ptr needs the complete Face to delete it.
Typefaces::~Typefaces() = default;

Typefaces::Choice Typefaces::choose(char32_t character, FontWeight weight) const {
    const Face* letters = weight == FontWeight::Bold ? bold_.get() : regular_.get();
    // Control characters, such as a tab (9) or a line feed (10), become a space of the same
    // weight.
    if (character < U' ') return {letters, U' '};
    const Face* first = IsIcon(character) ? icons_.get() : letters;
    if (first->has(character)) return {first, character};
    // The last resort for letters and icons alike; what this face lacks too is shown as its hollow
    // square.
    return {symbols_.get(), symbols_->has(character) ? character : kReplacementMark};
}

float Typefaces::advance(char32_t character, FontWeight weight) {
    const auto [known, isNew] = advances_.at(static_cast<std::size_t>(weight)).try_emplace(character);
    if (isNew) {
        const Choice choice = choose(character, weight);
        int pixels = 0;
        TTF_GlyphMetrics32(choice.face->font, choice.character, nullptr, nullptr, nullptr, nullptr, &pixels);
        // An advance of 72 pixels at a raster size of 144 gives 0.5 sizes.
        known->second = static_cast<float>(pixels) / kRasterSize;
    }
    return known->second;
}

GlyphBitmap Typefaces::rasterise(char32_t character, FontWeight weight) const {
    const auto [face, shown] = choose(character, weight);
    // White on black gives one byte a pixel, from 0 for no ink to 255 for full ink, so the bytes
    // can serve as coverage unchanged.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> cell(
        TTF_RenderGlyph32_Shaded(face->font, shown, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!cell) return {};

    // The cell is a whole line high, and grows where the glyph sticks out of it to the left or the top.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face->font, shown, &left, nullptr, nullptr, &top, nullptr);
    // With an ascent of 120, a glyph that rises 130 pixels pushes the baseline down to row 130.
    const int baseline = std::max(TTF_FontAscent(face->font), top);
    // Offsets count downwards: for letters with the baseline at row 120, y is 0.37 * 144 - 120 =
    // -66.72, so the cell starts that far above the middle. A left bearing of -5 moves it 5 pixels
    // left; a positive one is already inside the cell.
    GlyphBitmap bitmap{.width = cell->w,
                       .height = cell->h,
                       .coverage = {},
                       .offset = {static_cast<float>(std::min(left, 0)), face->middle * kRasterSize - baseline}};
    // Surface rows may be padded to the pitch, so they are copied one by one to leave coverage
    // tightly packed.
    for (std::ptrdiff_t y = 0; y < cell->h; ++y) {
        const std::uint8_t* row = static_cast<const std::uint8_t*>(cell->pixels) + (y * cell->pitch);
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + cell->w);
    }
    return bitmap;
}

}  // namespace velmora
