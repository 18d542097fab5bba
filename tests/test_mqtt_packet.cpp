// The MQTT 5 packets of the meeting's client: what it writes, byte for byte
// as the protocol lays them out, and what it reads of a broker's stream,
// whole or a byte at a time: the packets it takes, those that do not read as
// the protocol says, and those refused as too large from their fixed header
// alone, before any more of them is held.

#include <QTest>

#include "meeting/MqttPacket.h"

using namespace tromel;
using namespace tromel::mqtt;

// Lets Bytes travel in a QVariant, as the columns of the data tables need. The macro specializes a
// Qt template, so it stands outside every namespace and names the type in full.
Q_DECLARE_METATYPE(tromel::mqtt::Bytes)

namespace {

Bytes hex(const char* text)
{
    // Spaces only group the digits by field. fromHex skips a character that is no hex digit
    // instead of reporting it, so a typing slip shows up only as a row that does not compare.
    const QByteArray bytes = QByteArray::fromHex(QByteArray(text).replace(' ', ""));
    return Bytes(bytes.begin(), bytes.end());
}

QByteArray bytesOf(const Bytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())); }

// Turns a packet into one line of text, so that a row can state a whole stream as a single string.
// Fields that a packet leaves out show the values the reader gives them, and an absent keep-alive
// shows as "-".
QString described(const Packet& packet)
{
    if (const auto* p = std::get_if<ConnAck>(&packet))
        return QStringLiteral("connack %1 receive %2 keepalive %3 qos %4")
            .arg(p->reason)
            .arg(p->receiveMaximum)
            .arg(p->serverKeepAlive ? QString::number(*p->serverKeepAlive) : QStringLiteral("-"))
            .arg(p->maximumQos);
    if (const auto* p = std::get_if<SubAck>(&packet))
        return QStringLiteral("suback %1 %2").arg(p->packetId).arg(bytesOf(p->reasons).toHex());
    if (const auto* p = std::get_if<Publish>(&packet))
        return QStringLiteral("publish %1%2%3 %4 %5 %6")
            .arg(p->qos)
            .arg(p->retain ? QStringLiteral(" retained") : QString())
            .arg(p->duplicate ? QStringLiteral(" again") : QString())
            .arg(QString::fromStdString(p->topic))
            .arg(p->packetId)
            .arg(QString::fromLatin1(bytesOf(p->payload)));
    if (const auto* p = std::get_if<PubAck>(&packet))
        return QStringLiteral("puback %1 %2").arg(p->packetId).arg(p->reason);
    if (const auto* p = std::get_if<Disconnect>(&packet))
        return QStringLiteral("disconnect %1").arg(p->reason);
    // Whatever matched nothing above is taken for a PINGRESP. A new kind of packet needs its own
    // branch before this line, or it would be described as one.
    return QStringLiteral("pingresp");
}

// What the reader makes of the stream fed in pieces of `piece` bytes: the packets, then a fault if any.
QString read(const Bytes& stream, std::size_t bound, std::size_t piece, std::size_t* heldAtFault = nullptr)
{
    PacketReader reader(bound);
    QStringList out;
    std::size_t at = 0;
    while (at < stream.size() && reader.fault() == PacketReader::Fault::None) {
        // feed says how many bytes it took, which can be fewer than offered: it stops at the end
        // of a packet or at a fault. The next round offers the rest again from there.
        at += reader.feed(stream.data() + at, std::min(piece, stream.size() - at));
        // One take for each feed is enough only because feed does not run past a packet's end. For
        // "d0 00 40 02 0007" offered whole, the first round yields the PINGRESP and the second the
        // PUBACK.
        if (std::optional<Packet> packet = reader.take())
            out << described(*packet);
    }
    if (heldAtFault)
        *heldAtFault = reader.held();
    // The fault is asked about before the held bytes, because a reader that has refused a packet
    // still holds its first bytes and would otherwise be described as cut short.
    if (reader.fault() == PacketReader::Fault::TooLarge)
        out << QStringLiteral("too large");
    else if (reader.fault() == PacketReader::Fault::Malformed)
        out << QStringLiteral("malformed");
    else if (reader.held() > 0)
        out << QStringLiteral("cut short");
    return out.join(QStringLiteral("; "));
}

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data is not a test itself but fills
// the rows for the slot it is named after.
class TestMqttPacket : public QObject {
    Q_OBJECT
private slots:
    void written_data();
    void written();
    void read_data();
    void read();
    void tooLargeBeforeItsBody();
};

