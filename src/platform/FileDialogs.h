#pragma once
// The platform's dialogs for choosing a file to open or to save to, behind a
// seam that tests answer.

#include <QString>

class QWidget;

namespace tromel {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The file chosen, or an empty string when the player cancelled.
    // The open dialog starts in folder; the save dialog in the folder of suggested.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                 const QString& filter);
};

}  // namespace tromel
