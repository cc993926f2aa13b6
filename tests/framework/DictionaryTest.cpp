/*
 * Checks a key-value dictionary that lists entries in the order their keys were first added.
 * Setting an existing key replaces its value but keeps its place. Lookups are case-sensitive. A
 * missing key or an out-of-range index gives nil instead of failing. Clear empties the dictionary,
 * so later additions are listed from the start again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Dictionary.h"

namespace {
// Renders each entry as key=value, by index from 0 to Count()-1, so one comparison checks both
// contents and order; a true value prints as "True".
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
  // Its listing stays first with value 2, ahead of "a" and "c".
  dict.SetValue("b", 2);  // keeps its place
  EXPECT_EQ(Listing(dict), (std::vector<std::string>{"b=2", "a=True", "c=x"}));
  EXPECT_TRUE(dict.HasKey("a"));
  EXPECT_FALSE(dict.HasKey("A"));
  EXPECT_TRUE(dict.Value("missing").IsNil());
  // Index 3 is one past the last of the three entries.
  EXPECT_TRUE(dict.Key(3).IsNil());
  EXPECT_TRUE(dict.ValueAt(-1).IsNil());
}

TEST(Dictionary, ClearStartsAnEmptyListing) {
  Dictionary dict;
  // Ten integer keys 0..9 with values 0..90, so key 3 and index 0 both exist until Clear.
  for (int i = 0; i < 10; ++i) dict.SetValue(i, i * 10);
  dict.Clear();
  EXPECT_EQ(dict.Count(), 0);
  EXPECT_FALSE(dict.HasKey(3));
  EXPECT_TRUE(dict.Key(0).IsNil());
  dict.SetValue(3, "back");
  dict.SetValue("after", 1);
  EXPECT_EQ(Listing(dict), (std::vector<std::string>{"3=back", "after=1"}));
}
