// The "Sisendandmed" panel: every input of the dialogs beside the report,
// the report following each keystroke that forms a number the field takes,
// and each visit of a box one step that Ctrl+Z takes back.
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "UiTestSupport.h"
#include "render/RecordReport.h"
#include "report/TextExport.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"
#include "ui/CommandIds.h"
#include "ui/InputPanel.h"
#include "ui/dialogs/NumberBox.h"

namespace {

std::string ReportText(const CVELMORDoc& doc) {
  ReportSettings settings;
  settings.footerTime = 0;
  return ExportText(RecordReport(doc, settings).list);
}

// Clicks into the box, selects what it holds and types `text` key by key.
void TypeInto(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
}

struct Desk {
  CMainFrame frame;
  CChildFrame* window;
  InputPanel* panel;

  Desk() {
    frame.resize(1366, 768);
    frame.show();
    window = frame.NewProjectWindow();
    panel = frame.findChild<InputPanel*>();
    frame.activateWindow();
    (void)QTest::qWaitForWindowActive(&frame);
  }
  ~Desk() {
    for (CChildFrame* w : frame.ProjectWindows()) w->View()->SharedDocument()->SetModified(false);
  }
  CVELMORView& View() { return *window->View(); }
  CVELMORDoc& Doc() { return window->View()->Document(); }
  QLineEdit* Box(const char* key) { return panel->Box(QString::fromLatin1(key)); }
};

}  // namespace

class InputPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    IsolateSettings();
    qputenv("SOURCE_DATE_EPOCH", "0");
  }
  void init() { ResetSettingsAndPrompts(); }

  void IsADockHoldingEveryInput() {
    Desk desk;
    auto* dock = qobject_cast<QDockWidget*>(desk.panel->parentWidget());
    QVERIFY(dock);
    QCOMPARE(dock->windowTitle(), QStringLiteral("Sisendandmed"));
    QCOMPARE(desk.frame.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    QVERIFY(dock->isVisible());
    for (const NumberField& field : NumberFields()) {
      QLineEdit* box = desk.panel->Box(field.key);
      QVERIFY2(box, qPrintable(field.key));
      QCOMPARE(box->text(), NumberText(field.member(desk.Doc())));
    }
    QCOMPARE(desk.Box("clientBox")->text(), QStringLiteral("DEMO....(töö teliija)"));
    QCOMPARE(desk.panel->findChildren<QCheckBox*>().size(), 9);
    QCOMPARE(desk.panel->findChild<QComboBox*>()->currentText(), QStringLiteral("C30/37"));

    // View › Toolbars and Docking Windows lists it, to bring it back once closed.
    QMenu* view = nullptr;
    for (QMenu* menu : desk.frame.CurrentMenus())
      if (menu->title() == QStringLiteral("&View")) view = menu;
    QMenu* docking = view->actions().first()->menu();
    emit docking->aboutToShow();
    QVERIFY(docking->actions().contains(dock->toggleViewAction()));
    dock->toggleViewAction()->trigger();
    QVERIFY(!dock->isVisible());
    dock->toggleViewAction()->trigger();
    QVERIFY(dock->isVisible());
  }

  // What the report prints comes first: it decides what the rest is read for.
  void TheReportSelectionComesFirst() {
    InputPanel panel(nullptr);
    QList<QToolButton*> headers;
    for (QToolButton* button : panel.findChildren<QToolButton*>())
      if (button->isCheckable()) headers << button;
    QVERIFY(headers.size() > 5);
    QCOMPARE(headers.first()->text(), QStringLiteral("Tulemuste valik"));
  }

  // A box's tooltip names its field as plain text: the symbol without its tags.
  void TooltipsNameTheFieldWithoutMarkup_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("one tag") << QStringLiteral("fckBox") << QStringLiteral("Survetugevus fck");
    QTest::newRow("comma inside") << QStringLiteral("fykBox")
                                  << QStringLiteral("Pikiarmatuuri voolupiir fyk,a");
    QTest::newRow("Greek, tag") << QStringLiteral("gammaCBox") << QStringLiteral("Osavarutegur γc");
    QTest::newRow("no tag") << QStringLiteral("unitWeightBox") << QStringLiteral("Mahukaal γ");
    QTest::newRow("no symbol") << QStringLiteral("coverBottomBox")
                               << QStringLiteral("Kaitsekiht all");
  }
  void TooltipsNameTheFieldWithoutMarkup() {
    QFETCH(QString, key);
    QFETCH(QString, tooltip);
    InputPanel panel(nullptr);
    QVERIFY(panel.Box(key));
    QCOMPARE(panel.Box(key)->toolTip(), tooltip);
  }

  // Acceptance: a panel edit updates the report at once and Ctrl+Z takes the
  // whole typed value back in one step.
  void TypingUpdatesTheReportAndCtrlZTakesItBack() {
    Desk desk;
    desk.Doc().m_showConcrete = 1;  // the data block prints b_w
    desk.View().SharedDocument()->Replace(desk.Doc());
    const std::string before = ExportText(desk.View().Report());
    QLineEdit* bw = desk.Box("bwBox");

    TypeInto(bw, QStringLiteral("3"));
    QCOMPARE(desk.Doc().m_bw, 3.0);
    QTest::keyClicks(bw, QStringLiteral("50"));
    QCOMPARE(desk.Doc().m_bw, 350.0);
    QCOMPARE(ExportText(desk.View().Report()), ReportText(desk.Doc()));
    QVERIFY(ExportText(desk.View().Report()) != before);
    QCOMPARE(bw->text(), QStringLiteral("350"));
    QVERIFY(desk.window->windowTitle().contains(QLatin1Char('*')));
    QCOMPARE(desk.frame.Action(cmd::kUndo)->text(), QStringLiteral("&Undo Tala seina laius bw"));

    QTest::keyClick(bw, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(desk.Doc().m_bw, 600.0);
    QCOMPARE(bw->text(), QStringLiteral("600"));
    QCOMPARE(ExportText(desk.View().Report()), before);
    QVERIFY(!desk.window->windowTitle().contains(QLatin1Char('*')));

    QTest::keyClick(bw, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(desk.Doc().m_bw, 350.0);
    QCOMPARE(bw->text(), QStringLiteral("350"));
  }

  // Each visit of a box is a step of its own.
  void EachVisitIsAStep() {
    Desk desk;
    TypeInto(desk.Box("hwBox"), QStringLiteral("750"));
    TypeInto(desk.Box("bwBox"), QStringLiteral("300"));
    TypeInto(desk.Box("hwBox"), QStringLiteral("800"));
    QUndoStack& history = desk.View().SharedDocument()->UndoStack();
    QCOMPARE(history.count(), 3);
    history.undo();
    QCOMPARE(desk.Doc().m_hw, 750.0);
    QCOMPARE(desk.Box("hwBox")->text(), QStringLiteral("750"));
    history.undo();
    QCOMPARE(desk.Doc().m_bw, 600.0);
    // Typed back to what it was: no step.
    TypeInto(desk.Box("fckBox"), QStringLiteral("35"));
    QTest::keyClick(desk.Box("fckBox"), Qt::Key_Backspace);
    QTest::keyClick(desk.Box("fckBox"), Qt::Key_0);
    QCOMPARE(desk.Doc().m_fck, 30.0);
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.index(), 1);
  }

  // A text that is not wholly a number, or a value its field refuses, does
  // not reach the project; the line under the panel says why, and leaving
  // the box puts the project's value back.
  void RefusedTextsDoNotReachTheProject_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("kept");  // the value the project keeps
    QTest::addColumn<QString>("problem");
    QTest::newRow("12abc") << "fckBox"
                           << "12abc" << 12.0 << "Enter a number.";
    QTest::newRow("b_w zero") << "bwBox"
                              << "0" << 600.0
                              << "Tala seina laius b<sub>w</sub> must be greater than 0.";
    QTest::newRow("cover too thick") << "coverBottomBox"
                                     << "900" << 90.0
                                     << "Kaitsekiht all must be from 0 to 804 mm; a larger cover "
                                        "leaves no room for the stirrup and the bars.";
    QTest::newRow("humidity") << "RHBox"
                              << "10" << 50.0 << "Suhteline niiskus RH must be from 20 to 100 %.";
  }
  void RefusedTextsDoNotReachTheProject() {
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(double, kept);
    QFETCH(QString, problem);
    Desk desk;
    QLineEdit* box = desk.panel->Box(key);
    TypeInto(box, typed);
    QCOMPARE(desk.panel->Problem(), problem);
    QCOMPARE(box->text(), typed);
    QCOMPARE(FindNumberField(key)->member(desk.Doc()), kept);
    QCOMPARE(ExportText(desk.View().Report()), ReportText(desk.Doc()));

    // The reason stands right under the box.
    const auto* note = desk.panel->findChild<QLabel*>(QStringLiteral("problemLine"));
    const QPoint under = box->mapTo(note->parentWidget(), QPoint(0, box->height()));
    QVERIFY2(qAbs(note->y() - under.y()) <= 2, qPrintable(QString::number(note->y())));

    desk.Box("spanBox")->setFocus();  // leaving the box
    QCOMPARE(box->text(), NumberText(kept));
    QCOMPARE(desk.panel->Problem(), QString());

    // Escape puts the value back at once, and no step was recorded.
    const int steps = desk.View().SharedDocument()->UndoStack().count();
    TypeInto(box, typed + QStringLiteral("x"));
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(box->text(), NumberText(kept));
    QCOMPARE(desk.panel->Problem(), QString());
    QCOMPARE(desk.View().SharedDocument()->UndoStack().count(), steps);
  }

  void OtherInputsAreStepsToo() {
    Desk desk;
    TypeInto(desk.Box("jobTitleBox"), QStringLiteral("Tala T-1"));
    QCOMPARE(desk.Doc().m_jobTitle, std::string("Tala T-1"));
    desk.panel->findChild<QCheckBox*>(QStringLiteral("allCheck"))->click();
    QCOMPARE(desk.Doc().m_showDeflection, 1);
    desk.panel->findChild<QCheckBox*>(QStringLiteral("cracksCheck"))->click();
    QCOMPARE(desk.Doc().m_showCracks, 0);
    QCOMPARE(desk.Doc().m_showAll, 1);
    auto* classes = desk.panel->findChild<QComboBox*>(QStringLiteral("classCombo"));
    const int c40 = classes->findText(QStringLiteral("C40/50"));
    classes->setCurrentIndex(c40);
    emit classes->activated(c40);
    QCOMPARE(desk.Doc().m_fck, 40.0);
    QCOMPARE(desk.Box("EcmBox")->text(), QStringLiteral("35000"));
    TypeInto(desk.Box("tensionBars2"), QStringLiteral("2,5"));
    QCOMPARE(desk.Doc().m_tension[2].barCount, 2.5);
    QCOMPARE(desk.Box("tensionBars2")->text(), QStringLiteral("2,5"));  // as typed
    TypeInto(desk.Box("v4"), QStringLiteral("-10"));
    QCOMPARE(desk.Doc().m_shearV[4], -10.0);

    QUndoStack& history = desk.View().SharedDocument()->UndoStack();
    QCOMPARE(history.count(), 6);
    while (history.canUndo()) history.undo();
    QCOMPARE(ReportText(desk.Doc()), ReportText(CVELMORDoc{}));
    QCOMPARE(desk.Doc().m_jobTitle, CVELMORDoc{}.m_jobTitle);
    QCOMPARE(desk.Box("tensionBars2")->text(), QStringLiteral("0"));
    QVERIFY(!desk.panel->findChild<QCheckBox*>(QStringLiteral("allCheck"))->isChecked());
  }

  // "Tugevusklass" shows the class of the f_ck the project has, "—" for
  // none, and lists each class once.
  void TheClassFollowsTheStrength_data() {
    QTest::addColumn<QString>("fck");
    QTest::addColumn<QString>("shown");
    QTest::newRow("C40/50") << "40"
                            << "C40/50";
    QTest::newRow("half typed") << "4"
                                << "—";
    QTest::newRow("no class") << "42"
                              << "—";
    QTest::newRow("C50/60") << "50"
                            << "C50/60";
  }
  void TheClassFollowsTheStrength() {
    QFETCH(QString, fck);
    QFETCH(QString, shown);
    Desk desk;
    auto* classes = desk.panel->findChild<QComboBox*>(QStringLiteral("classCombo"));
    TypeInto(desk.Box("fckBox"), fck);
    QCOMPARE(classes->currentText(), shown);
    QStringList names;
    for (int i = 0; i < classes->count(); ++i) names << classes->itemText(i);
    QCOMPARE(names.count(QStringLiteral("C50/60")), 1);
    QCOMPARE(names.size(), 15);  // 14 classes and "—"
    // Choosing C50/60 sets its values and the first of its places in the table.
    const int c50 = classes->findText(QStringLiteral("C50/60"));
    classes->setCurrentIndex(c50);
    emit classes->activated(c50);
    QCOMPARE(desk.Doc().m_fck, 50.0);
    QCOMPARE(desk.Doc().m_Ecm, 37000.0);
    QCOMPARE(desk.Doc().m_concreteClass, 8);
  }

  // N_cp stands in two groups, as in two dialogs; both boxes show the one value.
  void PrestressingForceIsOneValue() {
    Desk desk;
    TypeInto(desk.Box("NcpBox"), QStringLiteral("120"));
    QCOMPARE(desk.Box("diagramNcpBox")->text(), QStringLiteral("120"));
  }

  // A dialog's OK shows in the panel, and the panel follows the active window.
  void FollowsDialogsAndTheActiveWindow() {
    Desk desk;
    Overrides().runDialog = [](QDialog& dialog) {
      dialog.findChild<QLineEdit*>(QStringLiteral("MEdBox"))->setText(QStringLiteral("-250"));
      dialog.accept();
      return dialog.result();
    };
    desk.frame.Command(cmd::kForces);
    QCOMPARE(desk.Box("MEdBox")->text(), QStringLiteral("-250"));

    CChildFrame* other = desk.frame.NewProjectWindow();
    QCOMPARE(desk.panel->Document(), other->View()->SharedDocument().get());
    QCOMPARE(desk.Box("MEdBox")->text(), QStringLiteral("500"));
    TypeInto(desk.Box("MEdBox"), QStringLiteral("100"));
    QCOMPARE(other->View()->Document().m_MEd, 100.0);
    QCOMPARE(desk.Doc().m_MEd, -250.0);

    desk.frame.MdiArea()->setActiveSubWindow(desk.window);
    QCOMPARE(desk.Box("MEdBox")->text(), QStringLiteral("-250"));
    other->View()->SharedDocument()->SetModified(false);
    other->close();
    desk.window->View()->SharedDocument()->SetModified(false);
    desk.window->close();
    QTest::qWait(0);
    QVERIFY(!desk.panel->Document());
    QVERIFY(!desk.Box("MEdBox")->isEnabled());
  }

  // The report keeps its place while the user types.
  void TheScrollPositionStays() {
    Desk desk;
    CVELMORDoc doc;
    doc.m_showAll = doc.m_showConcrete = doc.m_showSteel = doc.m_showBending = 1;
    doc.m_showCracks = doc.m_showShearConcrete = doc.m_showStirrups = 1;
    doc.m_showRequiredSteel = doc.m_showDeflection = 1;
    desk.View().SharedDocument()->Replace(doc);
    desk.View().ScrollTo({0, 1500});
    const QPoint place = desk.View().ScrollPosition();
    QVERIFY(place.y() > 0);
    TypeInto(desk.Box("MEdBox"), QStringLiteral("450"));
    QCOMPARE(desk.View().ScrollPosition(), place);
  }

  // An edit that takes lines away above the window, and its undo, leave the
  // block at the top of the window where it stood.
  void TheBlockAtTheTopStaysThere() {
    Desk desk;
    CVELMORDoc doc;
    doc.m_showAll = doc.m_showConcrete = doc.m_showSteel = doc.m_showBending = 1;
    doc.m_showCracks = doc.m_showShearConcrete = doc.m_showStirrups = 1;
    doc.m_showRequiredSteel = doc.m_showDeflection = 1;
    desk.View().SharedDocument()->Replace(doc);
    CVELMORView& view = desk.View();
    // Where the stirrup block's heading stands in the window, in pixels.
    const auto headingInWindow = [&view] {
      for (const DrawOp& op : view.Report().ops)
        if (const auto* text = std::get_if<op::TextOut>(&op);
            text && text->text == "PÕIKJÕU KATTEEPÜÜRI ARVUTUS")
          return int(std::lround(text->lineY * view.Scale())) - view.ScrollPosition().y();
      return -1;
    };
    const int pages = view.PageCount();
    view.ScrollTo({0, 0});
    view.ScrollTo({0, headingInWindow() - 100});
    const int place = headingInWindow();
    QVERIFY(view.ScrollPosition().y() > 0);

    desk.panel->findChild<QCheckBox*>(QStringLiteral("concreteCheck"))->click();
    desk.panel->findChild<QCheckBox*>(QStringLiteral("bendingCheck"))->click();
    QVERIFY(view.PageCount() < pages);
    QCOMPARE(headingInWindow(), place);
    view.SharedDocument()->UndoStack().undo();
    view.SharedDocument()->UndoStack().undo();
    QCOMPARE(view.PageCount(), pages);
    QCOMPARE(headingInWindow(), place);
  }
};

QTEST_MAIN(InputPanelTest)
#include "InputPanelTest.moc"
