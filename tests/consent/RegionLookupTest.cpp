// The two lookups against the loopback region server. Replies arrive on worker threads, so a test
// waits for them with frames that don't move the clock; time-outs are driven by the manual clock.

#include "consent/RegionCode.h"

#include "consent/ConsentFixture.h"
#include "consent/UserConsentSettings.h"
#include "tools/regionserver/RegionServer.h"

#include <chrono>
#include <thread>

namespace Vantor {
namespace {

using RegionUtility::Runtime::RegionCode;
using Tools::RegionServer;

// Points both lookups at one loopback server, so a test scripts the reply per path and then runs
// the real request. The frames, the log and the key store come from the base fixture, and the
// server, settings and store live for one test only, so nothing cached carries over to the next.
class RegionLookupTest : public ConsentFixture {
protected:
    void SetUp() override {
        ConsentFixture::SetUp();
        server.Start();
        Install({server.BaseUrl(), server.BaseUrl()});
    }

    // Frames without time until the task completes (the reply is real I/O).
    template <typename T>
    void Settle(const Engine::Task<T>& task) {
        // The limit is real time, not the manual clock, so a reply that never comes ends as a
        // failed assertion after 20 seconds instead of a hang.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
            // A frame of zero length lets the task go on without moving the manual clock, so the
            // seven-second time-out can't fire while a slow reply is on its way.
            Frames(1, 0.0);
            std::this_thread::yield();
        }
        // ASSERT_TRUE needs a function that returns void, so the callers read the task's result
        // themselves.
        ASSERT_TRUE(task.IsCompleted());
    }
    // Runs no frames, so no manual time passes while the request travels. The count must be
    // exactly 1, which also catches a lookup that asks twice.
    void WaitForRequest(const char* path) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (server.RequestCount(path) == 0 && std::chrono::steady_clock::now() < until) {
            std::this_thread::yield();
        }
        ASSERT_EQ(server.RequestCount(path), 1);
    }
    void UpdateCountries() {
        auto task = settings.UpdateCountries();
        Settle(task);
        task.Result();
    }
    // No value means that no code was fetched and none was cached either.
    std::optional<std::string> Region() {
        auto task = RegionCode::Get();
        Settle(task);
        return task.Result();
    }

    RegionServer server;
    UserConsentSettings settings;
    // Read from a separate object while the fixture is constructed, before SetUp runs, so it holds
    // the built-in list whatever a test later loads into settings.
    const std::vector<std::string> builtIn = UserConsentSettings().CmpCountryCodes();
};

// The body is trimmed as a whole and then split at the commas, but its entries are not trimmed. So
// "  at,be\n" is stored as "at,be", while "de,fr ,it" keeps "fr " with its space and "de,fr," ends
// with an empty entry.
TEST_F(RegionLookupTest, DownloadedListKeepsItsEntriesAsTheyCame) {
    struct Case {
        const char* body;
        std::vector<std::string> list;
        const char* stored;
    } cases[] = {
        {"de,fr ,it", {"de", "fr ", "it"}, "de,fr ,it"},
        {"de,fr,", {"de", "fr", ""}, "de,fr,"},
        {"  at,be\n", {"at", "be"}, "at,be"},
        {"de, fr", {"de", " fr"}, "de, fr"},
    };
    for (const auto& c : cases) {
        // The previous pass left today's date in the store. With it still there the list would
        // count as fresh, and this case's body would never be asked for.
        store.DeleteAll();
        server.SetBody(RegionServer::Regions, c.body);
        UpdateCountries();
        EXPECT_EQ(settings.CmpCountryCodes(), c.list) << c.body;
        EXPECT_EQ(store.GetString("CMP_CountryCodes"), c.stored);
        EXPECT_EQ(store.GetString("CMP_CountryCodesDate"), "2026-03-07");
        EXPECT_TRUE(Logged(std::string("[Orvane User Consent Manager] Using downloaded country list: ") + c.stored));
    }
    // "fr " is not fr.
    server.SetBody(RegionServer::Regions, "de,fr ,it");
    store.DeleteAll();
    UpdateCountries();
    EXPECT_FALSE(settings.IsCmpRequiredForCountry("fr"));
    EXPECT_TRUE(settings.IsCmpRequiredForCountry("fr "));
}

