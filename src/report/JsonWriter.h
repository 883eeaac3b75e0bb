// A small streaming JSON writer, indented for reading and diffs: keys and
// values in the order given, strings escaped, non-finite numbers as null,
// numbers in the shortest form that reads back to the same double whatever
// the process locale.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
 public:
  void BeginObject(std::string_view key = {});
  void EndObject();
  void BeginArray(std::string_view key = {});
  void EndArray();

  void Value(std::string_view key, double value);
  void Value(std::string_view key, int value);
  void Value(std::string_view key, bool value);
  void Value(std::string_view key, const std::string& value);
  template <typename T, std::size_t N>
  void Value(std::string_view key, const std::array<T, N>& values) {
    BeginArray(key);
    for (const T& v : values) Value({}, v);
    EndArray();
  }

  std::string Take() { return std::move(out_); }

 private:
  void Key(std::string_view key, bool container = false);  // the key is ignored inside an array
  void Close(char bracket);
  void NewLine(std::size_t depth);
  void Number(double value);
  void String(std::string_view text);

  std::string out_;
  struct Open {
    bool array;
    bool empty;   // nothing written yet
    bool broken;  // spread over lines: its closing bracket goes on a line of its own
  };
  // The open containers; the outermost level behaves as an array of one value.
  std::vector<Open> open_{{true, true, false}};
};