void TestMqttPacket::written_data()
{
    QTest::addColumn<Bytes>("packet");
    QTest::addColumn<Bytes>("bytes");
    // "MQTT", version 5, a clean start, keep-alive 10 s, Maximum Packet Size 4608, the client's name.
    QTest::newRow("CONNECT") << connectPacket("tromelabc", 10, 4608)
                             << hex("10 1b 0004 4d515454 05 02 000a 05 27 00001200 0009 74726f6d656c616263");
    // Packet 7, no properties, the filter at QoS 1 without our own messages.
    QTest::newRow("SUBSCRIBE") << subscribePacket(7, "a/b") << hex("82 09 0007 00 0003 612f62 05");
    // The first argument is the packet's number, and it also picks the QoS: 5 gives first byte 32
    // and the number after the topic, while 0 in the next row gives 30 and no number.
    QTest::newRow("PUBLISH at QoS 1") << publishPacket(5, "t", {'x', 'y'}) << hex("32 08 0001 74 0005 00 7879");
    QTest::newRow("PUBLISH at QoS 0") << publishPacket(0, "t", {'x', 'y'}) << hex("30 06 0001 74 00 7879");
    // The remaining length is 2 + 1 + 1 + 200 = 204. Its low seven bits are 76, or 4c, and the
    // continuation bit makes that cc; the 128 left over is the second byte, 01.
    Bytes long200 = hex("30 cc01 0001 74 00");
    long200.resize(long200.size() + 200, 'z');
    QTest::newRow("a remaining length of two bytes") << publishPacket(0, "t", Bytes(200, 'z')) << long200;
    QTest::newRow("PUBACK") << pubAckPacket(0x1234) << hex("40 02 1234");
    QTest::newRow("PINGREQ") << pingReqPacket() << hex("c0 00");
    QTest::newRow("DISCONNECT") << disconnectPacket() << hex("e0 00");
}

void TestMqttPacket::written()
{
    QFETCH(Bytes, packet);
    QFETCH(Bytes, bytes);
    QCOMPARE(packet, bytes);
}

