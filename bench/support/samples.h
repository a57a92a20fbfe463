#pragma once

// Figures of repeated runs, reduced to one value per kind of thing measured.

#include <algorithm>
#include <map>
#include <vector>

namespace benchsupport {

// The middle value, or the mean of the two middle values of an even count; values is not
// empty.
double median(std::vector<double> values);

// Each kind's median of one figure over its runs.
template <class Kind, class Figures, class Figure>
std::map<Kind, double> mediansPerKind(const std::map<Kind, std::vector<Figures>>& samples,
                                      Figure figure)
{
    std::map<Kind, double> values;
    for (const auto& [kind, runs] : samples) {
        std::vector<double> figures;
        for (const Figures& run : runs)
            figures.push_back(figure(run));
        values[kind] = median(figures);
    }
    return values;
}

// Each kind's largest value of one figure over its runs.
template <class Kind, class Figures, class Figure>
std::map<Kind, double> largestPerKind(const std::map<Kind, std::vector<Figures>>& samples,
                                      Figure figure)
{
    std::map<Kind, double> values;
    for (const auto& [kind, runs] : samples)
        for (const Figures& run : runs)
            values[kind] = std::max(values[kind], figure(run));
    return values;
}

} // namespace benchsupport
