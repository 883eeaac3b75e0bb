#include "ui/Printing.h"

#include <QPrinter>

QPrinter& SharedPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}
