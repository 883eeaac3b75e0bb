// The exchange between a dialog's number boxes and its doubles, shared by
// every input dialog so that all of them show and read numbers the same way.
#pragma once

#include <QString>
#include <optional>
#include <vector>

class QLineEdit;

// What a box shows for a value: "%.15g" in the "C" locale (30, 0.425, 200000).
QString NumberText(double value);

// What a box's text reads as, by the C "%lf" rule: leading blanks are skipped
// and whatever follows the number is ignored ("12abc" reads 12). A comma
// between digits is taken as the decimal point, because engineers here write
// 0,425 and the plain rule would silently read that as 0. No number at the
// start: nothing.
std::optional<double> ReadNumber(const QString& text);

// Tells the user that `box` holds no number and puts the focus back in it.
// The message box is opened window-modal without a nested event loop, so the
// dialog stays open underneath and tests can close the message themselves.
void ReportNotANumber(QLineEdit* box);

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
