/*
 * Writes a small picture and an XML description into a temporary folder, loads them as an atlas,
 * and checks what is read or which error is thrown. The refusals are matched by their message,
 * which has to name the file at fault and the reason. The size tests first write a good pair and
 * then overwrite the picture alone, so that only the picture can be to blame.
 */
#include "platform/display/TextureAtlas.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/runtime/Files.h"
#include "support/Jpeg.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Atlas : testing::Test {
    /// An atlas of one frame, on an 8 x 8 picture.
    platform::TextureAtlas withFrame(const std::string& numbers) {
        platform::Bitmap(8, 8).savePng(picture);
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the atlas reads it.
        std::ofstream(description) << R"(<atlas image="a.png"><frame name="hat" )" << numbers << "/></atlas>";
        return {picture, description};
    }

    // Declared first because both paths are built from it.
    platform::TemporaryFolder folder;
    std::string picture = folder.path() + "/a.png";
    std::string description = folder.path() + "/a.xml";
};

// The region ends at 1 + 3 = 4 across and 2 + 4 = 6 down, inside the 8 x 8 picture, and offset
// plus width, 1 + 3, fits the full width of 5.
constexpr const char* kGood =
    R"(x="1" y="2" width="3" height="4" offsetX="1" offsetY="0" fullWidth="5" fullHeight="4")";

TEST_F(Atlas, ReadsAFrameWithinItsPicture) {
    const platform::TextureAtlas atlas = withFrame(kGood);
    const platform::Texture& hat = atlas.getTexture("hat");
    EXPECT_EQ(hat.region.right(), 4);
    EXPECT_EQ(hat.offset.x, 1);
    EXPECT_EQ(hat.width, 5);
}

// Each number is used in sums and scales that must not overflow, and a picture has no negative sizes.
TEST_F(Atlas, RefusesANumberOutsideThePictureOrSaneBoundsNamingTheFrame) {
    // Each row spoils one number of the good frame. Where two numbers clash, the message blames a
    // particular one: x 6 with width 3 ends at 9, past 8, and names the width. Matching is
    // case-sensitive, so "width" is not met by "fullWidth".
    const std::vector<std::pair<std::string, std::string>> bad{
        {R"(x="1" y="2" width="3" height="4" offsetX="1" offsetY="0" fullWidth="2147483647" fullHeight="4")",
         "fullWidth"},
        {R"(x="1" y="2" width="-3" height="4" offsetX="1" offsetY="0" fullWidth="5" fullHeight="4")", "width"},
        {R"(x="1" y="2" width="3" height="4" offsetX="-1" offsetY="0" fullWidth="5" fullHeight="4")", "offsetX"},
        {R"(x="1" y="2" width="3" height="4" offsetX="3" offsetY="0" fullWidth="5" fullHeight="4")", "offsetX"},
        {R"(x="1" y="2" width="3" height="4" offsetX="1" offsetY="0" fullWidth="2" fullHeight="4")", "fullWidth"},
        {R"(x="6" y="2" width="3" height="4" offsetX="1" offsetY="0" fullWidth="5" fullHeight="4")", "width"},
        {R"(x="1" y="9" width="3" height="4" offsetX="1" offsetY="0" fullWidth="5" fullHeight="4")", "y"},
        {R"(x="1" y="2" width="3" height="4e9" offsetX="1" offsetY="0" fullWidth="5" fullHeight="4")", "height"},
        {R"(x="1" y="2" width="3" height="4" offsetX="1" offsetY=" 0" fullWidth="5" fullHeight="4")", "offsetY"},
        {R"(x="1" y="2" width="3" height="4" offsetX="1" offsetY="0" fullWidth="5")", "fullHeight"},
    };
    for (const auto& [numbers, culprit] : bad) {
        EXPECT_THAT([&] { withFrame(numbers); }, testing::ThrowsMessage<std::runtime_error>(AllOf(
                                                     HasSubstr(description), HasSubstr("\"hat\""), HasSubstr(culprit))))
            << numbers;
    }
}

TEST_F(Atlas, RefusesAPictureTooLargeToDraw) {
    // One side at a time is too long, while the number of pixels stays small.
    for (const auto& [columns, rows] : {std::pair{4097, 1}, std::pair{1, 5000}}) {
        withFrame(kGood);
        platform::Bitmap(columns, rows).savePng(picture);
        EXPECT_THAT([&] { platform::TextureAtlas(picture, description); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(picture), HasSubstr("too large"))));
    }
    // Refused for what it claims, before it is decoded: decoding would take a gigabyte, or minutes.
    std::string claims = platform::readFile(picture);
    // A PNG's width and height are the eight bytes after its signature and the length and type of
    // its first chunk, 8 + 4 + 4 = 16. Both become 0x4E20, which is 20000. The explicit length
    // keeps the zero bytes in the string.
    claims.replace(16, 8, std::string("\0\0\x4e\x20\0\0\x4e\x20", 8));
    // The last picture is only 8 x 8, so its number of scans alone must get it refused.
    const std::pair<std::string, std::string> costly[] = {
        {claims, "too large (20000 x 20000"},
        {jpeg::headed(0xCA, 20000, 20000) + "\xFF\xD9", "too large (20000 x 20000"},
        {jpeg::progressive(8, 8, 2000), "made of 2000 scans"},
    };
    for (const auto& [bytes, why] : costly) {
        // JPEG bytes go under the .png name too, so the kind must be told from the content.
        std::ofstream(picture, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_THAT([&] { platform::TextureAtlas(picture, description); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(picture), HasSubstr(why))));
    }
}

}  // namespace
