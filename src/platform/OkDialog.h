#pragma once
// A dialog about a board whose OK is its only way out: neither Escape nor a
// close request from the window system dismisses it.

#include <QDialog>

#include "platform/OwnButtonClose.h"

namespace tromel {

class OkDialog : public QDialog {
    Q_OBJECT
public:
    explicit OkDialog(Qt::WindowFlags flags);

protected:
    // Closes and destroys the dialog; for its OK alone.
    void closeByOk();

    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    OwnButtonClose closing_;
};

}  // namespace tromel
