// The move text, its one tokenizer and the stream reader, without any window.

#include <random>

#include <QTest>

#include "board/Game.h"
#include "wire/MoveText.h"
#include "wire/StreamReader.h"

using namespace tromel;
using namespace tromel::net;

Q_DECLARE_METATYPE(tromel::EdgeKind)

namespace {
Message move(EdgeKind edge, int column, int row) { return {MessageKind::Move, {edge, row, column}, {}}; }
Message pass() { return {MessageKind::Pass, {}, {}}; }

std::vector<Message> readAll(const std::vector<std::string>& deliveries)
{
    StreamReader reader;
    std::vector<Message> out;
    for (const std::string& d : deliveries) {
        HeldQueue held;
        reader.feed(d, held);
        while (!held.empty())
            out.push_back(held.pop());
        if (reader.buffered() > 3)
            return {};
    }
    return out;
}

QString describe(const std::vector<Message>& ms)
{
    QStringList parts;
    for (const Message& m : ms) {
        if (m.kind == MessageKind::Move)
            parts << QStringLiteral("%1(%2,%3)").arg(m.edge.kind == EdgeKind::Vertical ? 'V' : 'H').arg(m.edge.col).arg(m.edge.row);
        else if (m.kind == MessageKind::Pass)
            parts << QStringLiteral("P");
        else
            parts << QStringLiteral("T\"%1\"").arg(QString::fromStdString(m.text));
    }
    return parts.join(QLatin1Char(' '));
}
}  // namespace

class TestMessages : public QObject {
    Q_OBJECT
private slots:
    void encoding_data();
    void encoding();
    void decoding_data();
    void decoding();
    void everyEdgeTravelsAndComesBack();
    void anySplitOfATurnReadsTheSame();
    void malformed_data();
    void malformed();
    void randomBytesStayInsideTheBoard();
    void tokens_data();
    void tokens();
    void startWaitsForItsRest_data();
    void startWaitsForItsRest();
};

void TestMessages::encoding_data()
{
    QTest::addColumn<EdgeKind>("kind");
    QTest::addColumn<int>("k");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("V(1,1)") << EdgeKind::Vertical << line1Index(1, 1) << QByteArray("$V33");
    QTest::newRow("V row 2 col 5") << EdgeKind::Vertical << line1Index(2, 5) << QByteArray("$V74");
    QTest::newRow("V(11,11)") << EdgeKind::Vertical << line1Index(11, 11) << QByteArray("$V==");
    QTest::newRow("H row 10 col 12") << EdgeKind::Horizontal << line2Index(10, 12) << QByteArray("$H><");
    QTest::newRow("H(1,8)") << EdgeKind::Horizontal << line2Index(1, 8) << QByteArray("$H:3");
}

void TestMessages::encoding()
{
    QFETCH(EdgeKind, kind);
    QFETCH(int, k);
    QFETCH(QByteArray, wire);
    QCOMPARE(QByteArray::fromStdString(encodeMove(itemEdge(kind, k))), wire);
    QCOMPARE(QByteArray::fromStdString(kPass), QByteArray("$P"));
}

void TestMessages::decoding_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QString>("edge");  // empty: no move
    QTest::newRow("V(1,1)") << QByteArray("$V33") << QStringLiteral("V(1,1)");
    QTest::newRow("H(10,12)") << QByteArray("$H><") << QStringLiteral("H(10,12)");
    QTest::newRow("V(11,11)") << QByteArray("$V==") << QStringLiteral("V(11,11)");
    QTest::newRow("column past the vertical edges") << QByteArray("$V>3") << QString();
    QTest::newRow("row past the horizontal edges") << QByteArray("$H3=") << QString();
    QTest::newRow("zero coordinates") << QByteArray("$V22") << QString();
    QTest::newRow("coordinate bytes above 127") << QByteArray("$H\xb3\xb3") << QString();
    QTest::newRow("small letter") << QByteArray("$v33") << QString();
    QTest::newRow("pass") << QByteArray("$P33") << QString();
    QTest::newRow("cut short") << QByteArray("$V3") << QString();
    QTest::newRow("one byte more") << QByteArray("$V333") << QString();
    QTest::newRow("no dollar") << QByteArray("#V33") << QString();
}

