/*
 * Tests report export: formats inferred from a path or a name, the files each format writes, PNG,
 * SVG, PDF and JSON output, escaping of hostile texts, and what a failed write leaves on disk.
 * Reports come either from RecordReport or from a RecordingCanvas whose DisplayList goes straight
 * to an exporter. Output goes into a QTemporaryDir that is removed with the test. Some checks read
 * the output back through pdftotext or xmllint and skip when the tool is missing. FileSizeLimit
 * stands in for a full disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <optional>

#include "calc/Calculate.h"
#include "io/SafeOutput.h"
#include "render/Export.h"
#include "render/PagePainter.h"
#include "render/QtReportCanvas.h"
#include "report/JsonExport.h"
#include "report/RecordingCanvas.h"
#include "report/svg/SvgPage.h"
#include "support/InkMatch.h"
#include "support/SmallDisk.h"

namespace {

// The exporters take std::string paths, so the Qt path is converted through QFile::encodeName, the
// local 8-bit file-name encoding, rather than always UTF-8.
std::string Io(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The list as a PDF, read back by pdftotext word by word with each word's box;
// nothing when pdftotext is not installed.
std::optional<QString> PdfWordsWithBoxes(const DisplayList& list, const QStringList& pages) {
  // Returning nullopt here lets each caller skip its test rather than fail when the tool is
  // absent.
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) return std::nullopt;
  QTemporaryDir dir;
  std::string error;
  // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
  // void.
  EXPECT_TRUE(ExportPdf(list, "t", std::nullopt, Io(dir.filePath("r.pdf")), &error)) << error;
  QProcess text;
  // "-bbox" makes pdftotext print each word as a <word> element with xMin, yMin, xMax and yMax in
  // points, and "-" sends that listing to standard output. Callers use pages to pass "-f"/"-l" and
  // limit the page range.
  text.start(pdftotext, QStringList{"-bbox"} + pages + QStringList{dir.filePath("r.pdf"), "-"});
  text.waitForFinished();
  return QString::fromUtf8(text.readAllStandardOutput());
}

}  // namespace

TEST(Export, FormatsByNameAndExtension) {
  EXPECT_EQ(ExportFormatOfPath("a/b.PDF"), ExportFormat::Pdf);
  EXPECT_EQ(ExportFormatOfPath("b.json"), ExportFormat::Json);
  EXPECT_EQ(ExportFormatOfPath("b.txt"), ExportFormat::Text);
  // An extension only counts on the last path component, so "dir.svg/report" has none.
  EXPECT_EQ(ExportFormatOfPath("dir.svg/report"), std::nullopt);
  EXPECT_EQ(ExportFormatOfPath("report"), std::nullopt);
  EXPECT_EQ(ExportFormatNamed("png"), ExportFormat::Png);
  // Format names differ from extensions: ".txt" maps to Text, but the name "text" is rejected.
  EXPECT_EQ(ExportFormatNamed("text"), std::nullopt);
}

TEST(Export, PagedFormatsWriteOneNumberedFilePerPage) {
  struct Case {
    const char* path;
    ExportFormat format;
    int pages;
    std::vector<std::string> files;
  };
  const Case cases[] = {
      {"r.png", ExportFormat::Png, 2, {"r-1.png", "r-2.png"}},
      {"r.PNG", ExportFormat::Png, 1, {"r-1.png"}},
      {"out/r.svg", ExportFormat::Svg, 3, {"out/r-1.svg", "out/r-2.svg", "out/r-3.svg"}},
      {"r.out", ExportFormat::Svg, 1, {"r.out-1.svg"}},
      {"r.pdf", ExportFormat::Pdf, 3, {"r.pdf"}},
      {"r.json", ExportFormat::Json, 2, {"r.json"}},
      {"a%1b.svg", ExportFormat::Svg, 2, {"a%1b-1.svg", "a%1b-2.svg"}},  // a '%' stays as it is
  };
  // PNG and SVG insert "-N" before a lower-cased extension, even for one page. A path without the
  // format's extension keeps its whole name and gains one, as "r.out" gives "r.out-1.svg". PDF and
  // JSON keep the path as given.
  for (const Case& c : cases) EXPECT_EQ(ExportFiles(c.path, c.format, c.pages), c.files) << c.path;
}

TEST(Export, PngAndSvgPagesOfAThreePageReport) {
  QTemporaryDir dir;
  RecordedReport report = RecordReport(CVELMORDoc{}, ReportSettings{});
  report.list.pageCount = 3;  // pages 2 and 3 are blank, which is all this test needs
  const QString png = dir.filePath("r.png");
  std::string error;
  ASSERT_TRUE(ExportReport(report, CVELMORDoc{}, ExportFormat::Png, Io(png), &error)) << error;
  for (int page = 1; page <= 3; ++page) {
    const QImage image(dir.filePath(QStringLiteral("r-%1.png").arg(page)));
    ASSERT_FALSE(image.isNull()) << page;
    EXPECT_EQ(image.size(), QSize(1240, 1754));  // A4 at 150 dpi
    // A transparent background would read back as a zero-alpha colour, not white, so this proves
    // the page background is painted.
    EXPECT_EQ(image.pixelColor(1200, 1700), QColor(Qt::white));
  }
  // PNG output never writes the requested path itself, only the numbered files.
  EXPECT_FALSE(QFileInfo::exists(png));

  ASSERT_TRUE(
      ExportReport(report, CVELMORDoc{}, ExportFormat::Svg, Io(dir.filePath("r.svg")), &error));
  QSvgRenderer svg(dir.filePath("r-1.svg"));
  EXPECT_TRUE(svg.isValid());
  // The view box is in report units, 900 wide and 1229 per page. The PDF test below uses the same
  // page height.
  EXPECT_EQ(svg.viewBoxF(), QRectF(0, 0, 900, 1229));
}

TEST(Export, PdfHasOnePageForEachReportPage) {
  QTemporaryDir dir;
  RecordedReport report = RecordReport(CVELMORDoc{}, ReportSettings{});
  report.list.pageCount = 3;
  std::string error;
  ASSERT_TRUE(
      ExportReport(report, CVELMORDoc{}, ExportFormat::Pdf, Io(dir.filePath("r.pdf")), &error));
  QFile pdf(dir.filePath("r.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // Qt writes the page objects uncompressed; "/Type /Pages" is the page tree.
  EXPECT_EQ(QString::fromLatin1(pdf.readAll()).count(QRegularExpression("/Type\\s*/Page(?!s)")), 3);
}

