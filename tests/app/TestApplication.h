// The QApplication the widget suites need. The suites share one test binary
// and none of them owns main(), so the application is made by a GoogleTest
// environment, unless something else has made one already.
//
// The environment also makes the run independent of how it was started (test
// discovery, ctest, by hand): windows draw off screen, and settings go to a
// fresh folder of their own, never to the user's configuration.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

class TBVTestApplication : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        FSettingsHome = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FSettingsHome->path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, FSettingsHome->path());
        if (QApplication::instance() == nullptr) {
            FApp = new QApplication(FArgc, FArgv);
        }
    }
    void TearDown() override {
        delete FApp;
        FApp = nullptr;
        FSettingsHome.reset();
    }

private:
    int FArgc = 1;
    char FName[16] = "app_tests";
    char* FArgv[2] = {FName, nullptr};
    QApplication* FApp = nullptr;
    std::unique_ptr<QTemporaryDir> FSettingsHome;
};

inline ::testing::Environment* const BVTestApplication =
    ::testing::AddGlobalTestEnvironment(new TBVTestApplication);
