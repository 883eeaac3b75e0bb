/*
 * Converts between doubles and the text of number boxes, and tells the user about a box it cannot
 * take. ReadNumber trims leading blanks and mends a decimal comma. It then parses with ReadDouble
 * and rejects anything that is not a plain decimal, that has more than blanks after it, or that is
 * not finite. NumberExchange keeps box and double-pointer pairs: Show writes the values into the
 * boxes, Read stops at the first bad box, and ReadQuietly skips bad boxes. The bound doubles are
 * held by raw pointer, so they must stay at their addresses while bound.
 */
#include "ui/dialogs/NumberBox.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <cctype>
#include <cmath>
#include <string>

#include "model/NumberText.h"
#include "report/NumberFormat.h"

namespace {

// The same blanks std::isspace accepts in the "C" locale.
constexpr const char* kBlanks = " \t\n\v\f\r";

// The cast avoids passing a negative char to std::isdigit, which is undefined.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Turns the comma of "0,425" into a full stop: only a comma that follows the
// number's leading digits and is followed by a digit.
void MendDecimalComma(std::string& text, size_t start) {
  // "  -0,425" with start 2: the sign is skipped, "0" is read, and the comma before "4" becomes a
  // point, giving "-0.425". ",5" has no leading digit and is left alone.
  size_t pos = start;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  const size_t firstDigit = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  if (pos > firstDigit && pos + 1 < text.size() && text[pos] == ',' && IsDigit(text[pos + 1]))
    text[pos] = '.';
}

}  // namespace

// "%.15g" keeps 15 significant digits, so 0.425 shows as "0.425" and not with float noise.
QString NumberText(double value) { return QString::fromStdString(FormatValue("%.15g", value)); }

std::optional<double> ReadNumber(const QString& text) {
  std::string s = text.toStdString();
  const size_t start = s.find_first_not_of(kBlanks);
  // An empty or all-blank box reads as nothing, not as zero.
  if (start == std::string::npos) return std::nullopt;
  MendDecimalComma(s, start);
  const char* begin = s.c_str() + start;
  double value = 0;
  // ReadDouble returns how many characters it consumed; 0 means no number starts there.
  const size_t length = ReadDouble(std::string_view(s).substr(start), value);
  if (length == 0) return std::nullopt;
  const char* end = begin + length;
  // strtod also knows "nan", "inf" and hexadecimal numbers; a box does not.
  for (const char* c = begin; c != end; ++c)
    if (!IsDigit(*c) && *c != '+' && *c != '-' && *c != '.' && *c != 'e' && *c != 'E')
      return std::nullopt;
  // Blanks may follow the number, nothing else.
  if (s.find_first_not_of(kBlanks, size_t(end - s.c_str())) != std::string::npos)
    return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;  // "1e999"
  return value;
}

namespace {

// Focus and selection come first, so after the message the user can type straight over the bad
// text.
void ShowBoxMessage(QLineEdit* box, const QString& text, Qt::TextFormat format) {
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
  // The message is parented to the box's window and deleted on close. open() returns at once
  // instead of blocking.
  auto* message = new QMessageBox(QMessageBox::Warning, QStringLiteral("VELMOR"), text,
                                  QMessageBox::Ok, box->window());
  message->setTextFormat(format);
  message->setAttribute(Qt::WA_DeleteOnClose);
  QPointer<QLineEdit> guarded(box);
  // With the box as context the connection is dropped if the box is destroyed, and the QPointer
  // also covers that case.
  QObject::connect(message, &QMessageBox::finished, box, [guarded] {
    if (guarded) guarded->setFocus(Qt::OtherFocusReason);
  });
  message->open();
}

}  // namespace

void ReportNotANumber(QLineEdit* box) {
  ShowBoxMessage(box, QCoreApplication::translate("NumberBox", "Enter a number."), Qt::PlainText);
}

void ReportRefusedValue(QLineEdit* box, const QString& message) {
  ShowBoxMessage(box, message, Qt::RichText);
}

// Bindings are kept in call order, which is the order Read checks and reports.
void NumberExchange::Bind(QLineEdit* box, double* value) { bindings_.push_back({box, value}); }

void NumberExchange::Show() const {
  for (const Binding& b : bindings_) b.box->setText(NumberText(*b.value));
}

// Matches by address, so only boxes bound to that very double are refreshed.
void NumberExchange::Show(const double* value) const {
  for (const Binding& b : bindings_)
    if (b.value == value) b.box->setText(NumberText(*b.value));
}

bool NumberExchange::Read() const {
  for (const Binding& b : bindings_) {
    const std::optional<double> number = ReadNumber(b.box->text());
    if (!number) {
      ReportNotANumber(b.box);
      return false;
    }
    *b.value = *number;
  }
  return true;
}

void NumberExchange::ReadQuietly() const {
  for (const Binding& b : bindings_)
    if (const std::optional<double> number = ReadNumber(b.box->text())) *b.value = *number;
}