// The stored date decides, not the age in hours: a list dated today is used without a request, and
// the first call on another local day asks again.
TEST_F(RegionLookupTest, ListDownloadedTodayIsNotAskedForAgain) {
    store.SetString("CMP_CountryCodes", "pl,se");
    store.SetString("CMP_CountryCodesDate", "2026-03-07");
    UpdateCountries();
    EXPECT_EQ(server.RequestCount(RegionServer::Regions), 0);
    EXPECT_EQ(settings.CmpCountryCodes(), (std::vector<std::string>{"pl", "se"}));
    EXPECT_TRUE(Logged("Using cached CMP countries list, since last update was today"));

    // Past local midnight it is another day, though still the 7th in UTC.
    Engine::WallClock::Set(Noon + 11 * 3600 + 30 * 60, 3600);
    // Noon plus 11 h 30 min is 23:30 UTC, and the offset of 3600 s makes that 00:30 local time on
    // the 8th, which no longer matches the stored 7th.
    UpdateCountries();
    EXPECT_EQ(server.RequestCount(RegionServer::Regions), 1);
    EXPECT_EQ(store.GetString("CMP_CountryCodesDate"), "2026-03-08");
}

// Starts from the same stored list and date as the test before, but the development flag overrides
// the same-day rule. The expected list is what the server answers when the test sets no body.
TEST_F(RegionLookupTest, DevelopmentBuildAsksEveryLaunch) {
    Engine::SystemInfo::SetDevelopmentBuild(true);
    store.SetString("CMP_CountryCodes", "pl,se");
    store.SetString("CMP_CountryCodesDate", "2026-03-07");
    UpdateCountries();
    EXPECT_EQ(server.RequestCount(RegionServer::Regions), 1);
    EXPECT_EQ(settings.CmpCountryCodes(), (std::vector<std::string>{"at", "de", "fr", "gb"}));
}

// The stored date is six days old, so a download would be due. Being offline comes first: the old
// list is used whatever its age, and no request leaves.
TEST_F(RegionLookupTest, OfflineUsesTheCachedListWithoutAsking) {
    Engine::Network::SetReachable(false);
    store.SetString("CMP_CountryCodes", "pl,se");
    store.SetString("CMP_CountryCodesDate", "2026-03-01");
    UpdateCountries();
    EXPECT_EQ(server.RequestCount(RegionServer::Regions), 0);
    EXPECT_TRUE(Logged("Can't download CMP countries list, no internet connection, using cached one"));
    EXPECT_TRUE(Logged("Using cached CMP countries list from " + store.Name() + ": pl,se"));
    EXPECT_EQ(settings.CmpCountryCodes(), (std::vector<std::string>{"pl", "se"}));
}

// Nothing is cached beforehand, so the built-in list is what remains. Neither key may be written,
// because a stored date would stop further attempts for the rest of the day. The check refuses
// capitals ("FR") and three letters ("fra"), though a space beside a code passes, as the first
// test shows.
TEST_F(RegionLookupTest, AFailedOrUnusableReplyKeepsTheListAndCachesNothing) {
    struct Case {
        int status;
        const char* body;
        const char* logged;
    } cases[] = {
        {500, "down", "Failed to download CMP countries list: HTTP 500"},
        {200, "  \n ", "Downloaded CMP countries list is empty"},
        {200, "<html><body>Service moved</body></html>", "Downloaded CMP countries list is not a list of country codes"},
        {200, "de,FR", "Downloaded CMP countries list is not a list of country codes"},
        {200, "de,fra", "Downloaded CMP countries list is not a list of country codes"},
    };
    for (const auto& c : cases) {
        // Three cases expect the same message, so a line left from the pass before could hide a
        // missing one.
        log.Clear();
        server.SetStatus(RegionServer::Regions, c.status);
        server.SetBody(RegionServer::Regions, c.body);
        UpdateCountries();
        EXPECT_TRUE(Logged(c.logged)) << c.body;
        EXPECT_TRUE(Logged("Using built-in CMP countries list")) << c.body;
        EXPECT_EQ(settings.CmpCountryCodes(), builtIn) << c.body;
        EXPECT_FALSE(store.HasKey("CMP_CountryCodes")) << c.body;
        EXPECT_FALSE(store.HasKey("CMP_CountryCodesDate")) << c.body;
    }
}

