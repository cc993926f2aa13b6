// Entry point of every test executable: one toolkit application object for
// the whole process, so tests can build real widgets headless, started as
// the program's runtime starts.
#include <QApplication>
#include <gtest/gtest.h>

#include "framework/gui/Application.h"

int main(int argc, char** argv) {
  QApplication toolkit(argc, argv);
  RuntimeInit(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
