// The analytics SDK stand-in's events file: appended one JSON line an event, never rewriting
// earlier lines; a torn last line from a crash is closed off, skipped by readers and reported;
// the file rotates past its cap.
#include "Engine/Services/AnalyticsSdk.h"

#include "Engine/Platform/Application.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/FaultyFolder.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Engine::Services::AnalyticsEventsFile;
using Engine::Services::AnalyticsSdk;

// Gives each test its own folder path but does not create the folder, so a test can start the SDK
// on a missing folder or put something in its place first.
class AnalyticsSdkTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir_ = fs::temp_directory_path() / ("tarvio-analytics-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a killed run with the same process id may have left, since old lines would
        // upset the counts.
        fs::remove_all(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        EngineFixture::TearDown();
    }
    static std::string ReadFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir_;
};

// Walks through the occasions on which buffered events reach the file, one step at a time.
TEST_F(AnalyticsSdkTest, BufferedEventsAreWrittenWhenSentFullOfflineOrAtExit) {
    // With room for 3 events, one alone has to wait, which lets the other occasions be seen
    // separately.
    AnalyticsSdk::Start(dir_, {.bufferSize = 3});
    const fs::path file = AnalyticsSdk::FilePath();
    struct Step {
        const char* what;
        std::function<void()> act;
        // The running total of lines in the file, not the number this step adds.
        size_t linesAfter;
    };
    // The steps build on each other and cannot be reordered. Event a waits and is then sent,
    // giving 1 line; three b events fill the buffer, giving 4; c, d and e each go out on an
    // application event, giving 5, 6 and 7.
    const Step steps[] = {
        {"one buffered event waits",
         [] {
             AnalyticsSdk::ReportEvent("a", {{"n", int64_t{1}}});
         },
         0},
        {"asked to send", [] { AnalyticsSdk::SendBufferedEvents(); }, 1},
        {"the buffer reaching its size",
         [] {
             for (int i = 0; i < 3; ++i)
                 AnalyticsSdk::ReportEvent("b", {});
         },
         4},
        {"going to the background",
         [] {
             AnalyticsSdk::ReportEvent("c", {});
             Engine::Application::FocusChanged.Invoke(false);
         },
         5},
        {"minimised",
         [] {
             AnalyticsSdk::ReportEvent("d", {});
             Engine::Application::PauseChanged.Invoke(true);
         },
         6},
        {"exit",
         [] {
             AnalyticsSdk::ReportEvent("e", {{"ok", true}, {"who", std::string("x\"y")}});
             Engine::Application::Quitting.Invoke();
         },
         7},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(AnalyticsEventsFile::Read(file).lines.size(), step.linesAfter) << step.what;
    }
    const auto read = AnalyticsEventsFile::Read(file);
    EXPECT_EQ(read.EventNames(), (std::vector<std::string>{"a", "b", "b", "b", "c", "d", "e"}));
    const auto last = nlohmann::json::parse(read.lines.back());
    // Parameters are stored as a list with their types, so their order counts in this comparison.
    // The quote inside the text checks the escaping.
    EXPECT_EQ(last["params"], nlohmann::json::parse(R"([{"name":"ok","type":"bool","value":true},
                                                        {"name":"who","type":"string","value":"x\"y"}])"));
    EXPECT_EQ(last["session"], AnalyticsSdk::SessionId());
    // Numbering starts at 1 and goes on across sends, so the seventh event carries 7.
    EXPECT_EQ(last["seq"], 7);
    EXPECT_TRUE(last["time"].is_string());
}

// Sets up a file as a crash in the middle of a write would leave it: one whole line and a second
// without its end.
TEST_F(AnalyticsSdkTest, ATornLastLineIsKeptSkippedAndReportedAndLaterLinesStartClean) {
    fs::create_directories(dir_);
    const fs::path file = dir_ / AnalyticsSdk::FileName;
    // The line break is a literal of its own because a raw string would keep the backslash and the
    // n as two characters.
    const std::string earlier = R"({"event":"old","params":[],"seq":1})"
                                "\n"
                                R"({"event":"torn","par)";
    std::ofstream(file, std::ios::binary) << earlier;
    AnalyticsSdk::Start(dir_);
    AnalyticsSdk::ReportEvent("new", {});
    AnalyticsSdk::SendBufferedEvents();
    const std::string text = ReadFile(file);
    // Only the start is compared. The old bytes must stay as they were, with the new event after
    // them.
    EXPECT_EQ(text.substr(0, earlier.size()), earlier) << "earlier bytes untouched";
    // Placed before the read so that the reader's own report is captured.
    CaptureLog();
    const auto read = AnalyticsEventsFile::Read(file);
    // The new event is readable only if the torn line was ended first; joined to it, both would be
    // lost.
    EXPECT_EQ(read.EventNames(), (std::vector<std::string>{"old", "new"}));
    ASSERT_EQ(read.problems.size(), 1u);
    // The problem names the file and the line, counted from 1, so the torn second line is 2.
    EXPECT_NE(read.problems[0].find("events.jsonl:2"), std::string::npos) << read.problems[0];
    EXPECT_TRUE(LogContains("events.jsonl:2"));
}

