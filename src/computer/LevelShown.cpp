#include "computer/LevelShown.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "board/BoardWindow.h"
#include "platform/Look.h"

namespace tromel {

void showLevelOn(BoardWindow& board)
{
    auto* frame = board.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    auto* levels = board.findChild<QMenu*>(QStringLiteral("level"));
    if (!frame || !levels)
        return;
    // Below the computer's rounds won, centred as the figure is.
    QLabel* shown = look::label(frame, "levelShown", QString(), 120, 1575, 975, 210, look::kLightBlue,
                                Qt::AlignHCenter | Qt::AlignTop);
    shown->setFont(look::msSansSerif(8.25));
    // The item's text without its mnemonic, as it changes with the language too.
    for (QAction* level : levels->actions()) {
        const auto follow = [shown, level] {
            if (level->isChecked())
                shown->setText(level->iconText());
        };
        follow();
        QObject::connect(level, &QAction::changed, shown, follow);
    }
}

}  // namespace tromel