void TestMqttPacket::read_data()
{
    QTest::addColumn<Bytes>("stream");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QString>("expected");
    // The default bound is the Maximum Packet Size that the CONNECT row announces. Only rows about
    // the bound itself, or that must keep clear of it, pass another.
    const auto row = [](const char* name, const char* bytes, const char* expected, int bound = 4608) {
        QTest::newRow(name) << hex(bytes) << bound << QString::fromUtf8(expected);
    };
    row("CONNACK", "20 03 00 00 00", "connack 0 receive 65535 keepalive - qos 2");
    row("CONNACK with the broker's limits", "20 0b 00 00 08 21 0014 13 001e 24 01",
        "connack 0 receive 20 keepalive 30 qos 1");
    // The properties fill 15 hex, 21 bytes: 5 + 2 + 7 + 5 + 2. They must be stepped over by their
    // right sizes, though none of them changes the description.
    row("CONNACK with strings, flags and a user property", "20 18 00 00 15 1f 0002 6f6b 25 01 26 0001 6b 0001 76 27 00001000 28 00",
        "connack 0 receive 65535 keepalive - qos 2");
    row("CONNACK refusing", "20 03 00 87 00", "connack 135 receive 65535 keepalive - qos 2");
    row("SUBACK", "90 04 0001 00 01", "suback 1 01");
    row("SUBACK refusing", "90 04 0001 00 87", "suback 1 87");
    row("PUBLISH at QoS 1", "32 0a 0003 612f62 0007 00 6869", "publish 1 a/b 7 hi");
    row("PUBLISH at QoS 0, retained", "31 08 0003 612f62 00 6869", "publish 0 retained a/b 0 hi");
    row("PUBLISH again", "3a 0a 0003 612f62 0007 00 6869", "publish 1 again a/b 7 hi");
    row("PUBLISH with properties", "30 14 0001 74 0e 02 0000003c 01 01 26 0001 6b 0001 76 6869", "publish 0 t 0 hi");
    row("PUBLISH with nothing in it", "30 04 0001 74 00", "publish 0 t 0 ");
    row("PUBACK short", "40 02 0007", "puback 7 0");
    row("PUBACK no subscribers", "40 03 0007 10", "puback 7 16");
    row("PUBACK refusing, with a reason", "40 08 0007 87 04 1f 0001 78", "puback 7 135");
    row("PINGRESP, then PUBACK", "d0 00 40 02 0007", "pingresp; puback 7 0");
    row("DISCONNECT", "e0 00", "disconnect 0");
    row("DISCONNECT taken over", "e0 01 8e", "disconnect 142");
    row("DISCONNECT with a reason string", "e0 06 8e 04 1f 0001 78", "disconnect 142");
    // The bound counts the whole packet, fixed header included: 3e is 62, and the two header bytes
    // make 64. Six bytes are written here, so 58 letters fill the rest.
    Bytes atBound = hex("30 3e 0001 74 00");
    atBound.resize(64, 'a');
    QTest::newRow("at the bound") << atBound << 64 << QStringLiteral("publish 0 t 0 ") + QString(58, QLatin1Char('a'));
    row("cut short", "32 0a 0003 612f", "cut short");

    row("a CONNECT from the broker", "10 00", "malformed");
    row("PUBREC", "50 02 0007", "malformed");
    row("AUTH", "f0 00", "malformed");
    row("PUBACK with flags", "42 02 0007", "malformed");
    row("PUBACK for packet 0", "40 02 0000", "malformed");
    row("PUBACK with a reason no PUBACK has", "40 03 0007 05", "malformed");
    row("PINGRESP with a body", "d0 01 00", "malformed");
    // The QoS is bits 1 and 2 of the first byte, so 34 carries 2 and 36 carries 3. The protocol
    // knows QoS 2, but this client subscribes at QoS 1 at most.
    row("PUBLISH at QoS 2", "34 0a 0003 612f62 0007 00 6869", "malformed");
    row("PUBLISH at QoS 3", "36 0a 0003 612f62 0007 00 6869", "malformed");
    row("PUBLISH again at QoS 0", "38 08 0003 612f62 00 6869", "malformed");
    row("PUBLISH for packet 0", "32 0a 0003 612f62 0000 00 6869", "malformed");
    row("PUBLISH without a topic", "30 03 0000 00", "malformed");
    row("PUBLISH to a pattern", "30 04 0001 23 00", "malformed");
    // Property 23 is well formed here, but a broker may use an alias only if the client's CONNECT
    // allowed some, and the one above announces nothing but its packet size.
    row("PUBLISH with a topic alias", "30 07 0001 74 03 23 0001", "malformed");
    row("PUBLISH with a topic not UTF-8", "30 05 0002 c328 00", "malformed");
    row("PUBLISH with a NUL in its topic", "30 05 0002 7400 00", "malformed");
    // c0 af would decode to 2f, the slash, in two bytes where one suffices. Taking it would give
    // one topic two spellings.
    row("PUBLISH with an overlong UTF-8 slash", "30 05 0002 c0af 00", "malformed");
    row("PUBLISH with a surrogate", "30 06 0003 eda080 00", "malformed");
    // The topic takes three of the five bytes and the property length one. It claims five bytes of
    // properties where one is left.
    row("PUBLISH with its properties past its end", "30 05 0001 74 05 01", "malformed");
    row("PUBLISH with a payload format of 2", "30 06 0001 74 02 01 02", "malformed");
    row("PUBLISH with a property of CONNACK", "30 07 0001 74 03 21 0014", "malformed");
    row("PUBLISH with a property twice", "30 08 0001 74 04 01 00 01 00", "malformed");
    row("CONNACK with flags", "20 03 02 00 00", "malformed");
    row("CONNACK refusing with a session", "20 03 01 87 00", "malformed");
    row("CONNACK with a reason no CONNACK has", "20 03 00 05 00", "malformed");
    row("CONNACK with an unknown property", "20 05 00 00 02 7f 00", "malformed");
    row("CONNACK with a receive maximum of 0", "20 06 00 00 03 21 0000", "malformed");
    row("CONNACK with a maximum QoS of 2", "20 05 00 00 02 24 02", "malformed");
    row("CONNACK with a property twice", "20 09 00 00 06 21 0014 21 0014", "malformed");
    row("CONNACK with a string past its end", "20 06 00 00 03 1f 0005", "malformed");
    row("CONNACK with bytes after its properties", "20 04 00 00 00 00", "malformed");
    row("SUBACK granting QoS 2", "90 04 0001 00 02", "malformed");
    row("SUBACK without a reason", "90 03 0001 00", "malformed");
    // Four length bytes reach at most 268,435,455, below this bound of 1,073,741,824. With the
    // default bound the packet would be refused as too large before its fifth length byte was
    // seen.
    row("a remaining length of five bytes", "30 ff ff ff ff 01", "malformed", 1 << 30);
    row("a remaining length longer than it needs", "d0 80 00", "malformed");

    // 3f is 63, which with the two header bytes makes 65, one more than the bound and than the row
    // that passes above.
    row("past the bound", "30 3f 0001 74 00", "too large", 64);
    // The last length byte, 64 hex, is 100, worth 100 × 128 × 128 × 128 = 209,715,200 bytes.
    row("200 MiB", "30 80 80 80 64", "too large");
    row("a CONNACK of 200 MiB", "20 80 80 80 64 00 00", "too large");
    row("after a packet", "d0 00 30 80 80 80 64", "pingresp; too large");
}

