#include "review/RoundReview.h"

#include "board/Game.h"
#include "computer/PositionValue.h"

namespace tromel {

namespace {
int boxesLeft(const VGrid& v, const HGrid& h)
{
    int left = 0;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c)
            left += !boxComplete(v, h, {r, c});
    return left;
}
}  // namespace

RoundReview::RoundReview(const std::vector<Move>& moves, long nodeBudget) : budget_(nodeBudget)
{
    Game game;
    game.reset(ResetVariant::Load);
    for (const Move& m : moves) {
        Step step{game.VLine(), game.HLine()};
        const Play play = game.play(m.side, m.edge);
        if (!play.drawn)
            break;
        step.claimed = play.claimedCount;
        step.turnPasses = play.turnPasses;
        steps_.push_back(step);
    }
    moves_ = game.round().moves;
    steps_.push_back({game.VLine(), game.HLine()});
}

RoundReview::Judged RoundReview::judge(const VGrid& v, const HGrid& h) const
{
    const PositionPlan p = valueOfPosition(v, h, budget_);
    return {boxesLeft(v, h), p.boxes, p.turn.empty() ? Edge{} : p.turn.front(), p.exact};
}

int RoundReview::afterMove(const Judged& next, int claimed, bool turnPasses) const
{
    return claimed + (turnPasses ? next.boxesLeft - next.value : next.value);
}

std::optional<std::vector<ReviewedMove>> RoundReview::run(const std::function<bool(int done)>& goOn) const
{
    std::vector<Judged> judged;
    for (const Step& step : steps_) {
        judged.push_back(judge(step.v, step.h));
        if (!goOn(int(judged.size())))
            return std::nullopt;
    }
    std::vector<ReviewedMove> reviewed;
    for (size_t i = 0; i < moves_.size(); ++i) {
        const Step& step = steps_[i];
        ReviewedMove r;
        r.move = moves_[i];
        r.before = judged[i].value;
        r.after = afterMove(judged[i + 1], step.claimed, step.turnPasses);
        r.exact = judged[i].exact && judged[i + 1].exact;
        const Edge best = judged[i].best;
        // Values of neighbouring positions may be judged by different means
        // before the end is in reach: the best edge is played and valued the
        // same way as the edge drawn before the move is called a mistake.
        if (r.before - r.after >= kMistakeBoxes && best != r.move.edge) {
            VGrid v = step.v;
            HGrid h = step.h;
            gridCell(v, h, best) = kDrawn;
            int claimed = 0;
            for (const Box& b : boxesBeside(best))
                claimed += boxComplete(v, h, b);
            const int afterBest = afterMove(judge(v, h), claimed, claimed == 0);
            if (afterBest - r.after >= kMistakeBoxes) {
                r.better = best;
                r.reason = reasonOf(step.v, step.h, r.move.edge, best);
            }
        }
        reviewed.push_back(r);
    }
    return reviewed;
}

std::vector<int> mistakesOf(const std::vector<ReviewedMove>& reviewed, uint8_t side)
{
    std::vector<int> found;
    for (size_t i = 0; i < reviewed.size(); ++i)
        if (reviewed[i].move.side == side && reviewed[i].mistake())
            found.push_back(int(i));
    return found;
}

}  // namespace tromel
