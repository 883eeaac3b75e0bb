/*
 * Writes JSON text into out_ as calls arrive, with open_ as the stack of containers still open.
 * Every value or container first passes through Key, which writes the separator, line break and
 * key that the enclosing container calls for. Close pops the stack and puts the bracket on its own
 * line only if that container was spread over lines.
 */
#include "report/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "model/Utf8.h"

void JsonWriter::NewLine(std::size_t depth) {
  out_ += '\n';
  out_.append(2 * depth, ' ');
}

// Objects put each member on its own line; arrays keep numbers on one line
// and put each object or array on a line of its own.
void JsonWriter::Key(std::string_view key, bool container) {
  Open& open = open_.back();
  const std::size_t depth = open_.size() - 1;
  // Inside an array, plain values follow ", " on the same line. Anything else gets a bare ","
  // because a line break follows.
  if (!open.empty) out_ += open.array && !container ? ", " : ",";
  // The outermost level never breaks, so the text starts without a leading newline. Members of the
  // top object are indented 2 spaces, and each further level adds 2.
  if (open_.size() > 1 && (!open.array || container)) NewLine(depth);
  open.empty = false;
  // Once broken, a container stays broken: one nested object in an array of numbers sends that
  // array's closing bracket to its own line.
  open.broken = open.broken || !open.array || container;
  if (!open.array) {
    String(key);
    out_ += ": ";
  }
}

void JsonWriter::Close(char bracket) {
  // broken is read before pop_back removes the entry. The line break then indents to the parent's
  // depth, lining the bracket up with its opening line.
  const bool broken = open_.back().broken;
  open_.pop_back();
  if (broken) NewLine(open_.size() - 1);
  out_ += bracket;
}

void JsonWriter::BeginObject(std::string_view key) {
  Key(key, true);
  out_ += '{';
  open_.push_back({false, true, false});
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray(std::string_view key) {
  Key(key, true);
  out_ += '[';
  open_.push_back({true, true, false});
}

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Value(std::string_view key, double value) {
  Key(key);
  Number(value);
}

void JsonWriter::Value(std::string_view key, int value) {
  Key(key);
  out_ += std::to_string(value);
}

void JsonWriter::Value(std::string_view key, bool value) {
  Key(key);
  out_ += value ? "true" : "false";
}

void JsonWriter::Value(std::string_view key, const std::string& value) {
  Key(key);
  String(value);
}

void JsonWriter::Number(double value) {
  if (!std::isfinite(value)) {
    out_ += "null";
    return;
  }
  char buf[32];
  // Whole numbers as integers ("200000", not the shorter "2e+05"); anything
  // else in the shortest form that reads back to the same double.
  const bool whole = std::fabs(value) < 1e15 && value == std::trunc(value);
  // Whole values below 1e15 use fixed form, so 200000.0 prints "200000". 0.1 takes the shortest
  // form that reads back to the same double.
  const auto result = whole ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                            : std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, result.ptr);
}

void JsonWriter::String(std::string_view text) {
  out_ += '"';
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    std::size_t next = i;
    // The sequence length is how far NextUtf8 moved next; a false return counts as length 0. A
    // length over 1 copies the character whole, and length 1 goes through the escapes below.
    const std::size_t length = NextUtf8(text, next) ? next - i : 0;
    if (length == 0) {
      out_ += "\xEF\xBF\xBD";  // a byte that is not UTF-8 becomes U+FFFD
      ++i;
      continue;
    }
    if (length > 1) {
      out_.append(text.substr(i, length));
    } else if (c == '"' || c == '\\') {
      out_ += '\\';
      out_ += c;
    } else if (c == '\n') {
      out_ += "\\n";
    } else if (c == '\t') {
      out_ += "\\t";
    } else if (c == '\r') {
      out_ += "\\r";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x",
                    static_cast<unsigned>(static_cast<unsigned char>(c)));
      out_ += buf;
    } else {
      out_ += c;
    }
    i += length;
  }
  out_ += '"';
}
