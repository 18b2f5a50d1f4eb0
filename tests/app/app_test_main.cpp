// One application object for every window test, created before the first
// test and living until the process ends.

#include <gtest/gtest.h>

#include <QPalette>

#include "ui/application.h"
#include "ui/color.h"

namespace {

class ApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    application_ = new ui::Application(argc, argv);
    // System colours as the reference images were drawn, whatever the style.
    application_->setPalette(ui::ClassicPalette());
    // Tests close main windows and go on with the next test.
    application_->setQuitOnLastWindowClosed(false);
  }
  void TearDown() override { delete application_; }

 private:
  ui::Application* application_ = nullptr;
};

[[maybe_unused]] auto* const environment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace
