// The QApplication the widget suites need. The suites share one test binary
// and none of them owns main(), so the application is made by a GoogleTest
// environment, unless something else has made one already.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>

class TBVTestApplication : public ::testing::Environment {
  public:
    void SetUp() override {
        if (QApplication::instance() == nullptr) {
            FApp = new QApplication(FArgc, FArgv);
        }
    }
    void TearDown() override {
        delete FApp;
        FApp = nullptr;
    }

  private:
    int FArgc = 1;
    char FName[16] = "app_tests";
    char* FArgv[2] = {FName, nullptr};
    QApplication* FApp = nullptr;
};

inline ::testing::Environment* const BVTestApplication =
    ::testing::AddGlobalTestEnvironment(new TBVTestApplication);
