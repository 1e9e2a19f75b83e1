// The editor's tests need the application object before any widget; listing
// the tests needs no display, so it makes none. They see the fonts of a fresh
// machine, whatever this one has installed, and English. Each test starts
// with no settings kept and no recovery files, in a place of its own, never
// the user's.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstring>

#include "editor/Application.h"
#include "editor/kept/Settings.h"
#include "editor/kept/UnsavedWork.h"

namespace {

class FreshSettings : public ::testing::EmptyTestEventListener {
public:
    explicit FreshSettings(QString dir) : dir_(std::move(dir)) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        ++count_;
        veldra::Settings::SetDefaultFile(dir_ + QString("/settings-%1.conf").arg(count_));
        veldra::UnsavedWork::SetDefaultFolder(QString(dir_ + "/recovery-%1/").arg(count_).toStdString());
    }

private:
    QString dir_;
    int count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
#ifdef VELDRA_TEST_FONTCONFIG  // programs that share this main may leave the fonts as they are
    qputenv("FONTCONFIG_FILE", VELDRA_TEST_FONTCONFIG);
#endif
    // The editor programs the tests start read their language from the
    // environment; the tests read English, whatever this machine speaks.
    qputenv("LANGUAGE", "en");
    // The editor programs the tests start keep their settings and their
    // recovery files there too.
    const QTemporaryDir config(QDir::tempPath() + "/veldra-test-config-XXXXXX");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", config.path().toLocal8Bit());
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings(config.path()));
    veldra::TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
