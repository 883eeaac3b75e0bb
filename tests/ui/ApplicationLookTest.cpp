// The application look: one radio choice, applied at once, remembered.
#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/CMainFrame.h"

class ApplicationLookTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt calls initTestCase once before the first test and init before each one, so every test
  // starts from reset settings and prompts rather than from the look an earlier test chose.
  void initTestCase() { IsolateSettings(); }
  void init() { ResetSettingsAndPrompts(); }

  void TheDefaultIsVisualStudio2008() {
    CMainFrame frame;
    // On freshly reset settings, command 210 is the checked choice; the other tests start from it
    // and return to it.
    QVERIFY(frame.Action(210)->isChecked());
  }

  void TheChosenLookSurvivesARestart() {
    {
      // The inner block destroys this frame before the setting is read, so the check below sees
      // what was stored by the time it closed, and the second frame then reads it back as a
      // restart would.
      CMainFrame frame;
      frame.Command(216);  // Office 2007, black
      QVERIFY(frame.Action(216)->isChecked());
      QVERIFY(!frame.Action(210)->isChecked());
    }
    QCOMPARE(AppSettings()->value("ApplicationLook").toInt(), 216);
    CMainFrame again;
    QVERIFY(again.Action(216)->isChecked());
    // QColor lightness runs from 0 to 255, so under 100 means a dark window colour: the
    // application palette was reapplied on start, not only the radio mark.
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);
  }

  // The bars and the tab row take the look at once and draw it, as the
  // window's own picture shows without a resize.
  void BlackReachesTheBarsAndTheTabRowAtOnce() {
    CMainFrame frame;
    frame.NewProjectWindow();
    frame.ShowAsLeft();
    // Waits until the frame is on screen so that grab() paints real widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.Command(216);
    QWidget* tabs = frame.MdiArea()->findChild<QTabBar*>();
    QVERIFY(tabs);
    for (QWidget* widget : QList<QWidget*>{frame.menuBar(), frame.statusBar(), tabs,
                                           frame.ToolBars()[0], frame.ToolBars()[2]}) {
      QVERIFY2(widget->palette().color(QPalette::Window).lightness() < 100,
               widget->metaObject()->className());
      const QImage picture = widget->grab().toImage();
      // A pixel three in from the right edge at mid-height is tested, so a dark result shows the
      // widget actually painted the look and did not just receive the palette.
      const QColor corner = picture.pixelColor(picture.width() - 3, picture.height() / 2);
      QVERIFY2(corner.lightness() < 100, widget->metaObject()->className());
    }
    // The application's palette and style are global, so switching back to 210 leaves the default
    // look for the tests that follow.
    frame.Command(210);
  }

  void EachLookIsDistinct() {
    CMainFrame frame;
    QSet<QString> seen;
    for (int id : {205, 206, 207, 208, 209, 210, 215, 216, 217, 218}) {
      frame.Command(id);
      // The key joins the style name with the window and highlight colours, so two looks count as
      // distinct if any of the three differs; a repeat fails naming the command id.
      const QString look = QApplication::style()->name() + QLatin1Char('/') +
                           QApplication::palette().color(QPalette::Window).name() +
                           QApplication::palette().color(QPalette::Highlight).name();
      QVERIFY2(!seen.contains(look), qPrintable(QString::number(id)));
      seen.insert(look);
    }
  }
};

QTEST_MAIN(ApplicationLookTest)
#include "ApplicationLookTest.moc"
