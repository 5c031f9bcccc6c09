/*
 * Starts the game against a local web server and checks which banner it offers, if any. The
 * fixture serves a feed and a picture, and start() runs the game past its logo and answers the
 * link on offer in short form. The data folder outlives the single sessions, so whatever the game
 * stores about its turns carries over from one start to the next within a test. Later tests serve
 * faulty, redirected and stalled replies, and the last ones hand picture bytes straight to the
 * size reader and the decoder.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "Utils.h"
#include "platform/display/PictureSize.h"
#include "platform/runtime/Http.h"
#include "playtest/Session.h"
#include "support/WebServer.h"
#include "velloran/VelloranServices.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kFeedPath = "/services/tumblewick/crosspromotion/xml/index.xml";
// A slot with this package name is passed over when its turn comes.
constexpr const char* kSkipped = "com.velloran.Harrowdale2";

// The picture goes through a file because savePng writes to a path; the folder is removed on
// return. Its single colour lets a test recognise the banner by one pixel.
std::string pngOf(int width, int height) {
    const platform::TemporaryFolder folder;
    platform::Bitmap bitmap(width, height);
    std::ranges::fill(bitmap.pixels, platform::Pixel::of(0x123456));
    bitmap.savePng(folder.path() + "/banner.png");
    return platform::readFile(folder.path() + "/banner.png");
}

// A test usually serves a feed and then calls start() once for each launch it wants to see.
struct CrossPromotion : testing::Test {
    CrossPromotion() { server.serve("/banner", WebServer::ok(pngOf(196, 196))); }

    std::string slot(const std::string& game, const std::string& package = "") const {
        return "<slot image='" + server.address() + "/banner' url='https://games.example/" + game + "' packageName='" +
               package + "'/>";
    }
    static std::string feed(const std::string& slots, const std::string& rule = "frequency='1'") {
        return "<?xml version='1.0'?>\n<feed " + rule + ">" + slots + "</feed>\n";
    }
    void serveFeed(const std::string& text) { server.serve(kFeedPath, WebServer::ok(text)); }

    /// Starts the game, lets the network finish and watches the logo out. Answers the link on offer, if any.
    std::string start(std::chrono::minutes time = 0min) {
        session.reset();
        session.emplace(
            platform::Options{.width = 488, .height = 900, .dataFolder = data.path(), .serviceUrl = server.address()});
        // The clock is set by hand, so the minutes between two starts are exact however long the
        // test takes.
        session->runtime().clock.set(1'800'000'000'000 + std::chrono::milliseconds(time).count());
        // The network runs in real time, not in frames, so the loop sleeps between polls until
        // nothing is pending. Only then do the frames of the logo pass, and the banner has had its
        // chance to load.
        for (auto& http = session->runtime().http; http.isBusy(); std::this_thread::sleep_for(1ms)) http.poll();
        session->wait(230);
        return session->screen() == ScreenKind::CrossPromotionState
                   ? VelloranServices::getInstance().linkString.substr(22)
                   : "-";
    }

    // Members are destroyed in reverse order, so the session ends before its data folder and the
    // server go.
    WebServer server;
    platform::TemporaryFolder data;
    std::optional<Session> session;
};

TEST_F(CrossPromotion, ATapOnTheBannerOpensItsLinkOnceAndLeadsToTheStory) {
    serveFeed(feed(slot("a?x=1&amp;y=2")));
    ASSERT_NE(start(), "-");
    // The feed is asked for with a number after the question mark, which may be negative.
    EXPECT_THAT(server.requests()[0], testing::MatchesRegex(kFeedPath + "\\?-?[0-9]+"s));
    EXPECT_EQ(session->shot().at(244, 450).color(), 0x123456U);

    std::vector<std::string> opened;
    // Notes the link and answers true, so no browser is opened by the test.
    session->runtime().openLink = [&](const std::string& link) { return opened.push_back(link), true; };
    session->tap(244, 450);
    // The second tap comes while the banner is on its way out, and must not open the link again.
    session->tap(244, 450);
    session->wait(21);
    EXPECT_THAT(opened, testing::ElementsAre("https://games.example/a?x=1&y=2"));
    EXPECT_EQ(session->screen(), ScreenKind::IntroState);
}

TEST_F(CrossPromotion, ATallBannerLeavesItsCloseButtonOnTheScreen) {
    // Centred on a screen of 488 by 900, this banner covers columns 218 to 270 and starts 24
    // pixels from the top. The tap at 272, 20 is thus just beyond its upper right corner.
    server.serve("/banner", WebServer::ok(pngOf(52, 852)));
    serveFeed(feed(slot("a")));
    ASSERT_NE(start(), "-");
    session->tap(272, 20);
    session->wait(21);
    EXPECT_EQ(session->screen(), ScreenKind::IntroState);
}

TEST_F(CrossPromotion, SlotsTakeTurnsAndStartOverAfterAnHour) {
    serveFeed(feed(slot("a") + slot("x", kSkipped) + slot("b") + slot("c")));
    std::string shown;
    // Minute 0 and minute 1 both show a, minute 2 passes over x to b, then come c, a and, at
    // minute 59, b. Minute 60 would bring c but starts over with a. Only a minute separates the
    // last two starts, so the hour is not counted from the latest one.
    for (const auto time : {0min, 1min, 2min, 3min, 4min, 59min, 60min}) shown += start(time);
    EXPECT_EQ(shown, "aabcaba") << "the first start does not move on, and the skipped game is passed over";
}

// Passing over the skipped game in the last slot leads past the end: that start shows nothing, and the next the first.
TEST_F(CrossPromotion, ASkippedLastSlotShowsNothingThatStart) {
    serveFeed(feed(slot("a") + slot("b") + slot("y", kSkipped)));
    std::string shown;
    for (const auto time : {0min, 1min, 2min, 3min, 4min}) shown += start(time);
    EXPECT_EQ(shown, "aab-a");

    serveFeed(feed(slot("y", kSkipped)));
    // With nothing but the skipped game in the feed no start shows a banner, not even after the
    // hour is over.
    for (const auto time : {5min, 6min, 70min}) shown += start(time);
    EXPECT_EQ(shown, "aab-a---");
    // The stored turn must end on 0 and not run past the slots.
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_CROSS_PROMOTION_SLOT), 0);
}

TEST_F(CrossPromotion, TheFeedSaysFromWhichStartAndWhetherAtAll) {
    serveFeed(feed(slot("a"), "frequency='1.9' start='2'"));
    std::string shown;
    // The first two starts stay empty because of start='2', and the next two show the banner.
    for (int i = 0; i < 4; ++i) shown += start();
    // A frequency of zero, one that is no number and a start too large for an integer each lead to
    // no banner.
    for (const char* rule : {"frequency='0'", "frequency='often'", "frequency='1' start='99999999999999999999'"}) {
        serveFeed(feed(slot("a"), rule));
        shown += start();
    }
    EXPECT_EQ(shown, "--aa---");
}

TEST_F(CrossPromotion, AnythingAmissMeansNoBanner) {
    const std::string good = feed(slot("a"));
    // The link is good unless a case replaces it, so a case about the picture fails for its
    // picture.
    const auto pointingAt = [&](const std::string& image, const std::string& url = "https://games.example/a") {
        return WebServer::ok(feed("<slot image='" + image + "' url='" + url + "'/>"));
    };
    const std::string onDisk = platform::assetPath("atlases/HudSpriteSheet.png");
    // One pixel high, so it is the width and not the number of pixels that is too much.
    server.serve("/huge", WebServer::ok(pngOf(2049, 1)));
    // The first 60 bytes still hold the PNG header with its size, but not the whole picture.
    server.serve("/cut", WebServer::ok(pngOf(196, 196).substr(0, 60)));
    server.serve("/to-disk", WebServer::redirect("file://" + onDisk));

    const std::pair<const char*, WebServer::Reply> cases[] = {
        {"truncated", WebServer::ok(good.substr(0, good.size() - 8))},
        {"two roots", WebServer::ok(good + "<feed/>")},
        {"too long", WebServer::ok(good + std::string(256 << 10, ' '))},
        {"shorter than promised", {"HTTP/1.1 200 OK\r\nContent-Length: 9999\r\n\r\n" + good}},
        {"an error page", {"HTTP/1.1 500 Oops\r\n\r\n" + good}},
        {"endless", {"HTTP/1.1 200 OK\r\n\r\n" + good, WebServer::Then::Flood}},
        {"a redirect loop", WebServer::redirect(kFeedPath)},
        {"an entity",
         WebServer::ok("<!DOCTYPE feed [<!ENTITY one '1'>]><feed frequency='&one;'>" + slot("a") + "</feed>")},
        {"a picture on the disk", pointingAt("file://" + onDisk)},
        {"a redirect to the disk", pointingAt(server.address() + "/to-disk")},
        {"a picture without a scheme", pointingAt(server.address().substr(7) + "/banner")},
        {"a huge picture", pointingAt(server.address() + "/huge")},
        {"a broken picture", pointingAt(server.address() + "/cut")},
        {"a link to a program", pointingAt(server.address() + "/banner", "file:///usr/bin/reboot/and/so/on")},
    };
    for (const auto& [what, reply] : cases) {
        server.serve(kFeedPath, reply);
        EXPECT_EQ(start(), "-") << what;
    }
}

TEST_F(CrossPromotion, FiveRedirectsAreFollowedAndSixAreNot) {
    server.serve("/0", WebServer::ok(feed(slot("a"))));
    for (int hop = 1; hop <= 5; ++hop)
        server.serve("/" + std::to_string(hop), WebServer::redirect("/" + std::to_string(hop - 1)));
    // The feed's own redirect counts too: from there to /4, /3, /2, /1 and /0 makes five, and
    // beginning at /5 makes six.
    server.serve(kFeedPath, WebServer::redirect("/4"));
    EXPECT_EQ(start(), "a");
    server.serve(kFeedPath, WebServer::redirect("/5"));
    EXPECT_EQ(start(), "-");
}

TEST_F(CrossPromotion, AStalledServerHoldsUpNeitherFramesNorQuitting) {
    server.serve(kFeedPath, {"HTTP/1.1 200 OK\r\n\r\n<feed", WebServer::Then::Stall});
    session.emplace(platform::Options{.serviceUrl = server.address()});
    const auto began = Clock::now();
    while (server.requests().empty()) session->wait(1), std::this_thread::sleep_for(1ms);
    session->wait(300);
    // All 300 frames have passed with the reply still pending, so none of them waited for it.
    EXPECT_TRUE(session->runtime().http.isBusy());
    // Ending the session with a request open is part of the time measured.
    session.reset();
    EXPECT_LT(Clock::now() - began, 5s) << "waiting for the request would take 10 s";
}

// A hostile GIF can make its decoder allocate gigabytes, or free what it never allocated.
TEST(PictureSize, OnlyAPngOrAJpegBannerIsDecoded) {
    const std::string gif =
        "GIF89a\x02\x00\x02\x00\xF0\x00\x00\xFF\x00\x00\x00\x00\x00!\xF9\x04\x00\x00\x00\x00\x00,\x00\x00\x00\x00"
        "\x02\x00\x02\x00\x00\x02\x02\x84\x51\x00;"s;
    // The size can be read, so the refusal that follows is about the kind of picture and not its
    // dimensions.
    ASSERT_TRUE(platform::readPictureSize(gif));
    EXPECT_FALSE(platform::decodeIfModest(gif));
    platform::TemporaryFolder folder;
    platform::Bitmap(3, 2).savePng(folder.path() + "/banner.png");
    EXPECT_EQ(platform::decodeIfModest(platform::readFile(folder.path() + "/banner.png")).value().width, 3);
}

TEST(PictureSize, IsReadFromTheHeadAlone) {
    const auto widthOf = [](const std::string& bytes) {
        // A size that cannot be read becomes an empty one, which is why 0 is expected below for
        // heads that must be turned down.
        return platform::readPictureSize(bytes).value_or(platform::PictureSize{}).width;
    };
    EXPECT_EQ(widthOf("\xFF\xD8\xFF\xE0\x00\x04--\xFF\xC2\x00\x11\x08\x00\x10\x75\x30"s), 30000U);
    EXPECT_EQ(widthOf("\xFF\xD8\xFF\xE0\x7F\x04--"s), 0U);
    EXPECT_EQ(widthOf("GIF89a\x01\x00\x01\x00\x00\x00\x00!\xF9\x01-\x00,\x00\x00\x00\x00\x30\x75\x01\x00"s), 30000U)
        << "a small canvas may hold a huge picture";
    EXPECT_EQ(widthOf("GIF89a\x02\x00\x02\x00\xF0\x00\x00\xFF\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x00\x00\xFF\x00\x00"
                      "\x00\x00\x00,\xFF\xFF\xFF\xFF\xFF\xFF\x02\x84\x53\x00;"s),
              0U)
        << "an empty picture hides where the next begins";
    EXPECT_EQ(widthOf("GIF89a\x02\x00\x02\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x01\x00\x00"
                      "!\xF9\x00\x00,\x00\x00\x00\x00\x00\x30\x01\x00\x00\x02\x00;"s),
              12288U)
        << "so may a later picture";
}

}  // namespace