void TestMessages::decoding()
{
    QFETCH(QByteArray, wire);
    QFETCH(QString, edge);
    const std::optional<Edge> e = decodeMove({wire.constData(), static_cast<std::size_t>(wire.size())});
    QCOMPARE(e ? QStringLiteral("%1(%2,%3)").arg(e->kind == EdgeKind::Vertical ? 'V' : 'H').arg(e->row).arg(e->col) : QString(),
             edge);
    if (e)
        QCOMPARE(QByteArray::fromStdString(encodeMove(*e)), wire);
}

void TestMessages::everyEdgeTravelsAndComesBack()
{
    std::string all;
    std::vector<Message> expected;
    for (const Edge& e : innerEdges()) {
        all += encodeMove(e);
        expected.push_back(move(e.kind, e.col, e.row));
    }
    QCOMPARE(expected.size(), size_t(241));
    QCOMPARE(describe(readAll({all})), describe(expected));
}

// A whole turn: two box-closing moves, the move that closes none, the pass.
void TestMessages::anySplitOfATurnReadsTheSame()
{
    const std::string turn = "$V33$H33$V>=$P";
    const std::vector<Message> expected = {move(EdgeKind::Vertical, 1, 1), move(EdgeKind::Horizontal, 1, 1),
                                           move(EdgeKind::Vertical, 12, 11), pass()};
    // (12, 11) lies outside the vertical edges: dropped, the rest goes on.
    std::vector<Message> inRange = expected;
    inRange.erase(inRange.begin() + 2);
    QCOMPARE(describe(readAll({turn})), describe(inRange));

    std::vector<std::string> bytes;
    for (char c : turn)
        bytes.emplace_back(1, c);
    QCOMPARE(describe(readAll(bytes)), describe(inRange));

    std::mt19937 gen(7);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<std::string> pieces;
        for (std::size_t at = 0; at < turn.size();) {
            const std::size_t n = 1 + gen() % 5;
            pieces.push_back(turn.substr(at, n));
            at += n;
        }
        QCOMPARE(describe(readAll(pieces)), describe(inRange));
    }
}

void TestMessages::malformed_data()
{
    QTest::addColumn<QStringList>("deliveries");
    QTest::addColumn<QString>("read");
    auto row = [](const char* name, QStringList d, const char* read) { QTest::newRow(name) << d << QString::fromLatin1(read); };
    row("noise before a move", {"hello\r\nCONNECT 9600\r\n$V33"}, "V(1,1)");
    row("small letter after $", {"$v33$p$t hi"}, "");
    row("unknown tags", {"$A$Z$$V33"}, "V(1,1)");
    row("move cut short by the next message", {"$V3$P"}, "P");
    row("move with one coordinate cut short", {"$H$P"}, "P");
    row("coordinates out of range", {"$V23$V3?$H?3$H3=$V\x7f\x7f$H\xff\xff", "$P"}, "P");
    row("zero coordinates", {"$V22$H22"}, "");
    row("rows and columns past the inner edges", {"$H3=$H3>$V=>$V>="}, "");
    row("text runs to the end of its delivery", {"$Thi $P there", "$P"}, "T\"hi $P there\" P");
    row("text after a move", {"$V33$T", "x"}, "V(1,1) T\"\"");
    row("tag split across deliveries", {"$", "T", "$", "P"}, "T\"\" P");
    row("trailing dollar waits", {"junk$", "V", "3", "3"}, "V(1,1)");
}

void TestMessages::malformed()
{
    QFETCH(QStringList, deliveries);
    QFETCH(QString, read);
    std::vector<std::string> d;
    for (const QString& s : deliveries)
        d.push_back(s.toLatin1().toStdString());
    QCOMPARE(describe(readAll(d)), read);
}

