// The input dialogs as the report view runs them: each command's dialog, the
// members in and out on OK, nothing on Cancel, and the number-box message.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <functional>

#include "ui/dialogs/DataDialog.h"
#include "ui/dialogs/DataDialogs.h"
#include "ui/dialogs/InputFields.h"

using DocNumber = std::function<double&(CVELMORDoc&)>;
Q_DECLARE_METATYPE(DocNumber)

namespace {

DocNumber Member(double CVELMORDoc::*member) {
  return [member](CVELMORDoc& doc) -> double& { return doc.*member; };
}
DocNumber Layer(LayerTable CVELMORDoc::*table, int row, double ReinforcementLayer::*field) {
  return [=](CVELMORDoc& doc) -> double& { return (doc.*table)[row].*field; };
}

QLineEdit* Box(QWidget* dialog, const char* name) {
  return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
}

QMessageBox* OpenMessage(QWidget* dialog) {
  for (QMessageBox* message : dialog->findChildren<QMessageBox*>())
    if (message->isVisible()) return message;
  return nullptr;
}

// Closes the message and lets its deferred deletion run.
void CloseMessage(QMessageBox* message) {
  message->accept();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class DataDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void EachDataCommandOpensItsDialog_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    struct Command {
      int id;
      const char* dialog;
      const char* caption;
    };
    const Command commands[] = {
        {32788, "CInfoUusDlg", "ANDMED TÖÖ KOHTA"},
        {32775, "CInfoUusDlg", "ANDMED TÖÖ KOHTA"},
        {32790, "CBetDlg", "BETOON"},
        {32772, "CBetDlg", "BETOON"},
        {32791, "CArmaDlg", "ARMATUUR"},
        {32809, "CArmaDlg", "ARMATUUR"},
        {32771, "CArmaDlg", "ARMATUUR"},
        {32794, "CRistloigeDlg", "RISTLÕIGE"},
        {32773, "CRistloigeDlg", "RISTLÕIGE"},
        {32805, "CPraodDlg", "PRAGUDE ARVUTUSE ANDMED"},
        {32802, "CPraodDlg", "PRAGUDE ARVUTUSE ANDMED"},
        {32810, "CGraafikDlg", "PÕIKJÕU EPÜÜR"},
        {32808, "CGraafikDlg", "PÕIKJÕU EPÜÜR"},
        {32813, "CSisejoudDlg", "ARVUTUSLIKUD SISEJÕUD"},
        {32812, "CSisejoudDlg", "ARVUTUSLIKUD SISEJÕUD"},
        {32817, "CLabipaine", "LÄBIPAINDE ARVUTUSE ANDMED"},
        {32814, "CLabipaine", "LÄBIPAINDE ARVUTUSE ANDMED"},
        {32795, "CValikDlg", "  TULEMUSTE VALIK"},
        {32774, "CValikDlg", "  TULEMUSTE VALIK"},
    };
    for (const Command& c : commands)
      QTest::addRow("%d", c.id) << c.id << QString::fromLatin1(c.dialog)
                                << QString::fromUtf8(c.caption);
  }
  void EachDataCommandOpensItsDialog() {
    QFETCH(int, command);
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QVERIFY(IsDataDialogCommand(command));
    const std::unique_ptr<DataDialog> made = MakeDataDialog(command, CVELMORDoc{}, nullptr);
    QVERIFY(made);
    QCOMPARE(QString::fromLatin1(made->metaObject()->className()), dialog);
    QCOMPARE(made->windowTitle(), caption);
    // Only the report selection leaves the report alone after Cancel.
    QCOMPARE(made->RefreshesAfterCancel(), dialog != QLatin1String("CValikDlg"));
  }

  void OtherCommandsOpenNoDialog() {
    for (int command : {57600, 57601, 57603, 32807, 32776, 32786}) {
      QVERIFY(!IsDataDialogCommand(command));
      QVERIFY(!MakeDataDialog(command, CVELMORDoc{}, nullptr));
    }
  }

  // The steel dialog's labels name their values in whole words, as the input
  // panel does (in capitals): "RANGI" alone does not say which value it is.
  void SteelLabelsNameTheirValuesWhole() {
    const std::unique_ptr<DataDialog> dialog = MakeDataDialog(32791, CVELMORDoc{}, nullptr);
    QStringList differing;
    int compared = 0;
    for (const NumberField& field : NumberFields()) {
      const auto* label = dialog->findChild<QLabel*>(field.key + QStringLiteral("Label"));
      if (!label) continue;
      ++compared;
      if (label->text() != field.label.toUpper())
        differing << field.key + QStringLiteral(": ") + label->text();
    }
    QCOMPARE(compared, 6);
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
  }

