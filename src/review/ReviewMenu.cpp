#include "review/ReviewMenu.h"

#include <QAction>
#include <QMenu>

#include "board/BoardWindow.h"
#include "platform/Retranslated.h"

namespace tromel {

ReviewMenu::ReviewMenu(BoardWindow& board, const Game& game) : QObject(&board), game_(game)
{
    setObjectName(QStringLiteral("reviewMenu"));
    QMenu* menu = board.gameMenu();
    review = new QAction(menu);
    keepTranslated(&board, this, [this] { review->setText(tr("&Разбор партии…")); });
    review->setObjectName(QStringLiteral("review"));
    menu->insertAction(board.gameMenuSeparator(), review);
    connect(review, &QAction::triggered, this, &ReviewMenu::review_Click);
    // Whether there is a round to review is asked when the menu opens.
    connect(menu, &QMenu::aboutToShow, this, [this] { review->setEnabled(!roundsToReview(game_).empty()); });
}

void ReviewMenu::review_Click()
{
    const std::vector<RoundToReview> rounds = roundsToReview(game_);
    if (!rounds.empty())
        emit reviewRequested(rounds);
}

}  // namespace tromel
