// The attribution key from configuration (environment or key file), refused with a warning that
// never shows it; the social SDK's delayed start and activation count.
#include "Engine/Services/AttributionSdk.h"
#include "Engine/Services/SocialSdk.h"

#include "Tests/Support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Engine::Services::AttributionKeySource;
using Engine::Services::AttributionSdk;
using Engine::Services::SocialSdk;

// Twenty-two letters and digits. The refused rows below are this key with one character dropped,
// one replaced by a hyphen, or more text behind it.
constexpr const char* GoodKey = "Ab3dEf5hIj7lMn9pQr1tUv";

class AttributionKeyTest : public Testing::EngineFixture {
protected:
    // Both variables are cleared first, because a value inherited from the shell would otherwise
    // decide what Read finds.
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = fs::temp_directory_path() / ("tarvio-key-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        ::unsetenv(AttributionKeySource::EnvironmentVariable);
        ::unsetenv(AttributionKeySource::FileVariable);
        CaptureLog();
    }
    // The environment belongs to the whole process, so a variable left set here would reach the
    // tests that run after this one.
    void TearDown() override {
        ::unsetenv(AttributionKeySource::EnvironmentVariable);
        ::unsetenv(AttributionKeySource::FileVariable);
        fs::remove_all(dir_);
        EngineFixture::TearDown();
    }
    void WriteKeyFile(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before Read opens it.
        std::ofstream(dir_ / AttributionKeySource::DefaultFileName) << text;
    }
    // An empty text counts as not found, without asking LogContains.
    bool AnyLogLineHas(const std::string& text) const { return !text.empty() && LogContains(text); }
    fs::path dir_;
};

