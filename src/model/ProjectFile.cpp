#include "model/ProjectFile.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

#include "model/Cp1257.h"
#include "model/NumberText.h"
#include "model/Utf8.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The blanks the writer puts between a text and the line end: one, and two
// after the program owner. The reader drops them again so that a text does
// not grow with every save.
constexpr int kTextBlanks = 1;
constexpr int kOwnerBlanks = 2;

// One value of a number line. A value with `readBack` false is written but
// skipped when read (the spare report flag).
struct Value {
  double* real = nullptr;
  int* integer = nullptr;
  bool readBack = true;
};

Value Real(double& v) { return {&v, nullptr}; }
Value Int(int& v) { return {nullptr, &v}; }

// One number line of the file. `lastOfItsTime` marks the last line of the
// files one version of the program wrote: a file may end after it, and the
// lines after it, added later, then take their defaults.
struct NumberLine {
  std::vector<Value> values;
  bool lastOfItsTime = false;
};

constexpr size_t kConcreteLine = 1;  // line 6, the one Save and Save As end differently
constexpr int kFirstNumberLine = 5;

// Lines 5 to 46 in file order.
std::vector<NumberLine> NumberLines(CVELMORDoc& d) {
  std::vector<NumberLine> lines = {
      {{Real(d.m_hw), Real(d.m_bf), Real(d.m_bw), Real(d.m_hf), Real(d.m_fyk), Real(d.m_Es),
        Real(d.m_gammaS), Real(d.m_fywk), Real(d.m_stirrupDia), Real(d.m_stirrupLegs),
        Real(d.m_Ncp), Real(d.m_MEt)}},
      {{Real(d.m_fck), Real(d.m_Ecm), Real(d.m_gammaC), Real(d.m_coverBottom), Real(d.m_coverSide),
        Real(d.m_coverTop), Int(d.m_concreteClass)}},
      {{Real(d.m_MEd), Real(d.m_VEd)}},
      {{Real(d.m_span), Real(d.m_liveLoad), Real(d.m_ageAtStriking), Real(d.m_unitWeight)}},
  };
  for (int i = 0; i < kLayerRows; ++i) {
    ReinforcementLayer& t = d.m_tension[i];
    ReinforcementLayer& c = d.m_compression[i];
    ReinforcementLayer& a = d.m_anchored[i];
    lines.push_back({{Real(t.diameter), Real(c.diameter), Real(t.barCount), Real(c.barCount),
                      Real(t.clearGap), Real(c.clearGap)}});
    lines.push_back({{Real(a.diameter), Real(a.barCount), Real(a.clearGap)}});
    lines.push_back({{Real(d.m_shearX[i]), Real(d.m_shearV[i])}});
  }
  Value spare = Int(d.m_showSpare);
  spare.readBack = false;
  lines.push_back(
      {{Int(d.m_showAll), Int(d.m_showConcrete), Int(d.m_showSteel), Int(d.m_showBending),
        Int(d.m_showCracks), Int(d.m_showShearConcrete), Int(d.m_showStirrups),
        Int(d.m_showRequiredSteel), Int(d.m_showDeflection), spare},
       true});
  // After the 156 numbers that older readers take, so they still read these files.
  lines.push_back(
      {{Real(d.m_alphaCC), Real(d.m_k1), Real(d.m_k2), Real(d.m_k3), Real(d.m_k4), Real(d.m_kt)}});
  lines.push_back({{Real(d.m_wMax), Real(d.m_RH)}, true});
  lines.push_back({{Real(d.m_MEk), Real(d.m_NEt)}, true});
  lines.push_back({{Real(d.m_bfa), Real(d.m_hfa)}, true});
  return lines;
}

// ---- Writing ----

// "%lf" in the "C" locale: fixed point, six decimals, a full stop.
void AppendReal(std::string& out, double v) {
  if (std::isnan(v)) {
    out += "nan";
    return;
  }
  char buf[400];  // the largest double has 309 digits before the point
  const auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
  out.append(buf, result.ptr);
}

