// The status bar names the active project's governing check and its
// utilisation, red while the section fails, and follows every change.
#include <QLabel>
#include <QUndoStack>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"

class StatusVerdictTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { IsolateSettings(); }
  void init() { ResetSettingsAndPrompts(); }

  void TheGoverningCheckFollowsEditsUndoAndTheActiveWindow() {
    CMainFrame frame;
    frame.show();
    QLabel* label = frame.VerdictLabel();
    QVERIFY(label);

    // Only the bending block: its checks are M_Rd, A_s,min, A_s,max and A'_s,max.
    CChildFrame* window = frame.NewProjectWindow();
    ProjectDocument& project = *window->View()->SharedDocument();
    CVELMORDoc bending = project.doc;
    bending.m_showBending = 1;
    project.Edit(QStringLiteral("Valik"), bending);
    QVERIFY2(label->text().endsWith(QStringLiteral("Korras!")), qPrintable(label->text()));
    QVERIFY(label->text().contains(QStringLiteral("η = ")));
    QVERIFY(!label->styleSheet().contains(QStringLiteral("red")));

    // 5000 kNm is far beyond M_Rd ≈ 936 kNm of the default section: η ≈ 5.3.
    CVELMORDoc failing = project.doc;
    failing.m_MEd = 5000;
    project.Edit(QStringLiteral("Sisejõud"), failing);
    QCOMPARE(label->text(), QStringLiteral("M Rd  η = 5.34  Ei rahulda!"));
    QVERIFY(label->styleSheet().contains(QStringLiteral("red")));

    project.UndoStack().undo();
    QVERIFY(label->text().endsWith(QStringLiteral("Korras!")));

    // A second project with no checking block selected shows nothing.
    frame.NewProjectWindow();
    QCOMPARE(label->text(), QString());
  }
};

QTEST_MAIN(StatusVerdictTest)
#include "StatusVerdictTest.moc"
