// The meeting's secrets without a broker: the code's forms, the keys derived
// from it, the authenticated key exchange and the sealed messages, each
// checked against libsodium's own functions.

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include <sodium.h>

#include <QTest>

#include "meeting/Handshake.h"
#include "meeting/MeetingCode.h"
#include "meeting/MeetingSecrets.h"
#include "meeting/SealedChannel.h"

using namespace tromel;

namespace {
Bytes bytesOf(const char* text) { return Bytes(text, text + std::strlen(text)); }

const MeetingSecrets& secretsOf(const char* code)
{
    static std::map<std::string, MeetingSecrets> cache;
    auto it = cache.find(code);
    if (it == cache.end())
        it = cache.emplace(code, *MeetingSecrets::derive(*MeetingCode::parse(code))).first;
    return it->second;
}

// A host and a guest of one meeting after their handshake.
struct Met {
    explicit Met(const char* code = "4829-1533-7104")
        : host(secretsOf(code), Handshake::Role::Host), guest(secretsOf(code), Handshake::Role::Guest)
    {
        hello = guest.hello();
        answer = *host.answer(hello);
        QVERIFY(guest.accept(answer));
    }
    Handshake host, guest;
    Bytes hello, answer;
};

void flip(Bytes& b, std::size_t at) { b[at] ^= 0x01; }
}  // namespace

class TestMeeting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(sodium_init() >= 0); }
    void codeForms_data();
    void codeForms();
    void freshCodes();
    void secretsAreLibsodiumsStretchAndHash();
    void keyExchangeAgrees();
    void handshakeRefuses_data();
    void handshakeRefuses();
    void sealedAsLibsodiumSealsIt();
    void everyFrameOneLength();
    void unreadableContentPassedOver_data();
    void unreadableContentPassedOver();
    void channelDrops_data();
    void channelDrops();
};

void TestMeeting::codeForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("digits");  // empty: refused
    QTest::newRow("shown") << "4829-1533-7104" << "482915337104";
    QTest::newRow("bare") << "482915337104" << "482915337104";
    QTest::newRow("spaces") << "4829 1533 7104" << "482915337104";
    QTest::newRow("spaced dashes, around too") << "  4829 - 1533 - 7104 " << "482915337104";
    QTest::newRow("leading zeros") << "0000-0000-0007" << "000000000007";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("eleven digits") << "4829-1533-710" << "";
    QTest::newRow("thirteen digits") << "4829-1533-71045" << "";
    QTest::newRow("a letter") << "4829-1533-71O4" << "";
    QTest::newRow("a plus") << "+4829-1533-7104" << "";
    QTest::newRow("a dot") << "4829.1533.7104" << "";
    QTest::newRow("fullwidth digit") << "4829-1533-710\xef\xbc\x94" << "";
    QTest::newRow("many digits") << QString(40, QLatin1Char('1')) << "";
}

void TestMeeting::codeForms()
{
    QFETCH(QString, typed);
    QFETCH(QString, digits);
    const std::optional<MeetingCode> code = MeetingCode::parse(typed.toStdString());
    QCOMPARE(code.has_value(), !digits.isEmpty());
    if (!code)
        return;
    QCOMPARE(QString::fromStdString(code->digits()), digits);
    QCOMPARE(QString::fromStdString(code->shown()), digits.mid(0, 4) + '-' + digits.mid(4, 4) + '-' + digits.mid(8));
    QVERIFY(MeetingCode::parse(code->shown()) == *code);
}

// Drawn codes take every shape of the shown form and are not drawn twice.
void TestMeeting::freshCodes()
{
    std::set<std::string> seen;
    std::set<char> firstDigits;
    for (int i = 0; i < 2000; ++i) {
        const MeetingCode code = MeetingCode::fresh();
        const std::string shown = code.shown();
        QCOMPARE(shown.size(), size_t(14));
        QVERIFY(shown[4] == '-' && shown[9] == '-');
        QVERIFY(MeetingCode::parse(shown) == code);
        QVERIFY2(seen.insert(code.digits()).second, "a code drawn twice");
        firstDigits.insert(shown[0]);
    }
    QCOMPARE(firstDigits.size(), size_t(10));
}

