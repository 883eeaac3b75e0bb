#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "model/ProjectFile.h"

namespace {

std::string CrLfLines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) (out += line) += "\r\n";
  return out;
}

std::string Fixture(const char* name) {
  std::ifstream in(std::string(VELMOR_FIXTURES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), {}};
}

// The first 42 lines of the default project as Save writes it, which are all
// that files written before lines 43 and 44 hold: m_hf 0 because the flange
// width is 0, row 0's tension and compression diameters are the stirrup's
// 10 mm, and the texts in Windows-1257 (ö is F6) with the blanks before the
// line end.
const std::string kDefaultSaved = CrLfLines({
    "DEMO ",
    "DEMO(t\xF6\xF6 nimi) ",
    "DEMO....(t\xF6\xF6 teliija) ",
    "DEMO  ",
    "900.000000 0.000000 600.000000 0.000000 500.000000 200000.000000 1.150000 500.000000 "
    "10.000000 2.000000 0.000000 400.000000 ",
    "30.000000 33000.000000 1.500000 40.000000 40.000000 40.000000 4 ",
    "500.000000 500.000000 ",
    "12.000000 5.000000 14.000000 25.000000 ",
    "10.000000 10.000000 0.000000 0.000000 0.000000 0.000000 ",  // row 0
    "0.000000 0.000000 0.000000 ",
    "0.000000 600.000000 ",
    "24.000000 12.000000 6.000000 4.000000 0.000000 0.000000 ",  // row 1
    "16.000000 8.000000 0.000000 ",
    "1.000000 600.000000 ",
    "0.000000 20.000000 0.000000 0.000000 10.000000 40.000000 ",  // row 2
    "20.000000 0.000000 10.000000 ",
    "2.000000 500.000000 ",
    "0.000000 0.000000 0.000000 0.000000 10.000000 0.000000 ",  // row 3
    "16.000000 0.000000 10.000000 ",
    "3.000000 400.000000 ",
    "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 ",  // row 4
    "0.000000 0.000000 0.000000 ",
    "4.000000 300.000000 ",
    "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 ",  // row 5
    "0.000000 0.000000 0.000000 ",
    "5.000000 200.000000 ",
    "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 ",  // row 6
    "0.000000 0.000000 0.000000 ",
    "6.000000 150.000000 ",
    "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 ",  // row 7
    "0.000000 0.000000 0.000000 ",
    "7.000000 100.000000 ",
    "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 ",  // row 8
    "0.000000 0.000000 0.000000 ",
    "8.000000 75.000000 ",
    "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 ",  // row 9
    "0.000000 0.000000 0.000000 ",
    "9.000000 50.000000 ",
    "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 ",  // row 10
    "0.000000 0.000000 0.000000 ",
    "10.000000 25.000000 ",
    "0 0 0 0 0 0 0 0 0 0 ",
});

// Lines 43 to 46 of the default project: α_cc, k_1, k_2, k_3, k_4, k_t;
// w_max, RH; M_Ek, N_Et; b_f,a, h_f,a.
const std::string kDefaultAdded = CrLfLines({
    "1.000000 0.800000 0.500000 3.400000 0.425000 0.400000 ",
    "0.300000 50.000000 ",
    "0.000000 0.000000 ",
    "0.000000 0.000000 ",
});

// Offset just past the end of line 42.
size_t AfterLine42(const std::string& bytes) {
  size_t pos = 0;
  for (int i = 0; i < 42 && pos != std::string::npos; ++i) pos = bytes.find('\n', pos) + 1;
  return pos;
}

// A project whose every number in the file is different, with fractions.
CVELMORDoc Distinctive() {
  CVELMORDoc d;
  d.m_jobTitle = "Ladu 2";
  d.m_hw = 650.5, d.m_bf = 1100.25, d.m_bw = 350.75, d.m_hf = 120.125;
  d.m_fyk = 435, d.m_Es = 195000, d.m_gammaS = 1.1, d.m_fywk = 420, d.m_stirrupDia = 8;
  d.m_stirrupLegs = 2.5, d.m_Ncp = -12.5, d.m_MEt = 123.456789;
  d.m_fck = 35, d.m_Ecm = 34077, d.m_gammaC = 1.45, d.m_coverBottom = 35;
  d.m_coverSide = 31, d.m_coverTop = 27, d.m_concreteClass = 6;
  d.m_MEd = -320.5, d.m_VEd = 210.0625, d.m_span = 7.2, d.m_liveLoad = 15.5;
  d.m_ageAtStriking = 28, d.m_unitWeight = 24.5;
  for (int i = 0; i < kLayerRows; ++i) {
    d.m_tension[i] = {16.0 + i, 1.5 * i, 30.0 + i};
    d.m_compression[i] = {10.0 + i, 0.5 * i, 20.0 + i};
    d.m_anchored[i] = {12.0 + i, 0.25 * i, 40.0 + i};
    d.m_shearX[i] = 0.7 * i;
    d.m_shearV[i] = 400.0 - 33.3 * i;
  }
  d.m_showConcrete = d.m_showBending = d.m_showStirrups = d.m_showDeflection = 1;
  return d;
}

