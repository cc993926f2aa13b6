/*
 * Checks that Variant ints, including both int32 ends, and booleans come back unchanged from their
 * own text, how it converts texts it did not write, and that the kind of value takes part in
 * equality.
 */
#include <gtest/gtest.h>

#include "framework/core/Variant.h"

TEST(Variant, ValuesSurviveTheirTextForm) {
  for (int32_t number : {0, 287, -3, 2147483647, -2147483647 - 1})
    EXPECT_EQ(Variant(Variant(number).StringValue()).Int32Value(), number) << number;
  for (bool truth : {true, false})
    EXPECT_EQ(Variant(Variant(truth).StringValue()).BooleanValue(), truth);
  // Booleans are written capitalised, as "True" and "False".
  EXPECT_EQ(Variant(true).StringValue(), "True");
  EXPECT_EQ(Variant(false).StringValue(), "False");
  EXPECT_EQ(Variant(287).StringValue(), "287");
}

TEST(Variant, ConversionsOfForeignTexts) {
  EXPECT_EQ(Variant("").Int32Value(), 0);
  EXPECT_EQ(Variant("abc").Int32Value(), 0);
  // Text is cut towards zero and clamped: "12.9" gives 12, "1e20" gives INT32_MAX.
  EXPECT_EQ(Variant("12.9").Int32Value(), 12);
  EXPECT_EQ(Variant("1e20").Int32Value(), 2147483647);
  EXPECT_EQ(Variant("-1e20").Int32Value(), -2147483647 - 1);
  EXPECT_TRUE(Variant("true").BooleanValue());
  EXPECT_FALSE(Variant("").BooleanValue());
  // Of the texts tried, only "true" counts as true; "yes" and the empty text are false, while a
  // nonzero number is true.
  EXPECT_FALSE(Variant("yes").BooleanValue());
  EXPECT_TRUE(Variant(5).BooleanValue());
  EXPECT_TRUE(Variant().IsNil());
  EXPECT_EQ(Variant().StringValue(), "");
}

TEST(Variant, KindIsPartOfEquality) {
  EXPECT_EQ(Variant("a"), Variant(std::string("a")));
  // The same value in another kind is unequal: 1 differs from true and from "1".
  EXPECT_NE(Variant(1), Variant(true));
  EXPECT_NE(Variant(1), Variant("1"));
  EXPECT_EQ(Variant("x").GetType(), Variant::Type::String);
}
