#include "platform/display/software/Blends.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <vector>

namespace platform {
namespace {

#if defined(__SSE2__)

// Each kernel's SSE2 form against its plain twin. A pixel holds three channels, so a row of 256 pixels takes every
// value below in each channel at once, each channel in another order; every alpha and every value of the picture's
// channel is tried over it. Counts that are not multiples of four run the tail of each loop too.
constexpr int kRow = 259;

/// Every value in each channel, red rising, green falling, blue in steps of 37.
std::vector<std::uint32_t> everyValue() {
    std::vector<std::uint32_t> row(kRow);
    for (int v = 0; v < kRow; ++v) {
        const auto c = static_cast<std::uint32_t>(v & 0xFF);
        row[v] = c << 16 | (255 - c) << 8 | ((c * 37) & 0xFF);
    }
    return row;
}

TEST(Kernels, ShadesBlendAlikeForEveryAlphaOverEveryValue) {
    const std::vector<std::uint32_t> below = everyValue();
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
        for (std::uint32_t value = 0; value < 256; ++value) {
            const Shade shade = shadeOf(alpha << 24 | value << 16 | (value ^ 0x5A) << 8 | (255 - value));
            if (shade.kept == 256) continue;  // Clear: never blended.
            std::vector<std::uint32_t> plain = below;
            std::vector<std::uint32_t> sse2 = below;
            kernels::plain::blendShades(shade, plain.data(), kRow);
            kernels::sse2::blendShades(shade, sse2.data(), kRow);
            ASSERT_EQ(plain, sse2) << "alpha " << alpha << " value " << value;
        }
    }
}

TEST(Kernels, PremultipliedSharesAndTheirBlendAlikeForEveryAlphaAndValue) {
    const std::vector<std::uint32_t> below = everyValue();
    std::vector<int> columns(kRow);
    std::iota(columns.begin(), columns.end(), 0);
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
        // Texels of every value at this alpha, under each alpha of the colour and a colour of every value.
        std::vector<std::uint32_t> texels = everyValue();
        for (std::uint32_t& texel : texels) texel |= alpha << 24;
        for (int tint = 0; tint < 256; ++tint) {
            const Pixel color{static_cast<std::uint8_t>(tint), static_cast<std::uint8_t>(255 - tint),
                              static_cast<std::uint8_t>(tint ^ 0xA5), static_cast<std::uint8_t>(tint)};
            std::vector<std::uint32_t> plainShares(kRow);
            std::vector<std::uint32_t> sse2Shares(kRow);
            kernels::plain::sharesOf(texels.data(), kRow, color, plainShares.data());
            kernels::sse2::sharesOf(texels.data(), kRow, color, sse2Shares.data());
            ASSERT_EQ(plainShares, sse2Shares) << "alpha " << alpha << " tint " << tint;
            // Each texel's shares over every value below, in turn.
            std::vector<std::uint32_t> plain = below;
            std::vector<std::uint32_t> sse2 = below;
            std::ranges::rotate(columns, columns.begin() + 1);
            kernels::plain::blendPremultipliedRun(plainShares.data(), 0, columns.data(), plain.data(), 1, kRow);
            kernels::sse2::blendPremultipliedRun(sse2Shares.data(), 0, columns.data(), sse2.data(), 1, kRow);
            ASSERT_EQ(plain, sse2) << "alpha " << alpha << " tint " << tint;
        }
    }
}

TEST(Kernels, OpaqueTexelsSpreadAlikeAtEveryRepeatFromEveryStart) {
    std::vector<std::uint32_t> texels(128);  // Beyond the last texel of any case below.
    for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = 0xFF000000 | static_cast<std::uint32_t>(i * 0x0B1D2F);
    for (int repeat = 1; repeat <= 7; ++repeat) {
        for (int offset = 0; offset < repeat; ++offset) {
            // The texel of each pixel, each repeated as often, from `offset` pixels into the first.
            std::vector<int> columns(kRow);
            for (int x = 0; x < kRow; ++x) columns[x] = 3 + (offset + x) / repeat;
            for (const auto& [begin, end] :
                 std::array<std::pair<int, int>, 5>{{{0, 100}, {1, 37}, {5, 5}, {2, 99}, {7, 64}}}) {
                std::vector<std::uint32_t> plain(kRow, 0x123456);
                std::vector<std::uint32_t> sse2 = plain;
                kernels::plain::copyOpaque(texels.data(), columns.data(), plain.data(), begin, end, repeat, offset);
                kernels::sse2::copyOpaque(texels.data(), columns.data(), sse2.data(), begin, end, repeat, offset);
                ASSERT_EQ(plain, sse2) << "repeat " << repeat << " offset " << offset << " from " << begin;
            }
        }
    }
}

TEST(Kernels, FillsAlikeAtEveryCount) {
    for (int count = 0; count < 40; ++count) {
        std::vector<std::uint32_t> plain(48, 7);
        std::vector<std::uint32_t> sse2 = plain;
        kernels::plain::fillPixels(plain.data() + 1, count, 0xABCDEF);
        kernels::sse2::fillPixels(sse2.data() + 1, count, 0xABCDEF);
        ASSERT_EQ(plain, sse2) << count;
    }
}

#endif

}  // namespace
}  // namespace platform