std::string Rewritten(const std::string& bytes, SaveForm form = SaveForm::Save) {
  CVELMORDoc doc;
  ReadProjectFile(bytes, doc);
  return WriteProjectFile(doc, form);
}

// Offset of the first number: the end of the fourth line.
size_t NumbersStart(const std::string& bytes) {
  size_t pos = 0;
  for (int i = 0; i < 4; ++i) pos = bytes.find('\n', pos) + 1;
  return pos;
}

}  // namespace

TEST(ProjectFile, DefaultProjectIsWrittenAsTheFortySixLines) {
  EXPECT_EQ(WriteProjectFile(CVELMORDoc{}, SaveForm::Save), kDefaultSaved + kDefaultAdded);

  // Save As differs only in the blank before the line end of line 6.
  std::string saveAs = kDefaultSaved;
  const std::string line6 = "30.000000 33000.000000 1.500000 40.000000 40.000000 40.000000 4 \r\n";
  saveAs.replace(saveAs.find(line6), line6.size(),
                 "30.000000 33000.000000 1.500000 40.000000 40.000000 40.000000 4\r\n");
  EXPECT_EQ(WriteProjectFile(CVELMORDoc{}, SaveForm::SaveAs), saveAs + kDefaultAdded);

  // Both read identically, also as the older files without lines 43 to 45.
  EXPECT_EQ(Rewritten(saveAs + kDefaultAdded), kDefaultSaved + kDefaultAdded);
  EXPECT_EQ(Rewritten(saveAs), kDefaultSaved + kDefaultAdded);
}

TEST(ProjectFile, ReadingAnOlderFileGivesTheNormalisedValuesAndTheDefaultsOfTheLaterLines) {
  // The project read into holds other values in the members of lines 43 and
  // 44; a file that ends after line 42 was saved before they were in the
  // file, so they take their defaults rather than linger from this project.
  CVELMORDoc doc;
  doc.m_alphaCC = 0.85, doc.m_k1 = 1.6, doc.m_k2 = 1.0, doc.m_k3 = 3.0, doc.m_k4 = 0.4;
  doc.m_kt = 0.5, doc.m_wMax = 0.2, doc.m_RH = 80;
  ReadProjectFile(kDefaultSaved, doc);

  EXPECT_EQ(doc.m_jobTitle, "DEMO(töö nimi)");
  EXPECT_EQ(doc.m_client, "DEMO....(töö teliija)");
  EXPECT_EQ(doc.m_programOwner, "DEMO");
  EXPECT_EQ(doc.m_hf, 0);
  EXPECT_EQ(doc.m_tension[0].diameter, 10);
  EXPECT_EQ(doc.m_compression[0].diameter, 10);
  const CVELMORDoc defaults;
  EXPECT_EQ(doc.m_alphaCC, 1.0);
  EXPECT_EQ(doc.m_k1, 0.8);
  EXPECT_EQ(doc.m_k2, 0.5);
  EXPECT_EQ(doc.m_k3, 3.4);
  EXPECT_EQ(doc.m_k4, 0.425);
  EXPECT_EQ(doc.m_kt, defaults.m_kt);
  EXPECT_EQ(doc.m_wMax, 0.3);
  EXPECT_EQ(doc.m_RH, 50);
}

