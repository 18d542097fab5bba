#include "computer/StrongTurn.h"

namespace tromel {

std::vector<Edge> strongTurn(const VGrid& v, const HGrid& h, const UniformSource& random, const TurnLimits& limits)
{
    return strongPlan(v, h, random, limits).turn;
}

PlanPolicy strongPolicy(const TurnLimits& limits, const UniformSource* random)
{
    PlanPolicy turn;
    turn.limits = limits;
    // The shares of the turn's budget (nodes among chains and rings, a few
    // hundred nanoseconds each, or time) that its steps may spend, each of
    // what the steps before it left.
    turn.exact.share = 0.5;
    turn.control.share = 1.0;
    turn.shallow.share = 0.8;
    turn.random = random;
    return turn;
}

PositionPlan strongPlan(const VGrid& v, const HGrid& h, const UniformSource& random, const TurnLimits& limits)
{
    return planPosition(v, h, strongPolicy(limits, &random));
}

}  // namespace tromel