// Megabytes of random bytes in random deliveries: the reader keeps at most a
// message's start, and what it lets through draws only inner edges.
void TestMessages::randomBytesStayInsideTheBoard()
{
    std::mt19937 gen(11);
    StreamReader reader;
    Game game;
    game.reset(ResetVariant::Load);
    int moves = 0;
    // Dollars and tags often enough that moves and passes come through; a
    // "$T" swallows the rest of its delivery, so it is left to chance.
    const std::string alphabet = "$$$$VHPvhpt3456789:;<=>?\x01\xff";
    for (int delivery = 0; delivery < 400; ++delivery) {
        std::string bytes(1 + gen() % 8192, '\0');
        for (char& c : bytes)
            c = gen() % 4 == 0 ? static_cast<char>(gen()) : alphabet[gen() % alphabet.size()];
        HeldQueue held;
        reader.feed(bytes, held);
        while (!held.empty()) {
            const Message m = held.pop();
            if (m.kind == MessageKind::Move) {
                QVERIFY(isInnerEdge(m.edge));
                game.play(2, m.edge);
                ++moves;
            }
        }
        QVERIFY(reader.buffered() <= 3);
    }
    QVERIFY(moves > 100);
    for (int r = 0; r <= 12; ++r)
        for (int c = 0; c <= 12; ++c)
            QVERIFY(game.VLine()[r][c] == kDrawn || (isInnerEdge({EdgeKind::Vertical, r, c}) && game.VLine()[r][c] == kFree));
    for (int r = 0; r <= 11; ++r)
        for (int c = 0; c <= 13; ++c)
            QVERIFY(game.HLine()[r][c] == kDrawn ||
                    (isInnerEdge({EdgeKind::Horizontal, r, c}) && game.HLine()[r][c] == kFree));
}

void TestMessages::tokens_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("token");  // what readToken says, and its length
    QTest::newRow("a move") << QByteArray("$V33$P") << "V(1,1) 4";
    QTest::newRow("a pass") << QByteArray("$P$V33") << "P 2";
    QTest::newRow("a text to the end") << QByteArray("$Thi $P") << "T\"hi $P\" 7";
    QTest::newRow("an empty text") << QByteArray("$T") << "T\"\" 2";
    QTest::newRow("a dollar alone") << QByteArray("$") << "cut short 1";
    QTest::newRow("a tag alone") << QByteArray("$H") << "cut short 2";
    QTest::newRow("one coordinate") << QByteArray("$V3") << "cut short 3";
    QTest::newRow("a dollar for the column") << QByteArray("$V$P") << "off the board 2";
    QTest::newRow("a dollar for the row") << QByteArray("$V3$P") << "off the board 3";
    QTest::newRow("a dollar at the end") << QByteArray("$V$") << "off the board 2";
    QTest::newRow("no inner edge") << QByteArray("$V>3$P") << "off the board 4";
    QTest::newRow("no dollar") << QByteArray("V33") << "not a message 1";
    QTest::newRow("unknown tag") << QByteArray("$X33") << "not a message 1";
    QTest::newRow("small letter") << QByteArray("$p") << "not a message 1";
    QTest::newRow("two dollars") << QByteArray("$$P") << "not a message 1";
    QTest::newRow("nothing") << QByteArray() << "cut short 0";
}

void TestMessages::tokens()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, token);
    const Token t = readToken({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    QString read;
    switch (t.kind) {
    case TokenKind::Message:
        read = describe({t.message});
        break;
    case TokenKind::CutShort:
        read = QStringLiteral("cut short");
        break;
    case TokenKind::NotAMessage:
        read = QStringLiteral("not a message");
        break;
    case TokenKind::OffBoard:
        read = QStringLiteral("off the board");
        break;
    }
    QCOMPARE(read + QLatin1Char(' ') + QString::number(t.length), token);
}

void TestMessages::startWaitsForItsRest_data()
{
    QTest::addColumn<QByteArray>("delivery");
    QTest::addColumn<int>("buffered");  // bytes the reader keeps for the next delivery
    QTest::newRow("a dollar") << QByteArray("junk$") << 1;
    QTest::newRow("a tag") << QByteArray("$V33$H") << 2;
    QTest::newRow("one coordinate") << QByteArray("$P$V3") << 3;
    QTest::newRow("a move that gave way to a dollar") << QByteArray("$V$") << 1;
    QTest::newRow("its row a dollar") << QByteArray("$V3$") << 1;
    QTest::newRow("a whole move") << QByteArray("$V33") << 0;
    QTest::newRow("a text") << QByteArray("$Thi $V3") << 0;
    QTest::newRow("noise") << QByteArray("RING\r\n") << 0;
    QTest::newRow("an unknown tag") << QByteArray("$X") << 0;
}

void TestMessages::startWaitsForItsRest()
{
    QFETCH(QByteArray, delivery);
    QFETCH(int, buffered);
    StreamReader reader;
    HeldQueue held;
    reader.feed({delivery.constData(), static_cast<std::size_t>(delivery.size())}, held);
    QCOMPARE(int(reader.buffered()), buffered);
}

QTEST_APPLESS_MAIN(TestMessages)
#include "test_messages.moc"