TEST(ProjectFile, LinesFortyThreeAndFortyFourCarryTheirValues) {
  struct Case {
    const char* name;
    std::string added;  // what follows line 42
    double alphaCC, k1, k2, k3, k4, kt, wMax, RH;
  } const cases[] = {
      {"both lines", "0.85 1.6 1.0 3.0 0.4 0.5 \r\n0.2 80 \r\n", 0.85, 1.6, 1.0, 3.0, 0.4, 0.5, 0.2,
       80},
      // A file cut short in line 43: nothing of that line is read, all default.
      {"half of line 43", "0.85 1.6 1.0", 1.0, 0.8, 0.5, 3.4, 0.425, -1, 0.3, 50},
      // Something else after line 42 stops reading there.
      {"not numbers", "x 1 2 3\r\n", 1.0, 0.8, 0.5, 3.4, 0.425, -1, 0.3, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVELMORDoc doc;
    doc.m_alphaCC = doc.m_k1 = doc.m_k2 = doc.m_k3 = doc.m_k4 = doc.m_kt = 7;
    doc.m_wMax = doc.m_RH = 7;
    ReadProjectFile(kDefaultSaved + c.added, doc);
    EXPECT_EQ(doc.m_alphaCC, c.alphaCC);
    EXPECT_EQ(doc.m_k1, c.k1);
    EXPECT_EQ(doc.m_k2, c.k2);
    EXPECT_EQ(doc.m_k3, c.k3);
    EXPECT_EQ(doc.m_k4, c.k4);
    EXPECT_EQ(doc.m_kt, c.kt < 0 ? CVELMORDoc{}.m_kt : c.kt);
    EXPECT_EQ(doc.m_wMax, c.wMax);
    EXPECT_EQ(doc.m_RH, c.RH);
  }

  // A file that stops before line 42 ends leaves them alone with the rest.
  CVELMORDoc doc;
  doc.m_alphaCC = 0.85, doc.m_RH = 80;
  ReadProjectFile(kDefaultSaved.substr(0, kDefaultSaved.size() - 8), doc);
  EXPECT_EQ(doc.m_alphaCC, 0.85);
  EXPECT_EQ(doc.m_RH, 80);
}

TEST(ProjectFile, LineFortyFiveHoldsTheCharacteristicMomentAndTheAxialForce) {
  // A file of 44 lines was saved before M_Ek and N_Et were in the file: they
  // take their defaults, 0 (not given), whatever the project held, and the
  // file saves as 45 lines.
  const std::string upTo44 =
      kDefaultSaved + kDefaultAdded.substr(0, kDefaultAdded.find("0.000000 0.000000 "));
  CVELMORDoc doc;
  doc.m_MEk = 650, doc.m_NEt = -120;
  EXPECT_FALSE(ReadProjectFile(upTo44, doc).Partial());
  EXPECT_EQ(doc.m_MEk, 0);
  EXPECT_EQ(doc.m_NEt, 0);
  EXPECT_EQ(WriteProjectFile(doc, SaveForm::Save), kDefaultSaved + kDefaultAdded);

  // A file with line 45 reads its values and saves back byte for byte.
  CVELMORDoc given = Distinctive();
  given.m_MEk = 512.25, given.m_NEt = -87.5;
  const std::string bytes = WriteProjectFile(given, SaveForm::Save);
  EXPECT_TRUE(bytes.ends_with("\r\n512.250000 -87.500000 \r\n0.000000 0.000000 \r\n"));
  CVELMORDoc read;
  EXPECT_FALSE(ReadProjectFile(bytes, read).Partial());
  EXPECT_EQ(read.m_MEk, 512.25);
  EXPECT_EQ(read.m_NEt, -87.5);
  EXPECT_EQ(WriteProjectFile(read, SaveForm::Save), bytes);
}

TEST(ProjectFile, LineFortySixHoldsTheBottomFlange) {
  // A file of 45 lines was saved before the bottom flange was in the file:
  // it has none, whatever the project held, and the file saves as 46 lines.
  const std::string whole = kDefaultSaved + kDefaultAdded;
  const std::string upTo45 = whole.substr(0, whole.rfind("0.000000 0.000000 \r\n"));
  CVELMORDoc doc;
  doc.m_bfa = 800, doc.m_hfa = 150;
  EXPECT_FALSE(ReadProjectFile(upTo45, doc).Partial());
  EXPECT_EQ(doc.m_bfa, 0);
  EXPECT_EQ(doc.m_hfa, 0);
  EXPECT_EQ(WriteProjectFile(doc, SaveForm::Save), whole);

  // A file with line 46 reads its values and saves back byte for byte.
  CVELMORDoc given = Distinctive();
  given.m_bfa = 800.5, given.m_hfa = 150.25;
  const std::string bytes = WriteProjectFile(given, SaveForm::Save);
  EXPECT_TRUE(bytes.ends_with("\r\n800.500000 150.250000 \r\n"));
  CVELMORDoc read;
  EXPECT_FALSE(ReadProjectFile(bytes, read).Partial());
  EXPECT_EQ(read.m_bfa, 800.5);
  EXPECT_EQ(read.m_hfa, 150.25);
  EXPECT_EQ(WriteProjectFile(read, SaveForm::Save), bytes);

  // A bottom flange with one zero dimension is none, and is saved so.
  given.m_hfa = 0;
  EXPECT_TRUE(WriteProjectFile(given, SaveForm::Save).ends_with("\r\n0.000000 0.000000 \r\n"));
}

TEST(ProjectFile, AFileWrittenNowReadsInAReaderThatStopsAfterLine42) {
  CVELMORDoc doc = Distinctive();
  doc.m_alphaCC = 0.85, doc.m_kt = 0.4, doc.m_RH = 65;
  const std::string bytes = WriteProjectFile(doc, SaveForm::Save);
  ASSERT_EQ(AfterLine42(bytes), bytes.find("0.850000 "));

  // Such a reader takes 156 numbers in sequence, as "%lf" does, and stops:
  // the 156th is the tenth flag at the end of line 42.
  std::vector<double> numbers;
  const char* pos = bytes.c_str() + NumbersStart(bytes);
  while (numbers.size() < 156) {
    char* end = nullptr;
    const double v = std::strtod(pos, &end);
    ASSERT_NE(end, pos) << "number " << numbers.size() + 1;
    numbers.push_back(v);
    pos = end;
  }
  EXPECT_EQ(static_cast<size_t>(pos - bytes.c_str()) + 3, AfterLine42(bytes));  // " \r\n"
  EXPECT_EQ(numbers[0], doc.m_hw);
  EXPECT_EQ(numbers[12], doc.m_fck);
  EXPECT_EQ(numbers[146], 0);  // m_showAll
  EXPECT_EQ(numbers[147], 1);  // m_showConcrete
  EXPECT_EQ(numbers[149], 1);  // m_showBending

  // The old lines are written as before: the fixture of an older file comes
  // back byte for byte, followed by lines 43 to 45.
  const std::string windows = Fixture("estonian-cp1257.vlm");
  CVELMORDoc read;
  ReadProjectFile(windows, read);
  const std::string again = WriteProjectFile(read, SaveForm::Save);
  EXPECT_EQ(again.substr(0, AfterLine42(again)), windows);
}

TEST(ProjectFile, SaveAndOpenCyclesGiveTheSameBytesAndTexts) {
  CVELMORDoc doc = Distinctive();
  doc.m_calculatedBy = "Mari O'Neill ";  // her own trailing blank stays hers
  doc.m_client = "Kliendi 'Põhja' AS";
  doc.m_programOwner = "";
  const std::string first = WriteProjectFile(doc, SaveForm::Save);

  std::string bytes = first;
  for (int cycle = 0; cycle < 3; ++cycle) {
    CVELMORDoc read;
    ReadProjectFile(bytes, read);
    EXPECT_EQ(read.m_calculatedBy, doc.m_calculatedBy);
    EXPECT_EQ(read.m_jobTitle, doc.m_jobTitle);
    EXPECT_EQ(read.m_client, doc.m_client);
    EXPECT_EQ(read.m_programOwner, doc.m_programOwner);
    bytes = WriteProjectFile(read, SaveForm::Save);
    EXPECT_EQ(bytes, first) << "cycle " << cycle;
  }
}

TEST(ProjectFile, AWindowsFileReadsAndSavesBackUnchanged) {
  const std::string windows = Fixture("estonian-cp1257.vlm");
  CVELMORDoc doc;
  ReadProjectFile(windows, doc);
  EXPECT_EQ(doc.m_calculatedBy, "Jüri Õunapuu");
  EXPECT_EQ(doc.m_jobTitle, "Tööstushoone õuepoolne ääretala šahti ja žalüsii kohal");
  EXPECT_EQ(doc.m_client, "AS ÕÄÖÜŠŽ Ehitus");
  EXPECT_EQ(doc.m_programOwner, "Inseneribüroo Kärt");
  EXPECT_EQ(doc.m_bf, 1200);
  EXPECT_EQ(doc.m_concreteClass, 5);
  EXPECT_EQ(doc.m_MEd, 250);
  EXPECT_EQ(doc.m_tension[1].diameter, 25);
  EXPECT_EQ(doc.m_anchored[1].barCount, 2);
  EXPECT_EQ(doc.m_shearX[10], 7.5);
  EXPECT_EQ(doc.m_shearV[10], -120);
  EXPECT_EQ(doc.m_showDeflection, 1);
  // An older file: lines 43 to 45 are added with the defaults.
  EXPECT_EQ(WriteProjectFile(doc, SaveForm::Save), windows + kDefaultAdded);
}

TEST(ProjectFile, AUtf8FileWithLfLineEndsReadsLikeTheWindowsFile) {
  CVELMORDoc fromUtf8, fromWindows;
  ReadProjectFile(Fixture("estonian-utf8.vlm"), fromUtf8);
  ReadProjectFile(Fixture("estonian-cp1257.vlm"), fromWindows);
  EXPECT_EQ(fromUtf8.m_jobTitle, "Tööstushoone õuepoolne ääretala šahti ja žalüsii kohal");
  EXPECT_EQ(WriteProjectFile(fromUtf8, SaveForm::Save),
            WriteProjectFile(fromWindows, SaveForm::Save));
}

TEST(ProjectFile, BlanksAndTabsSeparateValuesButEachLineHoldsItsOwn) {
  const std::string written = WriteProjectFile(Distinctive(), SaveForm::Save);
  const size_t start = NumbersStart(written);
  const auto separated = [&](const char* separator, bool breaks) {
    std::string out = written.substr(0, start);
    for (size_t i = start; i < written.size(); ++i) {
      const char c = written[i];
      if (c == ' ' || (breaks && c == '\r'))
        out += separator;
      else if (!(breaks && c == '\n'))
        out += c;
    }
    return out;
  };
  for (const char* separator : {"\t", "  \t ", "\t\t"})
    EXPECT_EQ(Rewritten(separated(separator, false)), written)
        << "separator " << testing::PrintToString(separator);

  // Values moved to other lines, one a line or all on one, would be read in
  // the wrong places were a missing or an extra value somewhere: such a file
  // is read as far as its first number line, which stores nothing.
  for (const char* separator : {"\n", "\r\n", " "}) {
    CVELMORDoc doc;
    const ProjectReadStatus status = ReadProjectFile(separated(separator, true), doc);
    SCOPED_TRACE(testing::PrintToString(separator));
    EXPECT_TRUE(status.Partial());
    EXPECT_EQ(status.stopLine, 5);
    EXPECT_EQ(doc.m_hw, CVELMORDoc{}.m_hw);
    EXPECT_EQ(doc.m_jobTitle, "Ladu 2");
  }
}

TEST(ProjectFile, ShortOrMalformedFilesKeepTheValuesNotRead) {
  const std::string texts = "a \r\nb \r\nc \r\nd  \r\n";
  struct Case {
    std::string bytes;
    double hw, bf, fck;
    int concreteClass;
    double MEd;
  } cases[] = {
      // Nothing read at all.
      {"", 900, 0, 30, 4, 500},
      // Only the four texts.
      {texts, 900, 0, 30, 4, 500},
      {"a \r\nb \r\nc \r\nd", 900, 0, 30, 4, 500},
      // Cut in the middle of line 5: nothing of the line is stored.
      {texts + "700.5 1200", 900, 0, 30, 4, 500},
      // A malformed value stops reading at its line, which stores nothing.
      {texts + "700 abc 300", 900, 0, 30, 4, 500},
      {texts + "700 1,5 300", 900, 0, 30, 4, 500},
      {texts + "1 2 3 4 5 6 7 8 9 10 11 12\r\n35 1 2 3 4 5 C30\r\n500 1", 1, 2, 30, 4, 500},
      // "%d" takes a whole integer only.
      {texts + "1 2 3 4 5 6 7 8 9 10 11 12\r\n35 1 2 3 4 5 6.5\r\n0.5 1", 1, 2, 30, 4, 500},
      // Number forms strtod accepts.
      {texts + "+7e2 -0x10 .5 1E1 5 6 7 8 9 10 11 12", 700, -16, 30, 4, 500},
  };
  for (const Case& c : cases) {
    CVELMORDoc doc;
    ReadProjectFile(c.bytes, doc);
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(doc.m_hw, c.hw);
    EXPECT_EQ(doc.m_bf, c.bf);
    EXPECT_EQ(doc.m_fck, c.fck);
    EXPECT_EQ(doc.m_concreteClass, c.concreteClass);
    EXPECT_EQ(doc.m_MEd, c.MEd);
    EXPECT_EQ(doc.m_jobTitle, c.bytes.empty() ? CVELMORDoc{}.m_jobTitle : "b");
  }
}

TEST(ProjectFile, TheTenthFlagIsWrittenButNotReadBack) {
  CVELMORDoc doc;
  doc.m_showSpare = 1;
  const std::string bytes = WriteProjectFile(doc, SaveForm::Save);
  EXPECT_TRUE(bytes.ends_with("0 0 0 0 0 0 0 0 0 1 \r\n" + kDefaultAdded));

  std::string allOn = bytes;
  allOn.replace(allOn.rfind("0 0 0 0 0 0 0 0 0 1"), 19, "1 1 1 1 1 1 1 1 1 1");
  CVELMORDoc read;
  ReadProjectFile(allOn, read);
  EXPECT_EQ(read.m_showAll, 1);
  EXPECT_EQ(read.m_showDeflection, 1);
  EXPECT_EQ(read.m_showSpare, 0);
}

TEST(ProjectFile, TextLinesReadWithoutTheWritersBlanks) {
  struct Case {
    const char* line;
    const char* calculatedBy;  // a first line
    const char* programOwner;  // the same as the fourth line: up to two blanks go
  } cases[] = {
      {"DEMO ", "DEMO", "DEMO"},
      {"DEMO  ", "DEMO ", "DEMO"},
      {"DEMO   ", "DEMO  ", "DEMO "},
      {"DEMO", "DEMO", "DEMO"},  // written by hand without the blank
      {" \t DEMO ", "DEMO", "DEMO"},
      {"", "", ""},
      {"  ", "", ""},
      {"it's O'Neill's ", "it's O'Neill's", "it's O'Neill's"},
  };
  for (const Case& c : cases) {
    CVELMORDoc doc;
    const std::string line = std::string(c.line) + "\r\n";
    ReadProjectFile(line + line + line + line, doc);
    EXPECT_EQ(doc.m_calculatedBy, c.calculatedBy) << '"' << c.line << '"';
    EXPECT_EQ(doc.m_programOwner, c.programOwner) << '"' << c.line << '"';
  }
}

TEST(ProjectFile, TextsAreWrittenInWindows1257WhenTheyFitElseInUtf8) {
  struct Case {
    std::string text;
    std::string written;  // the first line without its blank and line end
  } cases[] = {
      {"Õõ Ää Öö Üü Šš Žž", "\xD5\xF5 \xC4\xE4 \xD6\xF6 \xDC\xFC \xD0\xF0 \xDE\xFE"},
      {"Ø 20 × 2 mm²", "\xA8 20 \xD7 2 mm\xB2"},
      {"σ ≤ 435 MPa", "σ ≤ 435 MPa"},  // no Greek in the code page
      {"Françoise", "Françoise"},      // nor ç
      {"Õ°", "Õ°"},                    // D5 B0 would read back as UTF-8
      {"ž˙ x", "ž˙ x"},                // FE FF would start the file as UTF-16's byte-order mark
      {"˙žx", "˙žx"},                  // FF FE likewise
      {"rida 1\r\nrida 2\nrida 3\r", "rida 1 rida 2 rida 3 "},  // one line per text
  };
  for (const Case& c : cases) {
    CVELMORDoc doc;
    doc.m_calculatedBy = c.text;
    const std::string bytes = WriteProjectFile(doc, SaveForm::Save);
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), c.written + " ") << c.text;

    CVELMORDoc read;
    ReadProjectFile(bytes, read);
    const bool oneLine = c.text.find_first_of("\r\n") == std::string::npos;
    EXPECT_EQ(read.m_calculatedBy, oneLine ? c.text : "rida 1 rida 2 rida 3 ") << c.text;
    EXPECT_EQ(read.m_programOwner, "DEMO") << c.text;
  }
}

