#include "platform/render/image.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr Pixel kRed{200, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 200, 255};

Image RedAboveBlue(int width, int height) {
    Image image(width, height, kBlue);
    std::ranges::fill(image.pixels().first(image.pixels().size() / 2), kRed);
    return image;
}

TEST(Image, SurvivesPngExactlyAndJpegNearly) {
    Image image = RedAboveBlue(33, 64);
    const Image jpeg = DecodeImage(EncodeJpeg(image, 75)).value();
    EXPECT_EQ(jpeg.width(), 33);
    EXPECT_NEAR(jpeg.at(16, 8).r, kRed.r, 6);
    EXPECT_NEAR(jpeg.at(16, 56).b, kBlue.b, 6);

    image.at(3, 3) = {1, 2, 3, 4};
    EXPECT_EQ(DecodeImage(EncodePng(image)), image);
}

TEST(Image, RefusesWhatIsDamagedOrTooLarge) {
    const Image wide(kMaxDecodedSide + 1, 1);
    const std::string png = EncodePng(RedAboveBlue(8, 8));
    const std::string jpeg = EncodeJpeg(RedAboveBlue(8, 8), 75);
    for (const std::string& bytes : {std::string(), std::string("GIF89a"), png.substr(0, 40), jpeg.substr(0, 170),
                                     EncodePng(wide), EncodeJpeg(wide, 75)}) {
        EXPECT_FALSE(DecodeImage(bytes)) << bytes.size();
    }
}

TEST(Image, ResizingBlendsNeighboursButNotInvisibleOnes) {
    const Image grown = RedAboveBlue(1, 2).resized(3, 4);
    EXPECT_EQ(grown.at(2, 0), kRed);
    EXPECT_EQ(grown.at(1, 1), (Pixel{150, 0, 50, 255}));

    Image half = RedAboveBlue(1, 2);
    half.at(0, 1).a = 0;
    EXPECT_EQ(half.resized(1, 1).at(0, 0).b, 0);
}

TEST(Image, CroppingBeyondTheEdgeIsTransparent) {
    const Image part = RedAboveBlue(4, 4).cropped(3, 1, 2, 2);
    EXPECT_EQ(part.at(0, 0), kRed);
    EXPECT_EQ(part.at(0, 1), kBlue);
    EXPECT_EQ(part.at(1, 1), Pixel{});
}

}  // namespace
}  // namespace velmora
