#include "platform/display/PictureSize.h"

#include <gmock/gmock.h>

#include "platform/runtime/Http.h"
#include "support/Jpeg.h"

namespace {

using namespace std::string_literals;

// What an encoder writes: a grey 8 x 8 picture in six progressive scans, one of them with a stuffed byte.
const std::string kProgressive =
    "\xFF\xD8\xFF\xDB\x00\x43\x00\x10\x0B\x0C\x0E\x0C\x0A\x10\x0E\x0D\x0E\x12\x11\x10\x13\x18\x28\x1A\x18\x16\x16\x18"
    "\x31\x23\x25\x1D\x28\x3A\x33\x3D\x3C\x39\x33\x38\x37\x40\x48\x5C\x4E\x40\x44\x57\x45\x37\x38\x50\x6D\x51\x57\x5F"
    "\x62\x67\x68\x67\x3E\x4D\x71\x79\x70\x64\x78\x5C\x65\x67\x63\xFF\xC2\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00"
    "\xFF\xC4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x04\xFF\xDA\x00\x08\x01\x01"
    "\x00\x00\x00\x01\x2F\xFF\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF"
    "\xDA\x00\x08\x01\x01\x00\x01\x05\x02\x7F\xFF\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\xFF\xDA\x00\x08\x01\x01\x00\x06\x3F\x02\x7F\xFF\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x21\x7F\xFF\xDA\x00\x08\x01\x01\x00\x00"
    "\x00\x10\xFF\x00\xFF\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xDA"
    "\x00\x08\x01\x01\x00\x01\x3F\x10\x7F\xFF\xD9"s;

// An arithmetic-coded or lossless header claims a size as the others do, and a decoder passes over stray bytes and
// tables of every kind on its way to it.
TEST(PictureSize, IsReadFromEveryKindOfFrameHeader) {
    for (const unsigned char marker : {0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7, 0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF}) {
        std::string picture = jpeg::headed(marker, 20000, 30000);
        picture.insert(2, jpeg::segment(0xCC, "\x00\x10"s) + "\x00\x12\xFF\x00" + jpeg::segment(0xDD, "\x00\x04"s));
        const auto size = platform::readPictureSize(picture + "\xFF\xD9");
        ASSERT_TRUE(size) << std::hex << int{marker};
        EXPECT_EQ(size->width, 20000U);
        EXPECT_EQ(size->height, 30000U);
        EXPECT_THAT([&] { platform::refuseCostly(*size, 4096); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("too large (20000 x 30000")));
    }
}

// Each scan is a pass over the whole picture: 100,000 of them took minutes.
TEST(PictureSize, AJpegOfMoreScansThanAnEncoderWritesIsRefusedUndecoded) {
    const auto scansOf = [](const std::string& picture) { return platform::readPictureSize(picture).value().scans; };
    EXPECT_EQ(scansOf(kProgressive), 6U);
    EXPECT_EQ(platform::decodeIfModest(kProgressive).value().width, 8);

    EXPECT_EQ(scansOf(jpeg::progressive(16, 16, 64)), 64U);
    EXPECT_NO_THROW(platform::refuseCostly({16, 16, 64}, 16));
    std::string hostile = jpeg::progressive(16, 16, 65);
    EXPECT_EQ(scansOf(hostile), 65U);
    EXPECT_THAT(
        [&] {
            platform::refuseCostly({16, 16, 65}, 16);
        },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("made of 65 scans, at most 64")));
    EXPECT_FALSE(platform::decodeIfModest(hostile));

    // Scans in a note, as in a thumbnail, are no scans of the picture; those of a file cut short still count.
    hostile.insert(2, jpeg::segment(0xE1, jpeg::progressive(1, 1, 100)));
    EXPECT_EQ(scansOf(hostile), 65U);
    EXPECT_EQ(scansOf(hostile.substr(0, hostile.size() - 5)), 65U);
}

}  // namespace