TEST(ProjectFile, LongTextsAreCutToAThousandCharactersAndABomIsHandled) {
  struct Case {
    std::string text;
    std::string read;
    size_t characters;  // reported as cut; 0: kept whole
  } cases[] = {
      {std::string(999, 'x') + "õ", std::string(999, 'x') + "õ", 0},
      {std::string(5000, 'x') + "õ", std::string(1000, 'x'), 5001},
      {std::string(999, 'x') + "õõ", std::string(999, 'x') + "õ", 1001},  // cut between letters
      {std::string(1500, ' ') + "a", "a", 0},                             // leading blanks go first
  };
  for (const Case& c : cases) {
    CVELMORDoc doc;
    doc.m_jobTitle = c.text;
    CVELMORDoc read;
    const ProjectReadStatus status = ReadProjectFile(WriteProjectFile(doc, SaveForm::Save), read);
    EXPECT_EQ(read.m_jobTitle, c.read) << c.text.size();
    EXPECT_FALSE(status.Partial());
    if (c.characters == 0) {
      EXPECT_TRUE(status.cutTexts.empty());
    } else {
      ASSERT_EQ(status.cutTexts.size(), 1u);
      EXPECT_EQ(status.cutTexts[0].line, 2);
      EXPECT_EQ(status.cutTexts[0].characters, c.characters);
    }
  }

  // An editor may put a byte-order mark before a UTF-8 file.
  CVELMORDoc read;
  ReadProjectFile("\xEF\xBB\xBFJüri \r\nx \r\ny \r\nz  \r\n", read);
  EXPECT_EQ(read.m_calculatedBy, "Jüri");
}

