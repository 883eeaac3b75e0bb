// The exchange between a dialog's number boxes and its doubles, shared by
// every input dialog so that all of them show and read numbers the same way.
#pragma once

#include <QString>
#include <optional>
#include <vector>

class QLineEdit;

// What a box shows for a value: "%.15g" in the "C" locale (30, 0.425, 200000).
QString NumberText(double value);

// What a box's text reads as: a decimal number in the C form (sign, digits,
// point, exponent), with blanks allowed around it. A comma between digits is
// taken as the decimal point, because engineers here write 0,425. A text that
// is not wholly such a number ("12abc", "1,5,3", "nan", "0x10") or that
// overflows reads as nothing, so a typing slip is never taken for a value.
std::optional<double> ReadNumber(const QString& text);

// Tells the user that `box` holds no number and puts the focus back in it.
// The message box is opened window-modal without a nested event loop, so the
// dialog stays open underneath and tests can close the message themselves.
void ReportNotANumber(QLineEdit* box);
// The same for a number the box does not take; `message` is rich text that
// names the field and the values it takes.
void ReportRefusedValue(QLineEdit* box, const QString& message);

class NumberExchange {
 public:
  void Bind(QLineEdit* box, double* value);

  // Every bound value into its box, or one of them.
  void Show() const;
  void Show(const double* value) const;

  // Every box into its value, in binding order. The first box without a
  // number is reported and stops the exchange; returns whether all were read.
  bool Read() const;

  // Every box that holds a number into its value; the others keep their last
  // value without a word (for reads the user did not ask for, such as a repaint).
  void ReadQuietly() const;

 private:
  struct Binding {
    QLineEdit* box;
    double* value;
  };
  std::vector<Binding> bindings_;
};
