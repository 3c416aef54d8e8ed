// The processor time the calling thread spends on a piece of work: what the work itself cost, whatever else the
// machine runs beside it. Wall-clock time grows with every process that shares the processors; this does not (a
// busy machine adds at most what sharing a core's caches costs), so a test can compare the cost of two inputs or
// bound the cost of a fault it guards against without a margin for the load of the day.
#pragma once

#include <algorithm>
#include <ctime>
#include <limits>
#include <sys/resource.h>

namespace testsupport {

// Seconds of processor time the calling thread has spent so far.
inline double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Seconds of processor time one run of work takes in the calling thread.
template <class Work>
double CpuSecondsOf(Work&& work)
{
    const double start = ThreadCpuSeconds();
    work();
    return ThreadCpuSeconds() - start;
}

// The least processor time of `runs` runs of work: what is left of the work once the cost of a run that shared its
// core with another process (a cold cache, a busy sibling thread) is set aside.
template <class Work>
double LeastCpuSecondsOf(int runs, Work&& work)
{
    double least = std::numeric_limits<double>::infinity();
    for (int i = 0; i < runs; ++i)
        least = std::min(least, CpuSecondsOf(work));
    return least;
}

// Seconds of processor time the programs this process started have spent, those that have ended and been waited
// for: the cost of a program's run is the difference across it.
inline double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

}  // namespace testsupport