// A dimension below half a millionth is written as 0.000000 and so reads
// back as zero; it must count as zero here too, or the next save would differ.
bool WrittenAsZero(double v) {
  std::string text;
  AppendReal(text, v);
  return text.find_first_not_of("-0.") == std::string::npos;
}

// The values as the report pass normalises them: a flange or a web with one
// zero dimension is absent altogether, and the stirrup is layer 0.
CVELMORDoc AsWritten(const CVELMORDoc& doc) {
  CVELMORDoc out = doc;
  if (WrittenAsZero(out.m_bf) || WrittenAsZero(out.m_hf)) out.m_bf = out.m_hf = 0;
  if (WrittenAsZero(out.m_bfa) || WrittenAsZero(out.m_hfa)) out.m_bfa = out.m_hfa = 0;
  if (WrittenAsZero(out.m_bw) || WrittenAsZero(out.m_hw)) out.m_bw = out.m_hw = 0;
  out.m_tension[0].diameter = out.m_stirrupDia;
  out.m_compression[0].diameter = out.m_stirrupDia;
  return out;
}

void AppendInt(std::string& out, int v) {
  char buf[16];
  const auto result = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, result.ptr);
}

// The file holds one line per text: a line break inside a text becomes a blank.
std::string OnOneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += ' ';
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The reader drops the blanks and tabs at a text's start, and a byte-order
// mark at the start of the file, so the writer leaves them out: what is saved
// is what reads back.
std::string WithoutLeadingBlanks(std::string_view text, bool startsFile) {
  for (;;) {
    if (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
      text.remove_prefix(1);
    else if (startsFile && text.starts_with(kUtf8Bom))
      text.remove_prefix(kUtf8Bom.size());
    else
      return std::string(text);
  }
}

bool HasNonAscii(std::string_view bytes) {
  for (char b : bytes)
    if (static_cast<unsigned char>(b) >= 0x80) return true;
  return false;
}

// Windows-1257 where every character fits, as Windows programs expect;
// otherwise UTF-8 so that no character is lost. A Windows-1257 form that would
// read back as UTF-8, or would start the file with the bytes of a byte-order
// mark (UTF-8 "ļ»æ", UTF-16 "ž˙" and "˙ž"), is written as UTF-8 too.
std::string EncodeText(std::string_view utf8, bool startsFile) {
  const std::string text = WithoutLeadingBlanks(OnOneLine(utf8), startsFile);
  const std::optional<std::string> narrow = Utf8ToCp1257(text);
  if (!narrow) return text;
  const bool looksLikeAMark = narrow->starts_with(kUtf8Bom) || narrow->starts_with("\xFE\xFF") ||
                              narrow->starts_with("\xFF\xFE");
  const bool readsOtherwise =
      (HasNonAscii(*narrow) && IsValidUtf8(*narrow)) || (startsFile && looksLikeAMark);
  return readsOtherwise ? text : *narrow;
}

void AppendText(std::string& out, std::string_view text, int blanks) {
  out += EncodeText(text, out.empty());
  out.append(blanks, ' ');
  out += kLineEnd;
}

// ---- Reading ----

// A whole value as "%lf" or "%d" reads it, or false: nothing may follow the
// number within the value ("1,5" is no number, nor "80abc").
bool Parse(const std::string& value, double& v) {
  double parsed = 0;
  if (value.empty() || ReadDouble(value, parsed) != value.size()) return false;
  v = parsed;
  return true;
}

bool Parse(const std::string& value, int& v) {
  long long parsed = 0;
  if (value.empty() || ReadInteger(value, parsed) != value.size() || parsed < INT_MIN ||
      parsed > INT_MAX)
    return false;
  v = static_cast<int>(parsed);
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool OnlyBlanks(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The values of a line: the pieces between blanks and tabs.
std::vector<std::string_view> ValuesOf(std::string_view line) {
  std::vector<std::string_view> values;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) values.push_back(line.substr(start, i - start));
  }
  return values;
}

// Takes the next line off `rest`, without its line end; false at the end.
// A line ends with LF, CR LF or a CR alone (old Mac editors); CRs right
// before an LF belong to that one line end (a CR LF file converted twice).
bool TakeLine(std::string_view& rest, std::string_view& line) {
  if (rest.empty()) return false;
  const size_t end = rest.find_first_of("\r\n");
  line = rest.substr(0, end);
  if (end == std::string_view::npos) {
    rest = {};
    return true;
  }
  size_t next = end + 1;
  if (rest[end] == '\r') {
    const size_t lf = rest.find_first_not_of('\r', end);
    if (lf != std::string_view::npos && rest[lf] == '\n') next = lf + 1;
  }
  rest.remove_prefix(next);
  return true;
}

size_t CharacterCount(std::string_view utf8) {
  size_t n = 0;
  for (char b : utf8) n += (static_cast<unsigned char>(b) & 0xC0) != 0x80;
  return n;
}

// The first `characters` characters of a UTF-8 text.
std::string_view FirstCharacters(std::string_view utf8, size_t characters) {
  size_t n = 0;
  for (size_t i = 0; i < utf8.size(); ++i)
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && n++ == characters)
      return utf8.substr(0, i);
  return utf8;
}

