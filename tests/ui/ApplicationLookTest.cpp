// The application look: one radio choice, applied at once, remembered.
#include <QApplication>
#include <QStyle>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/CMainFrame.h"

class ApplicationLookTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { IsolateSettings(); }
  void init() { ResetSettingsAndPrompts(); }

  void TheDefaultIsVisualStudio2008() {
    CMainFrame frame;
    QVERIFY(frame.Action(210)->isChecked());
  }

  void TheChosenLookSurvivesARestart() {
    {
      CMainFrame frame;
      frame.Command(216);  // Office 2007, black
      QVERIFY(frame.Action(216)->isChecked());
      QVERIFY(!frame.Action(210)->isChecked());
    }
    QCOMPARE(AppSettings()->value("ApplicationLook").toInt(), 216);
    CMainFrame again;
    QVERIFY(again.Action(216)->isChecked());
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);
  }

  void EachLookIsDistinct() {
    CMainFrame frame;
    QSet<QString> seen;
    for (int id : {205, 206, 207, 208, 209, 210, 215, 216, 217, 218}) {
      frame.Command(id);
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
