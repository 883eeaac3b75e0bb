// A long seeded run of commands, dialog inputs, typing in the input panel,
// undo and redo over several project windows: nothing crashes, and after
// every step each window shows the report of its project as it now stands.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QRandomGenerator>
#include <QUndoStack>
#include <QtTest>

#include "UiTestSupport.h"
#include "render/RecordReport.h"
#include "report/TextExport.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"
#include "ui/CommandIds.h"
#include "ui/InputPanel.h"

namespace {

QRandomGenerator dice(20261215);
int acceptedDialogs = 0;

QString RandomInput() {
  static const char* const kInputs[] = {"",    "  ",  "abc",  "1e308",      "-1e308",
                                        "0",   "-5",  "2.5",  "0,425",      "12abc",
                                        "nan", "inf", "1e-9", "99999999999"};
  if (dice.bounded(3) != 0) return QString::number(dice.bounded(2000) - 200);
  return QString::fromLatin1(kInputs[dice.bounded(int(std::size(kInputs)))]);
}

// Types dice inputs into some boxes, then presses OK or Cancel. A box that
// holds no number keeps the dialog open with its message; Cancel ends it.
int AnswerRandomly(QDialog& dialog) {
  const QList<QLineEdit*> boxes = dialog.findChildren<QLineEdit*>();
  for (int i = 0; i < 2 && !boxes.isEmpty(); ++i)
    boxes[dice.bounded(int(boxes.size()))]->setText(RandomInput());
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
    if (dice.bounded(4) == 0) box->click();
  for (QComboBox* box : dialog.findChildren<QComboBox*>())
    if (dice.bounded(4) == 0 && box->count() > 0) box->setCurrentIndex(dice.bounded(box->count()));
  if (dice.bounded(4) != 0) dialog.accept();
  if (dialog.isVisible() || dialog.result() != QDialog::Accepted) dialog.reject();
  if (dialog.result() == QDialog::Accepted) ++acceptedDialogs;
  return dialog.result();
}

std::string ReportOf(const CVELMORDoc& doc) {
  ReportSettings settings;
  settings.footerTime = 0;
  return ExportText(RecordReport(doc, settings).list);
}

}  // namespace

class GuiSoakTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { IsolateSettings(); }
  void init() { ResetSettingsAndPrompts(); }

  void ThousandsOfRandomStepsKeepEveryWindowConsistent() {
    qputenv("SOURCE_DATE_EPOCH", "0");  // the views' footers match the reference pass
    CMainFrame frame;
    frame.show();
    frame.NewProjectWindow();
    auto* panel = frame.findChild<InputPanel*>();
    int stepsToTakeBack = 0;
    Overrides().runDialog = AnswerRandomly;
    const int kCommands[] = {cmd::kJobInfo, cmd::kConcrete,   cmd::kSteel,
                             cmd::kSection, cmd::kCracks,     cmd::kShearDiagram,
                             cmd::kForces,  cmd::kDeflection, cmd::kSelection};
    for (int step = 0; step < 2000; ++step) {
      const QList<CChildFrame*> windows = frame.ProjectWindows();
      CVELMORView* view = windows[dice.bounded(windows.size())]->View();
      const int choice = dice.bounded(20);
      if (choice == 0 && windows.size() < 4) {
        frame.NewProjectWindow();
      } else if (choice == 1 && windows.size() < 6) {
        view->setFocus();
        frame.Command(57648);  // New Window on the active project
      } else if (choice == 2) {
        view->SetZoom(0.2f + dice.bounded(48) / 10.0f);
      } else if (choice == 3 || choice == 4) {
        if (view->SharedDocument()->UndoStack().canUndo()) ++stepsToTakeBack;
        view->OnCommand(choice == 3 ? cmd::kUndo : cmd::kRedo);
      } else if (choice == 5) {
        // Keys into a box of the panel, which edits the active window's project.
        frame.MdiArea()->setActiveSubWindow(windows[dice.bounded(windows.size())]);
        const QList<QLineEdit*> boxes = panel->findChildren<QLineEdit*>();
        QLineEdit* box = boxes[dice.bounded(int(boxes.size()))];
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, RandomInput());
      } else {
        view->OnCommand(kCommands[dice.bounded(int(std::size(kCommands)))]);
      }
      for (CChildFrame* window : frame.ProjectWindows()) {
        CVELMORView* shown = window->View();
        QVERIFY2(ExportText(shown->Report()) == ReportOf(shown->Document()),
                 qPrintable(QStringLiteral("step %1").arg(step)));
      }
    }
    QVERIFY2(acceptedDialogs > 200, qPrintable(QString::number(acceptedDialogs)));
    QVERIFY2(stepsToTakeBack > 50, qPrintable(QString::number(stepsToTakeBack)));
    for (CChildFrame* window : frame.ProjectWindows())
      window->View()->SharedDocument()->SetModified(false);
    qunsetenv("SOURCE_DATE_EPOCH");
  }
};

QTEST_MAIN(GuiSoakTest)
#include "GuiSoakTest.moc"
