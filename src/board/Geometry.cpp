#include "board/Geometry.h"

namespace tromel {

const std::array<int, kLine1Count>& line1Indices()
{
    static const std::array<int, kLine1Count> all = [] {
        std::array<int, kLine1Count> a{};
        int n = 0;
        for (int k = 0; k < kLine1Slots; ++k)
            if (isLine1Index(k))
                a[n++] = k;
        return a;
    }();
    return all;
}

const std::array<int, kLine2Count>& line2Indices()
{
    static const std::array<int, kLine2Count> all = [] {
        std::array<int, kLine2Count> a{};
        int n = 0;
        for (int k = 0; k < kLine2Slots; ++k)
            if (isLine2Index(k))
                a[n++] = k;
        return a;
    }();
    return all;
}

}  // namespace tromel