TEST_F(RegionLookupTest, ListHeldPastSevenSecondsIsAbortedByTheManualTimeout) {
    store.SetString("CMP_CountryCodes", "pl");
    server.Hold(RegionServer::Regions);
    auto task = settings.UpdateCountries();
    // The server must hold the request before manual time starts to run, or the limit could pass
    // before it was even asked.
    WaitForRequest(RegionServer::Regions);
    Frames(70, 0.1);   // 7.0 s: not yet more than the limit
    EXPECT_FALSE(task.IsCompleted());
    // The limit must be exceeded, not just reached: 70 frames of 0.1 s make 7.0 s and leave the
    // task open, and two more make 7.2 s and end it.
    Frames(2, 0.1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(Logged("[Orvane User Consent Manager] UpdateCountries: manual timeout"));
    EXPECT_EQ(settings.CmpCountryCodes(), std::vector<std::string>{"pl"});
}

// Unlike the list, which only notes that it uses the cache, this lookup logs a failed request.
// http=0 stands for no reply at all, and the cached code is still the answer.
TEST_F(RegionLookupTest, OfflineTheGeoIpLookupFailsWithoutAsking) {
    Engine::Network::SetReachable(false);
    store.SetString("CMP_region_code", "nl");
    EXPECT_EQ(Region(), "nl");
    EXPECT_EQ(server.RequestCount(RegionServer::Country), 0);
    EXPECT_TRUE(Logged("GeoIP failure. reason=request_failed url=" + server.BaseUrl() + "/mycountry http=0 error=No internet connection"));
}

TEST_F(RegionLookupTest, NoHostIsAFailedRequest) {
    // Replaces the hosts that SetUp installed with none, which is why the logged url is only the
    // path.
    Install({});
    UpdateCountries();
    EXPECT_TRUE(Logged("Failed to download CMP countries list: No host set for /cmpregions"));
    EXPECT_EQ(Region(), std::nullopt);
    EXPECT_TRUE(Logged("GeoIP failure. reason=request_failed url=/mycountry http=0 error=No host set for /mycountry bodyPreview=<empty>"));
}

// The answer and the cache follow different rules. " DE " is trimmed and lower-cased to "de" and
// stored, whereas "USA" is still returned, as "usa", but is not stored because it hasn't two
// letters.
TEST_F(RegionLookupTest, GeoIpCodeIsTrimmedLowerCasedAndCachedWhenTwoLetters) {
    server.SetBody(RegionServer::Country, R"({"country_code": " DE "})");
    EXPECT_EQ(Region(), "de");
    EXPECT_EQ(store.GetString("CMP_region_code"), "de");
    EXPECT_EQ(store.GetString("CMP_date_country_fetched"), "2026-03-07");

    // Without this the date stored by the first lookup would answer "de" again and the second body
    // would not be fetched.
    store.DeleteAll();
    server.SetBody(RegionServer::Country, R"({"country_code": "USA"})");
    EXPECT_EQ(Region(), "usa");
    EXPECT_FALSE(store.HasKey("CMP_region_code"));
    EXPECT_FALSE(store.HasKey("CMP_date_country_fetched"));
}

TEST_F(RegionLookupTest, GeoIpFetchedTodayIsNotAskedForAgain) {
    store.SetString("CMP_region_code", "it");
    store.SetString("CMP_date_country_fetched", "2026-03-07");
    EXPECT_EQ(Region(), "it");
    EXPECT_EQ(server.RequestCount(RegionServer::Country), 0);
    EXPECT_TRUE(Logged("Not fetching geoip, since last successful fetch was less than 1 day ago."));

    // A cached code alone is not enough: without its date the server is asked, and its default
    // answer "us" replaces "it".
    store.DeleteKey("CMP_date_country_fetched");
    EXPECT_EQ(Region(), "us");
    EXPECT_TRUE(Logged("No date saved for last successful geoip fetch."));
    EXPECT_EQ(server.RequestCount(RegionServer::Country), 1);
}

// Every kind of failure falls back to the cached "fr". The expected texts can be parts of a line:
// for the parse error one case checks the start, and others the preview after the parser's own
// message.
TEST_F(RegionLookupTest, GeoIpFailuresAnswerTheCachedCodeAndSayWhy) {
    const std::string url = server.BaseUrl() + "/mycountry";
    const std::string longBody(500, 'x');
    struct Case {
        int status;
        std::string body;
        std::string logged;
    } cases[] = {
        {500, "down", "GeoIP failure. reason=request_failed url=" + url + " http=500 error=HTTP 500 bodyPreview=down"},
        {200, " \r\n", "GeoIP failure. reason=empty_body url=" + url + " http=200 error=unknown bodyPreview=  "},
        {200, R"({"city": "Berlin"})", "GeoIP missing country_code. url=" + url + " http=200 bodyPreview={\"city\": \"Berlin\"}"},
        {200, R"({"country_code": "  "})", "GeoIP missing country_code. url=" + url + " http=200"},
        {200, "line one\nline two", "GeoIP parse error. url=" + url + " msg="},
        {200, "line one\r\nline two", " bodyPreview=line one  line two"},
        {200, longBody, " bodyPreview=" + std::string(300, 'x') + "..."},
    };
    for (const auto& c : cases) {
        log.Clear();
        // Each pass leaves today's date behind, so the old date is put back, or the next case
        // would be answered from the cache without a request.
        store.SetString("CMP_region_code", "fr");
        store.SetString("CMP_date_country_fetched", "2026-03-01");
        server.SetStatus(RegionServer::Country, c.status);
        server.SetBody(RegionServer::Country, c.body);
        EXPECT_EQ(Region(), "fr") << c.body;
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
        // The old code is stored again with today's date: no new lookup before tomorrow.
        EXPECT_EQ(store.GetString("CMP_date_country_fetched"), "2026-03-07");
    }
    // The log was cleared at the start of each pass, so it holds only the last case, the one with
    // 500 characters. That case must stay last for this check of the cut at 300 to mean anything.
    auto lines = log.Lines();
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(std::string(301, 'x')), std::string::npos);
    }
}

