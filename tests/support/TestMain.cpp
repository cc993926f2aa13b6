// Entry point of every test executable: one toolkit application object for
// the whole process, so tests can build real widgets headless.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  QApplication toolkit(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