TEST(Export, PdfHoldsOnlyTheLastOfTextsDrawnOverEachOther) {
  RecordingCanvas dc(SharedQtFonts());
  dc.SelectFont({"Arial", 14, 400});
  dc.TextOut(650, 1125, "Leht ");
  dc.TextOut(680, 1125, "1 / 1");
  dc.TextOut(680, 1125, "1 / 2");  // the footer's rewrite once page 2 starts
  DisplayList list = dc.TakeList();
  list.pageCount = 2;
  // Word by word with its place: a number painted under another shows as a word of its own.
  const std::optional<QString> page = PdfWordsWithBoxes(list, {"-f", "1", "-l", "1"});
  // GTEST_SKIP returns from the test, so the optional is never dereferenced while empty.
  if (!page) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QStringList words;
  // Captures the text between each <word> tag's '>' and '</word>', ignoring the box attributes;
  // words come in pdftotext's order.
  for (const QRegularExpressionMatch& m : QRegularExpression(">([^<]*)</word>").globalMatch(*page))
    words << m.captured(1);
  EXPECT_EQ(words.join(QLatin1Char(' ')).toStdString(), "Leht 1 / 2");
}

TEST(Export, PdfTextsSitInTheirCellsOnEveryPage) {
  RecordingCanvas dc(SharedQtFonts());
  dc.SelectFont({"Arial", 14, 400});
  // Page p's marks are offset by p*1229 units. The font with 900 as its fourth value draws the
  // turned text, and the upright font is selected again before the next page.
  for (int page = 0; page < 3; ++page) {
    dc.MoveTo(0, page * 1229 + 100);
    dc.LineTo(900, page * 1229 + 100);
    dc.TextOut(650, page * 1229 + 1125, "Leht");
    dc.SelectFont({"Arial", 14, 400, 900});
    dc.TextOut(50, page * 1229 + 600, "V");  // a page that ends with a turned text
    dc.SelectFont({"Arial", 14, 400});
  }
  DisplayList list = dc.TakeList();
  list.pageCount = 3;
  const std::optional<QString> pages = PdfWordsWithBoxes(list, {});
  if (!pages) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QRegularExpression word(
      "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">Leht<");
  // A4 is 595.28 pt wide for 900 units and centred in height.
  const double pt = 595.28 / 900, top = (841.89 - 1229 * pt) / 2;
  int found = 0;
  for (const QRegularExpressionMatch& m : word.globalMatch(*pages)) {
    ++found;
    // For example, xMin must be near 650 * 0.6614, about 429.9 pt. The box width must match the
    // measured text width scaled the same way, each within half a point.
    EXPECT_NEAR(m.captured(1).toDouble(), 650 * pt, 0.5) << found;
    EXPECT_NEAR(m.captured(3).toDouble() - m.captured(1).toDouble(),
                SharedQtFonts().Measure({"Arial", 14, 400}, "Leht").width * pt, 0.5);
    // pdftotext gives coordinates per page, so the same bounds on every page prove that each
    // page's offset was taken off. For example, yMin must exceed about 14.5 + 744.1 - 2, and yMax
    // must stay under 1139 units, which is 1125 plus the font's 14.
    EXPECT_GT(m.captured(2).toDouble(), top + 1125 * pt - 2) << found;
    EXPECT_LT(m.captured(4).toDouble(), top + 1139 * pt + 2) << found;
  }
  // Exactly one "Leht" per page; a word lost or doubled across a page break changes the count.
  EXPECT_EQ(found, 3);
}

TEST(Export, SvgPagesCarryTheirTextsAsText) {
  RecordingCanvas dc(SharedQtFonts());
  dc.SelectFont({"Arial", 14, 700});
  dc.TextOut(100, 100, "Paindekandevõime");
  DisplayList list = dc.TakeList();
  list.pageCount = 1;
  QTemporaryDir dir;
  std::string error;
  // Writes page index 0 using the text-cell plan computed from the same list.
  ASSERT_TRUE(ExportSvgPage(list, PlanTextCells(list), 0, "t", Io(dir.filePath("r.svg")), &error));
  QFile svg(dir.filePath("r.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(svg.readAll());
  // The file is decoded as UTF-8, so the "õ" must be stored as real text and not as paths or
  // entities.
  EXPECT_TRUE(page.contains(QStringLiteral(">Paindekandevõime</text>")));
  // The family written is expected to be "Liberation Sans" even though the canvas selected Arial.
  EXPECT_TRUE(page.contains(QStringLiteral("font-family=\"Liberation Sans\"")));
  EXPECT_TRUE(page.contains(QStringLiteral("font-weight=\"700\"")));
}

// The program's own SVG pages, drawn by Qt's SVG renderer, against the same
// pages painted by the Qt backend: every line, box and text where it belongs.
TEST(Export, SvgPagesLookAsThePaintedPages) {
  CVELMORDoc doc;
  // Every show flag is set so the report holds every block, giving the most pages and marks to
  // compare.
  doc.m_showAll = doc.m_showConcrete = doc.m_showSteel = doc.m_showBending = 1;
  doc.m_showCracks = doc.m_showShearConcrete = doc.m_showStirrups = 1;
  doc.m_showRequiredSteel = doc.m_showDeflection = 1;
  const RecordedReport report = RecordReport(doc, ReportSettings{});
  const std::vector<CellPaint> cells = PlanTextCells(report.list);
  for (int page = 0; page < report.list.pageCount; ++page) {
    SCOPED_TRACE(page + 1);
    const std::string svg =
        WriteSvgPage(report.list, cells, page, "t", SharedQtFonts().Shaper().Fonts());
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    ASSERT_TRUE(renderer.isValid());
    // 1350 by 1843 is 1.5 times the 900 by 1229 page. Both images start white and are rendered
    // into their full rectangle.
    QImage drawn(1350, 1843, QImage::Format_RGB32), painted(drawn.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    painted.fill(Qt::white);
    {
      QPainter painter(&drawn);
      renderer.render(&painter, QRectF(drawn.rect()));
    }
    {
      QPainter painter(&painted);
      PaintReportPage(painter, report.list, cells, page, QRectF(painted.rect()));
    }
    // Qt's SVG renderer sets a text's glyphs at whole-pixel advances, so the
    // end of a long heading drifts by a pixel or two; a misplaced baseline,
    // shape or page would miss far more.
    EXPECT_GE(InkWithinOnePixel(drawn, painted), 0.95);
    // Checking both directions catches marks missing from either image, not only extra ones.
    EXPECT_GE(InkWithinOnePixel(painted, drawn), 0.95);
  }
}

TEST(Export, SvgOfHostileTextsIsWellFormedAndHoldsNoMarkupOfThem) {
  const QString xmllint = QStandardPaths::findExecutable("xmllint");
  if (xmllint.isEmpty()) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  CVELMORDoc doc;
  // A job title that tries to close the SVG title element and open a script element.
  doc.m_jobTitle = "B1</title><script>alert(1)</script><title>";
  // Holds characters with meaning in XML, a CDATA terminator, and control bytes and noncharacters
  // that XML cannot carry literally.
  const char client[] = "a ]]> b < c & d \x01\x1F\x7F e \0 f \xEF\xBF\xBE\xEF\xBF\xBF";
  // The explicit length keeps the embedded NUL, where a char* constructor would stop at it.
  doc.m_client = std::string(client, sizeof client - 1);  // with its NUL, U+FFFE and U+FFFF
  doc.m_calculatedBy = "<![CDATA[ x ]]> &amp; \"'";
  doc.m_showAll = 1;
  QTemporaryDir dir;
  std::string error;
  const RecordedReport report = RecordReport(doc, ReportSettings{});
  // The last argument is a project file name, itself holding markup and a control byte. The
  // expected title below shows it escaped and the control byte dropped.
  ASSERT_TRUE(ExportReport(report, doc, ExportFormat::Svg, Io(dir.filePath("r.svg")), &error,
                           "p<1>&\x02.vlm"))
      << error;
  for (int page = 1; page <= report.list.pageCount; ++page) {
    const QString path = dir.filePath(QStringLiteral("r-%1.svg").arg(page));
    QProcess lint;
    lint.start(xmllint, {"--noout", path});
    ASSERT_TRUE(lint.waitForFinished());
    // xmllint --noout exits with a nonzero code when the file is not well-formed XML, and its
    // standard error says why.
    EXPECT_EQ(lint.exitCode(), 0) << page << ": " << lint.readAllStandardError().toStdString();
    QFile svg(path);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray bytes = svg.readAll();
    EXPECT_FALSE(bytes.contains("<script")) << page;
    // Every page must carry the job title with its markup escaped, followed by the escaped file
    // name in parentheses.
    EXPECT_TRUE(
        bytes.contains("<title>B1&lt;/title&gt;&lt;script&gt;alert(1)&lt;/script&gt;"
                       "&lt;title&gt; (p&lt;1&gt;&amp;.vlm)</title>"))
        << page;
  }
}

TEST(Export, AFailedExportLeavesNoFileAndNamesTheFile) {
  QTemporaryDir dir;
  const RecordedReport report = RecordReport(CVELMORDoc{}, ReportSettings{});
  // The folders do not exist, so every format must fail, and the error must begin with the path it
  // could not write.
  const QString missing = dir.filePath("no/such/folder/r.pdf");
  for (ExportFormat format : {ExportFormat::Pdf, ExportFormat::Png, ExportFormat::Json}) {
    std::string error;
    EXPECT_FALSE(ExportReport(report, CVELMORDoc{}, format, Io(missing), &error));
    EXPECT_TRUE(error.starts_with(Io(missing))) << error;
  }
  // No partial or temporary file and no created folder may remain after the failures.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(Export, AnExistingFileSurvivesAFailedRewrite) {
  QTemporaryDir dir;
  // A folder where the output file would go: the rename fails, the folder stays.
  const QString path = dir.filePath("r.txt");
  ASSERT_TRUE(QDir(dir.path()).mkdir("r.txt"));
  std::string error;
  EXPECT_FALSE(WriteFileSafely(Io(path), "report", &error));
  EXPECT_TRUE(QFileInfo(path).isDir());
  // The listing holding only the folder shows that no temporary file was left beside it either.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList{"r.txt"});
}

TEST(Export, PagesAreWrittenAllOrNothingAndStalePagesGoOnlyAfter) {
  QTemporaryDir dir;
  const RecordedReport report = RecordReport(CVELMORDoc{}, ReportSettings{});  // one page
  ASSERT_EQ(report.list.pageCount, 1);
  for (ExportFormat format : {ExportFormat::Svg, ExportFormat::Png}) {
    const QString extension = QString::fromStdString(ExtensionOf(format));
    SCOPED_TRACE(extension.toStdString());
    // An earlier export of three pages, and a page 5 of something else.
    const QString path = dir.filePath("r." + extension);
    QStringList old;
    for (int page : {1, 2, 3, 5}) {
      // Leftovers of an earlier three-page export at r-1 to r-3, plus an unrelated r-5.
      old << dir.filePath(QStringLiteral("r-%1.%2").arg(page).arg(extension));
      QFile file(old.last());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("old page " + QByteArray::number(page));
    }
    std::string error;
    {
      // The limit holds only inside this block, so the later export writes normally.
      const FileSizeLimit limit(100);  // page 1 does not fit, as on a full disk
      EXPECT_FALSE(ExportReport(report, CVELMORDoc{}, format, Io(path), &error));
    }
    // The error names the file of the page that failed, page 1.
    EXPECT_TRUE(error.starts_with(Io(old[0]) + ": ")) << error;
    for (int i = 0; i < old.size(); ++i) {
      QFile file(old[i]);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      // i == 3 is the r-5 file. After the failed export, every old file must still hold its old
      // bytes.
      EXPECT_EQ(file.readAll(), "old page " + QByteArray::number(i == 3 ? 5 : i + 1));
    }

    ASSERT_TRUE(ExportReport(report, CVELMORDoc{}, format, Io(path), &error)) << error;
    // After a one-page export, the stale r-2 and r-3 are gone while r-5 is expected to remain.
    // QDir::Hidden also lists hidden files matching the pattern.
    EXPECT_EQ(QDir(dir.path()).entryList({"r-*." + extension}, QDir::Files | QDir::Hidden),
              QStringList({"r-1." + extension, "r-5." + extension}));
    // Over 1000 bytes shows that r-1 now holds the new page, not the old text.
    EXPECT_GT(QFileInfo(old[0]).size(), 1000);
  }
}

TEST(JsonExport, HoldsInputsWorkingValuesAndEscapedTexts) {
  CVELMORDoc doc;
  doc.m_jobTitle = "Tala \"A\"\\1\n\ttöö\x01";
  doc.m_client = "bad \xFF byte";
  doc.m_MEd = std::numeric_limits<double>::quiet_NaN();
  doc.m_showBending = doc.m_showStirrups = 1;
  const Results results = Calculate(doc);

  QJsonParseError parseError;
  const QJsonDocument json =
      QJsonDocument::fromJson(QByteArray::fromStdString(ExportJson(doc, results, 2)), &parseError);
  ASSERT_EQ(parseError.error, QJsonParseError::NoError) << parseError.errorString().toStdString();
  const QJsonObject root = json.object();
  const QJsonObject inputs = root["inputs"].toObject();
  // Quote, backslash, newline, tab and a control character must all come back unchanged after JSON
  // escaping.
  EXPECT_EQ(inputs["m_jobTitle"].toString(), QString::fromUtf8("Tala \"A\"\\1\n\ttöö\x01"));
  // The byte that is not UTF-8 is exported as U+FFFD.
  EXPECT_EQ(inputs["m_client"].toString(), QString::fromUtf8("bad \uFFFD byte"));
  EXPECT_TRUE(inputs["m_MEd"].isNull());  // a NaN has no JSON number
  EXPECT_EQ(inputs["m_tension"].toArray().size(), 11);
  // Row 1 of the default tension table has a diameter of 24.
  EXPECT_EQ(inputs["m_tension"].toArray()[1].toObject()["diameter"].toDouble(), 24);

  const QJsonObject ws = root["workingValues"].toObject();
  EXPECT_EQ(ws["d"].toDouble(), 838);  // 900 - 40 - 10 - 24/2
  EXPECT_EQ(ws["d2"].toDouble(), 56);  // 40 + 10 + 12/2
  EXPECT_EQ(ws["layersT"].toInt(), 1);
  EXPECT_EQ(ws["phiT"].toArray().size(), 11);
  // A default project showing the bending and stirrup blocks fills two report pages.
  EXPECT_EQ(root["pageCount"].toInt(), 2);

  // The printed blocks with their results and verdicts; a demand that is
  // not a number proves nothing, so M_Rd fails.
  const QJsonObject blocks = root["blocks"].toObject();
  // Only blocks whose show flag is set appear; QJsonObject returns keys in sorted order.
  EXPECT_EQ(blocks.keys(), QStringList({"bending", "stirrups"}));
  EXPECT_EQ(blocks["bending"]["results"]["M_Rd"].toDouble(), results.bending.state.M_Rd);
  EXPECT_EQ(blocks["bending"]["verdicts"]["M_Rd"].toBool(), false);
  // 210 is the stirrup spacing the default project gives for row 1.
  EXPECT_EQ(blocks["stirrups"]["results"]["s_stirrup[1]"].toDouble(), 210);
  // Every check, printed or not.
  EXPECT_EQ(root["checks"].toArray().size(), static_cast<qsizetype>(results.checks.size()));
  // The last check belongs to "required" even though that block is not shown, so the list covers
  // unprinted checks too.
  EXPECT_EQ(root["checks"].toArray().last()["block"].toString(), QStringLiteral("required"));
  // The NaN demand makes M_Rd fail, so the whole result fails.
  EXPECT_FALSE(root["passed"].toBool());
}

TEST(Export, TitleNamesTheJobAndTheProjectFile) {
  CVELMORDoc doc;
  doc.m_jobTitle = "Tala";
  EXPECT_EQ(ExportTitle(doc, ""), "Tala");
  // Only the file name is added, never its folders.
  EXPECT_EQ(ExportTitle(doc, "/töö/b1.vlm"), "Tala (b1.vlm)");
  // A byte that is not UTF-8 is shown as '?'.
  EXPECT_EQ(ExportTitle(doc, "p\xe9.vlm"), "Tala (p?.vlm)");  // a byte that is no UTF-8
}
