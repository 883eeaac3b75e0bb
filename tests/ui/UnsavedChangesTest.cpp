// Unsaved work is never lost without asking: the tab shows a "*", and
// closing the project's last window, quitting, opening a file or a recent
// file over it asks Save / Discard / Cancel.
#include <QTemporaryDir>
#include <QtTest>

#include "UiTestSupport.h"
#include "io/ProjectFileIO.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"
#include "ui/IoText.h"
#include "ui/RecentFiles.h"

namespace {

// Answers every question with `answer` and counts the questions.
struct Answering {
  // Counts the questions asked since construction; each call of the hook adds one, so a test can
  // require exactly one question or none.
  int asked = 0;
  // Replaces the askToSave hook that ResetSettingsAndPrompts sets to fail the test, so every later
  // question gets `answer`; the hook holds `this`, so the object must stay alive while commands
  // that may ask run, and a newer Answering takes the hook over.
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

  // ProjectEdited alone adds the "*" to the title, and SetModified(false) takes it off again, so
  // the title follows the shared document's flag both ways.
  void AnEditMarksTheTab() {
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    window->View()->ProjectEdited();
    QCOMPARE(window->windowTitle(), QStringLiteral("Uus projekt*"));
    window->View()->SharedDocument()->SetModified(false);
    QCOMPARE(window->windowTitle(), QStringLiteral("Uus projekt"));
  }

  // Open and a recent file replace the project: a modified one asks first.
  void OpeningOverAModifiedProjectAsks_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("open, cancel") << 57601 << int(SaveAnswer::Cancel) << false;
    QTest::newRow("open, discard") << 57601 << int(SaveAnswer::Discard) << true;
    QTest::newRow("recent, cancel") << 57616 << int(SaveAnswer::Cancel) << false;
    QTest::newRow("recent, discard") << 57616 << int(SaveAnswer::Discard) << true;
  }
  // The file holds M_Ed 777 and the window's project 123, so the value afterwards tells which
  // project ended up in the window; the window count stays 1 because opening replaces the project
  // in place.
  void OpeningOverAModifiedProjectAsks() {
    QFETCH(int, command);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString path = dir.filePath("teine.vlm");
    {
      CVELMORDoc other;
      other.m_MEd = 777;
      QVERIFY(SaveProjectToPath(IoPath(path), other, SaveForm::SaveAs, nullptr));
    }
    // Listed so the recent-file rows have a path to open; those rows never call openPath.
    RecentFiles::Instance().Add(path);
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    // The value only tells the projects apart; ProjectEdited is the call that marks the project
    // modified.
    window->View()->Document().m_MEd = 123;
    window->View()->ProjectEdited();
    Answering answering(static_cast<SaveAnswer>(answer));
    int dialogs = 0;  // the file dialog comes only after the question
    Overrides().openPath = [&] {
      ++dialogs;
      return path;
    };
    frame.Command(command);
    QCOMPARE(answering.asked, 1);
    // Only the open rows with Discard reach the file dialog: with Cancel the command stops at the
    // question, e.g. "open, cancel" expects 0 dialogs and M_Ed still 123.
    QCOMPARE(dialogs, command == 57601 && replaced ? 1 : 0);
    QCOMPARE(window->View()->Document().m_MEd, replaced ? 777.0 : 123.0);
    QCOMPARE(window->View()->SharedDocument()->IsModified(), !replaced);
    QCOMPARE(frame.ProjectWindows().size(), 1);
  }

  void SavingFirstThenOpens() {
    QTemporaryDir dir;
    const QString saved = dir.filePath("esimene.vlm");
    const QString other = dir.filePath("teine.vlm");
    QVERIFY(SaveProjectToPath(IoPath(other), CVELMORDoc{}, SaveForm::SaveAs, nullptr));
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    window->View()->Document().m_MEd = 321;
    window->View()->ProjectEdited();
    Answering answering(SaveAnswer::Save);
    Overrides().savePath = [&](const QString&) { return saved; };
    Overrides().openPath = [&] { return other; };
    // Answering Save writes the edited project to `saved` through savePath before `other` is
    // opened; reading `saved` back shows 321 was written before the window's project was replaced.
    frame.Command(57601);
    CVELMORDoc read;
    QVERIFY(LoadProjectFromPath(IoPath(saved), read, nullptr));
    QCOMPARE(read.m_MEd, 321.0);
    QCOMPARE(window->Document()->FilePath(), other);
  }

  void AnUnchangedProjectOpensWithoutAsking() {
    QTemporaryDir dir;
    const QString path = dir.filePath("kolmas.vlm");
    QVERIFY(SaveProjectToPath(IoPath(path), CVELMORDoc{}, SaveForm::SaveAs, nullptr));
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    Overrides().openPath = [&] { return path; };
    frame.Command(57601);  // a question would fail the test
    QCOMPARE(window->Document()->FilePath(), path);
  }

  void ClosingAnUnchangedProjectAsksNothing() {
    CMainFrame frame;
    frame.NewProjectWindow();
    frame.Command(57602);  // Close; a question would fail the test
    // Gives the event loop a turn before the windows are counted.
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
    // No question here: the project stays open in the first window, so nothing can be lost yet.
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
      // Only the edited project asks, so there is one question per close; Cancel makes close()
      // return false and the frame stays shown, while the unchanged project's window closes,
      // leaving one.
      QVERIFY(!frame.close());
      QCOMPARE(answering.asked, 1);
      QVERIFY(frame.isVisible());
      QTest::qWait(0);
      QCOMPARE(frame.ProjectWindows().size(), 1);  // the edited one stays
    }
    // The inner Answering has gone with its scope; this one installs a fresh hook and a fresh
    // count for the second close.
    Answering answering(SaveAnswer::Discard);
    QVERIFY(frame.close());
    QCOMPARE(answering.asked, 1);
  }

  void ASaveThatIsCancelledKeepsTheWindow() {
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    window->View()->ProjectEdited();
    Answering answering(SaveAnswer::Save);
    // With savePath returning an empty path no save happens, so the close is abandoned and the
    // project stays modified.
    Overrides().savePath = [](const QString&) { return QString(); };  // the user cancels
    frame.Command(57602);
    QTest::qWait(0);
    QCOMPARE(frame.ProjectWindows().size(), 1);
    QVERIFY(window->View()->SharedDocument()->IsModified());
  }
};

QTEST_MAIN(UnsavedChangesTest)
#include "UnsavedChangesTest.moc"
