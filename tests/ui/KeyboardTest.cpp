// The keys that move about the program: F6 between the report and the input
// panel, Ctrl+Tab between projects wherever the focus is, Ctrl+Y for redo.
#include <QApplication>
#include <QLineEdit>
#include <QUndoStack>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"
#include "ui/InputPanel.h"

namespace {

// Each test builds its own shown, active main frame and finds its input panel by type; the
// destructor clears the modified flag of every project document, since tests such as the redo one
// leave edited documents behind.
struct Desk {
  CMainFrame frame;
  InputPanel* panel;
  Desk() {
    frame.resize(1366, 768);
    frame.show();
    panel = frame.findChild<InputPanel*>();
    // The focus checks below rely on the frame being the active window; the wait's result is
    // ignored, so a frame that never activates fails at the first focus comparison.
    frame.activateWindow();
    (void)QTest::qWaitForWindowActive(&frame);
  }
  ~Desk() {
    for (CChildFrame* w : frame.ProjectWindows()) w->Document()->SetModified(false);
  }
};

// Keys sent to this widget go wherever focus really is; it may be null, which is why some checks
// test it before use.
QWidget* Focus() { return QApplication::focusWidget(); }

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { IsolateSettings(); }
  // QtTest runs init before every test function and initTestCase once, so each test starts from
  // reset settings.
  void init() { ResetSettingsAndPrompts(); }

  void F6MovesBetweenTheReportAndThePanel() {
    Desk desk;
    CChildFrame* window = desk.frame.NewProjectWindow();
    window->View()->setFocus();
    QCOMPARE(Focus(), window->View());
    QTest::keyClick(Focus(), Qt::Key_F6);
    // Focus may land on any child of the panel, so only its ancestry is checked.
    QVERIFY(Focus() && desk.panel->isAncestorOf(Focus()));
    // Back in the panel it returns to the box it left.
    QLineEdit* hw = desk.panel->Box(QStringLiteral("hwBox"));
    hw->setFocus();
    QTest::keyClick(Focus(), Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(Focus(), window->View());
    // The panel remembers the box last focused, hw here, rather than returning to a fixed first
    // box.
    QTest::keyClick(Focus(), Qt::Key_F6);
    QCOMPARE(Focus(), hw);
    QTest::keyClick(Focus(), Qt::Key_F6);
    QCOMPARE(Focus(), window->View());
  }

  void CtrlTabSwitchesProjectsFromAnywhere() {
    Desk desk;
    CChildFrame* first = desk.frame.NewProjectWindow();
    CChildFrame* second = desk.frame.NewProjectWindow();
    // The newest window becomes the active one.
    QCOMPARE(desk.frame.ActiveFrame(), second);
    QLineEdit* box = desk.panel->Box(QStringLiteral("MEdBox"));
    box->setFocus();
    // Sent to a box inside the panel, Ctrl+Tab still switches projects.
    QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(desk.frame.ActiveFrame(), first);
    // The panel follows the active project's document.
    QCOMPARE(desk.panel->Document(), first->Document());
    QTest::keyClick(Focus(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(desk.frame.ActiveFrame(), second);
    second->View()->setFocus();
    // The same switch works from the report view.
    QTest::keyClick(second->View(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(desk.frame.ActiveFrame(), first);
  }

  void CtrlYRedoesAsCtrlShiftZDoes() {
    Desk desk;
    CChildFrame* window = desk.frame.NewProjectWindow();
    QLineEdit* box = desk.panel->Box(QStringLiteral("MEdBox"));
    box->setFocus();
    box->selectAll();
    // selectAll makes the typed text replace the old value, 500.
    QTest::keyClicks(box, QStringLiteral("400"));
    QCOMPARE(window->View()->Document().m_MEd, 400.0);
    for (const QKeyCombination redo : {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}) {
      // Each pass undoes with Ctrl+Z, then redoes with one of the two shortcuts.
      QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(window->View()->Document().m_MEd, 500.0);
      QTest::keyClick(box, redo.key(), redo.keyboardModifiers());
      QCOMPARE(window->View()->Document().m_MEd, 400.0);
    }
    // In the report too.
    window->View()->setFocus();
    QTest::keyClick(window->View(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window->View(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(window->View()->Document().m_MEd, 400.0);
    // One Ctrl+Z took the value from 400 back to 500, so the typing made a single undo step, and
    // the last Ctrl+Y left it applied at index 1.
    QCOMPARE(window->Document()->UndoStack().index(), 1);
  }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
