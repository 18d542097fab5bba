#pragma once
// Saved games as files, by the name the system gives them: read whole and
// checked before anything is taken, or written whole in the earlier file's
// place; what went wrong said in Russian, with the line it lies on.

#include <QByteArray>
#include <QString>

#include "record/SavedGame.h"

namespace tromel {

// The extension and the MIME type of a saved game, and the file dialogs' filter.
extern const QString kSavedGameSuffix;
QString savedGameFilter();

struct SavedGameFile {
    SavedGameRead read;
    QString error;  // empty when the game was read
};

SavedGameFile readSavedGameFile(const QByteArray& nativePath);
// The empty string on success, otherwise the failure's description. A game
// too long for reading back is not written.
QString writeSavedGameFile(const QByteArray& nativePath, const GameHistory& history);

}  // namespace tromel
