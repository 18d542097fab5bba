// The colour arithmetic the contrast colours are chosen and checked with:
// CIEDE2000 against the published test pairs of its formula, the contrast
// ratio at its ends, the simulated dichromacies leaving greys grey, and the
// figures the board's described colours were reported with.

#include <QTest>

#include "palette/ColourVision.h"

using namespace tromel::colour;

Q_DECLARE_METATYPE(tromel::colour::Lab)

class TestColourVision : public QObject {
    Q_OBJECT
private slots:
    void ciede2000_data();
    void ciede2000();
    void contrastRatios();
    void greysStayGrey();
    void reportedFigures();
};

// Sharma, Wu and Dalal (2005), Table 1: pairs 1, 7, 17–20 and 34.
void TestColourVision::ciede2000_data()
{
    QTest::addColumn<Lab>("x");
    QTest::addColumn<Lab>("y");
    QTest::addColumn<double>("difference");
    QTest::newRow("1") << Lab{50, 2.6772, -79.7751} << Lab{50, 0, -82.7485} << 2.0425;
    QTest::newRow("7") << Lab{50, 0, 0} << Lab{50, -1, 2} << 2.3669;
    QTest::newRow("17") << Lab{50, 2.5, 0} << Lab{73, 25, -18} << 27.1492;
    QTest::newRow("18") << Lab{50, 2.5, 0} << Lab{61, -5, 29} << 22.8977;
    QTest::newRow("19") << Lab{50, 2.5, 0} << Lab{56, -27, -3} << 31.9030;
    QTest::newRow("20") << Lab{50, 2.5, 0} << Lab{58, 24, 15} << 19.4535;
    QTest::newRow("34") << Lab{22.7233, 20.0904, -46.694} << Lab{23.0331, 14.973, -42.5619} << 2.0373;
}

void TestColourVision::ciede2000()
{
    QFETCH(Lab, x);
    QFETCH(Lab, y);
    QFETCH(double, difference);
    QVERIFY(std::abs(deltaE2000(x, y) - difference) < 5e-5);
    QVERIFY(std::abs(deltaE2000(y, x) - difference) < 5e-5);
}

void TestColourVision::contrastRatios()
{
    QCOMPARE(contrast({255, 255, 255}, {0, 0, 0}), 21.0);
    QCOMPARE(contrast({0, 0, 0}, {255, 255, 255}), 21.0);
    QCOMPARE(contrast({128, 0, 64}, {128, 0, 64}), 1.0);
    QCOMPARE(luminance({0, 255, 0}), 0.7152);
}

void TestColourVision::greysStayGrey()
{
    for (Vision v : kVisions)
        for (int grey : {0, 64, 190, 255}) {
            const Lab seenGrey = seen({grey, grey, grey}, v);
            const Lab normal = seen({grey, grey, grey}, Vision::Normal);
            QVERIFY2(deltaE76(seenGrey, normal) < 0.5, name(v));
        }
    QVERIFY(std::abs(seen({255, 255, 255}, Vision::Normal).L - 100) < 1e-3);
}

// The board's described colours, as they were measured from its screenshots:
// navy free edges 1.31 : 1 on black, the halo over black against a drawn
// edge 1.43 : 1 and ΔE 10 in deuteranopia.
void TestColourVision::reportedFigures()
{
    const Rgb navy{0, 0, 128}, halo{191, 191, 0}, green{0, 255, 0};
    QCOMPARE(qRound(contrast(navy, {0, 0, 0}) * 100), 131);
    QCOMPARE(qRound(contrast(halo, green) * 100), 143);
    QCOMPARE(qRound(difference76(halo, green, Vision::Deuteranopia)), 10);
    // Apart to a normal eye, close to a dichromat's.
    QVERIFY(difference76(halo, green, Vision::Normal) > 60);
}

QTEST_APPLESS_MAIN(TestColourVision)
#include "test_colour_vision.moc"
