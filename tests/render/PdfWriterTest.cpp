// The program's own PDF writer, read back by independent readers (poppler's
// tools and qpdf) and compared with what Qt's PDF engine writes for the same
// report.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <climits>
#include <functional>
#include <optional>

#include "render/Export.h"
#include "report/RecordingCanvas.h"
#include "report/TextExport.h"
#include "report/pdf/PdfReport.h"
#include "support/InkMatch.h"

namespace {

// What a reader left behind: its exit code and its standard output.
struct Output {
  int exitCode = -1;
  QByteArray out;
};

// Runs a reader; nothing when it is not installed.
std::optional<Output> RunReader(const QString& program, const QStringList& args) {
  // findExecutable searches PATH; an empty result means the reader is absent and lets the caller
  // skip.
  const QString path = QStandardPaths::findExecutable(program);
  if (path.isEmpty()) return std::nullopt;
  QProcess process;
  process.start(path, args);
  process.waitForFinished(120000);
  Output result;
  // Any end other than a normal exit reads as -1, so a crashed reader never passes a check for
  // exit code 0.
  result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.out = process.readAllStandardOutput();
  return result;
}

// Declares var in the caller's scope. When the program is not on PATH, GTEST_SKIP returns from the
// whole test body, so inside a loop the cases not yet run are dropped too.
#define READER_OR_SKIP(var, program, args)                    \
  const std::optional<Output> var = RunReader(program, args); \
  if (!var) GTEST_SKIP() << program << " (poppler-utils, qpdf) is not installed"

// The document is taken by value, so a prepared document comes back with every block switched on;
// the chained assignments set each flag to 1.
CVELMORDoc AllBlocks(CVELMORDoc doc = {}) {
  doc.m_showAll = doc.m_showConcrete = doc.m_showSteel = doc.m_showBending = 1;
  doc.m_showCracks = doc.m_showShearConcrete = doc.m_showStirrups = 1;
  doc.m_showRequiredSteel = doc.m_showDeflection = 1;
  return doc;
}

// Ten layers in each table, and a shear diagram that needs several stirrup regions.
CVELMORDoc TenLayers() {
  CVELMORDoc doc = AllBlocks();
  // Row 0 keeps its defaults; rows 1 to kLayerRows - 1 each get the same tension and compression
  // layer.
  for (int i = 1; i < kLayerRows; ++i) {
    doc.m_tension[i] = {20, 4, 25};
    doc.m_compression[i] = {16, 3, 25};
  }
  doc.m_hw = 600;
  // Each entry keeps 70% of the one before: 900, 630, 441, 308.7 and so on.
  double shear = 900;
  for (double& v : doc.m_shearV) {
    v = shear;
    shear *= 0.7;
  }
  return doc;
}

// A fixed footer time keeps the recorded footer the same from run to run, so byte and image
// comparisons hold. Passing fonts lets a test record with a fresh cache instead of the shared one.
RecordedReport Recorded(const CVELMORDoc& doc, QtFonts& fonts = SharedQtFonts()) {
  ReportSettings settings;
  settings.footerTime = 1700000000;
  return RecordReport(doc, settings, fonts);
}

QString Write(const QTemporaryDir& dir, const QString& name, const DisplayList& list,
              PdfEngine engine) {
  const QString path = dir.filePath(name);
  std::string error;
  // EXPECT rather than ASSERT: a failed export is reported, yet the path is still returned.
  // encodeName gives the path in the local file-name encoding.
  EXPECT_TRUE(
      ExportPdf(list, "t", 1700000000, QFile::encodeName(path).toStdString(), &error, engine))
      << error;
  return path;
}

// The pages at 150 dpi in grey.
std::vector<QImage> Rendered(const QString& pdf, const QString& folder) {
  QDir().mkpath(folder);
  RunReader("pdftoppm", {"-r", "150", "-gray", pdf, folder + "/p"});
  std::vector<QImage> pages;
  // Only the .pgm files that -gray makes are taken, sorted by name. If pdftoppm is absent the list
  // is empty, and the page-count assertion then fails.
  for (const QString& name : QDir(folder).entryList({"*.pgm"}, QDir::Files, QDir::Name))
    pages.emplace_back(QDir(folder).filePath(name));
  return pages;
}

QStringList Words(const QByteArray& text) {
  // Splitting on runs of whitespace and dropping empty pieces makes the comparison blind to the
  // widths of the layout's gaps.
  return QString::fromUtf8(text).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

}  // namespace

TEST(PdfWriter, LooksAndReadsAsQtsPdfOfTheSameReport) {
  struct Case {
    const char* name;
    CVELMORDoc doc;
  };
  const Case cases[] = {{"default, all blocks", AllBlocks()}, {"ten layers", TenLayers()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const RecordedReport report = Recorded(c.doc);
    const QString own = Write(dir, "own.pdf", report.list, PdfEngine::Velmor);
    const QString qt = Write(dir, "qt.pdf", report.list, PdfEngine::Qt);

    // qpdf --check exits with 0 only when it finds neither errors nor warnings; its output is
    // printed on failure.
    READER_OR_SKIP(check, "qpdf", QStringList({"--check", own}));
    EXPECT_EQ(check->exitCode, 0) << check->out.toStdString();

    // Word by word as they stand on the page. (Read in the reader's own
    // order, two labels of the sketch may swap, and a subscript joins its
    // symbol or not, as Qt's widths rounded to whole thousandths of the em
    // leave a hair of gap or none.)
    READER_OR_SKIP(ownText, "pdftotext", QStringList({"-layout", own, "-"}));
    // The same program was just checked for, so Qt's file is read without a skip.
    const std::optional<Output> qtText = RunReader("pdftotext", {"-layout", qt, "-"});
    EXPECT_EQ(Words(ownText->out), Words(qtText->out));
    EXPECT_TRUE(ownText->out.contains("Korras!"));

    const std::vector<QImage> ownPages = Rendered(own, dir.filePath("own"));
    const std::vector<QImage> qtPages = Rendered(qt, dir.filePath("qt"));
    // One image per page shows the writer emitted exactly the recorded page count.
    ASSERT_EQ(ownPages.size(), static_cast<std::size_t>(report.list.pageCount));
    ASSERT_EQ(qtPages.size(), ownPages.size());
    for (std::size_t p = 0; p < ownPages.size(); ++p) {
      ASSERT_EQ(ownPages[p].size(), qtPages[p].size());
      // The ink measure is taken both ways round, with each engine's page as the reference once.
      EXPECT_GE(InkWithinOnePixel(ownPages[p], qtPages[p]), 0.999) << "page " << p + 1;
      EXPECT_GE(InkWithinOnePixel(qtPages[p], ownPages[p]), 0.999) << "page " << p + 1;
    }
  }
}

TEST(PdfWriter, EmbedsEachFaceAsASubsetWithItsUnicodeMap) {
  QTemporaryDir dir;
  const QString own = Write(dir, "own.pdf", Recorded(AllBlocks()).list, PdfEngine::Velmor);
  READER_OR_SKIP(fonts, "pdffonts", QStringList({own}));
  // name, type, encoding, embedded, subset, Unicode map, object
  const QRegularExpression line(
      "^[A-Z]{6}\\+(\\S+)\\s+CID TrueType\\s+Identity-H\\s+yes\\s+yes\\s+yes\\s",
      QRegularExpression::MultilineOption);
  QStringList faces;
  for (const QRegularExpressionMatch& m : line.globalMatch(QString::fromUtf8(fonts->out)))
    faces << m.captured(1);
  // Sorted, so the order of the fonts in the file does not matter.
  faces.sort();
  EXPECT_EQ(faces, QStringList({"LiberationSans", "LiberationSans-Bold", "LiberationSerif",
                                "LiberationSerif-Bold"}))
      << fonts->out.toStdString();
  // Subsets: the four faces whole are over 1.5 MB.
  EXPECT_LT(QFile(own).size(), 200000);
}

TEST(PdfWriter, OutlineHasAnEntryForEachBlockOnItsPage) {
  QTemporaryDir dir;
  const RecordedReport report = Recorded(AllBlocks());
  const QString own = Write(dir, "own.pdf", report.list, PdfEngine::Velmor);
  READER_OR_SKIP(json, "qpdf", QStringList({"--json", "--json-key=outlines", own}));
  // Only the outline array of qpdf's JSON is kept; each entry carries title, destpageposfrom1 (a
  // page counted from 1) and kids.
  const QJsonArray outline = QJsonDocument::fromJson(json->out).object()["outlines"].toArray();

  // The text export shows which page each heading is on.
  const QStringList pages = QString::fromStdString(ExportText(report.list)).split('\f');
  const QStringList headings = {"BETOON",
                                "ARMATUUR",
                                "PAINDEELEMENDI PIIRKANDEVÕIME ARVUTUS",
                                "PAINDEELEMENDI PRAGUDE ARVUTUS",
                                "PAINDEELEMENDI PÕIKJÕUKANFEVÕIME ARVUTUS",
                                "TALA LÄBIPAINDE ARVUTUS",
                                "PÕIKJÕU KATTEEPÜÜRI ARVUTUS",
                                "VAJALIKU PAINDEARMATUURI ARVUTUS",
                                "KONTROLLIDE KOKKUVÕTE"};
  ASSERT_EQ(outline.size(), headings.size()) << json->out.toStdString();
  for (qsizetype i = 0; i < headings.size(); ++i) {
    const QJsonObject entry = outline[i].toObject();
    EXPECT_EQ(entry["title"].toString(), headings[i]);
    int page = 0;
    // The first page with the heading alone on its line. If none has it, page ends at pages.size()
    // and the check fails.
    while (page < pages.size() &&
           !pages[page].contains(QRegularExpression("(^|\n)" + headings[i] + "\\s*\n")))
      ++page;
    EXPECT_EQ(entry["destpageposfrom1"].toInt(), page + 1) << headings[i].toStdString();
    // No entry has children: the outline is one flat level.
    EXPECT_TRUE(entry["kids"].toArray().isEmpty());
  }

  // A block that starts a new page is found under its heading, not under
  // the footer the page break draws before it: with n tension layers the
  // blocks begin at other places of their pages.
  for (int layers = 1; layers < kLayerRows; ++layers) {
    CVELMORDoc doc = AllBlocks();
    // Rows 1 to layers each get a layer, so each count pushes the later blocks down by a different
    // amount.
    for (int row = 1; row <= layers; ++row) doc.m_tension[row] = {12, 2, 25};
    const QString path = Write(dir, QStringLiteral("layers%1.pdf").arg(layers), Recorded(doc).list,
                               PdfEngine::Velmor);
    const std::optional<Output> read = RunReader("qpdf", {"--json", "--json-key=outlines", path});
    QStringList titles;
    for (const QJsonValue entry : QJsonDocument::fromJson(read->out).object()["outlines"].toArray())
      titles << entry.toObject()["title"].toString();
    EXPECT_EQ(titles, headings) << layers << " layers";
  }

  // A report of no block leads to its summary alone.
  const QString bare = Write(dir, "bare.pdf", Recorded(CVELMORDoc{}).list, PdfEngine::Velmor);
  const std::optional<Output> only = RunReader("qpdf", {"--json", "--json-key=outlines", bare});
  // An empty document switches no block on, yet the summary is still drawn and keeps its entry.
  const QJsonArray summary = QJsonDocument::fromJson(only->out).object()["outlines"].toArray();
  ASSERT_EQ(summary.size(), 1);
  EXPECT_EQ(summary[0].toObject()["title"].toString(), QStringLiteral("KONTROLLIDE KOKKUVÕTE"));
}

TEST(PdfWriter, SameReportSameBytesWhateverTheFontCacheHasSeen) {
  const CVELMORDoc doc = TenLayers();
  const PdfDocumentInfo info{"Tala", "VELMOR 1.0", 1700000000};
  // The first write uses the shared cache as other tests left it. The second uses the same cache
  // after the first write has filled it. The third records and shapes with a fresh QtFonts. All
  // three must give the same bytes.
  const std::string first = WriteReportPdf(Recorded(doc).list, info, SharedQtFonts().Shaper());
  EXPECT_EQ(WriteReportPdf(Recorded(doc).list, info, SharedQtFonts().Shaper()), first);
  QtFonts fresh;
  EXPECT_EQ(WriteReportPdf(Recorded(doc, fresh).list, info, fresh.Shaper()), first);
  // The creation time from the info is written in PDF's D: form in UTC, marked Z.
  EXPECT_NE(first.find("/CreationDate (D:20231114221320Z)"), std::string::npos);
}

TEST(PdfWriter, CarriesTheDocumentInformation) {
  const RecordedReport report = Recorded(CVELMORDoc{});
  // A plain title and one that needs Unicode, each with the characters a string escapes.
  for (const char* title : {"Tala (b1.vlm) \\ (x", "Sild (b1.vlm) \\ (ülekäik"}) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.pdf");
    std::string error;
    ASSERT_TRUE(ExportPdf(report.list, QString::fromUtf8(title), 0,
                          QFile::encodeName(path).toStdString(), &error));
    READER_OR_SKIP(info, "pdfinfo", QStringList({"-isodates", path}));
    QStringList lines = QString::fromUtf8(info->out).split('\n');
    // pdfinfo pads between key and value; collapsing the padding to one space lets whole lines be
    // compared.
    for (QString& line : lines) line.replace(QRegularExpression(":\\s+"), ": ");
    EXPECT_TRUE(lines.contains(QStringLiteral("Title: ") + QString::fromUtf8(title)))
        << info->out.toStdString();
    EXPECT_TRUE(lines.contains("Creator: VELMOR 1.0"));
    EXPECT_TRUE(lines.contains("Producer: VELMOR 1.0"));
    // A time of 0 must come back as the epoch itself.
    EXPECT_TRUE(lines.contains("CreationDate: 1970-01-01T00:00:00Z"));
    // 595 × 842 points is A4.
    EXPECT_TRUE(lines.contains("Page size: 595 x 842 pts (A4)"));
  }
}

TEST(PdfWriter, TextsOfEveryKindCanBeFoundAndCopied) {
  // Four kinds of text: a bold serif with an Estonian letter, the Symbol face with Greek letters,
  // a red text, and one turned by an escapement of 900.
  RecordingCanvas dc(SharedQtFonts());
  dc.SelectFont({"Times New Roman", 19, 700});
  dc.TextOut(50, 100, "Paindekandevõime");
  dc.SelectFont({"Symbol", 19, 400});
  dc.TextOut(50, 130, "αβγ σ φ Δ");
  dc.SetTextColor(kRed);
  dc.SelectFont({"Arial", 14, 400});
  dc.TextOut(50, 160, "Ei rahulda!");
  dc.SelectFont({"Arial", 14, 400, 900});
  dc.TextOut(300, 600, "838.0");
  DisplayList list = dc.TakeList();
  QTemporaryDir dir;
  const QString own = Write(dir, "own.pdf", list, PdfEngine::Velmor);
  // Read without -layout; joining the words with single spaces lets a text of several words be
  // searched as one string.
  READER_OR_SKIP(text, "pdftotext", QStringList({own, "-"}));
  const QString words = Words(text->out).join(' ');
  for (const char* expected : {"Paindekandevõime", "αβγ σ φ Δ", "Ei rahulda!", "838.0"})
    EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                             << words.toStdString();
}

TEST(PdfWriter, OddListsStillMakeValidFiles) {
  // Each case draws a list that is unusual in some way and sets its own page count. qpdf must pass
  // the file, and pdfinfo must count that many pages.
  struct Case {
    const char* name;
    std::function<void(RecordingCanvas&)> draw;
    int pages;
  };
  const Case cases[] = {
      {"nothing drawn", [](RecordingCanvas&) {}, 1},
      {"empty texts only", [](RecordingCanvas& dc) { dc.TextOut(50, 50, ""); }, 1},
      {"blank pages after the first",
       [](RecordingCanvas& dc) {
         // Only page 0 carries ink; pages 1 and 2 must still be written.
         dc.SelectPen({PenStyle::Dash, 0, kRed});
         dc.MoveTo(0, 10);
         dc.LineTo(900, 10);
       },
       3},
      {"outside every page, and at the far ends of int",
       [](RecordingCanvas& dc) {
         // This line starts and ends above page 0.
         dc.MoveTo(0, -5000);
         dc.LineTo(900, -4000);
         // The rectangle spans the whole int range, and the ellipse gets the same corners swapped.
         dc.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
         dc.Ellipse(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
         dc.TextOut(INT_MAX - 10, 9000, "x");
       },
       1},
      {"a slanted and a turned text, pens of every style",
       [](RecordingCanvas& dc) {
         dc.SelectPen({PenStyle::DashDot, 3, kBlack});
         // An ellipse of zero size, drawn with a thick dash-dot pen.
         dc.Ellipse(100, 100, 100, 100);
         dc.SelectFont({"Arial", 14, 400, 450});
         dc.TextOut(300, 300, "45°");
         // A negative escapement turns the text the other way.
         dc.SelectFont({"Arial", 14, 700, -900});
         dc.TextOut(300, 300, "↓");
       },
       1},
  };
  for (const Case& c : cases) {
    RecordingCanvas dc(SharedQtFonts());
    c.draw(dc);
    DisplayList list = dc.TakeList();
    // The case's count includes pages nothing falls on.
    list.pageCount = c.pages;
    QTemporaryDir dir;
    const QString own = Write(dir, "own.pdf", list, PdfEngine::Velmor);
    READER_OR_SKIP(check, "qpdf", QStringList({"--check", own}));
    EXPECT_EQ(check->exitCode, 0) << c.name << "\n" << check->out.toStdString();
    const std::optional<Output> info = RunReader("pdfinfo", {own});
    EXPECT_TRUE(QString::fromUtf8(info->out).contains(
        QRegularExpression(QStringLiteral("Pages:\\s+%1\n").arg(c.pages))))
        << c.name << "\n"
        << info->out.toStdString();
  }
}

TEST(PdfWriter, ACharacterOutsideTheReportFacesIsABoxThatCopiesAsWritten) {
  RecordingCanvas dc(SharedQtFonts());
  dc.SelectFont({"Times New Roman", 19, 400});
  // 橋 is in none of the report faces. pdftotext must still give it back, and pdffonts must list
  // exactly one embedded subset with a Unicode map, so no further face is embedded for it.
  dc.TextOut(50, 100, "Sild 橋 B1");
  DisplayList list = dc.TakeList();
  QTemporaryDir dir;
  const QString own = Write(dir, "own.pdf", list, PdfEngine::Velmor);
  READER_OR_SKIP(text, "pdftotext", QStringList({own, "-"}));
  EXPECT_EQ(Words(text->out).join(' '), QString::fromUtf8("Sild 橋 B1"));
  const std::optional<Output> fonts = RunReader("pdffonts", {own});
  EXPECT_EQ(QString::fromUtf8(fonts->out).count(QRegularExpression("yes\\s+yes\\s+yes")), 1)
      << fonts->out.toStdString();
  const std::optional<Output> check = RunReader("qpdf", {"--check", own});
  EXPECT_EQ(check->exitCode, 0);
}