// The topic and the handshake key are libsodium's Argon2id of the digits with the
// interactive limits, parted by BLAKE2b keyed with it; another code gives others.
void TestMeeting::secretsAreLibsodiumsStretchAndHash()
{
    const char* digits = "482915337104";
    unsigned char salt[crypto_pwhash_SALTBYTES];
    const char saltLabel[] = "tromel meeting salt v1";
    crypto_generichash(salt, sizeof salt, reinterpret_cast<const unsigned char*>(saltLabel), sizeof saltLabel - 1,
                       nullptr, 0);
    unsigned char stretched[32];
    QCOMPARE(crypto_pwhash(stretched, sizeof stretched, digits, 12, salt, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                           crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13),
             0);
    const auto keyed = [&](const char* label, std::size_t size) {
        Bytes out(size);
        crypto_generichash(out.data(), size, reinterpret_cast<const unsigned char*>(label), std::strlen(label),
                           stretched, sizeof stretched);
        return out;
    };
    const MeetingSecrets& s = secretsOf("4829-1533-7104");
    const Bytes topic = keyed("tromel meeting topic v1", 16);
    QCOMPARE(Bytes(s.topicId.begin(), s.topicId.end()), topic);
    QCOMPARE(Bytes(s.authKey.begin(), s.authKey.end()), keyed("tromel meeting handshake key v1", 32));
    char hex[33];
    sodium_bin2hex(hex, sizeof hex, topic.data(), topic.size());
    QCOMPARE(QString::fromStdString(s.topicRoot()), QStringLiteral("tromel/") + QLatin1String(hex));
    // Nothing of the code in the topic.
    QVERIFY(s.topicRoot().find(digits) == std::string::npos);

    const MeetingSecrets& other = secretsOf("4829-1533-7105");
    QVERIFY(other.topicId != s.topicId);
    QVERIFY(other.authKey != s.authKey);
}

// Each side's sending key is the other's receiving key, each frame's tag is
// libsodium's HMAC over what it says, and the same hello gets the same answer.
void TestMeeting::keyExchangeAgrees()
{
    Met m;
    QVERIFY(m.host.keys() && m.guest.keys());
    QCOMPARE(m.host.keys()->transmit, m.guest.keys()->receive);
    QCOMPARE(m.host.keys()->receive, m.guest.keys()->transmit);
    QVERIFY(m.host.keys()->transmit != m.host.keys()->receive);

    const MeetingSecrets& s = secretsOf("4829-1533-7104");
    const std::size_t signedHello = 1 + Handshake::kPublicKeyBytes;
    QCOMPARE(m.hello.size(), Handshake::kFrameBytes);
    QCOMPARE(m.hello[0], uint8_t('G'));
    QCOMPARE(crypto_auth_verify(m.hello.data() + signedHello, m.hello.data(), signedHello, s.authKey.data()), 0);
    Bytes signedAnswer(m.answer.begin(), m.answer.begin() + signedHello);
    signedAnswer.insert(signedAnswer.end(), m.hello.begin() + 1, m.hello.begin() + signedHello);
    QCOMPARE(m.answer[0], uint8_t('H'));
    QCOMPARE(crypto_auth_verify(m.answer.data() + signedHello, signedAnswer.data(), signedAnswer.size(),
                                s.authKey.data()),
             0);
    QCOMPARE(*m.host.answer(m.hello), m.answer);

    // Two meetings under the same code share no session key.
    Met again;
    QVERIFY(again.host.keys()->transmit != m.host.keys()->transmit);
}

void TestMeeting::handshakeRefuses_data()
{
    QTest::addColumn<QString>("what");
    for (const char* what : {"hello kind", "hello key first byte", "hello key last byte", "hello tag first byte",
                             "hello tag last byte", "hello cut short", "hello of another code", "a second guest",
                             "answer kind", "answer key", "answer tag", "answer for another guest",
                             "answer of another code", "answer to a host"})
        QTest::newRow(what) << QString::fromLatin1(what);
}

void TestMeeting::handshakeRefuses()
{
    QFETCH(QString, what);
    const MeetingSecrets& s = secretsOf("4829-1533-7104");
    Handshake host(s, Handshake::Role::Host);
    Handshake guest(s, Handshake::Role::Guest);
    Bytes hello = guest.hello();
    const std::size_t key = 1, tag = 1 + Handshake::kPublicKeyBytes;
    if (what.startsWith(QLatin1String("hello"))) {
        if (what == QLatin1String("hello kind"))
            hello[0] = 'H';
        else if (what == QLatin1String("hello key first byte"))
            flip(hello, key);
        else if (what == QLatin1String("hello key last byte"))
            flip(hello, tag - 1);
        else if (what == QLatin1String("hello tag first byte"))
            flip(hello, tag);
        else if (what == QLatin1String("hello tag last byte"))
            flip(hello, hello.size() - 1);
        else if (what == QLatin1String("hello cut short"))
            hello.pop_back();
        else
            hello = Handshake(secretsOf("4829-1533-7105"), Handshake::Role::Guest).hello();
        QVERIFY(!host.answer(hello));
        QVERIFY(!host.keys());
        // The real guest still gets in afterwards.
        QVERIFY(host.answer(guest.hello()));
        return;
    }
    if (what == QLatin1String("a second guest")) {
        QVERIFY(host.answer(hello));
        Handshake second(s, Handshake::Role::Guest);
        QVERIFY(!host.answer(second.hello()));
        return;
    }
    Bytes answer = *host.answer(hello);
    if (what == QLatin1String("answer kind"))
        answer[0] = 'G';
    else if (what == QLatin1String("answer key"))
        flip(answer, key + 5);
    else if (what == QLatin1String("answer tag"))
        flip(answer, tag + 5);
    else if (what == QLatin1String("answer for another guest")) {
        Handshake otherHost(s, Handshake::Role::Host);
        answer = *otherHost.answer(Handshake(s, Handshake::Role::Guest).hello());
    } else if (what == QLatin1String("answer of another code")) {
        const MeetingSecrets& o = secretsOf("4829-1533-7105");
        Handshake otherHost(o, Handshake::Role::Host);
        answer = *otherHost.answer(Handshake(o, Handshake::Role::Guest).hello());
    } else {
        QVERIFY(!host.accept(answer));
        return;
    }
    QVERIFY(!guest.accept(answer));
    QVERIFY(!guest.keys());
}

