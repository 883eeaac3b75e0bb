// The toolbars and user toolbars come back as the user left them.
#include <QToolBar>
#include <memory>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/CMainFrame.h"

class WorkspaceStateTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { IsolateSettings(); }
  void init() { ResetSettingsAndPrompts(); }

  void TheMainWindowGoesWithItsProjectWindowsStillOpen() {
    auto frame = std::make_unique<CMainFrame>();
    frame->show();
    for (int i = 0; i < 3; ++i) frame->NewProjectWindow();
    QTest::qWait(0);
    frame.reset();  // must not reach back into the menus it no longer has
  }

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
    QCOMPARE(bars.size(), 4);
    QVERIFY(bars[1]->isHidden());
    QCOMPARE(bars[3]->windowTitle(), QStringLiteral("Minu"));
    QStringList texts;
    for (const QAction* action : bars[3]->actions()) texts << action->text();
    QCOMPARE(texts, QStringList({"&New", "Betoon"}));
  }

  void NoMoreThanTenUserToolbars() {
    CMainFrame frame;
    for (int i = 0; i < CMainFrame::kMaxUserToolBars; ++i)
      QVERIFY(frame.AddUserToolBar(QStringLiteral("T%1").arg(i), {57600}));
    QVERIFY(!frame.AddUserToolBar(QStringLiteral("one too many"), {57600}));
  }
};

QTEST_MAIN(WorkspaceStateTest)
#include "WorkspaceStateTest.moc"
