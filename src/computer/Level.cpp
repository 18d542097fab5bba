#include "computer/Level.h"

#include "computer/MediumTurn.h"
#include "computer/Mozgi.h"
#include "computer/NoviceTurn.h"

namespace tromel {

std::string_view levelName(Level level)
{
    switch (level) {
    case Level::Novice: return "novice";
    case Level::Original: return "original";
    case Level::Medium: return "medium";
    case Level::Strong: return "strong";
    }
    return {};
}

std::optional<Level> levelNamed(std::string_view name)
{
    for (Level level : {Level::Novice, Level::Original, Level::Medium, Level::Strong})
        if (name == levelName(level))
            return level;
    return std::nullopt;
}

std::vector<Edge> computerTurn(Level level, const VGrid& v, const HGrid& h, const UniformSource& random,
                               const TurnLimits& limits)
{
    if (level == Level::Strong)
        return strongTurn(v, h, random, limits);
    if (level == Level::Medium)
        return mediumTurn(v, h, random);
    if (level == Level::Novice)
        return noviceTurn(v, h, random);
    return originalTurn(v, h, random());
}

}  // namespace tromel
