// Unsaved work is never lost without asking: the tab shows a "*", and
// closing the project's last window or quitting asks Save / Discard / Cancel.
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"

namespace {

// Answers every question with `answer` and counts the questions.
struct Answering {
  int asked = 0;
  explicit Answering(SaveAnswer answer) {
    Overrides().askToSave = [this, answer](const QString&) {
      ++asked;
      return answer;
    };
  }
};

}  // namespace

class UnsavedChangesTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { IsolateSettings(); }
  void init() { ResetSettingsAndPrompts(); }

  void AnEditMarksTheTab() {
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    window->View()->ProjectEdited();
    QCOMPARE(window->windowTitle(), QStringLiteral("*"));
    window->View()->SharedDocument()->SetModified(false);
    QCOMPARE(window->windowTitle().trimmed(), QString());
  }

  void ClosingAnUnchangedProjectAsksNothing() {
    CMainFrame frame;
    frame.NewProjectWindow();
    frame.Command(57602);  // Close; a question would fail the test
    QTest::qWait(0);
    QVERIFY(frame.ProjectWindows().isEmpty());
  }

  void ClosingTheLastWindowAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("cancel") << int(SaveAnswer::Cancel) << true;
    QTest::newRow("discard") << int(SaveAnswer::Discard) << false;
  }
  void ClosingTheLastWindowAsks() {
    QFETCH(int, answer);
    QFETCH(bool, staysOpen);
    CMainFrame frame;
    CChildFrame* first = frame.NewProjectWindow();
    first->View()->ProjectEdited();
    frame.Command(57648);  // a second window on the same project
    Answering answering(static_cast<SaveAnswer>(answer));
    frame.Command(57602);  // the second window closes without a question
    QCOMPARE(answering.asked, 0);
    QTest::qWait(0);
    QCOMPARE(frame.ProjectWindows().size(), 1);
    frame.Command(57602);  // the last one asks
    QCOMPARE(answering.asked, 1);
    QTest::qWait(0);
    QCOMPARE(frame.ProjectWindows().size(), staysOpen ? 1 : 0);
  }

  void QuittingAsksAndCancelKeepsTheProgramOpen() {
    CMainFrame frame;
    frame.show();
    frame.NewProjectWindow();  // unchanged: no question
    frame.NewProjectWindow()->View()->ProjectEdited();
    {
      Answering answering(SaveAnswer::Cancel);
      QVERIFY(!frame.close());
      QCOMPARE(answering.asked, 1);
      QVERIFY(frame.isVisible());
      QTest::qWait(0);
      QCOMPARE(frame.ProjectWindows().size(), 1);  // the edited one stays
    }
    Answering answering(SaveAnswer::Discard);
    QVERIFY(frame.close());
    QCOMPARE(answering.asked, 1);
  }

  void ASaveThatIsCancelledKeepsTheWindow() {
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    window->View()->ProjectEdited();
    Answering answering(SaveAnswer::Save);
    Overrides().savePath = [](const QString&) { return QString(); };  // the user cancels
    frame.Command(57602);
    QTest::qWait(0);
    QCOMPARE(frame.ProjectWindows().size(), 1);
    QVERIFY(window->View()->SharedDocument()->IsModified());
  }
};

QTEST_MAIN(UnsavedChangesTest)
#include "UnsavedChangesTest.moc"
