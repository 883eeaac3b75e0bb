// The report selection: "Vali kõik", single boxes, and Cancel.
#include <QCheckBox>
#include <QTest>

#include "ui/dialogs/CValikDlg.h"
#include "ui/dialogs/DataDialogs.h"

namespace {

// Finds a check box by its object name; the tests click the result directly, so each name used
// must exist in the dialog.
QCheckBox* Check(QWidget* dialog, const char* name) {
  return dialog->findChild<QCheckBox*>(QString::fromLatin1(name));
}

// The nine flags in the dialog's order.
std::array<int, 9> Flags(const CVELMORDoc& doc) {
  // Listed in the same order as the labels in BoxesInOrder, so an expected array reads box by box;
  // m_showSpare is left out and checked on its own.
  return {doc.m_showAll,           doc.m_showConcrete, doc.m_showSteel,
          doc.m_showRequiredSteel, doc.m_showBending,  doc.m_showCracks,
          doc.m_showShearConcrete, doc.m_showStirrups, doc.m_showDeflection};
}

}  // namespace

class ValikDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void BoxesInOrder() {
    CValikDlg dialog;
    dialog.LoadFrom(CVELMORDoc{});
    const QStringList labels = {"Vali kõik",
                                "Betooni andmed",
                                "Armatuuri andmed",
                                "Vajalik armatuuri pindala",
                                "Ristlõike piirpaindekandevõime",
                                "Prao arvutus",
                                "Betooni põikjõukandevõime",
                                "Rangide arvutus",
                                "Läbipainde arvutus"};
    // findChildren returns the boxes in the order they were created as children, so the comparison
    // pins the creation order as well as the texts.
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), labels.size());
    for (int i = 0; i < boxes.size(); ++i) {
      QCOMPARE(boxes[i]->text(), labels[i]);
      QVERIFY(!boxes[i]->isChecked());  // a new project selects nothing
    }
    QCOMPARE(dialog.windowTitle(), QStringLiteral("  TULEMUSTE VALIK"));
  }

  void AllButTheCrackCalculation() {
    CVELMORDoc doc;
    // A value outside the nine flags; it must come through FinishDataDialog unchanged.
    doc.m_showSpare = 7;
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(32795, doc, nullptr);
    dialog->open();
    Check(dialog.get(), "allCheck")->click();
    Check(dialog.get(), "cracksCheck")->click();
    // Clearing one box after "Vali kõik" leaves "Vali kõik" ticked, and the saved flags are 1 for
    // every block except the crack calculation.
    QVERIFY(Check(dialog.get(), "allCheck")->isChecked());
    QVERIFY(!Check(dialog.get(), "cracksCheck")->isChecked());
    dialog->accept();
    QVERIFY(FinishDataDialog(*dialog, doc));
    QCOMPARE(Flags(doc), (std::array<int, 9>{1, 1, 1, 1, 1, 0, 1, 1, 1}));
    QCOMPARE(doc.m_showSpare, 7);
  }

  void ClearingSelectAllClearsBoxesTickedOneByOne() {
    CVELMORDoc doc;
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(32774, doc, nullptr);
    dialog->open();
    Check(dialog.get(), "steelCheck")->click();
    Check(dialog.get(), "deflectionCheck")->click();
    Check(dialog.get(), "allCheck")->click();  // ticks all
    Check(dialog.get(), "allCheck")->click();  // clears all
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) QVERIFY(!box->isChecked());
    dialog->accept();
    // FinishDataDialog returns false although OK was pressed: every flag ends at 0, just as it
    // began.
    QVERIFY(!FinishDataDialog(*dialog, doc));
    QCOMPARE(Flags(doc), (std::array<int, 9>{}));
  }

  void SingleBoxesSetOnlyTheirFlag() {
    CVELMORDoc doc;
    doc.m_showBending = 1;
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(32795, doc, nullptr);
    // Already ticked before open(), so MakeDataDialog loads the document's flags into the dialog.
    QVERIFY(Check(dialog.get(), "bendingCheck")->isChecked());
    dialog->open();
    Check(dialog.get(), "bendingCheck")->click();
    Check(dialog.get(), "stirrupsCheck")->click();
    // Ticking single boxes does not tick "Vali kõik"; the result holds only the stirrups flag,
    // since bending was cleared.
    QVERIFY(!Check(dialog.get(), "allCheck")->isChecked());
    dialog->accept();
    QVERIFY(FinishDataDialog(*dialog, doc));
    QCOMPARE(Flags(doc), (std::array<int, 9>{0, 0, 0, 0, 0, 0, 0, 1, 0}));
  }

  void CancelKeepsTheSelectionAndTheReport() {
    CVELMORDoc doc;
    doc.m_showConcrete = 1;
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(32795, doc, nullptr);
    dialog->open();
    Check(dialog.get(), "allCheck")->click();
    Check(dialog.get(), "concreteCheck")->click();
    dialog->reject();
    // Cancel makes FinishDataDialog return false and leaves the flags as they were loaded,
    // concrete only, despite the clicks.
    QVERIFY(!FinishDataDialog(*dialog, doc));
    QVERIFY(!dialog->RefreshesAfterCancel());
    QCOMPARE(Flags(doc), (std::array<int, 9>{0, 1, 0, 0, 0, 0, 0, 0, 0}));
  }
};

QTEST_MAIN(ValikDlgTest)
#include "ValikDlgTest.moc"
