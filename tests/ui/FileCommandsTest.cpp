// Open, Save, Save As, recent files, dropped files, the exports and Copy on
// real files and the clipboard.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

#include "UiTestSupport.h"
#include "model/ProjectFile.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"
#include "ui/CommandIds.h"
#include "ui/FileCommands.h"
#include "ui/RecentFiles.h"
#include "ui/Settings.h"

namespace {

// Writes a project file of the default project with one value changed.
QString WriteProject(const QTemporaryDir& dir, const QString& name, double moment) {
  CVELMORDoc doc;
  doc.m_MEd = moment;
  const std::string bytes = WriteProjectFile(doc, SaveForm::SaveAs);
  QFile file(dir.filePath(name));
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(bytes.data(), qint64(bytes.size()));
  return file.fileName();
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class FileCommandsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { IsolateSettings(); }
  void init() { ResetSettingsAndPrompts(); }

  void SaveAsCreatesAFileAndClearsTheMark() {
    QTemporaryDir dir;
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    window->View()->Document().m_MEd = 321;
    window->View()->ProjectEdited();
    const QString path = dir.filePath("uus.vlm");
    Overrides().savePath = [&](const QString&) { return path; };
    frame.Command(57604);
    QVERIFY(QFile::exists(path));
    QCOMPARE(window->Document()->FilePath(), path);
    QCOMPARE(window->windowTitle(), QStringLiteral("uus"));
    QVERIFY(!window->View()->SharedDocument()->IsModified());
    QCOMPARE(RecentFiles::Instance().List().value(0), path);

    // Read back into a new project: the edited value is there.
    CMainFrame other;
    CChildFrame* opened = other.OpenInNewWindow(path);
    QVERIFY(opened);
    QCOMPARE(opened->View()->Document().m_MEd, 321.0);
  }

  void OpenReadsTheFileAndShowsItsTitle() {
    QTemporaryDir dir;
    const QString path = WriteProject(dir, "tala.vlm", 777);
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    Overrides().openPath = [&] { return path; };
    QStringList shown;  // the cross-section dialog follows every open
    Overrides().runDialog = [&](QDialog& dialog) {
      shown << dialog.windowTitle();
      dialog.reject();
      return int(QDialog::Rejected);
    };
    frame.Command(57601);
    QCOMPARE(window->View()->Document().m_MEd, 777.0);
    QCOMPARE(window->windowTitle(), QStringLiteral("tala"));
    QCOMPARE(shown, QStringList{QString::fromUtf8("RISTLÕIGE")});
    QCOMPARE(frame.ProjectWindows().size(), 1);
  }

  void AFileThatCannotBeReadIsToldAndChangesNothing() {
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    window->View()->Document().m_MEd = 123;
    QStringList messages;
    Overrides().showError = [&](const QString& message) { messages << message; };
    Overrides().openPath = [] { return QStringLiteral("/no/such/folder/puudub.vlm"); };
    frame.Command(57601);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QStringLiteral("puudub.vlm")));
    QCOMPARE(window->View()->Document().m_MEd, 123.0);
    QCOMPARE(window->Document()->FilePath(), QString());
  }

  void ASaveThatFailsKeepsTheMarkAndThePath() {
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    window->View()->ProjectEdited();
    QStringList messages;
    Overrides().showError = [&](const QString& message) { messages << message; };
    Overrides().savePath = [](const QString&) { return QStringLiteral("/no/such/folder/x.vlm"); };
    frame.Command(57604);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QStringLiteral("x.vlm")));
    QCOMPARE(window->Document()->FilePath(), QString());
    QVERIFY(window->View()->SharedDocument()->IsModified());
  }

  void DroppedFilesOpenInNewWindows() {
    QTemporaryDir dir;
    const QString a = WriteProject(dir, "a.vlm", 100);
    const QString b = WriteProject(dir, "b.vlm", 200);
    CMainFrame frame;
    frame.NewProjectWindow();  // a window is open already
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    // A drop reaches the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    const QList<CChildFrame*> windows = frame.ProjectWindows();
    QCOMPARE(windows.size(), 3);
    QCOMPARE(windows[1]->View()->Document().m_MEd, 100.0);
    QCOMPARE(windows[2]->View()->Document().m_MEd, 200.0);
    QCOMPARE(RecentFiles::Instance().List(), QStringList({b, a}));
  }

  void FileDialogsStartWhereTheUserWorks() {
    QTemporaryDir first, second;
    const QString a = WriteProject(first, "a.vlm", 100);
    CMainFrame frame;
    CChildFrame* opened = frame.OpenInNewWindow(a);
    QVERIFY(opened);
    // The project's own folder; for a new project, the folder last used.
    QCOMPARE(StartFolder(opened->Document()->FilePath()), QDir(first.path()).absolutePath());
    CChildFrame* fresh = frame.NewProjectWindow();
    QCOMPARE(StartFolder(fresh->Document()->FilePath()), QDir(first.path()).absolutePath());
    // Save As offers the new project under its name there.
    QString offered;
    const QString saved = QDir(second.path()).filePath("b.vlm");
    Overrides().savePath = [&](const QString& current) {
      offered = current;
      return saved;
    };
    frame.Command(57604);
    QCOMPARE(offered, QDir(first.path()).filePath("Uus projekt.vlm"));
    // Writing elsewhere makes that the folder last used.
    QCOMPARE(StartFolder(QString()), QDir(second.path()).absolutePath());
    // A folder that is gone falls back to the home folder.
    SetLastFolder(QStringLiteral("/no/such/folder"));
    QCOMPARE(StartFolder(QString()), QDir::homePath());
  }

  void ExportsWriteTheReportBesideTheProject_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("written");
    QTest::newRow("pdf") << 32850 << "pdf"
                         << "tala.pdf";
    QTest::newRow("svg") << 32851 << "svg"
                         << "tala-1.svg";
    QTest::newRow("png") << 32852 << "png"
                         << "tala-1.png";
    QTest::newRow("text") << 32853 << "txt"
                          << "tala.txt";
    QTest::newRow("json") << 32859 << "json"
                          << "tala.json";
  }
  void ExportsWriteTheReportBesideTheProject() {
    QFETCH(int, command);
    QFETCH(QString, suffix);
    QFETCH(QString, written);
    QTemporaryDir dir;
    const QString path = WriteProject(dir, "tala.vlm", 321);
    CMainFrame frame;
    QVERIFY(frame.OpenInNewWindow(path));
    QString offered;
    Overrides().exportPath = [&](const QString& suggested) {
      offered = suggested;
      return suggested;
    };
    frame.Command(command);
    QCOMPARE(offered, dir.filePath("tala." + suffix));
    QVERIFY2(QFile::exists(dir.filePath(written)), qPrintable(written));
    // The status bar says what was written where.
    QVERIFY2(frame.statusBar()->currentMessage().contains(written),
             qPrintable(frame.statusBar()->currentMessage()));
  }

  // A PNG export of a report of several pages is a file a page; the status
  // bar counts them and names the folder, the first and the last.
  void AnExportOfManyPagesTellsEveryFile() {
    QTemporaryDir dir;
    CVELMORDoc doc;
    doc.m_showAll = doc.m_showConcrete = doc.m_showSteel = doc.m_showBending = 1;
    doc.m_showCracks = doc.m_showShearConcrete = doc.m_showStirrups = 1;
    doc.m_showRequiredSteel = doc.m_showDeflection = 1;
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    window->Document()->Replace(doc);
    const int pages = window->View()->PageCount();
    QVERIFY(pages > 1);
    Overrides().exportPath = [&](const QString&) { return dir.filePath("koik.png"); };
    frame.Command(cmd::kExportPng);
    for (int page = 1; page <= pages; ++page)
      QVERIFY(QFile::exists(dir.filePath(QStringLiteral("koik-%1.png").arg(page))));
    QCOMPARE(frame.statusBar()->currentMessage(),
             QStringLiteral("%1 files written in %2: koik-1.png … koik-%1.png")
                 .arg(pages)
                 .arg(QDir::toNativeSeparators(QDir(dir.path()).absolutePath())));
    // Copy says which page it took.
    frame.Command(cmd::kCopy);
    QVERIFY(frame.statusBar()->currentMessage().startsWith(QStringLiteral("Page 1 copied")));
  }

  void CopyPutsThePageOnTheClipboardAsPictureAndText() {
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    window->View()->Document().m_jobTitle = "Kopeeritav tala";
    window->View()->ProjectEdited();
    QGuiApplication::clipboard()->clear();
    frame.Command(57634);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QVERIFY(copied->hasImage());
    const QImage image = qvariant_cast<QImage>(copied->imageData());
    QCOMPARE(image.width(), 1240);
    QVERIFY(copied->text().contains(QStringLiteral("Kopeeritav tala")));
    QVERIFY(copied->text().contains(QStringLiteral("Leht 1 / ")));
    QVERIFY(!copied->text().contains(QLatin1Char('\f')));
  }

  void ARecentFileOpensIntoTheActiveWindow() {
    QTemporaryDir dir;
    const QString path = WriteProject(dir, "viimane.vlm", 55);
    RecentFiles::Instance().Add(path);
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    frame.Command(57616);
    QCOMPARE(window->View()->Document().m_MEd, 55.0);
    QCOMPARE(window->Document()->FilePath(), path);
  }

  void AFileThatIsNoProjectIsRefusedAndOtherWindowsStay() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("toru.vlm");  // nobody writes: a read would wait
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString huge = dir.filePath("suur.vlm");
    {
      QFile file(huge);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.resize(qint64(2) << 30));  // sparse
    }
    CMainFrame frame;
    CChildFrame* work = frame.NewProjectWindow();
    work->View()->Document().m_MEd = 123;
    work->View()->ProjectEdited();
    QStringList messages;
    Overrides().showError = [&](const QString& message) { messages << message; };
    for (const QString& path : {fifo, huge}) {
      QVERIFY(!frame.OpenInNewWindow(path));
      QVERIFY2(messages.last().startsWith(path + ": "), qPrintable(messages.last()));
      QVERIFY2(messages.last().contains(QStringLiteral("1 MiB")), qPrintable(messages.last()));
    }
    QCOMPARE(messages.size(), 2);
    QCOMPARE(frame.ProjectWindows(), QList<CChildFrame*>{work});
    QCOMPARE(work->View()->Document().m_MEd, 123.0);
    QVERIFY(work->View()->SharedDocument()->IsModified());
  }

  void AFileReadInPartIsToldOnceAfterOpening() {
    QTemporaryDir dir;
    std::string bytes = WriteProjectFile(CVELMORDoc{}, SaveForm::Save);
    bytes.replace(bytes.find("500.000000 500.000000"), 21, "321,5 500");  // line 7
    const QString path = dir.filePath("koma.vlm");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes.data(), qint64(bytes.size()));
    }
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    QStringList events;
    Overrides().showError = [&](const QString& message) { events << message; };
    Overrides().runDialog = [&](QDialog& dialog) {
      events << QStringLiteral("dialog");
      dialog.reject();
      return int(QDialog::Rejected);
    };
    Overrides().openPath = [&] { return path; };
    frame.Command(57601);
    QCOMPARE(window->View()->Document().m_MEd, 500.0);  // line 7 is not read
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[0], path + QStringLiteral(": read only in part: line 7, value 1 is \"321,5\", "
                                              "not a number; 23 values were read, the others are "
                                              "the defaults"));
    QCOMPARE(events[1], QStringLiteral("dialog"));  // the cross-section dialog, as after any open
    window->View()->update();
    QCoreApplication::processEvents();
    QCOMPARE(events.size(), 2);  // a repaint tells nothing again
  }

  // A file read only in part takes the defaults for what it does not hold,
  // not the values of the project open before; the project is marked
  // modified, and Save asks before it replaces the file.
  void AFileReadInPartBorrowsNothingAndSaveAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("fileReplaced");
    QTest::addColumn<bool>("otherWritten");
    QTest::newRow("cancel") << int(PartialSaveAnswer::Cancel) << false << false;
    QTest::newRow("save as") << int(PartialSaveAnswer::SaveAs) << false << true;
    QTest::newRow("save anyway") << int(PartialSaveAnswer::SaveAnyway) << true << false;
  }
  void AFileReadInPartBorrowsNothingAndSaveAsks() {
    QFETCH(int, answer);
    QFETCH(bool, fileReplaced);
    QFETCH(bool, otherWritten);
    QTemporaryDir dir;
    std::string bytes = WriteProjectFile(CVELMORDoc{}, SaveForm::Save);
    bytes.replace(bytes.find("500.000000 500.000000"), 21, "321,5 500");  // line 7
    const QString path = dir.filePath("koma.vlm");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes.data(), qint64(bytes.size()));
    }
    const QByteArray before = Bytes(path);
    CMainFrame frame;
    CChildFrame* window = frame.NewProjectWindow();
    // The project open before holds values of its own after line 7.
    window->View()->Document().m_MEd = 999;
    window->View()->Document().m_VEd = 777;
    window->View()->Document().m_span = 12;
    QStringList messages;
    Overrides().showError = [&](const QString& message) { messages << message; };
    Overrides().openPath = [&] { return path; };
    frame.Command(cmd::kOpen);
    const CVELMORDoc& read = window->View()->Document();
    QCOMPARE(read.m_MEd, CVELMORDoc{}.m_MEd);  // a malformed line stores none of its values
    QCOMPARE(read.m_VEd, CVELMORDoc{}.m_VEd);
    QCOMPARE(read.m_span, CVELMORDoc{}.m_span);
    QVERIFY(window->Document()->IsModified());
    QVERIFY(window->windowTitle().endsWith(QLatin1Char('*')));
    QCOMPARE(messages.size(), 1);

    QString asked;
    Overrides().askToSavePartial = [&](const QString& question) {
      asked = question;
      return static_cast<PartialSaveAnswer>(answer);
    };
    const QString other = dir.filePath("uus.vlm");
    Overrides().savePath = [&](const QString&) { return other; };
    frame.Command(cmd::kSave);
    QVERIFY2(asked.contains(QStringLiteral("line 7, value 1")), qPrintable(asked));
    QCOMPARE(Bytes(path) != before, fileReplaced);
    QCOMPARE(QFile::exists(other), otherWritten);
    QCOMPARE(window->Document()->IsModified(), !fileReplaced && !otherWritten);
    if (fileReplaced || otherWritten) {
      // The file now holds the whole project: saving again asks nothing.
      asked.clear();
      frame.Command(cmd::kSave);
      QVERIFY(asked.isEmpty());
    }
  }

  // One window per file: a file that is open already brings its window
  // forward, by any of its names and whichever way it is opened, so no
  // second copy of the project can overwrite the first one's edits.
  void AFileOpenAlreadyBringsItsWindowForward_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("command line or drop") << 0;
    QTest::newRow("File Open") << int(cmd::kOpen);
    QTest::newRow("recent file") << int(cmd::kRecentFirst);
  }
  void AFileOpenAlreadyBringsItsWindowForward() {
    QFETCH(int, way);
    QTemporaryDir dir;
    const QString path = WriteProject(dir, "yks.vlm", 100);
    const QString otherName = dir.path() + QStringLiteral("/./yks.vlm");
    const QByteArray before = Bytes(path);
    CMainFrame frame;
    frame.show();
    CChildFrame* first = frame.OpenInNewWindow(path);
    QVERIFY(first);
    first->View()->Document().m_MEd = 250;
    first->View()->ProjectEdited();
    CChildFrame* other = frame.NewProjectWindow();
    QCOMPARE(frame.ActiveFrame(), other);
    RecentFiles::Instance().Add(otherName);
    Overrides().openPath = [&] { return otherName; };
    if (way == 0)
      QCOMPARE(frame.OpenInNewWindow(otherName), first);
    else
      frame.Command(way);
    QCOMPARE(frame.ProjectWindows().size(), 2);
    QCOMPARE(frame.ActiveFrame(), first);
    QCOMPARE(first->View()->Document().m_MEd, 250.0);
    QVERIFY(first->Document()->IsModified());
    QCOMPARE(other->View()->Document().m_MEd, CVELMORDoc{}.m_MEd);
    QCOMPARE(Bytes(path), before);
    // The one project saves its edit.
    frame.Command(cmd::kSave);
    CVELMORDoc read;
    ReadProjectFile(Bytes(path).toStdString(), read);
    QCOMPARE(read.m_MEd, 250.0);
  }

  // A project file that has become a FIFO is refused at once: nothing waits
  // for a reader and nothing is written into the pipe.
  void SavingOntoAPipeIsRefusedAtOnce() {
    QTemporaryDir dir;
    const QString path = WriteProject(dir, "toru.vlm", 100);
    CMainFrame frame;
    CChildFrame* window = frame.OpenInNewWindow(path);
    QVERIFY(window);
    window->View()->Document().m_MEd = 250;
    window->View()->ProjectEdited();
    QVERIFY(QFile::remove(path));
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(mkfifo(name.constData(), 0600) == 0);
    // A reader comes a second later; a save that waited for one would
    // write the project into the pipe then.
    std::atomic<qint64> received{-1};
    std::thread reader([&] {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
      if (fd < 0) return;
      ::fcntl(fd, F_SETFL, 0);
      qint64 total = 0;
      char buffer[4096];
      for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) total += n;
      ::close(fd);
      received = total;
    });
    QStringList messages;
    Overrides().showError = [&](const QString& message) { messages << message; };
    frame.Command(cmd::kSave);
    reader.join();
    QCOMPARE(received.load(), qint64(0));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(path + QStringLiteral(": ")), qPrintable(messages[0]));
    QVERIFY(window->Document()->IsModified());
  }
};

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
