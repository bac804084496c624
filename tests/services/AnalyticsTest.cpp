/*
 * Drives the static Analytics interface against in-memory services and compares the records each
 * service's file ends up with. A backend holds calls in its own queue until it is marked loaded,
 * so a test that reads Firebase or AppMetrica records has to call FirebaseLoaded or
 * AppMetricaLoaded, before or after sending. Crashes go to a report list and to a bounded log
 * instead. Because all of this lives in static state, the fixture installs new services and clears
 * the crash log on both sides of each test.
 */
#include "services/Analytics.h"

#include "engine/Dispatcher.h"
#include "engine/Files.h"
#include "support/AnalyticsRecords.h"

#include <gtest/gtest.h>

namespace {

using Keldrin::Analytics;

class AnalyticsTest : public ::testing::Test {
protected:
    // The same reset as in TearDown: this one guards against state left by other suites in the
    // process, the other keeps this suite's records and queues from reaching them.
    void SetUp() override {
        Analytics::ClearCrashLog();
        Analytics::SetServices(Keldrin::AnalyticsServices::InMemory());
    }
    void TearDown() override {
        Analytics::ClearCrashLog();
        Analytics::SetServices(Keldrin::AnalyticsServices::InMemory());
    }
    // Reduces each record to one label: its "event" field if there is one, else its "type".
    // {"type":"event","event":"purchase"} gives "purchase" and {"type":"init"} gives "init", so
    // one helper serves both event files and the social SDK's file.
    static std::vector<std::string> Events(const Keldrin::JsonLinesFile& file) {
        std::vector<std::string> out;
        for (const Engine::Json& r : file.Records()) {
            out.push_back(r.value("event", r.value("type", "")));
        }
        return out;
    }
};

TEST_F(AnalyticsTest, CrashLogKeepsTheLatestLines) {
    for (size_t i = 0; i < Analytics::MaxCrashLogLines + 3; ++i) {
        Analytics::LogCrashlytics("line " + std::to_string(i));
    }
    auto lines = Analytics::CrashLog();
    ASSERT_EQ(lines.size(), Analytics::MaxCrashLogLines);
    EXPECT_EQ(lines.front(), "line 3");
    EXPECT_EQ(lines.back(), "line " + std::to_string(Analytics::MaxCrashLogLines + 2));
}

TEST_F(AnalyticsTest, SendCrashReportsAndLogsTheTypeAndMessage) {
    Analytics::SendCrash(Engine::FileError(Engine::FileErrorKind::Io, 5, "disk said no"));
    ASSERT_EQ(Analytics::CrashReports().size(), 1u);
    // The report is the qualified type name, a colon and the message; the error kind and the code
    // 5 do not appear in it.
    EXPECT_EQ(Analytics::CrashReports()[0], "Engine::FileError: disk said no");
    EXPECT_EQ(Analytics::CrashLog(), Analytics::CrashReports());
    // An exception held in an exception_ptr must still be reported under the type it was made
    // from.
    Analytics::SendCrash(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_EQ(Analytics::CrashReports()[1], "std::runtime_error: boom");
}

TEST_F(AnalyticsTest, EventsReachEachServiceInTheOrderSentWhenItBecomesReady) {
    Analytics::SendEvent("first");
    Analytics::SendEvent("second", {"n", 2});
    // Only AppMetrica becomes ready here. Its two waiting events must go out before "third", while
    // Firebase, with a separate queue, goes on holding all three.
    Analytics::AppMetricaLoaded();
    Analytics::SendEvent("third");
    const auto& firebase = Analytics::Services().Firebase->File();
    const auto& appMetrica = Analytics::Services().AppMetrica->File();
    EXPECT_TRUE(firebase.Records().empty());
    EXPECT_EQ(Events(appMetrica), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(Analytics::Firebase().Pending(), 3u);
    Analytics::FirebaseLoaded();
    Analytics::SendEvent("fourth");
    EXPECT_EQ(Events(firebase), (std::vector<std::string>{"first", "second", "third", "fourth"}));
    EXPECT_EQ(Analytics::Firebase().Pending(), 0u);
}

TEST_F(AnalyticsTest, AnOddParameterListThrowsAndSendsNothing) {
    try {
        // Three items make one pair and a name without a value.
        Analytics::SendEvent("broken", {"level", 3, "location"});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Analytics parameters must be name-value pairs: broken");
    }
    // Neither backend is ready, so an event that got through would be waiting here. Zero in both
    // queues shows the list is checked before either backend is given anything.
    EXPECT_EQ(Analytics::Firebase().Pending(), 0u);
    EXPECT_EQ(Analytics::AppMetrica().Pending(), 0u);
}

TEST_F(AnalyticsTest, ALaterPairOfTheSameNameReplacesTheEarlierInTheMobileTextOnly) {
    Analytics::FirebaseLoaded();
    Analytics::AppMetricaLoaded();
    Analytics::SendEvent("twice", {"a", 1, "b", "x", "a", 2});
    // The mobile text is one JSON object, so the second "a" overwrites the value 1 but keeps the
    // first position. The general service gets an array of entries, where both stay.
    EXPECT_EQ(TestSupport::AppMetricaEvents("twice"), std::vector<std::string>{R"({"a":2,"b":"x"})"});
    EXPECT_EQ(Analytics::Services().Firebase->File().Records()[0].at("parameters").dump(),
        R"([{"name":"a","long":1},{"name":"b","string":"x"},{"name":"a","long":2}])");
}

TEST_F(AnalyticsTest, EveryKindOfValueReachesBothServicesInItsForm) {
    Analytics::FirebaseLoaded();
    Analytics::AppMetricaLoaded();
    // Each value is picked for a conversion that can go wrong: 5000000000 does not fit in 32 bits,
    // and 0.2f widened plainly to double would print as 0.20000000298023224. Firebase has no null
    // or bool form here, so it gets "" and 1 where AppMetrica gets null and true.
    Analytics::SendEvent("kinds", {"absent", std::monostate{}, "wide", int64_t{5000000000}, "single", 0.2f, "double", 2.5, "yes", true});
    EXPECT_EQ(Analytics::Services().Firebase->File().Records()[0].at("parameters").dump(),
        R"([{"name":"absent","string":""},{"name":"wide","long":5000000000},{"name":"single","double":0.2},)"
        R"({"name":"double","double":2.5},{"name":"yes","long":1}])");
    EXPECT_EQ(TestSupport::AppMetricaEvents("kinds"),
        std::vector<std::string>{R"({"absent":null,"wide":5000000000,"single":0.2,"double":2.5,"yes":true})"});
}

// A queued call that throws is reported; the calls after it still run, in order, before new ones.
TEST_F(AnalyticsTest, AFailingQueuedCallIsReportedAndTheRestRunInOrder) {
    std::vector<int> ran;
    auto& backend = Analytics::Firebase();
    backend.RunWhenReady([&] { ran.push_back(1); });
    backend.RunWhenReady([] { throw std::runtime_error("service refused"); });
    backend.RunWhenReady([&] { ran.push_back(3); });
    // Marking the backend loaded runs the three waiting calls. The throw from the second is caught
    // for each call separately; otherwise 3 would be missing from the list.
    Analytics::FirebaseLoaded();
    // The backend is ready now, so this call runs at once and lands after the queued ones.
    backend.RunWhenReady([&] { ran.push_back(4); });
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
    ASSERT_EQ(Analytics::CrashReports().size(), 1u);
    EXPECT_EQ(Analytics::CrashReports()[0], "std::runtime_error: service refused");
}

TEST_F(AnalyticsTest, TheSocialSdkIsInitialisedOnceAndEveryLaterActivationOnlyActivates) {
    Engine::Dispatcher::SetMainThread();
    Analytics::Init();
    Analytics::Init();   // still initialising: nothing
    EXPECT_TRUE(Keldrin::FacebookActivation::IsInitCalled());
    const auto& facebook = *Analytics::Services().Facebook;
    EXPECT_EQ(Events(facebook.File()), std::vector<std::string>{"init"});
    // Completion waits in the Dispatcher until it is drained. Draining adds "initialized" and the
    // first "activate_app" and clears the init flag; Resume then finds the SDK initialised and
    // adds just the second "activate_app".
    Engine::Dispatcher::Drain();
    EXPECT_FALSE(Keldrin::FacebookActivation::IsInitCalled());
    Analytics::Resume();
    EXPECT_EQ(Events(facebook.File()), (std::vector<std::string>{"init", "initialized", "activate_app", "activate_app"}));
}

TEST_F(AnalyticsTest, AdRevenueGoesToTheGeneralServiceTwiceAndToAttributionNotToTheMobileService) {
    Analytics::FirebaseLoaded();
    Analytics::AppMetricaLoaded();
    // 0.1 + 0.2 is not the double nearest to 0.3, so a step that rounds or reformats the revenue
    // would change the digits expected below.
    Analytics::AdRevenuePaid("unit-1", "USD", "NetA", 0.1 + 0.2, "DE", "REWARDED", "rewarded");
    std::vector<std::string> firebase;
    for (const Engine::Json& r : Analytics::Services().Firebase->File().Records()) {
        firebase.push_back(r.dump());
    }
    EXPECT_EQ(firebase, (std::vector<std::string>{
        R"({"type":"event","event":"purchase","parameters":[{"name":"adUnitIdentifier","string":"unit-1"},{"name":"currency","string":"USD"},{"name":"networkName","string":"NetA"},{"name":"value","double":0.30000000000000004},{"name":"location","string":"DE"}]})",
        R"({"type":"event","event":"ad_impression","parameters":[{"name":"ad_platform","string":"AppLovin"},{"name":"ad_source","string":"NetA"},{"name":"ad_unit_name","string":"unit-1"},{"name":"ad_format","string":"REWARDED"},{"name":"value","double":0.30000000000000004},{"name":"currency","string":"USD"}]})",
    }));
    const auto& attribution = Analytics::Services().Attribution->File().Records();
    ASSERT_EQ(attribution.size(), 1u);
    // Revenue stays a JSON number, while the values under "additional" are all text, including the
    // quantity "1".
    EXPECT_EQ(attribution[0].dump(),
        R"({"type":"ad_revenue","monetization_network":"NetA","mediation_network":"AppLovin MAX","currency":"USD","revenue":0.30000000000000004,)"
        R"("additional":{"adUnitIdentifier":"unit-1","ad_type":"REWARDED","ad_unit":"unit-1","af_quantity":"1","country":"DE","location":"DE","placement":"rewarded"}})");
    // AppMetrica was marked loaded above, so an empty file means nothing was sent, not that
    // something is still queued.
    EXPECT_TRUE(Analytics::Services().AppMetrica->File().Records().empty());
}

TEST_F(AnalyticsTest, RevenueTextIsTheShortestThatReadsBackTheSame) {
    // 0.25 needs two decimals to read back unchanged, while 0.1 + 0.2 needs seventeen significant
    // digits. Whole numbers lose the decimal point, and 1e-7 takes exponent form with two exponent
    // digits.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.25, "0.25"}, {0.1 + 0.2, "0.30000000000000004"}, {0.0, "0"}, {1e-7, "1e-07"}, {12.0, "12"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Analytics::RevenueText(c.value), c.text);
    }
}

} // namespace
