// The numbers the dialogs and the input panel edit, and the values each takes.
#include <QSet>
#include <QTest>

#include "ui/dialogs/InputFields.h"

class InputFieldsTest : public QObject {
  Q_OBJECT

 private slots:
  // Every box of the panel is found by its name, so no two fields share one.
  void KeysAreUniqueAndEveryNumberIsThere() {
    QSet<QString> keys;
    for (const NumberField& field : NumberFields()) {
      QVERIFY2(!keys.contains(field.key), qPrintable(field.key));
      keys.insert(field.key);
    }
    // 8 concrete, 6 steel + 3 tables × 10 rows × 3, 6 section, 10 crack,
    // 11 × 2 points + N_cp, 2 forces, 4 deflection.
    QCOMPARE(NumberFields().size(), size_t(8 + 6 + 90 + 6 + 10 + 23 + 2 + 4));
    QVERIFY(FindNumberField(&CVELMORDoc::m_wMax));
    QVERIFY(FindNumberField(&CVELMORDoc::m_RH));
    QCOMPARE(FindNumberField(QStringLiteral("anchoredGap10"))->group, InputGroup::Reinforcement);
  }

  void ValuesOutsideTheirRangeAreRefused_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");  // empty: taken
    auto row = [](const char* key, double value, const char* message) {
      QTest::addRow("%s = %g", key, value)
          << QString::fromLatin1(key) << value << QString::fromUtf8(message);
    };
    // Relative humidity is taken from 20 to 100 %.
    row("RHBox", 19.9, "Suhteline niiskus RH must be from 20 to 100 %.");
    row("RHBox", 20, "");
    row("RHBox", 100, "");
    row("RHBox", 100.5, "Suhteline niiskus RH must be from 20 to 100 %.");
    // The crack-width limit is a width.
    row("wMaxBox", 0, "Lubatud prao laius w<sub>max</sub> must be greater than 0.");
    row("wMaxBox", 0.2, "");
    row("x3", -1, "");  // the diagram takes any abscissa and force
    row("v10", -25, "");
    row("tensionBars4", 2.5, "");
    // A safety factor or α_cc of 0 makes a design strength infinite, and
    // every resistance with it: the report would pass any section.
    row("gammaCBox", 0, "Osavarutegur γ<sub>c</sub> must be greater than 0.");
    row("gammaCBox", 1.2, "");
    row("gammaSBox", -1.15, "Armatuuri osavarutegur γ<sub>a</sub> must be greater than 0.");
    row("alphaCCBox", 0, "Koefitsent α<sub>cc</sub> must be greater than 0.");
    row("alphaCCBox", 0.85, "");
    // Negative counts and weights give negative areas and loads.
    row("stirrupLegsBox", 0, "Rangi lõigete arv must be greater than 0.");
    row("tensionBars4", -2, "Tõmbearmatuur, layer 4, n rauda must not be negative.");
    row("unitWeightBox", -25, "Mahukaal γ must not be negative.");
    row("unitWeightBox", 0, "");
    // Creep takes the concrete's age as a power: it has to be positive.
    row("ageAtStrikingBox", 0,
        "Betooni vanus raketisest vabastamisel t<sub>0</sub> must be greater than 0.");
  }
  void ValuesOutsideTheirRangeAreRefused() {
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(QString, message);
    const NumberField* field = FindNumberField(key);
    QVERIFY(field);
    CVELMORDoc doc;
    field->member(doc) = value;
    const std::optional<QString> refusal = CheckNumber(*field, doc);
    QCOMPARE(refusal.value_or(QString()), message);
  }

  // Bars that do not fit between the stirrup legs of a narrow web leave no
  // side cover at all: (100 - 2·10 - 6·24) / 2 = -32 mm.
  void NoCoverFitsBarsWiderThanTheWeb() {
    CVELMORDoc doc;
    doc.m_bw = 100;
    const NumberField* side = FindNumberField(&CVELMORDoc::m_coverSide);
    QCOMPARE(CheckNumber(*side, doc).value_or(QString()),
             QStringLiteral("Kaitsekiht küljel: the stirrup and the bars do not fit in the section "
                            "even without a cover."));
    doc.m_tension[1].barCount = 2;  // 100 - 20 - 48 = 32 mm: 16 mm each side
    doc.m_compression[1].barCount = 2;
    doc.m_coverSide = 16;
    QVERIFY(!CheckNumber(*side, doc));
    doc.m_coverSide = 16.5;
    QVERIFY(CheckNumber(*side, doc));
  }
};

QTEST_MAIN(InputFieldsTest)
#include "InputFieldsTest.moc"
