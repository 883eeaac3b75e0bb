// The main window, its toolbars and status bar come back as the user left
// them, and every window fits the screen.
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "UiTestSupport.h"
#include "ui/CMainFrame.h"
#include "ui/WindowGeometry.h"

class WorkspaceStateTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before all test functions, so the window's saved layout goes to settings of the
  // test's own.
  void initTestCase() { IsolateSettings(); }
  // Runs before each test function, so every test starts from a first start with nothing saved.
  void init() { ResetSettingsAndPrompts(); }

  // Passes when destroying a main window with three project windows still open does not crash.
  void TheMainWindowGoesWithItsProjectWindowsStillOpen() {
    auto frame = std::make_unique<CMainFrame>();
    frame->show();
    for (int i = 0; i < 3; ++i) frame->NewProjectWindow();
    // Lets queued events run before the window is destroyed.
    QTest::qWait(0);
    frame.reset();  // must not reach back into the menus it no longer has
  }

  // The inner scope closes and destroys the first window before the second is made, so the second
  // can only get its layout from what the first saved.
  void ToolbarsSurviveARestart() {
    {
      CMainFrame frame;
      frame.show();
      QVERIFY(frame.AddUserToolBar(QStringLiteral("Minu"), {57600, 32790}));
      frame.ToolBars()[1]->hide();  // the data toolbar
      QVERIFY(frame.close());
    }
    CMainFrame again;
    again.show();
    const QList<QToolBar*> bars = again.ToolBars();
    // Four bars come back, and the added one is fourth; its two command ids come back as actions
    // with the texts "&New" and "Betoon".
    QCOMPARE(bars.size(), 4);
    QVERIFY(bars[1]->isHidden());
    QCOMPARE(bars[3]->windowTitle(), QStringLiteral("Minu"));
    QStringList texts;
    for (const QAction* action : bars[3]->actions()) texts << action->text();
    QCOMPARE(texts, QStringList({"&New", "Betoon"}));
  }

  // With nothing saved the window opens maximised; the normal geometry set afterwards is what a
  // second start must bring back, not maximised.
  void TheFirstStartIsMaximisedThenTheWindowComesBackAsLeft() {
    QRect normal;
    {
      CMainFrame frame;
      frame.ShowAsLeft();
      QVERIFY(QTest::qWaitForWindowExposed(&frame));
      QVERIFY(frame.isMaximized());
      frame.showNormal();
      QTest::qWait(0);
      QVERIFY(!frame.isMaximized());
      // Moves the window 10 pixels down and right and makes it 640 × 480; only the size is
      // compared after the restart, since its place may be adjusted.
      frame.setGeometry(QRect(frame.geometry().topLeft() + QPoint(10, 10), QSize(640, 480)));
      QTest::qWait(0);
      normal = frame.geometry();
      frame.statusBar()->hide();
      // Hiding the bar directly must untick action 59393 as well, not only triggering the action.
      QVERIFY(!frame.Action(59393)->isChecked());  // the tick follows the bar
      frame.Action(59393)->trigger();              // View › Status Bar: shown again
      QVERIFY(frame.statusBar()->isVisible());
      frame.Action(59393)->trigger();  // and hidden
      QVERIFY(frame.statusBar()->isHidden());
      QVERIFY(frame.close());
    }
    CMainFrame again;
    again.ShowAsLeft();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(!again.isMaximized());
    QCOMPARE(again.geometry().size(), normal.size());
    QVERIFY(again.statusBar()->isHidden());
    QVERIFY(!again.Action(59393)->isChecked());
  }

  // The tick reads the bar's own state even before the window has been shown.
  void TheStatusBarTickFollowsTheBar() {
    CMainFrame frame;
    // Before the window is shown the bar is there all the same.
    QVERIFY(frame.Action(59393)->isChecked());
    frame.ShowAsLeft();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(frame.statusBar()->isVisible());
    QVERIFY(frame.Action(59393)->isChecked());
    frame.Action(59393)->trigger();
    QVERIFY(!frame.statusBar()->isVisible());
    QVERIFY(!frame.Action(59393)->isChecked());
  }

  // A 1366 × 768 screen with a 32-pixel panel, less the window frame.
  void WindowsAreFittedToTheScreen_data() {
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("fitted");
    QTest::newRow("main window") << QRect(133, -16, 1100, 800) << QRect(133, 32, 1100, 696);
    QTest::newRow("print preview") << QRect(233, -116, 900, 1000) << QRect(233, 32, 900, 696);
    QTest::newRow("too wide and off the right")
        << QRect(900, 100, 2000, 300) << QRect(8, 100, 1350, 300);
    QTest::newRow("fits") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
    // The bottom would be at 900, past the area's 728, so y moves up to 728 − 300 = 428; in the
    // first row the top of −16 moves down to 32 and the height of 800 shrinks to 696.
    QTest::newRow("off the bottom") << QRect(100, 600, 400, 300) << QRect(100, 428, 400, 300);
  }
  void WindowsAreFittedToTheScreen() {
    QFETCH(QRect, wanted);
    QFETCH(QRect, fitted);
    QCOMPARE(FitRect(wanted, QRect(8, 32, 1350, 696)), fitted);
  }

  // Saves a geometry twice the screen's size starting at (−500, −500); after the restart the whole
  // frame must lie inside the screen's available area.
  void StoredGeometryLargerThanTheScreenIsClamped() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
      CMainFrame frame;
      frame.ShowAsLeft();
      QVERIFY(QTest::qWaitForWindowExposed(&frame));
      frame.showNormal();
      frame.setGeometry(QRect(QPoint(-500, -500), screen.size() * 2));
      QTest::qWait(0);
      QVERIFY(frame.close());
    }
    CMainFrame again;
    again.ShowAsLeft();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY2(screen.contains(again.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(again.frameGeometry().x())
                            .arg(again.frameGeometry().y())
                            .arg(again.frameGeometry().width())
                            .arg(again.frameGeometry().height())));
  }

  void ThePrintPreviewFitsTheScreen() {
    CMainFrame frame;
    frame.NewProjectWindow();
    frame.ShowAsLeft();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    bool checked = false;
    // A zero-delay timer fires only once events are processed, which happens inside the dialog
    // that command 57609 opens; rejecting the preview lets that command return.
    QTimer::singleShot(0, [&] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(window)) {
          checked = true;
          QVERIFY(screen.contains(preview->frameGeometry()));
          preview->reject();
        }
    });
    frame.Command(57609);
    // Being set proves a print preview was found while the command was still running.
    QVERIFY(checked);
  }

  void NoMoreThanTenUserToolbars() {
    CMainFrame frame;
    for (int i = 0; i < CMainFrame::kMaxUserToolBars; ++i)
      QVERIFY(frame.AddUserToolBar(QStringLiteral("T%1").arg(i), {57600}));
    // Once the limit is reached, one more toolbar is refused.
    QVERIFY(!frame.AddUserToolBar(QStringLiteral("one too many"), {57600}));
  }
};

QTEST_MAIN(WorkspaceStateTest)
#include "WorkspaceStateTest.moc"
