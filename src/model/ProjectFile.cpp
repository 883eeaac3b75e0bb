#include "model/ProjectFile.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

#include "model/Cp1257.h"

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
using NumberLine = std::vector<Value>;

Value Real(double& v) { return {&v, nullptr}; }
Value Int(int& v) { return {nullptr, &v}; }

constexpr size_t kConcreteLine = 1;  // line 6, the one Save and Save As end differently
constexpr size_t kAddedLines = 38;   // line 43: from here on, lines older files lack

// Lines 5 to 44 in file order.
std::vector<NumberLine> NumberLines(CVELMORDoc& d) {
  std::vector<NumberLine> lines = {
      {Real(d.m_hw), Real(d.m_bf), Real(d.m_bw), Real(d.m_hf), Real(d.m_fyk), Real(d.m_Es),
       Real(d.m_gammaS), Real(d.m_fywk), Real(d.m_stirrupDia), Real(d.m_stirrupLegs), Real(d.m_Ncp),
       Real(d.m_MEt)},
      {Real(d.m_fck), Real(d.m_Ecm), Real(d.m_gammaC), Real(d.m_coverBottom), Real(d.m_coverSide),
       Real(d.m_coverTop), Int(d.m_concreteClass)},
      {Real(d.m_MEd), Real(d.m_VEd)},
      {Real(d.m_span), Real(d.m_liveLoad), Real(d.m_ageAtStriking), Real(d.m_unitWeight)},
  };
  for (int i = 0; i < kLayerRows; ++i) {
    ReinforcementLayer& t = d.m_tension[i];
    ReinforcementLayer& c = d.m_compression[i];
    ReinforcementLayer& a = d.m_anchored[i];
    lines.push_back({Real(t.diameter), Real(c.diameter), Real(t.barCount), Real(c.barCount),
                     Real(t.clearGap), Real(c.clearGap)});
    lines.push_back({Real(a.diameter), Real(a.barCount), Real(a.clearGap)});
    lines.push_back({Real(d.m_shearX[i]), Real(d.m_shearV[i])});
  }
  Value spare = Int(d.m_showSpare);
  spare.readBack = false;
  lines.push_back({Int(d.m_showAll), Int(d.m_showConcrete), Int(d.m_showSteel),
                   Int(d.m_showBending), Int(d.m_showCracks), Int(d.m_showShearConcrete),
                   Int(d.m_showStirrups), Int(d.m_showRequiredSteel), Int(d.m_showDeflection),
                   spare});
  // After the 156 numbers that older readers take, so they still read these files.
  lines.push_back(
      {Real(d.m_alphaCC), Real(d.m_k1), Real(d.m_k2), Real(d.m_k3), Real(d.m_k4), Real(d.m_kt)});
  lines.push_back({Real(d.m_wMax), Real(d.m_RH)});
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
// mark ("ļ»æ"), is written as UTF-8 too.
std::string EncodeText(std::string_view utf8, bool startsFile) {
  const std::string text = WithoutLeadingBlanks(OnOneLine(utf8), startsFile);
  const std::optional<std::string> narrow = Utf8ToCp1257(text);
  if (!narrow) return text;
  const bool readsOtherwise = (HasNonAscii(*narrow) && IsValidUtf8(*narrow)) ||
                              (startsFile && narrow->starts_with(kUtf8Bom));
  return readsOtherwise ? text : *narrow;
}

void AppendText(std::string& out, std::string_view text, int blanks) {
  out += EncodeText(text, out.empty());
  out.append(blanks, ' ');
  out += kLineEnd;
}

// ---- Reading ----

// Reads the numbers one after another as scanf's "%lf" and "%d" do: blanks
// and line ends before a number are skipped, and a number ends where its
// characters end, whatever follows.
class NumberScanner {
 public:
  explicit NumberScanner(const char* text) : m_pos(text) {}

  // Each Read leaves `v` alone when no number is there.
  bool Read(double& v) {
    char* end;
    const double parsed = strtod_l(m_pos, &end, CLocale());
    if (end == m_pos) return false;
    m_pos = end;
    v = parsed;
    return true;
  }

  bool Read(int& v) {
    char* end;
    errno = 0;
    const long parsed = strtol_l(m_pos, &end, 10, CLocale());
    if (end == m_pos || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
    m_pos = end;
    v = static_cast<int>(parsed);
    return true;
  }

 private:
  static locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
  }

  const char* m_pos;
};

// Takes the next line off `rest`, without its LF or CR LF; false at the end.
bool TakeLine(std::string_view& rest, std::string_view& line) {
  if (rest.empty()) return false;
  const size_t lf = rest.find('\n');
  line = rest.substr(0, lf);
  rest = lf == std::string_view::npos ? std::string_view{} : rest.substr(lf + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

// A text line: the blanks and tabs at its start and the writer's blanks at
// its end are dropped. UTF-8 when the line is UTF-8 with non-ASCII
// characters, else Windows-1257.
std::string DecodeText(std::string_view line, int writerBlanks) {
  const size_t start = line.find_first_not_of(" \t");
  line.remove_prefix(start == std::string_view::npos ? line.size() : start);
  for (int i = 0; i < writerBlanks && !line.empty() && line.back() == ' '; ++i)
    line.remove_suffix(1);
  if (HasNonAscii(line) && IsValidUtf8(line)) return std::string(line);
  return Cp1257ToUtf8(line);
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
    for (size_t i = 0; i < lines[n].size(); ++i) {
      if (i > 0) out += ' ';
      const Value& v = lines[n][i];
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

void ReadProjectFile(std::string_view bytes, CVELMORDoc& doc) {
  if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());

  std::string_view rest = bytes;
  std::string_view line;
  std::string* const texts[] = {&doc.m_calculatedBy, &doc.m_jobTitle, &doc.m_client,
                                &doc.m_programOwner};
  for (std::string* text : texts) {
    if (!TakeLine(rest, line)) return;
    *text = DecodeText(line, text == &doc.m_programOwner ? kOwnerBlanks : kTextBlanks);
  }

  // strtod needs a terminated string.
  const std::string numbers(rest);
  NumberScanner scanner(numbers.c_str());
  const std::vector<NumberLine> lines = NumberLines(doc);
  for (size_t n = 0; n < lines.size(); ++n) {
    // A file that ends after line 42 was written before lines 43 and 44
    // existed: their members take the defaults, not the project's last values.
    if (n == kAddedLines) {
      CVELMORDoc defaults;
      const std::vector<NumberLine> fromDefaults = NumberLines(defaults);
      for (size_t k = kAddedLines; k < lines.size(); ++k)
        for (size_t i = 0; i < lines[k].size(); ++i) *lines[k][i].real = *fromDefaults[k][i].real;
    }
    for (const Value& v : lines[n]) {
      int discarded = 0;
      const bool read =
          v.real ? scanner.Read(*v.real) : scanner.Read(v.readBack ? *v.integer : discarded);
      if (!read) return;
    }
  }
}