TEST(ProjectFile, EveryLineEndAndUtf16ReadLikeTheWindowsFile) {
  const std::string windows = Fixture("estonian-cp1257.vlm");
  const std::string utf16le = Fixture("estonian-utf16le.vlm");
  std::string utf16be = utf16le;
  for (size_t i = 0; i + 1 < utf16be.size(); i += 2) std::swap(utf16be[i], utf16be[i + 1]);
  std::string doubled = windows;  // a CR LF file converted to CR LF once more
  for (size_t at = doubled.find("\r\n"); at != std::string::npos; at = doubled.find("\r\n", at + 3))
    doubled.insert(at, "\r");
  std::string lf = windows;
  std::erase(lf, '\r');

  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"CR alone", Fixture("estonian-cr.vlm")},
      {"LF", lf},
      {"CR CR LF", doubled},
      {"UTF-16 LE", utf16le},
      {"UTF-16 BE", utf16be},
  };
  for (const auto& c : cases) {
    CVELMORDoc doc;
    const ProjectReadStatus status = ReadProjectFile(c.bytes, doc);
    EXPECT_FALSE(status.Partial()) << c.name << " stopped at line " << status.stopLine;
    EXPECT_EQ(doc.m_calculatedBy, "Jüri Õunapuu") << c.name;
    const std::string again = WriteProjectFile(doc, SaveForm::Save);
    EXPECT_EQ(again.substr(0, AfterLine42(again)), windows) << c.name;
  }
}