  // Every number box: it shows the project's value, OK stores what was typed,
  // Cancel stores nothing.
  void BoxesCarryTheirMembers_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("box");
    QTest::addColumn<DocNumber>("member");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    auto row = [](const char* name, int command, const char* box, DocNumber member,
                  const char* typed, double stored) {
      QTest::newRow(name) << command << QString::fromLatin1(box) << member
                          << QString::fromUtf8(typed) << stored;
    };
    row("f_ck", 32790, "fckBox", Member(&CVELMORDoc::m_fck), "35", 35);
    row("E_cm", 32790, "EcmBox", Member(&CVELMORDoc::m_Ecm), "34000", 34000);
    row("gamma_c", 32790, "gammaCBox", Member(&CVELMORDoc::m_gammaC), "1,2", 1.2);
    row("alpha_cc", 32790, "alphaCCBox", Member(&CVELMORDoc::m_alphaCC), "0.85", 0.85);
    row("cover bottom", 32790, "coverBottomBox", Member(&CVELMORDoc::m_coverBottom), "35 ", 35);
    row("cover side", 32790, "coverSideBox", Member(&CVELMORDoc::m_coverSide), " 30", 30);
    row("cover top", 32790, "coverTopBox", Member(&CVELMORDoc::m_coverTop), "45", 45);
    row("unit weight", 32790, "unitWeightBox", Member(&CVELMORDoc::m_unitWeight), "24,5", 24.5);
    row("h_w", 32794, "hwBox", Member(&CVELMORDoc::m_hw), "750", 750);
    row("b_w", 32794, "bwBox", Member(&CVELMORDoc::m_bw), "300", 300);
    row("b_f", 32794, "bfBox", Member(&CVELMORDoc::m_bf), "1200", 1200);
    row("t_f", 32794, "hfBox", Member(&CVELMORDoc::m_hf), "150", 150);
    row("b_f,a", 32794, "bfaBox", Member(&CVELMORDoc::m_bfa), "800", 800);
    row("t_f,a", 32794, "hfaBox", Member(&CVELMORDoc::m_hfa), "150", 150);
    row("f_yk", 32791, "fykBox", Member(&CVELMORDoc::m_fyk), "400", 400);
    row("E_s", 32791, "EsBox", Member(&CVELMORDoc::m_Es), "210000", 210000);
    row("gamma_s", 32791, "gammaSBox", Member(&CVELMORDoc::m_gammaS), "1", 1);
    row("f_ywk", 32791, "fywkBox", Member(&CVELMORDoc::m_fywk), "240", 240);
    row("stirrup", 32791, "stirrupDiaBox", Member(&CVELMORDoc::m_stirrupDia), "8", 8);
    row("legs", 32791, "stirrupLegsBox", Member(&CVELMORDoc::m_stirrupLegs), "4", 4);
    row("tension 1 bars 2.5", 32791, "tensionBars1",
        Layer(&CVELMORDoc::m_tension, 1, &ReinforcementLayer::barCount), "2.5", 2.5);
    row("tension 1 dia", 32791, "tensionDiameter1",
        Layer(&CVELMORDoc::m_tension, 1, &ReinforcementLayer::diameter), "25", 25);
    row("tension 10 gap", 32791, "tensionGap10",
        Layer(&CVELMORDoc::m_tension, 10, &ReinforcementLayer::clearGap), "30", 30);
    row("compression 2 bars", 32791, "compressionBars2",
        Layer(&CVELMORDoc::m_compression, 2, &ReinforcementLayer::barCount), "3", 3);
    row("compression 10 dia", 32791, "compressionDiameter10",
        Layer(&CVELMORDoc::m_compression, 10, &ReinforcementLayer::diameter), "16", 16);
    row("anchored 1 gap", 32791, "anchoredGap1",
        Layer(&CVELMORDoc::m_anchored, 1, &ReinforcementLayer::clearGap), "5", 5);
    row("anchored 10 bars", 32791, "anchoredBars10",
        Layer(&CVELMORDoc::m_anchored, 10, &ReinforcementLayer::barCount), "1,5", 1.5);
    row("N_cp", 32805, "NcpBox", Member(&CVELMORDoc::m_Ncp), "120", 120);
    row("M_Et", 32805, "MEtBox", Member(&CVELMORDoc::m_MEt), "350", 350);
    row("M_Ek", 32805, "MEkBox", Member(&CVELMORDoc::m_MEk), "550", 550);
    row("N_Et", 32805, "NEtBox", Member(&CVELMORDoc::m_NEt), "-120,5", -120.5);
    row("k_1", 32805, "k1Box", Member(&CVELMORDoc::m_k1), "1,6", 1.6);
    row("k_2", 32805, "k2Box", Member(&CVELMORDoc::m_k2), "1.0", 1);
    row("k_3", 32805, "k3Box", Member(&CVELMORDoc::m_k3), "3", 3);
    row("k_4 decimal comma", 32805, "k4Box", Member(&CVELMORDoc::m_k4), "0,4", 0.4);
    row("k_t", 32805, "ktBox", Member(&CVELMORDoc::m_kt), "0,6", 0.6);
    row("w_max", 32805, "wMaxBox", Member(&CVELMORDoc::m_wMax), "0,4", 0.4);
    row("M_Ed", 32813, "MEdBox", Member(&CVELMORDoc::m_MEd), "-300", -300);
    row("V_Ed", 32813, "VEdBox", Member(&CVELMORDoc::m_VEd), "450", 450);
    row("age", 32817, "ageBox", Member(&CVELMORDoc::m_ageAtStriking), "28", 28);
    row("span", 32817, "spanBox", Member(&CVELMORDoc::m_span), "7,2", 7.2);
    row("live load", 32817, "liveLoadBox", Member(&CVELMORDoc::m_liveLoad), "12", 12);
    row("RH", 32817, "rhBox", Member(&CVELMORDoc::m_RH), "80", 80);
    row(
        "x_0", 32810, "x0", [](CVELMORDoc& d) -> double& { return d.m_shearX[0]; }, "0.5", 0.5);
    row(
        "V_10", 32810, "v10", [](CVELMORDoc& d) -> double& { return d.m_shearV[10]; }, "-25", -25);
    row("diagram N_cp", 32810, "NcpBox", Member(&CVELMORDoc::m_Ncp), "80", 80);
  }
  void BoxesCarryTheirMembers() {
    QFETCH(int, command);
    QFETCH(QString, box);
    QFETCH(DocNumber, member);
    QFETCH(QString, typed);
    QFETCH(double, stored);

    CVELMORDoc doc;
    const double before = member(doc);
    for (bool ok : {false, true}) {
      std::unique_ptr<DataDialog> dialog = MakeDataDialog(command, doc, nullptr);
      QLineEdit* edit = Box(dialog.get(), box.toLatin1().constData());
      QVERIFY(edit);
      QCOMPARE(edit->text(), NumberText(before));
      dialog->open();
      edit->setText(typed);
      if (ok)
        dialog->accept();
      else
        dialog->reject();
      QVERIFY(!dialog->isVisible());
      QCOMPARE(FinishDataDialog(*dialog, doc), ok);
      QVERIFY(member(doc) == (ok ? stored : before));
    }
  }

  // OK without typing anything leaves every dialog's members as they were.
  void OkWithoutEditsChangesNothing() {
    for (int command : {32788, 32790, 32791, 32794, 32805, 32810, 32813, 32817, 32795}) {
      CVELMORDoc doc;
      doc.m_MEd = -300;  // also a hogging moment keeps its sign
      std::unique_ptr<DataDialog> dialog = MakeDataDialog(command, doc, nullptr);
      dialog->open();
      dialog->accept();
      QVERIFY2(!FinishDataDialog(*dialog, doc), qPrintable(QString::number(command)));
      QCOMPARE(doc.m_MEd, -300.0);
    }
  }

  void HoggingMomentShowsWithItsSign() {
    CVELMORDoc doc;
    doc.m_MEd = -300;
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(32813, doc, nullptr);
    QCOMPARE(Box(dialog.get(), "MEdBox")->text(), QStringLiteral("-300"));
  }

  void BoxWithoutANumberKeepsTheDialogOpen_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("concrete letters") << 32790 << "EcmBox"
                                      << "abc";
    QTest::newRow("concrete letters after digits") << 32790 << "fckBox"
                                                   << "12abc";
    QTest::newRow("concrete unit typed") << 32790 << "coverBottomBox"
                                         << "35mm";
    QTest::newRow("concrete empty") << 32790 << "coverTopBox"
                                    << "";
    QTest::newRow("section comma first") << 32794 << "bfBox"
                                         << ",5";
    QTest::newRow("layer table") << 32791 << "compressionGap7"
                                 << "x";
    QTest::newRow("cracks") << 32805 << "ktBox"
                            << "k";
    QTest::newRow("forces") << 32813 << "VEdBox"
                            << "-";
    QTest::newRow("deflection") << 32817 << "spanBox"
                                << "L";
    QTest::newRow("diagram") << 32810 << "v5"
                             << "?";
  }
  void BoxWithoutANumberKeepsTheDialogOpen() {
    QFETCH(int, command);
    QFETCH(QString, box);
    QFETCH(QString, typed);

    CVELMORDoc doc;
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(command, doc, nullptr);
    QLineEdit* bad = Box(dialog.get(), box.toLatin1().constData());
    dialog->open();
    bad->setText(typed);
    dialog->accept();

    QVERIFY(dialog->isVisible());
    QMessageBox* message = OpenMessage(dialog.get());
    QVERIFY(message);
    QCOMPARE(message->text(), QStringLiteral("Enter a number."));
    QCOMPARE(dialog->focusWidget(), bad);
    CloseMessage(message);
    QCOMPARE(dialog->focusWidget(), bad);

    bad->setText(QStringLiteral("7"));
    dialog->accept();
    QVERIFY(!dialog->isVisible());
    QVERIFY(!OpenMessage(dialog.get()));
    QVERIFY(FinishDataDialog(*dialog, doc));
  }

  // The creep coefficient is defined for a relative humidity of 20 to 100 %:
  // another number keeps the deflection dialog open with the box to correct.
  void HumidityOutsideItsRangeKeepsTheDialogOpen_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("19.9") << "19.9" << false;
    QTest::newRow("20") << "20" << true;
    QTest::newRow("65,5") << "65,5" << true;
    QTest::newRow("100") << "100" << true;
    QTest::newRow("100.1") << "100.1" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("-50") << "-50" << false;
    QTest::newRow("nan") << "nan" << false;
  }
  void HumidityOutsideItsRangeKeepsTheDialogOpen() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);

    CVELMORDoc doc;
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(32817, doc, nullptr);
    QLineEdit* rh = Box(dialog.get(), "rhBox");
    QCOMPARE(rh->text(), QStringLiteral("50"));
    dialog->open();
    rh->setText(typed);
    dialog->accept();
    QCOMPARE(dialog->isVisible(), !accepted);
    if (accepted) {
      QVERIFY(FinishDataDialog(*dialog, doc));
      QCOMPARE(doc.m_RH, ReadNumber(typed).value());
      return;
    }
    QMessageBox* message = OpenMessage(dialog.get());
    QVERIFY(message);
    // "nan" is no number to the number box; a number out of range names RH and the range.
    if (typed == QStringLiteral("nan")) {
      QCOMPARE(message->text(), QStringLiteral("Enter a number."));
    } else {
      QVERIFY2(message->text().contains(QStringLiteral("RH")), qPrintable(message->text()));
      QVERIFY2(message->text().contains(QStringLiteral("20")), qPrintable(message->text()));
    }
    QCOMPARE(dialog->focusWidget(), rh);
    CloseMessage(message);
    dialog->reject();
    QVERIFY(!FinishDataDialog(*dialog, doc));
    QCOMPARE(doc.m_RH, 50.0);
  }

  // Dimensions, strengths and moduli must be positive, and a cover must leave
  // room for the stirrup and the bars: the message names the field and the
  // values it takes, the focus goes to the box, and the dialog stays open.
  // Covers of the default section (h = 900, no flange since b_f = 0, b_w = 600,
  // stirrup Ø10, tension layer 6 Ø24, compression layer 4 Ø12, covers 40):
  //   bottom ≤ 900 - 40 - 2·10 - 24 - 12 = 804 mm, and the top the same;
  //   side ≤ min(600 - 2·10 - 6·24, 600 - 2·10 - 4·12) / 2 = min(436, 532) / 2 = 218 mm.
  void ImpossibleValuesAreRefused_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty: the value is taken
    auto row = [](const char* name, int command, const char* box, const char* typed,
                  const char* message) {
      QTest::newRow(name) << command << QString::fromLatin1(box) << QString::fromUtf8(typed)
                          << QString::fromUtf8(message);
    };
    row("b_w zero", 32794, "bwBox", "0", "Tala seina laius b<sub>w</sub> must be greater than 0.");
    row("h_w negative", 32794, "hwBox", "-900",
        "Tala seina kõrgus h<sub>w</sub> must be greater than 0.");
    row("b_f negative", 32794, "bfBox", "-1", "Tala vöö laius b<sub>f</sub> must not be negative.");
    row("b_f zero: no flange", 32794, "bfBox", "0", "");
    row("t_f zero: no flange", 32794, "hfBox", "0", "");
    row("f_ck zero", 32790, "fckBox", "0", "Survetugevus f<sub>ck</sub> must be greater than 0.");
    row("E_cm negative", 32790, "EcmBox", "-33000",
        "Elastsusmoodul E<sub>cm</sub> must be greater than 0.");
    row("f_yk zero", 32791, "fykBox", "0",
        "Pikiarmatuuri voolupiir f<sub>yk,a</sub> must be greater than 0.");
    row("E_s zero", 32791, "EsBox", "0,0",
        "Armatuuri elastsusmoodul E<sub>a</sub> must be greater than 0.");
    row("f_ywk negative", 32791, "fywkBox", "-500",
        "Rangi voolupiir f<sub>yw</sub> must be greater than 0.");
    row("stirrup zero", 32791, "stirrupDiaBox", "0", "Rangi diameeter Ø must be greater than 0.");
    row("layer diameter negative", 32791, "tensionDiameter2", "-12",
        "Tõmbearmatuur, layer 2, Ø must not be negative.");
    row("layer gap negative", 32791, "compressionGap1", "-5",
        "Survearmatuur, layer 1, puhas vahe must not be negative.");
    row("layer diameter zero ends the table", 32791, "tensionDiameter1", "0", "");
    row("span zero", 32817, "spanBox", "0", "Lihttala pikkus L must be greater than 0.");
    row("bottom cover fills the section", 32790, "coverBottomBox", "805",
        "Kaitsekiht all must be from 0 to 804 mm; a larger cover leaves no room for the stirrup "
        "and the bars.");
    row("bottom cover just fits", 32790, "coverBottomBox", "804", "");
    row("top cover fills the section", 32790, "coverTopBox", "900",
        "Kaitsekiht üleval must be from 0 to 804 mm; a larger cover leaves no room for the "
        "stirrup and the bars.");
    row("side cover too wide", 32790, "coverSideBox", "218,5",
        "Kaitsekiht küljel must be from 0 to 218 mm; a larger cover leaves no room for the "
        "stirrup and the bars.");
    row("side cover just fits", 32790, "coverSideBox", "218", "");
    row("cover negative", 32790, "coverSideBox", "-1",
        "Kaitsekiht küljel must be from 0 to 218 mm; a larger cover leaves no room for the "
        "stirrup and the bars.");
    row("cover zero", 32790, "coverBottomBox", "0", "");
    row("moment negative: any sign", 32813, "MEdBox", "-300", "");
    row("partial factor zero", 32790, "gammaCBox", "0",
        "Osavarutegur γ<sub>c</sub> must be greater than 0.");
    row("partial factor of an accidental situation", 32790, "gammaCBox", "1,2", "");
  }
  void ImpossibleValuesAreRefused() {
    QFETCH(int, command);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    CVELMORDoc doc;
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(command, doc, nullptr);
    QLineEdit* edited = Box(dialog.get(), box.toLatin1().constData());
    QVERIFY(edited);
    dialog->open();
    edited->setText(typed);
    dialog->accept();
    if (message.isEmpty()) {
      QVERIFY(!OpenMessage(dialog.get()));
      QVERIFY(!dialog->isVisible());
      QCOMPARE(dialog->result(), int(QDialog::Accepted));
      return;
    }
    QVERIFY(dialog->isVisible());
    QMessageBox* shown = OpenMessage(dialog.get());
    QVERIFY(shown);
    QCOMPARE(shown->text(), message);
    QCOMPARE(dialog->focusWidget(), edited);
    CloseMessage(shown);
    QCOMPARE(dialog->focusWidget(), edited);
    dialog->reject();
    QVERIFY(!FinishDataDialog(*dialog, doc));
    QCOMPARE(doc.m_bw, 600.0);
  }

  // A cover is judged against the section and bars as the project has them:
  // a T-section with a flange has room that its web alone has not.
  void CoverRoomFollowsTheSection() {
    CVELMORDoc doc;
    doc.m_hw = 200;
    doc.m_bf = 800;
    doc.m_hf = 150;
    // 200 + 150 - 40 - 2·10 - 24 - 12 = 254 mm for the bottom cover.
    for (const auto& [typed, refused] : {std::pair{"254", false}, std::pair{"255", true}}) {
      std::unique_ptr<DataDialog> dialog = MakeDataDialog(32790, doc, nullptr);
      dialog->open();
      Box(dialog.get(), "coverBottomBox")->setText(QString::fromLatin1(typed));
      dialog->accept();
      QCOMPARE(dialog->isVisible(), refused);
      if (QMessageBox* shown = OpenMessage(dialog.get())) CloseMessage(shown);
      dialog->reject();
    }
  }

  // With two bad boxes, the first one in the dialog's order is reported.
  void FirstBadBoxTakesTheFocus() {
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(32790, CVELMORDoc{}, nullptr);
    dialog->open();
    Box(dialog.get(), "coverTopBox")->setText(QStringLiteral("x"));
    Box(dialog.get(), "gammaCBox")->setText(QStringLiteral("y"));
    dialog->accept();
    QCOMPARE(dialog->focusWidget(), Box(dialog.get(), "gammaCBox"));
    QCOMPARE(dialog->findChildren<QMessageBox*>().size(), 1);
    CloseMessage(OpenMessage(dialog.get()));
    dialog->reject();
  }

  void RowZeroIsNeverTouched() {
    CVELMORDoc doc;
    doc.m_tension[0] = {7, 8, 9};
    doc.m_compression[0] = {1, 2, 3};
    doc.m_anchored[0] = {4, 5, 6};
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(32791, doc, nullptr);
    QVERIFY(!Box(dialog.get(), "tensionDiameter0"));
    for (QLineEdit* box : dialog->findChildren<QLineEdit*>()) box->setText(QStringLiteral("11"));
    dialog->open();
    dialog->accept();
    QVERIFY(FinishDataDialog(*dialog, doc));
    QCOMPARE(doc.m_tension[1].barCount, 11.0);
    QCOMPARE(doc.m_anchored[10].clearGap, 11.0);
    const std::tuple<LayerTable&, double, double, double> rowsZero[] = {
        {doc.m_tension, 7, 8, 9}, {doc.m_compression, 1, 2, 3}, {doc.m_anchored, 4, 5, 6}};
    for (const auto& [table, diameter, bars, gap] : rowsZero) {
      QCOMPARE(table[0].diameter, diameter);
      QCOMPARE(table[0].barCount, bars);
      QCOMPARE(table[0].clearGap, gap);
    }
  }

  void JobInformationTakesAnyText() {
    CVELMORDoc doc;
    std::unique_ptr<DataDialog> dialog = MakeDataDialog(32788, doc, nullptr);
    QCOMPARE(Box(dialog.get(), "clientBox")->text(), QStringLiteral("DEMO....(töö teliija)"));
    dialog->open();
    Box(dialog.get(), "jobTitleBox")->setText(QStringLiteral("Tala 'T-1' – õõvsus, 50%"));
    Box(dialog.get(), "clientBox")->setText(QString());
    Box(dialog.get(), "calculatedByBox")->setText(QStringLiteral("Jüri O'Neill"));
    dialog->accept();
    QVERIFY(FinishDataDialog(*dialog, doc));
    QCOMPARE(doc.m_jobTitle, std::string("Tala 'T-1' – õõvsus, 50%"));
    QCOMPARE(doc.m_client, std::string());
    QCOMPARE(doc.m_calculatedBy, std::string("Jüri O'Neill"));
    QCOMPARE(doc.m_programOwner, std::string("DEMO"));
  }

  // N_cp is one member, edited by the crack data and the shear diagram dialogs.
  void PrestressingForceIsShared() {
    CVELMORDoc doc;
    std::unique_ptr<DataDialog> cracks = MakeDataDialog(32805, doc, nullptr);
    cracks->open();
    Box(cracks.get(), "NcpBox")->setText(QStringLiteral("12,5"));
    cracks->accept();
    QVERIFY(FinishDataDialog(*cracks, doc));

    std::unique_ptr<DataDialog> diagram = MakeDataDialog(32810, doc, nullptr);
    QCOMPARE(Box(diagram.get(), "NcpBox")->text(), QStringLiteral("12.5"));
    diagram->open();
    Box(diagram.get(), "NcpBox")->setText(QStringLiteral("-3"));
    diagram->accept();
    QVERIFY(FinishDataDialog(*diagram, doc));

    QCOMPARE(Box(MakeDataDialog(32802, doc, nullptr).get(), "NcpBox")->text(),
             QStringLiteral("-3"));
  }
};

QTEST_MAIN(DataDlgTest)
#include "DataDlgTest.moc"