// Bytes of a file as UTF-8 when they are, else as Windows-1257.
std::string ToUtf8(std::string_view bytes) {
  if (HasNonAscii(bytes) && IsValidUtf8(bytes)) return std::string(bytes);
  return Cp1257ToUtf8(bytes);
}

// A text line: the blanks and tabs at its start and the writer's blanks at
// its end are dropped. UTF-8 when the line is UTF-8 with non-ASCII
// characters, else Windows-1257. A text longer than kMaxTextCharacters is
// cut there; `characters` gets its full length.
std::string DecodeText(std::string_view line, int writerBlanks, size_t& characters) {
  const size_t start = line.find_first_not_of(" \t");
  line.remove_prefix(start == std::string_view::npos ? line.size() : start);
  for (int i = 0; i < writerBlanks && !line.empty() && line.back() == ' '; ++i)
    line.remove_suffix(1);
  const std::string text = ToUtf8(line);
  characters = CharacterCount(text);
  return std::string(FirstCharacters(text, kMaxTextCharacters));
}

// A file saved as "Unicode" by a Windows editor: UTF-16 after its
// byte-order mark. A lone surrogate or a last odd byte becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
    const auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
    units += static_cast<char16_t>(hi << 8 | lo);
  }
  std::string out;
  out.reserve(bytes.size());
  AppendUtf16(out, units, U'\uFFFD');
  if (bytes.size() % 2 != 0) AppendUtf8(out, 0xFFFD);
  return out;
}

// The file's bytes after any byte-order mark, UTF-16 turned into UTF-8.
std::string WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return Utf16ToUtf8(bytes.substr(2), true);
  if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  return std::string(bytes);
}

// What stood where reading stopped, fit to be shown: control bytes as "?".
std::string Shown(std::string_view piece) {
  std::string text = ToUtf8(piece);
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return text;
}

// What stood where reading stopped: at most 16 bytes of it.
ProjectReadStatus& StoppedAt(ProjectReadStatus& status, ReadStop stop, int line, int value,
                             std::string_view found = {}) {
  status.stop = stop;
  status.stopLine = line;
  status.stopValue = value;
  status.found = Shown(found.substr(0, 16));
  return status;
}