// With no code cached a time-out gives no value, and nothing is stored that would pass for an
// answer later.
TEST_F(RegionLookupTest, GeoIpHeldPastSevenSecondsTimesOut) {
    server.Hold(RegionServer::Country);
    auto task = RegionCode::Get();
    WaitForRequest(RegionServer::Country);
    Frames(72, 0.1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), std::nullopt);
    EXPECT_TRUE(Logged("GeoIP failure. reason=timeout url=" + server.BaseUrl() + "/mycountry http=0 error=unknown bodyPreview=<empty>"));
    EXPECT_FALSE(store.HasKey("CMP_region_code"));
}

// Each line-break character becomes one space, so "a\r\nb" gives two spaces and the length stays
// the same. A text of 300 is kept whole, and one of 301 is cut to 300 plus three dots.
TEST(RegionCodeTest, PreviewReplacesLineBreaksAndCutsAt300) {
    EXPECT_EQ(RegionCode::BodyPreview(std::nullopt), "<empty>");
    EXPECT_EQ(RegionCode::BodyPreview(std::string()), "<empty>");
    EXPECT_EQ(RegionCode::BodyPreview(std::string("a\r\nb")), "a  b");
    EXPECT_EQ(RegionCode::BodyPreview(std::string(300, 'y')), std::string(300, 'y'));
    EXPECT_EQ(RegionCode::BodyPreview(std::string(301, 'y')), std::string(300, 'y') + "...");
    EXPECT_TRUE(RegionCode::IsValid(std::string("de")));
    EXPECT_FALSE(RegionCode::IsValid(std::string("usa")));
    EXPECT_FALSE(RegionCode::IsValid(std::string()));
    EXPECT_FALSE(RegionCode::IsValid(std::nullopt));
}

} // namespace
} // namespace Vantor