// Whole, or a byte at a time, the same.
void TestMqttPacket::read()
{
    QFETCH(Bytes, stream);
    QFETCH(int, bound);
    QFETCH(QString, expected);
    // The leading :: reaches the free function, which the slot of the same name hides.
    QCOMPARE(::read(stream, std::size_t(bound), stream.size()), expected);
    QCOMPARE(::read(stream, std::size_t(bound), 1), expected);
}

// A packet past the bound is refused on the byte of its length that says so:
// of 200 MiB, on the third, a length of at least 16,384 bytes. The reader
// holds those three bytes and takes nothing more.
void TestMqttPacket::tooLargeBeforeItsBody()
{
    Bytes stream = hex("32 80 80 80 64 0003 612f62 0007 00");
    // Plenty of body follows, so a reader that went on past the length would show it in the counts
    // below.
    stream.resize(stream.size() + 65536, 'x');
    std::size_t held = 0;
    QCOMPARE(::read(stream, 4608, stream.size(), &held), QStringLiteral("too large"));
    QCOMPARE(held, std::size_t(3));
    PacketReader reader(4608);
    QCOMPARE(reader.feed(stream.data(), stream.size()), std::size_t(3));
    // Nothing wanted and nothing taken: the fault lasts, and further bytes of the stream do not
    // revive the reader.
    QCOMPARE(reader.wanted(), std::size_t(0));
    QCOMPARE(reader.feed(stream.data() + 3, stream.size() - 3), std::size_t(0));
    // A length of two bytes that the bound allows is read on.
    PacketReader larger(20000);
    // The same three bytes promise at least 16,384, which is still under 20,000, so the verdict
    // has to wait for the next length byte.
    QCOMPARE(larger.feed(stream.data(), 3), std::size_t(3));
    QCOMPARE(larger.fault(), PacketReader::Fault::None);
}

// The packets need no window, so the test runs under a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestMqttPacket)
#include "test_mqtt_packet.moc"
