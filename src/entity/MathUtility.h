#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

namespace arena {

// Random numbers, shuffles, curves and number texts shared by the game. Random and the shuffles draw from the seeded
// gameplay stream, so a seeded headless run replays; CosmeticRandom draws from the cosmetic stream and is for what
// only changes how things look or sound, so that changing such a draw never changes a match.
class MathUtility {
public:
    // Uniform in [min, max); min when max <= min.
    static float Random(float min, float max);
    // Uniform from min to max - 1; min when max <= min.
    static int Random(int min, int max);
    // As Random, from the cosmetic stream.
    static float CosmeticRandom(float min, float max);
    static int CosmeticRandom(int min, int max);

    // Random cyclic permutation: for i from the last index down to 1 swap i with a j drawn from 0..i-1, so every
    // element leaves its place. Works on vectors, arrays and spans.
    template <std::ranges::random_access_range R>
    static void SortRandom(R&& items) {
        const auto count = static_cast<int>(std::ranges::size(items));
        auto first = std::ranges::begin(items);
        for (int i = count - 1; i >= 1; --i) {
            const int j = Random(0, i);
            using std::swap;
            swap(first[i], first[j]);
        }
    }

    template <std::ranges::random_access_range R>
    static void Swap(R&& items, int index1, int index2) {
        auto first = std::ranges::begin(items);
        using std::swap;
        swap(first[index1], first[index2]);
    }

    // Ten swaps of two positions drawn with Random(0, length). An empty array is left alone.
    static void RandomSortArr(std::span<int> arr);

    // Quadratic Bezier point (1-t)^2 start + 2t(1-t) center + t^2 end.
    static glm::vec3 GetBezierPoint(float t, const glm::vec3& start, const glm::vec3& center, const glm::vec3& end);

    // Triangle wave: 0 before delay, then rising over a period of interval + 1 and falling over the next.
    // A period that is not positive gives 0.
    static float LinearLoop01(float t, float interval, float delay);

    // "hh:mm:ss" with hours, "mm:ss" with minutes, else "00:ss"; every part at least two digits. Hours are not
    // capped at a day. A negative duration reads as 0.
    static std::string SecTohms(std::int64_t duration);

    // The value scaled to "", "K", "M", "G" or "T" (steps of 1000 on the absolute value), rounded to decimalPlaces
    // (0 to 15).
    static double ConvertToKMG(double data, std::string& unit, int decimalPlaces);
};

}  // namespace arena
