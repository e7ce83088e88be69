/*
 * Forwards range draws to two shared generators and computes curve points, a looping ramp and
 * display texts for numbers. The class keeps no state of its own; only the draws change something,
 * by advancing the generator they use. The shuffle goes through the gameplay Random, so the number
 * and order of its calls affect later gameplay draws.
 */
#include "entity/MathUtility.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Format.h"
#include "platform/base/Random.h"

namespace arena {

float MathUtility::Random(float min, float max) {
    return platform::Random::Shared().Range(min, max);
}

int MathUtility::Random(int min, int max) {
    return platform::Random::Shared().Range(min, max);
}

float MathUtility::CosmeticRandom(float min, float max) {
    return platform::Random::Cosmetic().Range(min, max);
}

int MathUtility::CosmeticRandom(int min, int max) {
    return platform::Random::Cosmetic().Range(min, max);
}

void MathUtility::RandomSortArr(std::span<int> arr) {
    if (arr.empty()) {
        return;
    }
    const int length = static_cast<int>(arr.size());
    for (int i = 0; i < 10; ++i) {
        // Both positions may be equal, which makes that swap a no-op, so elements can keep their
        // places.
        const int a = Random(0, length);
        const int b = Random(0, length);
        std::swap(arr[static_cast<std::size_t>(a)], arr[static_cast<std::size_t>(b)]);
    }
}

glm::vec3 MathUtility::GetBezierPoint(float t, const glm::vec3& start, const glm::vec3& center, const glm::vec3& end) {
    const float u = 1.0f - t;
    // The weights sum to 1: t = 0.5 gives 0.25, 0.5 and 0.25. t is not clamped.
    return u * u * start + 2.0f * t * u * center + t * t * end;
}

float MathUtility::LinearLoop01(float t, float interval, float delay) {
    if (t < delay) {
        return 0.0f;
    }
    const float period = interval + 1.0f;
    // The negated test also catches a NaN period.
    if (!(period > 0.0f)) {
        return 0.0f;
    }
    const float u = t - delay;
    // The clamp holds the end value for the interval: with interval 0.5 and delay 0, t = 1.2 gives
    // 1, and t = 2 lies 0.5 into the falling period and gives 0.5.
    const float f = std::clamp(std::fmod(u, period), 0.0f, 1.0f);
    const auto index = static_cast<std::int64_t>(std::floor(u / period));
    return index % 2 == 0 ? f : 1.0f - f;
}

std::string MathUtility::SecTohms(std::int64_t duration) {
    const std::int64_t total = std::max<std::int64_t>(duration, 0);
    const std::int64_t hours = total / 3600;
    const std::int64_t minutes = total % 3600 / 60;
    const std::int64_t seconds = total % 60;
    if (hours > 0) {
        return platform::Format("{0:00}", hours) + ":" + platform::Format("{0:00}", minutes) + ":" +
               platform::Format("{0:00}", seconds);
    }
    if (minutes > 0) {
        return platform::Format("{0:00}", minutes) + ":" + platform::Format("{0:00}", seconds);
    }
    return "00:" + platform::Format("{0:00}", seconds);
}

double MathUtility::ConvertToKMG(double data, std::string& unit, int decimalPlaces) {
    static constexpr const char* kUnits[] = {"", "K", "M", "G", "T"};
    const double magnitude = std::fabs(data);
    int step = 0;
    double divisor = 1.0;
    // 1500000 stops at step 2 and becomes 1.5 "M"; the step limit keeps larger values in "T".
    while (step < 4 && !(magnitude < divisor * 1000.0)) {
        divisor *= 1000.0;
        ++step;
    }
    unit = kUnits[step];
    const double scaled = data / divisor;
    const double factor = std::pow(10.0, std::clamp(decimalPlaces, 0, 15));
    const double rounded = std::round(scaled * factor) / factor;
    // Scaling by factor can overflow for huge values; the unrounded value is returned then.
    return std::isfinite(rounded) ? rounded : scaled;
}

}  // namespace arena
