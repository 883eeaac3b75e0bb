// The pieces of a PDF file: numbers and strings written the same way in
// every locale, objects with their byte offsets, compressed streams, and the
// cross-reference table that ends the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pdf {

// `value` with at most `decimals` (0 to 7) decimals, no trailing zeros,
// never "-0". FormatNumber writes it at `at`, which has room for
// kNumberSize characters, and returns the end.
constexpr int kNumberSize = 48;
char* FormatNumber(char* at, double value, int decimals = 3);
void AppendNumber(std::string& out, double value, int decimals = 3);
void AppendInt(std::string& out, long long value);
// `value` as `digits` upper-case hex digits.
void AppendHex(std::string& out, std::uint32_t value, int digits);

// A text string of the document (title, outline entry): plain ASCII as a
// literal string, anything else as UTF-16BE with its byte order mark.
// `utf8` that is not valid UTF-8 has its bad bytes replaced by U+FFFD.
void AppendTextString(std::string& out, std::string_view utf8);

// A name object's characters: letters, digits and "-+_."; anything else is
// written as #XX.
void AppendName(std::string& out, std::string_view name);

// The code points of a UTF-8 text, with U+FFFD for each malformed byte.
std::vector<char32_t> CodePoints(std::string_view utf8);

// The zlib level of the file's compressed streams, chosen by measurement
// (docs/performance.md): past it, each kilobyte saved costs the export more
// than one per cent of its instructions.
constexpr int kFlateLevel = 2;
// `data` compressed for a /FlateDecode stream; nothing when zlib has not the
// memory it needs.
std::optional<std::string> Deflate(std::string_view data, int level = kFlateLevel);

class File {
 public:
  File();

  // A new object number, to be written later with Begin.
  int Reserve();
  // Starts object `number`'s body; append to Out(), then call End.
  std::string& Begin(int number);
  void End();
  // A whole object, `body` being its dictionary or value.
  void Object(int number, std::string_view body);
  // A stream object, compressed unless told not to (or zlib cannot); `extra` adds
  // dictionary entries. With `length1` the dictionary carries the data's own
  // length, as an embedded font file needs.
  void Stream(int number, std::string_view data, std::string_view extra = {}, bool length1 = false,
              bool compress = true);

  // The header's version, 1.4 unless a feature of a later one is used.
  void SetVersion(char minor) { out_[7] = minor; }
  // Ends the file with the cross-reference table and the trailer.
  std::string Finish(int root, int info);

 private:
  std::string out_;
  std::vector<std::size_t> offsets_;  // by object number - 1; 0: not yet written
};

}  // namespace pdf
