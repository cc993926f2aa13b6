/*
 * Converts the held value to each of the three kinds by switching on its type, with Nil giving 0,
 * false or empty text. Booleans round-trip through text because StringValue writes "True" or
 * "False" and BooleanValue accepts "True" in any case.
 */
#include "framework/core/Variant.h"

#include <cctype>

#include "framework/core/Text.h"

namespace {
const char* const kTrueText = "True";
const char* const kFalseText = "False";

// Lowers both sides letter by letter, so "TRUE" and "true" match; any other length, such as "
// True", is false.
bool IsTrueText(const std::string& text) {
  const std::string trueText = kTrueText;
  if (text.size() != trueText.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(trueText[i])) return false;
  return true;
}
}  // namespace

int32_t Variant::Int32Value() const {
  switch (GetType()) {
    case Type::Int32: return std::get<int32_t>(mValue);
    case Type::Boolean: return std::get<bool>(mValue) ? 1 : 0;
    case Type::String: return Int32Val(std::get<std::string>(mValue));
    case Type::Nil: break;
  }
  return 0;
}

bool Variant::BooleanValue() const {
  switch (GetType()) {
    case Type::Int32: return std::get<int32_t>(mValue) != 0;
    case Type::Boolean: return std::get<bool>(mValue);
    case Type::String: return IsTrueText(std::get<std::string>(mValue));
    case Type::Nil: break;
  }
  return false;
}

std::string Variant::StringValue() const {
  switch (GetType()) {
    case Type::Int32: return Str(std::get<int32_t>(mValue));
    case Type::Boolean: return std::get<bool>(mValue) ? kTrueText : kFalseText;
    case Type::String: return std::get<std::string>(mValue);
    case Type::Nil: break;
  }
  return {};
}