// A sealed frame is libsodium's XChaCha20-Poly1305 under the sending key, its
// counter as the nonce and its header as the authenticated data.
void TestMeeting::sealedAsLibsodiumSealsIt()
{
    Met m;
    SealedChannel host(*m.host.keys());
    const Bytes move = bytesOf("$V0101");
    host.seal(SealedChannel::Kind::KeepAlive, nullptr, 0);
    const Bytes frame = host.seal(SealedChannel::Kind::Data, move.data(), move.size());
    QCOMPARE(frame.size(), SealedChannel::kFrameBytes);
    QCOMPARE(frame[0], uint8_t('S'));
    QCOMPARE(Bytes(frame.begin() + 1, frame.begin() + 9), (Bytes{0, 0, 0, 0, 0, 0, 0, 1}));
    unsigned char nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES] = {};
    nonce[7] = 1;
    Bytes plain(frame.size() - 9 - crypto_aead_xchacha20poly1305_ietf_ABYTES);
    unsigned long long length = 0;
    QCOMPARE(crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &length, nullptr, frame.data() + 9,
                                                        frame.size() - 9, frame.data(), 9, nonce,
                                                        m.guest.keys()->receive.data()),
             0);
    // The kind, the content's length, the content, zeros to the frame's end.
    QCOMPARE(plain.size(), 2 + SealedChannel::kContentBytes);
    QCOMPARE(plain[0], uint8_t('D'));
    QCOMPARE(plain[1], uint8_t(move.size()));
    QCOMPARE(Bytes(plain.begin() + 2, plain.begin() + 2 + move.size()), move);
    QVERIFY(std::all_of(plain.begin() + 2 + move.size(), plain.end(), [](uint8_t b) { return b == 0; }));
    // Nothing of the move is readable in the frame.
    QVERIFY(std::search(frame.begin(), frame.end(), move.begin(), move.end()) == frame.end());
}

// A heartbeat, a pass, a move, the longest content and the farewell: one length on the wire.
void TestMeeting::everyFrameOneLength()
{
    Met m;
    SealedChannel guest(*m.guest.keys());
    SealedChannel host(*m.host.keys());
    const Bytes pass = bytesOf("$P"), move = bytesOf("$V0101");
    const Bytes longest(SealedChannel::kContentBytes, '#');
    const std::vector<Bytes> frames = {guest.seal(SealedChannel::Kind::KeepAlive, nullptr, 0),
                                       guest.seal(SealedChannel::Kind::Data, pass.data(), pass.size()),
                                       guest.seal(SealedChannel::Kind::Data, move.data(), move.size()),
                                       guest.seal(SealedChannel::Kind::Data, longest.data(), longest.size()),
                                       guest.seal(SealedChannel::Kind::Bye, nullptr, 0)};
    const std::vector<Bytes> contents = {{}, pass, move, longest, {}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        QCOMPARE(frames[i].size(), SealedChannel::kFrameBytes);
        const std::optional<SealedChannel::Opened> opened = host.open(frames[i]);
        QVERIFY(opened);
        QCOMPARE(opened->content, contents[i]);
    }
}

void TestMeeting::unreadableContentPassedOver_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("paddingByte");  // -1: zeros
    QTest::newRow("a length past the frame's room") << int(SealedChannel::kContentBytes) + 1 << -1;
    QTest::newRow("the longest length") << int(SealedChannel::kContentBytes) << 0;
    QTest::newRow("a byte after the content") << 2 << 1;
}

