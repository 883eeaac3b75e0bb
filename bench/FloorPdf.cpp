// The floor for the exporter's wall time: a minimal Qt program that starts,
// writes a one-page PDF with one line of text and exits.
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
  QPainter painter(&pdf);
  painter.drawText(QPointF(500, 500), QStringLiteral("Raudbetoonristlõike kandevõime"));
  return painter.end() ? 0 : 1;
}
