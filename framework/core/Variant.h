// A boxed value: nothing (Nil), an Int32, a Boolean or a String. Each
// converts to the other kinds; a String made from an Int32 or a Boolean
// converts back to the value it was made from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

class Variant {
 public:
  enum class Type { Nil, Int32, Boolean, String };

  Variant() = default;
  Variant(int32_t value) : mValue(value) {}
  Variant(bool value) : mValue(value) {}
  Variant(std::string value) : mValue(std::move(value)) {}
  Variant(const char* value) : mValue(std::string(value)) {}

  Type GetType() const { return static_cast<Type>(mValue.index()); }
  bool IsNil() const { return GetType() == Type::Nil; }

  // A String gives the number it starts with, cut to the Int32 range
  // (0 when it starts with none); a Boolean gives 1 or 0.
  int32_t Int32Value() const;
  // A String gives True when it reads "True" in any letter case; an Int32
  // gives True when it is not 0.
  bool BooleanValue() const;
  // An Int32 gives its decimal text, a Boolean "True" or "False", Nil "".
  std::string StringValue() const;

  // Same kind and same value.
  bool operator==(const Variant& other) const = default;

 private:
  friend struct std::hash<Variant>;
  std::variant<std::monostate, int32_t, bool, std::string> mValue;
};

template <>
struct std::hash<Variant> {
  size_t operator()(const Variant& value) const noexcept {
    return std::hash<decltype(value.mValue)>()(value.mValue);
  }
};
