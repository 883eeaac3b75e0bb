// Every dialog is readable in every application look: each text stands out
// from the ground it is drawn on by a contrast of at least 4.5 : 1.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <memory>

#include "UiTestSupport.h"
#include "ui/AboutDlg.h"
#include "ui/ApplicationLook.h"
#include "ui/CMainFrame.h"
#include "ui/CommandIds.h"
#include "ui/GuideDlg.h"
#include "ui/ToolbarCustomizeDlg.h"
#include "ui/WindowsDlg.h"
#include "ui/dialogs/DataDialog.h"
#include "ui/dialogs/DataDialogs.h"

namespace {

// The relative luminance of a colour, as the web's accessibility rules define it.
double Luminance(const QColor& colour) {
  auto channel = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget's text is drawn on: its own ground when it fills it,
// else the ground of the nearest parent that fills, else the window's.
QColor GroundOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
  return widget->palette().color(QPalette::Window);
}

// Each text of a dialog with its colour and ground.
struct Ink {
  QString what;
  QColor text;
  QColor ground;
};
QList<Ink> InksOf(QWidget& dialog) {
  QList<Ink> inks;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&dialog)) continue;
    const QPalette& p = w->palette();
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
      inks << Ink{w->objectName(), p.color(QPalette::Text), p.color(QPalette::Base)};
    } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) {
      inks << Ink{static_cast<QAbstractButton*>(w)->text(), p.color(QPalette::ButtonText),
                  p.color(QPalette::Button)};
    } else if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
      inks << Ink{label->text(), p.color(w->foregroundRole()), GroundOf(w)};
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
      inks << Ink{static_cast<QAbstractButton*>(w)->text(), p.color(QPalette::WindowText),
                  GroundOf(w)};
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      inks << Ink{group->title(), p.color(QPalette::WindowText), GroundOf(w)};
    }
  }
  return inks;
}

}  // namespace

class DialogContrastTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { IsolateSettings(); }
  void init() { ResetSettingsAndPrompts(); }
  void cleanupTestCase() { ApplyApplicationLook(cmd::kDefaultLook); }

  void EveryDialogIsReadableInEveryLook_data() {
    QTest::addColumn<int>("look");
    for (int look :
         {cmd::kLookWindows2000, cmd::kLookOfficeXP, cmd::kLookWindowsXP, cmd::kLookOffice2003,
          cmd::kLookVS2005, cmd::kLookVS2008, cmd::kLookOffice2007Blue, cmd::kLookOffice2007Black,
          cmd::kLookOffice2007Silver, cmd::kLookOffice2007Aqua, cmd::kLookWindows7})
      QTest::newRow(QByteArray::number(look).constData()) << look;
  }
  void EveryDialogIsReadableInEveryLook() {
    QFETCH(int, look);
    ApplyApplicationLook(look);
    CMainFrame frame;
    std::vector<std::pair<QString, std::unique_ptr<QDialog>>> dialogs;
    for (int id : {cmd::kJobInfo, cmd::kConcrete, cmd::kSteel, cmd::kSection, cmd::kCracks,
                   cmd::kShearDiagram, cmd::kForces, cmd::kDeflection, cmd::kSelection})
      dialogs.emplace_back(DataDialogName(id), MakeDataDialog(id, CVELMORDoc{}, &frame));
    dialogs.emplace_back(QStringLiteral("about"), std::make_unique<CAboutDlg>(&frame));
    dialogs.emplace_back(QStringLiteral("windows"),
                         std::make_unique<WindowsDlg>(frame.MdiArea(), &frame));
    dialogs.emplace_back(QStringLiteral("customize"), std::make_unique<ToolbarCustomizeDlg>(frame));
    dialogs.emplace_back(QStringLiteral("guide"), std::make_unique<GuideDlg>(&frame));
    for (auto& [name, dialog] : dialogs) {
      dialog->ensurePolished();
      const QList<Ink> inks = InksOf(*dialog);
      QVERIFY2(!inks.isEmpty(), qPrintable(name));
      for (const Ink& ink : inks) {
        const double contrast = Contrast(ink.text, ink.ground);
        QVERIFY2(contrast >= 4.5,
                 qPrintable(QStringLiteral("%1: \"%2\" %3 on %4: %5")
                                .arg(name, ink.what, ink.text.name(), ink.ground.name())
                                .arg(contrast, 0, 'f', 2)));
      }
    }
  }
};

QTEST_MAIN(DialogContrastTest)
#include "DialogContrastTest.moc"