// A frame of the other side's keys whose content cannot be read takes its
// counter's place and is passed over, as a kind unknown here is.
void TestMeeting::unreadableContentPassedOver()
{
    QFETCH(int, length);
    QFETCH(int, paddingByte);
    Met m;
    Bytes plain(2 + SealedChannel::kContentBytes, 0);
    plain[0] = 'D';
    plain[1] = uint8_t(length);
    if (paddingByte >= 0)
        plain.back() = uint8_t(paddingByte);
    Bytes crafted(SealedChannel::kFrameBytes, 0);
    crafted[0] = 'S';
    unsigned char nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES] = {};
    unsigned long long sealed = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(crafted.data() + 9, &sealed, plain.data(), plain.size(), crafted.data(), 9,
                                               nullptr, nonce, m.guest.keys()->transmit.data());
    SealedChannel guest(*m.guest.keys()), host(*m.host.keys());
    const Bytes move = bytesOf("$V0101");
    guest.seal(SealedChannel::Kind::Data, move.data(), move.size());  // counter 0, the crafted frame's
    const Bytes next = guest.seal(SealedChannel::Kind::Data, move.data(), move.size());
    const bool readable = paddingByte == 0;
    const std::optional<SealedChannel::Opened> opened = host.open(crafted);
    QCOMPARE(opened.has_value(), readable);
    QVERIFY(host.open(next));
    QCOMPARE(host.drops().unopened + host.drops().replayed + host.drops().early, uint64_t(0));
}

void TestMeeting::channelDrops_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("unopened");
    QTest::addColumn<int>("replayed");
    QTest::addColumn<int>("early");
    QTest::newRow("in order") << "" << 0 << 0 << 0;
    QTest::newRow("replayed") << "replay" << 0 << 1 << 0;
    QTest::newRow("reordered") << "reorder" << 0 << 1 << 1;
    QTest::newRow("counter changed") << "counter" << 1 << 0 << 0;
    QTest::newRow("content changed") << "content" << 1 << 0 << 0;
    QTest::newRow("tag changed") << "tag" << 1 << 0 << 0;
    QTest::newRow("cut short") << "cut" << 1 << 0 << 0;
    QTest::newRow("lengthened") << "lengthened" << 1 << 0 << 0;
    QTest::newRow("a third client's keys") << "third" << 1 << 0 << 0;
    QTest::newRow("another meeting of the same code") << "other meeting" << 1 << 0 << 0;
    QTest::newRow("its own frame back") << "own" << 1 << 0 << 0;
    QTest::newRow("garbage") << "garbage" << 1 << 0 << 0;
}

// Whatever comes in between, the other side's own messages open in their order, each once.
void TestMeeting::channelDrops()
{
    QFETCH(QString, what);
    QFETCH(int, unopened);
    QFETCH(int, replayed);
    QFETCH(int, early);
    Met m;
    SealedChannel guest(*m.guest.keys());
    SealedChannel host(*m.host.keys());
    const Bytes a = bytesOf("$V0101"), b = bytesOf("$P");
    const Bytes first = guest.seal(SealedChannel::Kind::Data, a.data(), a.size());
    const Bytes second = guest.seal(SealedChannel::Kind::Data, b.data(), b.size());
    std::vector<Bytes> opened;
    const auto take = [&](const Bytes& frame) {
        if (auto o = host.open(frame))
            opened.push_back(o->content);
    };
    Bytes bad = first;
    if (what == QLatin1String("replay")) {
        take(first);
        take(first);
        take(second);
    } else if (what == QLatin1String("reorder")) {
        take(second);
        take(first);
        take(second);
        take(first);
    } else if (what.isEmpty()) {
        take(first);
        take(second);
    } else {
        if (what == QLatin1String("counter"))
            flip(bad, 8);
        else if (what == QLatin1String("content"))
            flip(bad, 10);
        else if (what == QLatin1String("tag"))
            flip(bad, bad.size() - 1);
        else if (what == QLatin1String("cut"))
            bad.resize(bad.size() - 1);
        else if (what == QLatin1String("lengthened"))
            bad.push_back(0);
        else if (what == QLatin1String("third")) {
            SessionKeys keys;
            randombytes_buf(keys.transmit.data(), keys.transmit.size());
            bad = SealedChannel(keys).seal(SealedChannel::Kind::Data, a.data(), a.size());
        } else if (what == QLatin1String("other meeting")) {
            Met other;
            bad = SealedChannel(*other.guest.keys()).seal(SealedChannel::Kind::Data, a.data(), a.size());
        } else if (what == QLatin1String("own")) {
            bad = host.seal(SealedChannel::Kind::Data, a.data(), a.size());
        } else {
            bad = Bytes(SealedChannel::kFrameBytes, 'x');
            bad[0] = 'S';
        }
        take(bad);
        take(first);
        take(second);
    }
    QCOMPARE(opened, (std::vector<Bytes>{a, b}));
    QCOMPARE(host.drops().unopened, uint64_t(unopened));
    QCOMPARE(host.drops().replayed, uint64_t(replayed));
    QCOMPARE(host.drops().early, uint64_t(early));
}

QTEST_GUILESS_MAIN(TestMeeting)
#include "test_meeting.moc"
