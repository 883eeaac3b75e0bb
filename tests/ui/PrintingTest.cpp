// Printing: one sheet per report page, each sheet showing its own page.
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <ctime>

#include "render/PagePainter.h"
#include "report/DisplayList.h"
#include "ui/Printing.h"

namespace {

// A report of three pages with a filled black block on each, at a height
// and a left edge that tell the pages apart.
DisplayList ThreePageReport() {
  DisplayList list;
  list.pageCount = 3;
  list.ops.push_back(op::SelectBrush{Brush{false, kBlack}});
  for (int page = 0; page < 3; ++page) {
    const int top = page * 1229 + 500;
    const int left = 100 + page * 200;
    list.ops.push_back(op::Rectangle{left, top, left + 100, top + 100});
  }
  return list;
}

int CountPdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray pdf = file.readAll();
  return pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ") +
         pdf.count("/Type /Page/") + pdf.count("/Type /Page>");
}

}  // namespace

class PrintingTest : public QObject {
  Q_OBJECT
 private slots:
  // Paper carries the time it was printed, not that of the last edit, and
  // none of the screen's dashed page edges.
  void APrintedPageShowsThePrintingTimeAndNoScreenEdges() {
    CVELMORDoc doc;
    doc.m_showConcrete = doc.m_showSteel = doc.m_showBending = 1;
    const std::time_t printedAt = 1767225600 + 3 * 3600 + 25 * 60 + 7;  // 1 Jan 2026 03:25:07 UTC
    PrintClock() = [printedAt] { return printedAt; };
    const DisplayList paper = RecordPrintedReport(doc);
    PrintClock() = [] { return std::time(nullptr); };

    std::tm local{};
    localtime_r(&printedAt, &local);
    // The C library's ctime layout in English, in local time.
    const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char expected[64];
    std::snprintf(expected, sizeof expected, "%s %s %2d %02d:%02d:%02d %d", days[local.tm_wday],
                  months[local.tm_mon], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  1900 + local.tm_year);
    QStringList footers;
    bool dashed = false;
    for (const DrawOp& o : paper.ops) {
      if (const auto* t = std::get_if<op::TextOut>(&o); t && t->y % 1229 == 1165)
        footers << QString::fromStdString(t->text);
      if (const auto* p = std::get_if<op::SelectPen>(&o); p && p->pen.style == PenStyle::Dash)
        dashed = true;
    }
    QCOMPARE(footers.size(), paper.pageCount);
    for (const QString& footer : footers) QCOMPARE(footer, QString::fromLatin1(expected));
    QVERIFY(!dashed);
  }

  void AThreePageReportPrintsThreeSheets() {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("report.pdf"));
    PrintReport(printer, ThreePageReport());
    QCOMPARE(CountPdfPages(dir.filePath("report.pdf")), 3);
  }

  void APageRangeChosenInThePrintDialogIsKept() {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("range.pdf"));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    PrintReport(printer, ThreePageReport());
    QCOMPARE(CountPdfPages(dir.filePath("range.pdf")), 2);
  }

  // A sheet of 900 × 1229 pixels shows exactly one report page at scale 1;
  // a wider sheet keeps the scale of the height and centres the page across;
  // a narrower one takes the scale of the width and centres the page down.
  void EachSheetShowsItsOwnPage_data() {
    QTest::addColumn<QSize>("sheet");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::newRow("exact") << QSize(900, 1229) << 1.0 << 0.0 << 0.0;
    QTest::newRow("wider") << QSize(1200, 1229) << 1.0 << 150.0 << 0.0;
    QTest::newRow("narrower") << QSize(450, 1229) << 0.5 << 0.0 << (1229 - 614.5) / 2;
  }
  void EachSheetShowsItsOwnPage() {
    QFETCH(QSize, sheet);
    QFETCH(double, scale);
    QFETCH(double, left);
    QFETCH(double, top);
    const DisplayList report = ThreePageReport();
    for (int page = 0; page < 3; ++page) {
      QImage image(sheet, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      PaintReportPage(painter, report, PlanTextCells(report), page,
                      QRectF(QPointF(0, 0), QSizeF(sheet)));
      painter.end();
      // Inside this page's block, and where the other pages' blocks would be.
      for (int other = 0; other < 3; ++other) {
        const QPoint probe(qRound(left + (150 + other * 200) * scale), qRound(top + 550 * scale));
        const QColor expected = other == page ? QColor(Qt::black) : QColor(Qt::white);
        QVERIFY2(image.pixelColor(probe) == expected,
                 qPrintable(QStringLiteral("page %1, block of page %2").arg(page).arg(other)));
      }
    }
  }
};

QTEST_MAIN(PrintingTest)
#include "PrintingTest.moc"
