/*
 * Writes small XML tables byte by byte into a temporary folder, loads them through StringsManager
 * and checks the texts that come out or the error that is thrown. The bytes are spelled out as
 * escapes because the encoding is what is being tested.
 */
#include "StringsManager.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/runtime/Files.h"

namespace {

struct StringTable : testing::Test {
    void write(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    // StringsManager is used through static calls and outlives the fixture, so Init() runs after
    // each test, before anything else reads the table.
    ~StringTable() override { StringsManager::Init(); }

    platform::TemporaryFolder folder;
    // Must stay declared after folder, because its initializer asks that member for the path.
    std::string path = folder.path() + "/strings.xml";
};

TEST_F(StringTable, ReadsUtf8) {
    write(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><strings><string name=\"hi\" "
        "value=\"caf\xC3\xA9\"/></strings>");
    StringsManager::Load(path);
    EXPECT_EQ(StringsManager::GetString("hi"), "caf\xC3\xA9");
    EXPECT_EQ(StringsManager::GetString("hurry"), "STRING NOT FOUND");
}

// Either would leave every text of the game reading as missing.
TEST_F(StringTable, AnEmptyTableOrAnotherEncodingIsRefused) {
    const std::string row = R"(<string name="hurry" value="vite"/>)";
    std::string utf16{"\xFF\xFE"};
    // Each ASCII character becomes two bytes, low byte first, so '<' is written as 3C 00. With the
    // leading FF FE this is UTF-16 in little-endian order.
    for (const char c : "<strings>" + row + "</strings>") utf16 += std::string{c, '\0'};
    // A declared encoding is enough for a refusal: the ISO-8859-1 table holds nothing but ASCII.
    // In the last two rows, E9 opens a three-byte sequence that never continues, and C0 AF is an
    // overlong form of '/', which UTF-8 forbids.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"<strings/>", "no strings"},
        {"<strings><text name=\"hurry\" value=\"vite\"/></strings>", "no strings"},
        {utf16, "not UTF-8"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><strings>" + row + "</strings>", "not UTF-8"},
        {"<strings><string name=\"hurry\" value=\"caf\xE9\"/></strings>", "not UTF-8"},
        {"<strings><string name=\"hurry\" value=\"\xC0\xAF\"/></strings>", "not UTF-8"},
    };
    for (const auto& [bytes, why] : refused) {
        write(bytes);
        EXPECT_THAT([&] { StringsManager::Load(path); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                             testing::HasSubstr(path), testing::HasSubstr(why))))
            << bytes;
    }
}

}  // namespace