TEST(ProjectFile, WhereAReadStoppedIsReported) {
  const std::string texts = "a \r\nb \r\nc \r\nd  \r\n";
  const std::string whole = WriteProjectFile(CVELMORDoc{}, SaveForm::Save);
  const std::string older = whole.substr(0, AfterLine42(whole));  // before lines 43 to 46
  const std::string withoutLastFlag = older.substr(0, older.rfind("0 \r\n")) + "\r\n";
  const std::string upTo45 = whole.substr(0, whole.rfind("0.000000 0.000000 \r\n"));
  const std::string upTo44 = upTo45.substr(0, upTo45.rfind("0.000000 0.000000 \r\n"));
  const std::string line5 = "1 2 3 4 5 6 7 8 9 10 11 12\r\n";
  using enum ReadStop;
  struct Case {
    const char* name;
    std::string bytes;
    ReadStop stop;
    int line, value;  // 0: read to the end
    std::string found;
    int valuesRead;  // the 4 texts count
  } cases[] = {
      {"empty", "", FileEnds, 1, 1, "", 0},
      {"two texts", "a\nb\n", FileEnds, 3, 1, "", 2},
      {"texts only", texts, FileEnds, 5, 1, "", 4},
      {"decimal comma", texts + "700 1,5 300", NotANumber, 5, 2, "1,5", 4},
      {"a line too short", texts + "700\r\n abc 300", LineEnds, 5, 2, "", 4},
      {"control bytes", texts + "1 \x01\x02x\x7F", NotANumber, 5, 2, "??x?", 4},
      {"a NUL", texts + std::string("1 2\0 3", 7), NotANumber, 5, 2, "2?", 4},
      {"a long word", texts + "1 abcdefghijklmnopqrstuvwxyz", NotANumber, 5, 2, "abcdefghijklmnop",
       4},
      {"Windows-1257 letters", texts + "1 \xF5un", NotANumber, 5, 2, "õun", 4},
      {"a value too many", texts + "1 2 3 4 5 6 7 8 9 10 11 12 13", MoreOnLine, 5, 13, "13", 4},
      {"an integer with decimals", texts + line5 + "1 2 3 4 5 6 4.0", NotANumber, 6, 7, "4.0", 16},
      {"a blank line between", texts + "\r\n" + line5, LineEnds, 5, 1, "", 4},
      // The tenth flag is the last value of line 42; it is read, though not kept.
      {"no tenth flag", withoutLastFlag, LineEnds, 42, 10, "", 150},
      // An older file ends after line 42, and may have blank lines after that.
      {"older file", older, None, 0, 0, "", 160},
      {"older file, blank lines", older + "\r\n \r\n\t\n", None, 0, 0, "", 160},
      {"line 43 alone", older + "1 2 3 4 5 6 \r\n", FileEnds, 44, 1, "", 166},
      // A file of 44 lines was written before line 45.
      {"file of 44 lines", upTo44, None, 0, 0, "", 168},
      {"line 45 cut short", upTo44 + "100 \r\n", LineEnds, 45, 2, "", 168},
      // A file of 45 lines was written before line 46.
      {"file of 45 lines", upTo45, None, 0, 0, "", 170},
      {"line 46 cut short", upTo45 + "800 \r\n", LineEnds, 46, 2, "", 170},
      {"whole", whole, None, 0, 0, "", 172},
      {"whole, blank lines", whole + "\r\n\r\n", None, 0, 0, "", 172},
      // Lines of a later version: saving would drop them.
      {"whole with more", whole + "\r\nx y z\r\n", MoreLines, 48, 1, "x", 172},
  };
  for (const Case& c : cases) {
    CVELMORDoc doc;
    const ProjectReadStatus status = ReadProjectFile(c.bytes, doc);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(status.stop, c.stop);
    EXPECT_EQ(status.stopLine, c.line);
    EXPECT_EQ(status.stopValue, c.value);
    EXPECT_EQ(status.found, c.found);
    EXPECT_EQ(status.valuesRead, c.valuesRead);
    EXPECT_EQ(status.Partial(), c.stop != None);
  }
}