TEST_F(AttributionKeyTest, TheKeyComesFromTheEnvironmentOrAKeyFileAndBadOnesAreRefusedUnshown) {
    struct Case {
        const char* name;
        const char* environment; // null: unset
        const char* fileText;    // null: no file
        bool accepted;
        // Text the warning must contain, naming the source that was refused. It is read only for
        // refused rows, so accepted rows leave it empty.
        const char* warningNames;
    };
    const Case cases[] = {
        {"environment", GoodKey, nullptr, true, ""},
        {"environment wins over the file", GoodKey, "zzzzzzzzzzzzzzzzzzzzzz", true, ""},
        {"key file with a newline", nullptr, "Ab3dEf5hIj7lMn9pQr1tUv\n", true, ""},
        {"too short", "Ab3dEf5hIj7lMn9pQr1tU", nullptr, false, "TARVIO_ATTRIBUTION_KEY variable"},
        {"not alphanumeric", "Ab3dEf5hIj7lMn9pQr1t-v", nullptr, false, "TARVIO_ATTRIBUTION_KEY variable"},
        {"bad file", nullptr, "Ab3dEf5hIj7lMn9pQr1tUv-and-more", false, "attribution.key"},
        {"missing", nullptr, nullptr, false, "no developer key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture: a warning or key file left by the row before could satisfy
        // or spoil this one. Removing a file that does not exist is no error, so the first row
        // passes here too.
        logLines_.clear();
        fs::remove(dir_ / AttributionKeySource::DefaultFileName);
        if (c.environment)
            ::setenv(AttributionKeySource::EnvironmentVariable, c.environment, 1);
        else
            ::unsetenv(AttributionKeySource::EnvironmentVariable);
        if (c.fileText) WriteKeyFile(c.fileText);
        const auto key = AttributionKeySource::Read(dir_);
        EXPECT_EQ(key.has_value(), c.accepted);
        if (c.accepted) {
            // For the row whose file ends in a newline, this also proves that the newline is not
            // part of the key returned.
            EXPECT_EQ(*key, GoodKey);
        } else {
            EXPECT_TRUE(LogContains(c.warningNames));
        }
        // Both sources are checked in each row, so a file that lost to the environment must stay
        // out of the log as well. Null entries are skipped.
        for (const char* secret : {c.environment, c.fileText}) {
            if (secret) {
                // Each secret has at least 21 characters, so comparing the first 20 also catches a
                // key that was logged with its end cut off.
                EXPECT_FALSE(AnyLogLineHas(std::string(secret).substr(0, 20))) << "the key is never shown";
            }
        }
    }
}

TEST_F(AttributionKeyTest, TheKeyFileCanBeNamedAndOnlyAValidKeyStartsTheSdk) {
    // Neither the folder nor the name is the default one, so Read(dir_) can find this key only
    // through the file variable.
    const fs::path elsewhere = dir_ / "keys" / "dev.key";
    fs::create_directories(elsewhere.parent_path());
    std::ofstream(elsewhere) << GoodKey;
    ::setenv(AttributionKeySource::FileVariable, elsewhere.c_str(), 1);
    EXPECT_EQ(AttributionKeySource::Read(dir_), std::optional<std::string>(GoodKey));
    // A refused Start leaves the SDK stopped: tracking and events after it must do nothing, and it
    // must not prevent the valid Start further down.
    EXPECT_FALSE(AttributionSdk::Start("short", ""));
    EXPECT_FALSE(AttributionSdk::Started());
    AttributionSdk::StartTracking();
    AttributionSdk::SendEvent("ignored", {});
    EXPECT_TRUE(AttributionSdk::SentEvents().empty());
    EXPECT_TRUE(AttributionSdk::Start(GoodKey, ""));
    AttributionSdk::StartTracking();
    AttributionSdk::SendEvent("install", {{"level", "3"}});
    // Exactly one event shows that "ignored" was dropped, not held back and sent once the SDK had
    // started.
    ASSERT_EQ(AttributionSdk::SentEvents().size(), 1u);
    EXPECT_FALSE(LogContains(GoodKey));
}

// A FIFO as the key file once hung the start; a device or a huge file would be read without end.
TEST_F(AttributionKeyTest, AKeyFileThatIsNoSmallRegularFileIsRefusedSayingWhyWithoutWaiting) {
    // Nothing opens the writing end, so an ordinary blocking open for reading would wait forever
    // and the test would hang instead of failing.
    const fs::path fifo = dir_ / "key.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = dir_ / "key.folder";
    fs::create_directories(folder);
    const fs::path big = dir_ / "key.big";
    // One byte over the limit of 1024.
    std::ofstream(big) << std::string(1025, 'a');
    const struct {
        fs::path file;
        const char* why;
    } cases[] = {
        {fifo, "is a FIFO, not a regular file"},
        {folder, "is a folder, not a regular file"},
        {"/dev/zero", "is a device, not a regular file"},
        {big, "is larger than the limit of 1024 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        logLines_.clear();
        ::setenv(AttributionKeySource::FileVariable, c.file.c_str(), 1);
        EXPECT_EQ(AttributionKeySource::Read(dir_), std::nullopt);
        // The warning gives the path, a space and the reason. Unlike the key, the path may be
        // shown.
        EXPECT_TRUE(LogContains(c.file.string() + " " + c.why));
    }
}

using SocialSdkTest = Testing::EngineFixture;

// The delay is turned into frames at 60 a second. A delay of 0.5 s, for example, would be 30
// frames: the callback is still due after 28 and has run after 32. The two frames either side
// leave room for rounding in the summed frame times.
TEST_F(SocialSdkTest, InitialisesAfterAShortDelayAndCountsActivationsOnceReady) {
    int completed = 0;
    SocialSdk::ActivateApp();
    SocialSdk::Initialize([&] { ++completed; });
    // Initialize only starts the wait. The callback runs from a later frame, so what it captures
    // must still exist then.
    EXPECT_FALSE(SocialSdk::IsInitialized());
    RunFrames(static_cast<int>(SocialSdk::InitializeSeconds * 60.f) - 2);
    EXPECT_EQ(completed, 0);
    RunFrames(4);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(SocialSdk::IsInitialized());
    SocialSdk::ActivateApp();
    SocialSdk::ActivateApp();
    EXPECT_EQ(SocialSdk::ActivationCount(), 2) << "activations before it was ready are not counted";
}

} // namespace
