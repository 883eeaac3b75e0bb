// The letterhead at the top and the footer at the bottom of every page.
#include <cmath>
#include <cstdio>

#include "report/NumberFormat.h"
#include "report/PageSize.h"
#include "report/ReportWriter.h"

namespace {

constexpr Color kBoxColour{0, 180, 200};

// Halves round upward for negatives too: 2.5 gives 3 and -2.5 gives -2, because v - floor(v) is
// exactly 0.5 and ceil is taken.
int RoundHalfUp(double v) {
  const double f = std::floor(v);
  return static_cast<int>(v - f < 0.5 ? f : std::ceil(v));
}

// An arc of the circle about (cx, cy) through (x1, y1), drawn as 100 chords
// from x1 to x2 on the side of the centre that the end points lie on.
void DrawArc(ReportCanvas& dc, int x1, int y1, int x2, int y2, int cx, int cy) {
  // The squared radius comes from the start point, and each chord end takes its y from the circle
  // at its x.
  const double r2 = double(cx - x1) * (cx - x1) + double(cy - y1) * (cy - y1);
  // The upper half (cy - sqrt) is used if either end lies above the centre; otherwise the lower
  // half is used.
  const double side = (y1 < cy || y2 < cy) ? -1 : 1;
  dc.MoveTo(x1, y1);
  int py = y1;
  for (int i = 1; i <= 100; ++i) {
    // The last step goes exactly to (x2, y2), so rounding cannot leave the arc short of its end.
    if (i == 100) {
      dc.LineTo(x2, y2);
      break;
    }
    const double px = x1 + i * double(x2 - x1) / 100;
    const double rest = r2 - (px - cx) * (px - cx);
    // Where x falls outside the circle, the previous y is kept.
    if (rest >= 0) py = RoundHalfUp(side * std::sqrt(rest) + cy);
    dc.LineTo(RoundHalfUp(px), py);
  }
}

// The C library's ctime layout without the line end, in English whatever
// the locale: "Tue Dec 15 02:21:28 2026".
std::string CtimeText(const std::tm& t) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Out-of-range weekday or month fields give an empty string instead of indexing past the tables.
  if (t.tm_wday < 0 || t.tm_wday > 6 || t.tm_mon < 0 || t.tm_mon > 11) return "";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", kDays[t.tm_wday],
                kMonths[t.tm_mon], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 1900 + t.tm_year);
  return buf;
}

}  // namespace

std::string ReportWriter::FooterDate() const {
  // A set footerTime replaces the clock, and footerTimeUtc chooses UTC over local time. A failed
  // conversion leaves the date blank.
  const std::time_t when = furniture_.footerTime ? *furniture_.footerTime : std::time(nullptr);
  std::tm t{};
  const bool ok =
      furniture_.footerTimeUtc ? gmtime_r(&when, &t) != nullptr : localtime_r(&when, &t) != nullptr;
  return ok ? CtimeText(t) : std::string();
}

void ReportWriter::DrawLetterhead(int page) {
  ReportCanvas& dc = canvas_;
  const int top = page * kReportPageHeight;
  const Font label{"Times New Roman", 16, 400};
  dc.SetTextColor(kBlack);
  dc.SetBkColor(kWhite);
  dc.SelectFont(label);
  dc.TextOut(50, top + 90, "TELLIJA: ");
  // Both value columns start 20 units after the width of "TELLIJA: ", so the job title and the
  // client line up.
  const int c = 50 + dc.GetTextExtent("TELLIJA: ").width + 20;
  dc.TextOut(50, top + 70, "TÖÖ: ");
  dc.TextOut(c, top + 70, furniture_.jobTitle);
  dc.TextOut(c, top + 90, furniture_.client);

  dc.SelectFont({"Times New Roman", 24, 700});
  dc.TextOut(60, top + 20, "RAUDBETOONIST PÕIKLÕIKE PAINDEKANDEVÕIME");

  // The box is drawn with the box colour, then white strokes go over it: a line, an arc and a row
  // of ticks.
  const Pen previousPen = dc.SelectPen(Pen{});
  const Brush previousBrush = dc.SelectBrush(Brush{false, kBoxColour});
  dc.Rectangle(650, top + 20, 800, top + 100);
  dc.SelectPen(Pen{PenStyle::Solid, 2, kWhite});
  dc.MoveTo(662, top + 60);
  dc.LineTo(788, top + 60);
  // Both ends lie 60 units above the centre (725, top + 120), giving radius sqrt(63² + 60²) = 87.
  // The arc therefore takes the upper side and peaks at top + 33.
  DrawArc(dc, 662, top + 60, 789, top + 60, 725, top + 120);
  dc.SelectPen(Pen{PenStyle::Solid, 0, kWhite});
  // 17 strokes 8 units apart, from x = 662 to 790, rise from the line at top + 60 to top + 30.
  for (int i = 0; i <= 16; ++i) {
    dc.MoveTo(662 + 8 * i, top + 60);
    dc.LineTo(662 + 8 * i, top + 30);
  }
  dc.SelectPen(previousPen);
  dc.SelectBrush(previousBrush);

  // The firm lines are set in white on the box colour so they read inside the box.
  dc.SetTextColor(kWhite);
  dc.SetBkColor(kBoxColour);
  dc.SelectFont({"Arial", 12, 700});
  dc.TextOut(674, top + 70, furniture_.letterhead.firmLine1);
  dc.SelectFont({"Arial", 16, 700});
  dc.TextOut(674, top + 82, furniture_.letterhead.firmLine2);

  dc.SelectFont(label);
  dc.SetBkColor(kWhite);
  // Font and colours are left at the label settings for whatever draws next.
  dc.SetTextColor(kBlack);
}

void ReportWriter::DrawPageFooter(int page) {
  ReportCanvas& dc = canvas_;
  const int top = page * kReportPageHeight;
  dc.SelectFont({"Arial", 14, 400});
  dc.TextOut(50, top + kReportFooterY, "Arvutas: ");
  // Each value starts right after its label's measured width. On a canvas that measures text as
  // empty, the value overlaps its label.
  int x = 50 + dc.GetTextExtent("Arvutas: ").width;
  dc.TextOut(x, top + kReportFooterY, furniture_.calculatedBy);
  dc.TextOut(250, top + kReportFooterY, "Programmi omanik: ");
  x = 250 + dc.GetTextExtent("Programmi omanik: ").width;
  dc.TextOut(x, top + kReportFooterY, furniture_.programOwner);

  dc.TextOut(650, top + kReportFooterY, "Leht ");
  const int numbersX = 650 + dc.GetTextExtent("Leht ").width;
  // This page is first numbered n / n. The loop below rewrites every page's number with the new
  // total, this page included.
  dc.TextOut(numbersX, top + kReportFooterY, FormatInts("%d / %d", page + 1, page + 1));
  // Every earlier page learns the new page count; the opaque text cell covers the old one.
  if (page > 0)
    for (int i = 0; i <= page; ++i)
      dc.TextOut(numbersX, i * kReportPageHeight + kReportFooterY,
                 FormatInts("%d / %d", i + 1, page + 1));

  // The date line comes from FooterDate, so a fixed footer time gives the same text on every page.
  dc.TextOut(50, top + kReportDateY, FooterDate());
}
