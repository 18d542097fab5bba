#include "board/Geometry.h"

namespace tromel {

namespace {
template <std::size_t N>
std::array<int, N> validIndices(int slots, bool (*valid)(int))
{
    std::array<int, N> all{};
    std::size_t n = 0;
    for (int k = 0; k < slots; ++k)
        if (valid(k))
            all[n++] = k;
    return all;
}
}  // namespace

const std::array<int, kLine1Count>& line1Indices()
{
    static const auto all = validIndices<kLine1Count>(kLine1Slots, isLine1Index);
    return all;
}

const std::array<int, kLine2Count>& line2Indices()
{
    static const auto all = validIndices<kLine2Count>(kLine2Slots, isLine2Index);
    return all;
}

}  // namespace tromel