// Writes far more than three files of 400 bytes can hold, so the oldest events have to go.
TEST_F(AnalyticsSdkTest, TheFileRotatesPastItsCapKeepingTheNewestFiles) {
    // A buffer of 1 writes every event at once, so the cap is tested event by event. The two kept
    // files come on top of the current one.
    AnalyticsSdk::Start(dir_, {.bufferSize = 1, .maxFileBytes = 400, .keptFiles = 2});
    for (int i = 0; i < 40; ++i)
        AnalyticsSdk::ReportEvent("event_" + std::to_string(i), {{"i", int64_t{i}}});
    EXPECT_LE(fs::file_size(dir_ / "events.jsonl"), 400u);
    EXPECT_TRUE(fs::exists(dir_ / "events.1.jsonl"));
    EXPECT_TRUE(fs::exists(dir_ / "events.2.jsonl"));
    EXPECT_FALSE(fs::exists(dir_ / "events.3.jsonl"));
    const auto newest = AnalyticsEventsFile::Read(dir_ / "events.jsonl").EventNames();
    ASSERT_FALSE(newest.empty());
    EXPECT_EQ(newest.back(), "event_39");
    const auto before = AnalyticsEventsFile::Read(dir_ / "events.1.jsonl").EventNames();
    ASSERT_FALSE(before.empty());
    // Shows that no event is lost where the files change over. If the current file held events 38
    // and 39, the one before it would have to end with event_37.
    EXPECT_EQ(before.back(), "event_" + std::to_string(39 - static_cast<int>(newest.size())));
}

// A file blocks the folder's path, so each send fails and the event must stay in the buffer.
TEST_F(AnalyticsSdkTest, AnUnwritableFolderKeepsTheEventsForTheNextSend) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / "blocker") << "a file where the folder should be";
    CaptureLog();
    AnalyticsSdk::Start(dir_ / "blocker");
    AnalyticsSdk::ReportEvent("kept", {});
    AnalyticsSdk::SendBufferedEvents();
    // The second failing send is what shows that the warning is not repeated.
    AnalyticsSdk::SendBufferedEvents();
    EXPECT_EQ(AnalyticsSdk::BufferedCount(), 1u);
    int warnings = 0;
    for (const auto& line : logLines_)
        warnings += line.text.find("cannot write") != std::string::npos;
    EXPECT_EQ(warnings, 1) << "said once, not on every send";
}

// Every line ever written stayed in memory, and with the folder unwritable the unsent buffer grew
// without bound and was rebuilt on every event: memory grew with every race.
TEST_F(AnalyticsSdkTest, AReadOnlyFolderHoldsABoundedBufferDroppingTheOldestWithOneWarning) {
    fs::create_directories(dir_);
    CaptureLog();
    {
        // Lives in an inner scope so that the folder is writable again for the send after it.
        Testing::ReadOnlyFolder readOnly(dir_);
        // A send is due after 20 events, but none succeeds, so the buffer grows to its limit of
        // 100 and then gives up its oldest event for each new one.
        AnalyticsSdk::Start(dir_, {.bufferSize = 20, .maxUnsent = 100});
        for (int i = 0; i < 5000; ++i)
            AnalyticsSdk::ReportEvent("event_" + std::to_string(i), {});
        EXPECT_EQ(AnalyticsSdk::BufferedCount(), 100u);
        // 5000 events reported less the 100 still held.
        EXPECT_EQ(AnalyticsSdk::DroppedCount(), 4900u);
        // Events that never reached the file must not count as written.
        EXPECT_TRUE(AnalyticsSdk::WrittenLines().empty());
        int warnings = 0;
        // Counts warnings of any text, so an unexpected third one would fail the test too.
        for (const auto& line : logLines_)
            warnings += line.level == Engine::LogLevel::Warning;
        EXPECT_EQ(warnings, 2) << "cannot write, and dropping: each said once";
    }
    // Writable again: the newest hundred are written, the oldest first.
    AnalyticsSdk::SendBufferedEvents();
    EXPECT_EQ(AnalyticsSdk::BufferedCount(), 0u);
    const auto names = AnalyticsEventsFile::Read(AnalyticsSdk::FilePath()).EventNames();
    ASSERT_EQ(names.size(), 100u);
    // Events 0 to 4899 were dropped, which makes 4900 the oldest left.
    EXPECT_EQ(names.front(), "event_4900");
    EXPECT_EQ(names.back(), "event_4999");
    EXPECT_TRUE(LogContains("4900 events were dropped unsent"));
}

// Memory use must not grow with the number of events written over a long session.
TEST_F(AnalyticsSdkTest, OnlyTheLastFewWrittenLinesStayInMemory) {
    AnalyticsSdk::Start({}, {.bufferSize = 3});
    // 3000 is a multiple of the buffer size 3, so the last event completes a batch and is written
    // without an extra send.
    for (int i = 0; i < 3000; ++i)
        AnalyticsSdk::ReportEvent("event_" + std::to_string(i), {});
    ASSERT_EQ(AnalyticsSdk::WrittenLines().size(), AnalyticsSdk::KeptWrittenLines);
    // The newest line is kept at the back, so the lines let go are the oldest.
    EXPECT_NE(AnalyticsSdk::WrittenLines().back().find("event_2999"), std::string::npos);
}

} // namespace