// Misreads that once went by without a word, each flipping a value the
// report judges by: none of them may store a value of its line.
TEST(ProjectFile, AMalformedLineIsAPartialReadThatStoresNoneOfItsValues) {
  const std::string whole = WriteProjectFile(CVELMORDoc{}, SaveForm::Save);
  const auto edited = [&](std::string_view from, std::string_view to) {
    std::string bytes = whole;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  struct Case {
    const char* name;
    std::string bytes;
    int line, value;
  } cases[] = {
      // α_cc read as 0 would leave no concrete strength in the bending check.
      {"decimal comma on line 43", edited("1.000000 0.800000", "0,850000 0.800000"), 43, 1},
      {"a word on line 44", edited("0.300000 50.000000", "0.300000 viiskümmend"), 44, 2},
      // "80,5" once read as 80 and the ",5" as nothing.
      {"a comma after the last value", edited("500.000000 500.000000", "500.000000 80,5"), 7, 2},
      {"a piece after the last value", edited("500.000000 500.000000", "500 80 ,5"), 7, 3},
      // One value missing once moved every later value one place on.
      {"a value missing on line 5", edited("900.000000 0.000000 ", "900.000000 "), 5, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVELMORDoc doc;
    doc.m_hw = doc.m_VEd = doc.m_alphaCC = doc.m_RH = 7;  // values the project held before
    const ProjectReadStatus status = ReadProjectFile(c.bytes, doc);
    EXPECT_TRUE(status.Partial());
    EXPECT_EQ(status.stopLine, c.line);
    EXPECT_EQ(status.stopValue, c.value);
    // Lines before the faulty one are read; it and those after it are not.
    EXPECT_EQ(doc.m_hw, c.line > 5 ? 900 : 7);
    EXPECT_EQ(doc.m_VEd, c.line > 7 ? 500 : 7);
    // Lines 43 and 44 take their defaults once line 42 was read.
    EXPECT_EQ(doc.m_alphaCC, c.line > 42 ? 1.0 : 7);
    EXPECT_EQ(doc.m_RH, c.line > 42 ? 50 : 7);
  }
}

TEST(ProjectFile, NonFiniteValuesSurviveTheFile) {
  CVELMORDoc doc;
  doc.m_MEd = std::numeric_limits<double>::infinity();
  doc.m_VEd = std::nan("");
  doc.m_span = -std::numeric_limits<double>::infinity();
  const std::string bytes = WriteProjectFile(doc, SaveForm::Save);
  EXPECT_NE(bytes.find("\r\ninf nan \r\n-inf 5.000000 "), std::string::npos);

  CVELMORDoc read;
  ReadProjectFile(bytes, read);
  EXPECT_EQ(read.m_MEd, doc.m_MEd);
  EXPECT_TRUE(std::isnan(read.m_VEd));
  EXPECT_EQ(read.m_span, doc.m_span);
  EXPECT_EQ(read.m_unitWeight, 25);
}

TEST(ProjectFile, ACommaDecimalLocaleChangesNothing) {
  const CVELMORDoc doc = Distinctive();
  const std::string inC = WriteProjectFile(doc, SaveForm::Save);

  // A locale that really prints a decimal comma: WebAssembly's C library
  // sets a named locale but keeps the point.
  const char* comma = nullptr;
  for (const char* name : {"et_EE.UTF-8", "et_EE.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
    char probe[8] = "";
    if (std::setlocale(LC_ALL, name)) std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    if (std::string(probe) == "1,5") {
      comma = name;
      break;
    }
  }
  if (!comma) {
    std::setlocale(LC_ALL, "C");
    GTEST_SKIP() << "no comma-decimal locale installed (scripts/setup makes et_EE)";
  }

  const std::string inComma = WriteProjectFile(doc, SaveForm::Save);
  const std::string reread = Rewritten(inC);
  std::setlocale(LC_ALL, "C");

  EXPECT_EQ(inComma, inC);
  EXPECT_EQ(reread, inC);
}
