#pragma once
// "Разбор партии…" in "Игра" of a board played at one machine: the review of
// the game's rounds as they stand, the finished ones and the one in play, so
// an opened game is reviewed whole.

#include <vector>

#include <QObject>

#include "board/Game.h"
#include "review/ReviewRounds.h"

class QAction;

namespace tromel {

class BoardWindow;

class ReviewMenu : public QObject {
    Q_OBJECT
public:
    ReviewMenu(BoardWindow& board, const Game& game);

    void review_Click();

signals:
    void reviewRequested(const std::vector<RoundToReview>& rounds);

private:
    const Game& game_;
    QAction* review;
};

}  // namespace tromel
