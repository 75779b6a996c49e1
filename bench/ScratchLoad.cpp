/*
 * Averages the frame totals of 20000 successive calls on one moment, in microseconds.
 */
#include <cstdio>
#include "HeavyMoment.h"
int main() {
    bench::HeavyMoment moment(1);
    double total = 0;
    for (int i = 0; i < 20000; ++i) total += moment.Frame().Total();
    std::printf("%.2f us\n", total / 20000 * 1e6);
}
