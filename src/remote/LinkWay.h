#pragma once
// A second way a link settings window can make its link, with controls of
// its own in rows below the window's: the TCP/IP window's meeting through
// the internet. While it is chosen the window's roles start and call off its
// attempt instead of their own, under the texts it gives them, and the
// window's field takes what its validator lets through; it reports what the
// window's line should tell and hands over the link once it stands. It may
// start an attempt of its own from its rows, which the window then rests its
// roles for as for theirs.

#include <cstdint>

#include <QObject>
#include <QString>

class QValidator;

namespace tromel {

class Link;
struct Invitation;

class LinkWay : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The roles' texts while the way is chosen.
    struct RoleTexts {
        QString fieldLabel;
        QString call;
        QString wait;
    };

    // The height of its rows in twips.
    virtual int rowsHeight() const = 0;
    virtual bool chosen() const = 0;
    virtual RoleTexts roleTexts() const = 0;
    // What the window's field takes while the way is chosen; the way keeps it.
    virtual QValidator* fieldValidator() const = 0;
    // Off while an attempt runs.
    virtual void setEnabled(bool on) = 0;
    // Starts the calling role (with what the window's field holds) or the
    // waiting one; the description of a failure found at once, or an empty text.
    virtual QString start(bool calling, const QString& field) = 0;
    // Ends the attempt, if one runs; may be called from inside its own signals.
    virtual void callOff() = 0;
    // Chosen, with its rows set as an invitation says; the field's text for
    // the calling role follows.
    virtual QString takeInvitation(const Invitation& invitation) = 0;

signals:
    void chosenChanged(bool chosen);
    // An attempt of its own has begun; it ends as the roles' do.
    void attemptStarted();
    // What the window's line should tell; with `copied` set, a button beside
    // it puts that text on the clipboard, and with `invitation` set, another
    // puts that.
    void lineChanged(const QString& text, const QString& copied, const QString& invitation);
    // The link stands; player `firstPlayer` opens. The receiver owns the link.
    void stands(Link* link, uint8_t firstPlayer);
    // The waiting role's time is up.
    void expired();
    void failed(const QString& description);
};

}  // namespace tromel
