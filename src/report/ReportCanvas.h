// The drawing surface of the report: integer report units, y downward, one
// page every kReportPageHeight units (report/PageSize.h). Every output
// (screen, printer, PDF, text) implements it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kRed{255, 0, 0};

enum class PenStyle { Solid, Dash, DashDot };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 0;  // 0: the thinnest line the device draws
  Color color = kBlack;
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  bool hollow = false;  // true: no fill
  Color color = kWhite;
  friend bool operator==(const Brush&, const Brush&) = default;
};

// Face names are the report's own: "Times New Roman", "Arial", "Symbol".
// Texts reach the canvas as UTF-8 with Greek letters already mapped, so a
// backend draws "Symbol" text in its serif face.
struct Font {
  std::string face = "Times New Roman";
  int height = 19;      // cell height, report units
  int weight = 400;     // 400 normal, 700 bold
  int escapement = 0;   // tenths of a degree counter-clockwise; 900 runs upward
  friend bool operator==(const Font&, const Font&) = default;
};

struct TextSize {
  int width = 0;
  int height = 0;
};

class ReportCanvas {
 public:
  virtual ~ReportCanvas() = default;

  virtual Pen SelectPen(const Pen& pen) = 0;          // returns the previous pen
  virtual Brush SelectBrush(const Brush& brush) = 0;  // returns the previous brush
  virtual void SelectFont(const Font& font) = 0;
  virtual void SetTextColor(Color color) = 0;
  virtual void SetBkColor(Color color) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // The text's cell has its top-left corner at (x, y) and is filled with the
  // background colour, so a text drawn again at the same place replaces the old.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual TextSize GetTextExtent(std::string_view text) = 0;
  virtual Pen GetCurrentPen() const = 0;

  // Texts drawn between BeginLine and EndLine belong to the report line whose
  // top is lineY, although subscripts and Greek pieces are drawn shifted. Only
  // a recording canvas cares; drawing backends ignore it.
  virtual void BeginLine(int /*lineY*/) {}
  virtual void EndLine() {}
  // A report block (its name as --select knows it) starts with what is drawn
  // next. Only a recording canvas cares: a PDF's outline is made from it.
  virtual void MarkBlock(std::string_view /*name*/) {}
};
