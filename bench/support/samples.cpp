/*
 * Takes the median of a copy sorted in place: {4, 1, 3, 2} sorts to 1 2 3 4 and gives 2.5.
 */
#include "samples.h"

namespace benchsupport {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace benchsupport
