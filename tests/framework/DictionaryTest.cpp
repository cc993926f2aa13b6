#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Dictionary.h"

namespace {
std::vector<std::string> Listing(const Dictionary& dict) {
  std::vector<std::string> entries;
  for (int i = 0; i < dict.Count(); ++i)
    entries.push_back(dict.Key(i).StringValue() + "=" + dict.ValueAt(i).StringValue());
  return entries;
}
}  // namespace

TEST(Dictionary, ListsEntriesInTheOrderKeysWereAdded) {
  Dictionary dict;
  dict.SetValue("b", 1);
  dict.SetValue("a", true);
  dict.SetValue("c", "x");
  dict.SetValue("b", 2);  // keeps its place
  EXPECT_EQ(Listing(dict), (std::vector<std::string>{"b=2", "a=True", "c=x"}));
  EXPECT_TRUE(dict.HasKey("a"));
  EXPECT_FALSE(dict.HasKey("A"));
  EXPECT_TRUE(dict.Value("missing").IsNil());
  EXPECT_TRUE(dict.Key(3).IsNil());
  EXPECT_TRUE(dict.ValueAt(-1).IsNil());
}

TEST(Dictionary, RemoveKeepsTheOrderOfTheRest) {
  Dictionary dict;
  for (int i = 0; i < 10; ++i) dict.SetValue(i, i * 10);
  for (int i : {0, 3, 4, 9}) dict.Remove(i);
  dict.Remove(42);
  dict.SetValue(3, "back");
  EXPECT_EQ(Listing(dict),
            (std::vector<std::string>{"1=10", "2=20", "5=50", "6=60", "7=70", "8=80", "3=back"}));
  dict.Clear();
  EXPECT_EQ(dict.Count(), 0);
  dict.SetValue("after", 1);
  EXPECT_EQ(Listing(dict), (std::vector<std::string>{"after=1"}));
}

TEST(Dictionary, ManyRemovalsByPositionStayConsistent) {
  Dictionary dict;
  const int count = 5000;
  for (int i = 0; i < count; ++i) dict.SetValue(i, i);
  // Remove every other entry, reached by its position as it shifts.
  for (int i = 0; i < count / 2; ++i) dict.Remove(dict.Key(i));
  ASSERT_EQ(dict.Count(), count / 2);
  for (int i = 0; i < dict.Count(); ++i) ASSERT_EQ(dict.ValueAt(i).Int32Value(), 2 * i + 1);
  while (dict.Count() > 0) dict.Remove(dict.Key(0));
  EXPECT_TRUE(dict.Key(0).IsNil());
}
