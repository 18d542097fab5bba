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
    connect(menu, &QMenu::aboutToShow, this, [this] { review->setEnabled(!roundToReview().empty()); });
}

std::vector<Move> ReviewMenu::roundToReview() const
{
    if (!game_.round().moves.empty() || game_.finishedRounds().empty())
        return game_.round().moves;
    return game_.finishedRounds().back().moves;
}

void ReviewMenu::review_Click()
{
    const std::vector<Move> moves = roundToReview();
    if (!moves.empty())
        emit reviewRequested(moves);
}

}  // namespace tromel
