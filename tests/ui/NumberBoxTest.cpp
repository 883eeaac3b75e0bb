// What the number boxes show for a value and what they read from a text.
#include <QTest>

#include "ui/dialogs/NumberBox.h"

// Data-driven tests: each _data slot adds rows that feed the slot of the same name, which runs
// once per row.
class NumberBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // A point or a comma is taken as the decimal separator, with an optional sign, exponent and
  // surrounding blanks.
  void ReadsAWholeNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "30" << 30.0;
    QTest::newRow("fraction") << "2.5" << 2.5;
    QTest::newRow("leading blanks") << "  \t42" << 42.0;
    QTest::newRow("trailing blanks") << "42 \t" << 42.0;
    QTest::newRow("blanks around a decimal comma") << " 0,425 " << 0.425;
    QTest::newRow("trailing point") << "12." << 12.0;
    QTest::newRow("exponent after a comma") << "2,5e3" << 2500.0;
    QTest::newRow("negative") << "-300" << -300.0;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("no leading zero") << ".5" << 0.5;
    QTest::newRow("exponent") << "2e5" << 200000.0;
    QTest::newRow("decimal comma") << "0,425" << 0.425;
    QTest::newRow("negative decimal comma") << "-1,15" << -1.15;
    QTest::newRow("comma after blanks") << "  3,4" << 3.4;
  }
  void ReadsAWholeNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    const std::optional<double> read = ReadNumber(text);
    QVERIFY(read.has_value());
    // The value must match exactly; on failure it is printed with 17 digits so a difference in the
    // last bits shows.
    QVERIFY2(*read == value, qPrintable(QString::number(*read, 'g', 17)));
  }

  // Anything that is not wholly a number is refused, so that a slip of the
  // finger ("12abc", "1,5,3") is never taken for the number it starts with.
  void ReadsNothingFromWhatIsNotANumber_data() {
    // Empty or blank text gives no value rather than zero.
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("letters") << "abc";
    QTest::newRow("letters before digits") << "x12";
    QTest::newRow("lone sign") << "-";
    QTest::newRow("comma first") << ",5";
    QTest::newRow("lone full stop") << ".";
    QTest::newRow("trailing letters") << "12abc";
    QTest::newRow("trailing unit") << "500 MPa";
    QTest::newRow("second comma") << "1,5,3";
    QTest::newRow("comma without digit after") << "12,";
    // Mixing a full stop and a comma is refused.
    QTest::newRow("comma after a full stop") << "1.5,3";
    QTest::newRow("thousands separated by a blank") << "1 000";
    QTest::newRow("not a number") << "nan";
    QTest::newRow("infinity") << "-inf";
    QTest::newRow("hexadecimal") << "0x10";
    // An exponent that overflows is refused rather than read as infinity.
    QTest::newRow("too large for a double") << "1e999";
  }
  void ReadsNothingFromWhatIsNotANumber() {
    QFETCH(QString, text);
    QVERIFY(!ReadNumber(text).has_value());
  }

  void ShowsFifteenSignificantDigits_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << 30.0 << "30";
    QTest::newRow("modulus") << 200000.0 << "200000";
    QTest::newRow("coefficient") << 0.425 << "0.425";
    QTest::newRow("factor") << 1.15 << "1.15";
    QTest::newRow("negative") << -300.0 << "-300";
    // 0.1 + 0.2 is 0.30000000000000004 at 17 digits; rounding to 15 significant digits gives 0.3.
    QTest::newRow("binary noise rounded away") << 0.1 + 0.2 << "0.3";
    // Very large and very small values switch to exponent form, with a signed two-digit exponent.
    QTest::newRow("large") << 1e20 << "1e+20";
    QTest::newRow("small") << 0.00001 << "1e-05";
  }
  void ShowsFifteenSignificantDigits() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberText(value), text);
  }

  // Whatever the box shows reads back as the same value.
  void ShownValuesReadBack() {
    // Each of these reads back exactly from its 15-digit text; 0.1 + 0.2 is left out, since its
    // text "0.3" reads as a different double.
    for (double value : {30.0, 0.425, 1.15, 2.5, 33000.0, -300.0, 1e-7}) {
      const std::optional<double> read = ReadNumber(NumberText(value));
      QVERIFY(read.has_value());
      QVERIFY2(*read == value, qPrintable(NumberText(value)));
    }
  }
};

QTEST_MAIN(NumberBoxTest)
#include "NumberBoxTest.moc"