// Reads one number line whole into a copy of its values, so that a line
// that is not right stores nothing; false with the status set when it is not.
bool ReadNumberLine(std::string_view text, const NumberLine& line, int lineNumber,
                    ProjectReadStatus& status) {
  const auto stopped = [&](ReadStop why, size_t place, std::string_view found = {}) {
    StoppedAt(status, why, lineNumber, static_cast<int>(place), found);
    return false;
  };
  const std::vector<std::string_view> pieces = ValuesOf(text);
  const std::vector<Value>& values = line.values;
  std::vector<double> reals(values.size());
  std::vector<int> integers(values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    if (i >= pieces.size()) return stopped(ReadStop::LineEnds, i + 1);
    const std::string piece(pieces[i]);
    if (!(values[i].real ? Parse(piece, reals[i]) : Parse(piece, integers[i])))
      return stopped(ReadStop::NotANumber, i + 1, pieces[i]);
  }
  if (pieces.size() > values.size())
    return stopped(ReadStop::MoreOnLine, values.size() + 1, pieces[values.size()]);
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i].real)
      *values[i].real = reals[i];
    else if (values[i].readBack)
      *values[i].integer = integers[i];
    ++status.valuesRead;
  }
  return true;
}

// The members of the lines after `n` take their defaults.
void DefaultsAfter(size_t n, const std::vector<NumberLine>& lines) {
  CVELMORDoc defaults;
  const std::vector<NumberLine> fromDefaults = NumberLines(defaults);
  for (size_t k = n + 1; k < lines.size(); ++k)
    for (size_t i = 0; i < lines[k].values.size(); ++i) {
      const Value& v = lines[k].values[i];
      const Value& d = fromDefaults[k].values[i];
      if (v.real)
        *v.real = *d.real;
      else
        *v.integer = *d.integer;
    }
}

}  // namespace

std::string WriteProjectFile(const CVELMORDoc& doc, SaveForm form) {
  CVELMORDoc written = AsWritten(doc);
  std::string out;
  AppendText(out, written.m_calculatedBy, kTextBlanks);
  AppendText(out, written.m_jobTitle, kTextBlanks);
  AppendText(out, written.m_client, kTextBlanks);
  AppendText(out, written.m_programOwner, kOwnerBlanks);

  const std::vector<NumberLine> lines = NumberLines(written);
  for (size_t n = 0; n < lines.size(); ++n) {
    for (size_t i = 0; i < lines[n].values.size(); ++i) {
      if (i > 0) out += ' ';
      const Value& v = lines[n].values[i];
      if (v.real)
        AppendReal(out, *v.real);
      else
        AppendInt(out, *v.integer);
    }
    if (!(n == kConcreteLine && form == SaveForm::SaveAs)) out += ' ';
    out += kLineEnd;
  }
  return out;
}

ProjectReadStatus ReadProjectFile(std::string_view bytes, CVELMORDoc& doc) {
  ProjectReadStatus status;
  const std::string decoded = WithoutByteOrderMark(bytes);

  std::string_view rest = decoded;
  std::string_view line;
  std::string* const texts[] = {&doc.m_calculatedBy, &doc.m_jobTitle, &doc.m_client,
                                &doc.m_programOwner};
  for (int t = 0; t < 4; ++t) {
    if (!TakeLine(rest, line)) return StoppedAt(status, ReadStop::FileEnds, t + 1, 1);
    size_t characters = 0;
    *texts[t] = DecodeText(line, t == 3 ? kOwnerBlanks : kTextBlanks, characters);
    if (characters > kMaxTextCharacters) status.cutTexts.push_back({t + 1, characters});
    ++status.valuesRead;
  }

  const std::vector<NumberLine> lines = NumberLines(doc);
  int lineNumber = kFirstNumberLine;
  for (size_t n = 0; n < lines.size(); ++n, ++lineNumber) {
    // Only a file of an earlier version may end here; blank lines at its end are no values.
    if (n > 0 && lines[n - 1].lastOfItsTime && OnlyBlanks(rest)) return status;
    if (!TakeLine(rest, line)) return StoppedAt(status, ReadStop::FileEnds, lineNumber, 1);
    if (!ReadNumberLine(line, lines[n], lineNumber, status)) return status;
    if (lines[n].lastOfItsTime) DefaultsAfter(n, lines);
  }
  // Lines of a later version hold values this one would drop on saving.
  for (; TakeLine(rest, line); ++lineNumber)
    if (const auto pieces = ValuesOf(line); !pieces.empty())
      return StoppedAt(status, ReadStop::MoreLines, lineNumber, 1, pieces[0]);
  return status;
}
