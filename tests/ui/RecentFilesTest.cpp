// The recent-file list: most recent first, four entries, no duplicates, and
// the File menu's entries follow it.
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/CMainFrame.h"
#include "ui/RecentFiles.h"

// RecentFiles is a single shared instance, so settings are reset before each test to keep one
// test's entries out of the next.
class RecentFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { IsolateSettings(); }
  void init() { ResetSettingsAndPrompts(); }

  void KeepsTheFourMostRecentFirst() {
    RecentFiles& recent = RecentFiles::Instance();
    // Five adds into a list of four push out the oldest, a.vlm.
    for (const char* name : {"/p/a.vlm", "/p/b.vlm", "/p/c.vlm", "/p/d.vlm", "/p/e.vlm"})
      recent.Add(QString::fromLatin1(name));
    QCOMPARE(recent.List(), QStringList({"/p/e.vlm", "/p/d.vlm", "/p/c.vlm", "/p/b.vlm"}));
    recent.Add(QStringLiteral("/p/c.vlm"));  // used again: to the top, once
    QCOMPARE(recent.List(), QStringList({"/p/c.vlm", "/p/e.vlm", "/p/d.vlm", "/p/b.vlm"}));
    // Removing an entry closes the gap and keeps the order of the rest.
    recent.Remove(QStringLiteral("/p/e.vlm"));
    QCOMPARE(recent.List(), QStringList({"/p/c.vlm", "/p/d.vlm", "/p/b.vlm"}));
  }

  void TheListSurvivesARestart() {
    RecentFiles::Instance().Add(QStringLiteral("/p/kept.vlm"));
    // sync writes the list to the settings store, which is then read back under its key.
    AppSettings()->sync();
    QCOMPARE(AppSettings()->value("Recent File List/Files").toStringList(),
             QStringList({"/p/kept.vlm"}));
  }

  void TheFileMenuShowsTheEntriesInOrder() {
    CMainFrame frame;
    // With an empty list the first entry's action is hidden.
    QVERIFY(!frame.Action(57616)->isVisible());  // an empty list: only the placeholder
    RecentFiles::Instance().Add(QStringLiteral("/p/first.vlm"));
    RecentFiles::Instance().Add(QStringLiteral("/p/second.vlm"));
    // Entries are numbered with an & accelerator, show the name without its directory, and come
    // newest first.
    QCOMPARE(frame.Action(57616)->text(), QStringLiteral("&1 second.vlm"));
    QCOMPARE(frame.Action(57617)->text(), QStringLiteral("&2 first.vlm"));
    QVERIFY(frame.Action(57617)->isVisible());
    // With two entries the third slot stays hidden.
    QVERIFY(!frame.Action(57618)->isVisible());
  }
};

QTEST_MAIN(RecentFilesTest)
#include "RecentFilesTest.moc"
